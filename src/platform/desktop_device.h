#pragma once

#include <filesystem>
#include <vector>

#include "engine/backend/device.h"

namespace platform {

class DesktopDevice : public engine::Device {
public:
    explicit DesktopDevice(std::filesystem::path assets) : assets(std::move(assets)) {}

    std::string language() const override;
    void openAddress(const std::string& address) override;
    void showKeyboard(bool shown) override;
    std::optional<std::string> readAsset(const std::string& asset) override;
    // Only noted: the shell ends the game at the end of the frame.
    void reportMissing(const std::string& name) override;

    bool missesAssets() const { return !reported.empty(); }
    // Those reported, in order, for a line on stderr: a sheet, say, before the frames it would have held.
    std::string missingAssets() const;

private:
    std::filesystem::path assets;
    std::vector<std::string> reported;  // each once, in the order reported
};

// Where the assets may be, from the running program's folder, in the order searched: the folder "assets"
// beside it, as built, then where an install puts them, ../share/games/mivu.
std::vector<std::filesystem::path> assetsPlaces();

// The first of `assetsPlaces()` that is a folder; the first of them when none is.
std::filesystem::path assetsFolder();

// Whether `folder` holds every file that the baker listed there, each of the size listed. Reads none of them.
bool holdsEveryAsset(const std::filesystem::path& folder);

// The player's language as the locale variables name it: "ru", "en" and so on.
std::string playerLanguage();

// $XDG_DATA_HOME/mivu/save.db, by default under ~/.local/share. Throws StartRefused when there is no home
// folder either.
std::filesystem::path saveFile();

}  // namespace platform
