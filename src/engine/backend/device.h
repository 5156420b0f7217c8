#pragma once

#include <optional>
#include <string>

namespace engine {

class Device {
public:
    virtual ~Device() = default;

    // A language code such as "en" or "ru".
    virtual std::string language() const = 0;
    // Opens a web address, or a page among the assets when it has no scheme, in the browser.
    virtual void openAddress(const std::string& address) = 0;
    virtual void showKeyboard(bool shown) = 0;

    virtual std::optional<std::string> readAsset(const std::string& asset) = 0;
    // The game goes on without a picture, sheet, frame, sound or font that it cannot find or read; this is
    // who gets to know, and decides what follows.
    virtual void reportMissing(const std::string& name) = 0;
};

}  // namespace engine
