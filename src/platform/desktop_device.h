#pragma once

#include <filesystem>
#include <set>

#include "engine/backend/device.h"

namespace platform {

class DesktopDevice : public engine::Device {
public:
    explicit DesktopDevice(std::filesystem::path assets) : assets(std::move(assets)) {}

    std::string language() const override;
    void openAddress(const std::string& address) override;
    void showKeyboard(bool shown) override;
    std::optional<std::string> readAsset(const std::string& asset) override;
    void reportMissing(const std::string& name) override;

private:
    std::filesystem::path assets;
    std::set<std::string> reported;
};

// The folder "assets" beside the running program, else "../share/mivu" from its folder, as installed.
std::filesystem::path assetsFolder();

// $XDG_DATA_HOME/mivu/save.db, by default under ~/.local/share. Throws when there is no home folder either.
std::filesystem::path saveFile();

}  // namespace platform
