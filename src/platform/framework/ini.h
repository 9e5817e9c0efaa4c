#pragma once

#include "platform/window/view.h"

#include <map>
#include <mutex>

namespace qarmo {

/// What the program remembers between runs, such as where each window stood. Any thread may use it, and other
/// copies of the program may share its file: each reads the file as it is now, and writes back only what it changed.
class IniClass {
public:
    /// Without a file name it remembers only while it lives.
    explicit IniClass(std::string fileName = "");

    [[nodiscard]] std::string fetch(const std::string& section, const std::string& key) const;
    void update(const std::string& section, const std::string& key, const std::string& value);
    /// These keys of the section, into one writing of the file, so that no other copy reads some without the rest.
    void update(const std::string& section, const std::map<std::string, std::string>& values);

    [[nodiscard]] Placement fetch(const std::string& procedure) const;
    void update(const std::string& procedure, const Placement& placement);

private:
    using Sections = std::map<std::string, std::map<std::string, std::string>>;

    [[nodiscard]] Sections read() const;
    /// Without a file what it remembers, else the file as it is now with what could not be written to it yet.
    [[nodiscard]] Sections current() const;
    [[nodiscard]] static std::string valueIn(const Sections& sections, const std::string& section,
                                             const std::string& key);
    void change(const Sections& changes);
    [[nodiscard]] bool save(const Sections& changes) const;

    mutable std::mutex mutex_;
    std::string fileName_;
    /// Without a file, all it remembers; with one, what could not be written to it yet.
    Sections unsaved_;
};

/// The host's INI object, or else the library's own.
IniClass& currentIni();
void useIni(IniClass* ini);

} // namespace qarmo
