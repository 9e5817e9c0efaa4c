#pragma once

#include "frame/export.h"
#include "frame/gates.h"
#include "platform/framework/errors.h"
#include "platform/framework/ini.h"

// The payroll library as its host sees it. Export names hold @, which the linker would take for a symbol version,
// so the host calls the procedures through a table.
namespace qarmo::QARMO {

/// Hands over the host's objects; for a null, the library keeps its own. A second call does nothing.
void init(ErrorClass* errors, IniClass* ini);
/// A second call does nothing.
void kill();

const Exports& exports();
/// Those of the procedures, after those of the two entry points above.
std::vector<std::string> exportNames();
/// By export name or by procedure name; null when there is none.
const Export* find(std::string_view name);

} // namespace qarmo::QARMO
