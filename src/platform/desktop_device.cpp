#include "platform/desktop_device.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/backend/asset_list.h"
#include "platform/complain.h"
#include "platform/handle.h"
#include "platform/start_refused.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// Where an installed program's assets lie, from its own folder: bin/ or games/ beside share/, with the data
// in share/games/ as Debian has its games' data. Under a prefix of ~/.local that keeps it out of share/mivu/,
// the save's folder.
constexpr const char* kInstalledAssets = "../share/games/mivu";

// The files named in a line on stderr about a folder that lacks some; the rest are counted.
constexpr size_t kLackingNamed = 3;

std::string environment(const char* name) {
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

std::string fileAddress(const fs::path& file) {
    std::string address = "file://";
    for (const unsigned char byte : file.string()) {
        char escaped[4];
        std::snprintf(escaped, sizeof escaped,
                      std::isalnum(byte) || byte == '/' || byte == '.' ? "%c" : "%%%02X", byte);
        address += escaped;
    }
    return address;
}

}  // namespace

std::string DesktopDevice::language() const {
    return playerLanguage();
}

void DesktopDevice::openAddress(const std::string& address) {
    const std::string full = address.find(':') == std::string::npos ? fileAddress(assets / address) : address;
    if (SDL_OpenURL(full.c_str()) != 0) complain("cannot open a browser for " + full);
}

void DesktopDevice::showKeyboard(bool shown) {
    shown ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::optional<std::string> DesktopDevice::readAsset(const std::string& asset) {
    size_t size = 0;
    const Handle<char, SDL_free> bytes(static_cast<char*>(SDL_LoadFile((assets / asset).c_str(), &size)));
    if (!bytes) return {};
    return std::string(bytes.get(), size);
}

void DesktopDevice::reportMissing(const std::string& name) {
    if (std::ranges::find(reported, name) == reported.end()) reported.push_back(name);
}

std::string DesktopDevice::missingAssets() const {
    std::string names;
    for (const std::string& name : reported) names += (names.empty() ? "" : ", ") + name;
    return names;
}

std::vector<fs::path> assetsPlaces() {
    const Handle<char, SDL_free> programFolder(SDL_GetBasePath());
    const fs::path folder = programFolder ? programFolder.get() : "";
    // Relative to the program, so that a copy installed under any prefix finds its own.
    return {folder / "assets", (folder / kInstalledAssets).lexically_normal()};
}

fs::path assetsFolder() {
    const std::vector<fs::path> places = assetsPlaces();
    const auto found =
        std::find_if(places.begin(), places.end(), [](const fs::path& place) { return is_directory(place); });
    return found != places.end() ? *found : places.front();
}

// A few milliseconds for some thousand names, looked up from the folder itself. A file cut short or emptied
// has another size than the one listed. A link, as an install makes of a font that the system keeps up to
// date, may lead to a newer version of it, of any size but none.
AssetsCheck checkAssets(const fs::path& folder) {
    AssetsCheck check;
    std::ifstream list(folder / engine::kAssetList);
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    check.folderThere = opened >= 0 || is_directory(folder);
    std::string name;
    off_t size = 0;
    // The list is read to its end only where the next size would have begun: one cut off after a size, or
    // after the space behind it, is not.
    while (true) {
        if (!(list >> size)) {
            check.listRead = list.eof();
            break;
        }
        if (list.get() != ' ' || !std::getline(list, name)) break;
        ++check.listed;
        struct stat file {};
        bool whole = fstatat(opened, name.c_str(), &file, AT_SYMLINK_NOFOLLOW) == 0;
        if (whole && S_ISLNK(file.st_mode)) {
            whole = fstatat(opened, name.c_str(), &file, 0) == 0 && file.st_size > 0;
        } else if (whole) {
            whole = file.st_size == size;
        }
        if (!whole) check.lacking.push_back(name);
    }
    if (opened >= 0) close(opened);
    return check;
}

bool holdsEveryAsset(const fs::path& folder) {
    return checkAssets(folder).complete();
}

std::string lackingAssets(const fs::path& folder, const AssetsCheck& check) {
    if (!check.folderThere) return folder.string() + " is not there";
    if (check.listed == 0) return folder.string() + " has no list of its files";
    std::string said = folder.string();
    if (!check.listRead)
        said += " has a list of its files that breaks off after " + std::to_string(check.listed) + " of them";
    if (check.lacking.empty()) return said;
    said += check.listRead ? " lacks " : ", and lacks ";
    said += std::to_string(check.lacking.size()) + " of its " + std::to_string(check.listed) +
            " files, missing or cut short: ";
    const size_t named = std::min(check.lacking.size(), kLackingNamed);
    for (size_t index = 0; index < named; ++index) said += (index == 0 ? "" : ", ") + check.lacking[index];
    if (named < check.lacking.size())
        said += " and " + std::to_string(check.lacking.size() - named) + " more";
    return said;
}

// Read from the variables themselves, so the locale need not be installed.
std::string playerLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(variable);
        if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.@"));
    }
    return "en";
}

fs::path saveFile() {
    fs::path data = environment("XDG_DATA_HOME");
    if (!data.is_absolute()) {
        const fs::path home = environment("HOME");
        if (home.empty())
            throw StartRefused(Refusal::NoSaveFolder,
                               "nowhere to save: neither XDG_DATA_HOME nor HOME is set");
        data = home / ".local/share";
    }
    return data / "mivu/save.db";
}

}  // namespace platform
