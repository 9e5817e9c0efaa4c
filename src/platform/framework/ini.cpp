#include "platform/framework/ini.h"

#include "platform/values/private_file.h"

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

std::string IniClass::fetch(const std::string& section, const std::string& key) const {
    const std::lock_guard lock{mutex_};
    const Sections sections = fileName_.empty() ? unsaved_ : read();
    const auto found = sections.find(section);
    return found != sections.end() && found->second.contains(key) ? found->second.at(key) : "";
}

void IniClass::update(const std::string& section, const std::string& key, const std::string& value) {
    const std::lock_guard lock{mutex_};
    if (fileName_.empty() || !save(section, key, value))
        unsaved_[section][key] = value;
    else
        unsaved_.clear();
}

/// The file as it is now, with this one value and any that could not be written before. A failure loses nothing but
/// what this copy remembers, and is not worth a message.
bool IniClass::save(const std::string& section, const std::string& key, const std::string& value) const {
    const FileLock lock{fileName_};
    Sections sections = read();
    std::string& stored = sections[section][key];
    if (stored == value && unsaved_.empty())
        return true;
    stored = value;
    std::string text;
    for (const auto& [name, values] : sections) {
        text += '[' + name + "]\n";
        for (const auto& [each, kept] : values)
            text += each + '=' + kept + '\n';
    }
    try {
        writePrivateFile(fileName_, [&](int descriptor) { writeAll(descriptor, text); });
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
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
