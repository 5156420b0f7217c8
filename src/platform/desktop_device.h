#pragma once

#include <filesystem>
#include <string>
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

// What a folder holds of the files that the baker listed there. Reads none of them.
struct AssetsCheck {
    bool folderThere = false;
    int listed = 0;                    // the files named on the list, as far as it could be read
    bool listRead = false;             // to its end
    std::vector<std::string> lacking;  // missing, or of another size than listed, in the list's order

    bool complete() const { return listed > 0 && listRead && lacking.empty(); }
};

AssetsCheck checkAssets(const std::filesystem::path& folder);

// Whether `folder` holds every file that the baker listed there, each of the size listed. Reads none of them.
bool holdsEveryAsset(const std::filesystem::path& folder);

// What an incomplete folder lacks, for a line on stderr: the first few files by name, and how many in all.
std::string lackingAssets(const std::filesystem::path& folder, const AssetsCheck& check);

// The player's language as the locale variables name it: "ru", "en" and so on.
std::string playerLanguage();

// $XDG_DATA_HOME/mivu/save.db, by default under ~/.local/share. Throws StartRefused when there is no home
// folder either.
std::filesystem::path saveFile();

}  // namespace platform
