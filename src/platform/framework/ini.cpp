#include "platform/framework/ini.h"

#include <atomic>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <sstream>

namespace qarmo {
namespace {

std::atomic<IniClass*> hostIni;

/// What it remembers tells who works on what.
void keepPrivate(const std::string& fileName, std::error_code& error) {
    std::filesystem::permissions(fileName, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 error);
}

} // namespace

IniClass::IniClass(std::string fileName) : fileName_{std::move(fileName)} {
    if (std::error_code absent; !fileName_.empty())
        keepPrivate(fileName_, absent);
    std::ifstream file{fileName_};
    std::string section;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with('[') && line.ends_with(']'))
            section = line.substr(1, line.size() - 2);
        else if (const auto equals = line.find('='); equals != std::string::npos)
            sections_[section][line.substr(0, equals)] = line.substr(equals + 1);
    }
}

std::string IniClass::fetch(const std::string& section, const std::string& key) const {
    const std::lock_guard lock{mutex_};
    const auto found = sections_.find(section);
    return found != sections_.end() && found->second.contains(key) ? found->second.at(key) : "";
}

void IniClass::update(const std::string& section, const std::string& key, const std::string& value) {
    const std::lock_guard lock{mutex_};
    std::string& stored = sections_[section][key];
    if (stored == value)
        return;
    stored = value;
    if (!fileName_.empty())
        save();
}

/// Written beside the file and renamed, so that a crash leaves the old one whole.
/// A failure loses nothing but window positions, and is not worth a message.
void IniClass::save() const {
    const std::string draft = fileName_ + ".new";
    std::error_code failed;
    std::filesystem::remove(draft, failed);
    std::ofstream file{draft};
    if (keepPrivate(draft, failed); failed)
        return;
    for (const auto& [section, values] : sections_) {
        file << '[' << section << "]\n";
        for (const auto& [key, value] : values)
            file << key << '=' << value << '\n';
    }
    file.close();
    if (std::error_code ignored; file)
        std::filesystem::rename(draft, fileName_, ignored);
}

Placement IniClass::fetch(const std::string& procedure) const {
    Placement placement{.columns = fetch(procedure, "Columns")};
    std::istringstream numbers{fetch(procedure, "Position")};
    return numbers >> placement.x >> placement.y >> placement.width >> placement.height ? placement : Placement{};
}

void IniClass::update(const std::string& procedure, const Placement& placement) {
    update(procedure, "Columns", placement.columns);
    update(procedure, "Position",
           fmt::format("{} {} {} {}", placement.x, placement.y, placement.width, placement.height));
}

IniClass& currentIni() {
    static IniClass own;
    IniClass* host = hostIni;
    return host ? *host : own;
}

void useIni(IniClass* ini) {
    hostIni = ini;
}

} // namespace qarmo
