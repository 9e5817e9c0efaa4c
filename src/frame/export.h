#pragma once

#include "frame/gates.h"
#include "platform/values/text.h"
#include "platform/values/value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>

namespace qarmo {

/// A window procedure as the host calls it, and what guards it: its entry in the export table of its folder.
struct Export {
    /// "FPYPayroll"
    std::string procedure;
    /// "FPYPAYROLL@Fs": the name in capitals, and a code for each parameter.
    std::string name;
    std::size_t parameterCount;
    std::function<void(const std::vector<Value>&)> call;
    /// Empty for a procedure that anyone may open.
    std::optional<Gate> gate;
    /// A second export name, under which hosts also call it.
    std::string alias;

    /// Under another name than its parameters would give it.
    Export as(std::string exportName) && {
        name = std::move(exportName);
        return std::move(*this);
    }
    /// Under both names.
    Export alsoAs(std::string exportName) && {
        alias = std::move(exportName);
        return std::move(*this);
    }
    /// Opening needs Access under the gate's key, and each further right of the gate governs what it guards:
    /// .gated(), .gated({.rights = maintenanceRights}), .gated({.rights = {"Change"}, .sharedKey = "F1721"}).
    Export gated(Gate guard = {}) && {
        guard.procedure = procedure;
        gate = std::move(guard);
        return std::move(*this);
    }
};

using Exports = std::vector<Export>;

template <class Parameter>
constexpr const char* parameterCode() {
    if constexpr (std::is_same_v<Parameter, std::int16_t>)
        return "s";
    else if constexpr (std::is_same_v<Parameter, std::int32_t>)
        return "l";
    else if constexpr (std::is_same_v<Parameter, std::string>)
        return "sb";
    else if constexpr (std::is_same_v<Parameter, Date>)
        return "bd";
    else {
        static_assert(std::is_same_v<Parameter, Decimal>, "not a type that the host can pass");
        return "d";
    }
}

template <class... Parameters>
Export exportOf(const std::string& procedure, void (*function)(Parameters...)) {
    const auto call = [function](const std::vector<Value>& arguments) {
        if (arguments.size() != sizeof...(Parameters))
            throw std::invalid_argument{"The procedure takes another number of arguments."};
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            function(arguments[Index].template as<std::remove_cvref_t<Parameters>>()...);
        }
        (std::index_sequence_for<Parameters...>{});
    };
    return {procedure, ((upper(procedure) + "@F") + ... + parameterCode<std::remove_cvref_t<Parameters>>()),
            sizeof...(Parameters), call};
}

#define QARMO_EXPORT(procedure) exportOf(#procedure, procedure)

} // namespace qarmo
