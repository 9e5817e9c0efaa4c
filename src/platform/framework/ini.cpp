#include "platform/framework/ini.h"

#include "platform/values/private_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace qarmo {
namespace {

std::atomic<IniClass*> hostIni;

/// What it remembers tells who works on what.
void keepPrivate(const std::string& fileName, std::error_code& error) {
    std::filesystem::permissions(fileName, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 error);
}

/// Held while a copy of the program reads the file and writes it again, so that no other copy writes between.
/// The lock is on a file of its own, as the one it guards is replaced whole by each change.
class FileLock {
public:
    explicit FileLock(const std::string& fileName)
        : descriptor_{open((fileName + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)} {
        while (descriptor_ >= 0 && flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() {
        if (descriptor_ >= 0)
            close(descriptor_); // and the lock goes with it
    }

private:
    int descriptor_;
};

void writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw std::runtime_error{"The file cannot be written: " + std::generic_category().message(errno)};
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void overlay(auto& sections, const auto& changes) {
    for (const auto& [section, values] : changes)
        for (const auto& [key, value] : values)
            sections[section][key] = value;
}

} // namespace

IniClass::IniClass(std::string fileName) : fileName_{std::move(fileName)} {
    if (std::error_code absent; !fileName_.empty())
        keepPrivate(fileName_, absent);
}

/// The file is replaced whole by each change, so a copy that reads it without the lock still reads it whole.
IniClass::Sections IniClass::read() const {
    Sections sections;
    std::ifstream file{fileName_};
    std::string section;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with('[') && line.ends_with(']'))
            section = line.substr(1, line.size() - 2);
        else if (const auto equals = line.find('='); equals != std::string::npos)
            sections[section][line.substr(0, equals)] = line.substr(equals + 1);
    }
    overlay(sections, unsaved_);
    return sections;
}

IniClass::Sections IniClass::current() const {
    return fileName_.empty() ? unsaved_ : read();
}

std::string IniClass::valueIn(const Sections& sections, const std::string& section, const std::string& key) {
    const auto found = sections.find(section);
    return found != sections.end() && found->second.contains(key) ? found->second.at(key) : "";
}

std::string IniClass::fetch(const std::string& section, const std::string& key) const {
    const std::lock_guard lock{mutex_};
    return valueIn(current(), section, key);
}

void IniClass::update(const std::string& section, const std::string& key, const std::string& value) {
    change({{section, {{key, value}}}});
}

void IniClass::update(const std::string& section, const std::map<std::string, std::string>& values) {
    change({{section, values}});
}

void IniClass::change(const Sections& changes) {
    const std::lock_guard lock{mutex_};
    if (fileName_.empty() || !save(changes))
        overlay(unsaved_, changes);
    else
        unsaved_.clear();
}

/// The file as it is now, with these values and any that could not be written before. A failure loses nothing but
/// what this copy remembers, and is not worth a message.
bool IniClass::save(const Sections& changes) const {
    const FileLock lock{fileName_};
    Sections sections = read();
    const auto isStored = [&](const auto& change) {
        return std::ranges::all_of(change.second, [&](const auto& value) {
            return valueIn(sections, change.first, value.first) == value.second;
        });
    };
    if (unsaved_.empty() && std::ranges::all_of(changes, isStored))
        return true;
    overlay(sections, changes);
    std::string text;
    for (const auto& [name, values] : sections) {
        text.append("[").append(name).append("]\n");
        for (const auto& [each, kept] : values)
            text.append(each).append("=").append(kept).append("\n");
    }
    try {
        writePrivateFile(fileName_, [&](int descriptor) { writeAll(descriptor, text); });
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// Both of its values from one reading of the file, and into one writing of it.
Placement IniClass::fetch(const std::string& procedure) const {
    const std::lock_guard lock{mutex_};
    const Sections sections = current();
    Placement placement{.columns = valueIn(sections, procedure, "Columns")};
    std::istringstream numbers{valueIn(sections, procedure, "Position")};
    return numbers >> placement.x >> placement.y >> placement.width >> placement.height ? placement : Placement{};
}

void IniClass::update(const std::string& procedure, const Placement& placement) {
    change({{procedure,
             {{"Columns", placement.columns},
              {"Position", fmt::format("{} {} {} {}", placement.x, placement.y, placement.width, placement.height)}}}});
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
