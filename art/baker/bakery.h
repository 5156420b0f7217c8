#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "baker/picture.h"
#include "baker/svg.h"

namespace art {

// One frame of a sheet. See Picture for `centre`.
struct Frame {
    std::string name;
    Svg drawing;
    std::optional<Point> centre = {};
};

// The fingerprint of what each asset was last baked from.
using Ledger = std::map<std::string, size_t>;

// Takes the recipes' orders, then bakes those whose sources have changed. Assets are named as the game
// names them; ordering one twice throws.
class Bakery {
public:
    Bakery(std::filesystem::path folder, bool hiDpi);

    void picture(const std::string& asset, const Svg& drawing, std::optional<Point> centre = {});
    // A ".plist" sheet, and beside it the ".png" of the same name.
    void sheet(const std::string& asset, const std::vector<Frame>& frames);
    // Any other file. `make` returns its bytes; it runs on a worker thread, and only if `source` has changed.
    void file(const std::string& asset, const std::string& source, std::function<std::string()> make);
    // A page that shows many pictures together, for checking by eye. Drawn only when asked for.
    void contactSheet(const std::string& name, std::function<Svg()> draw);

    // What an uncropped picture was ordered from, for a contact sheet. Throws if there is none.
    const Svg& drawingOf(const std::string& asset) const;

    // Both return how many they wrote, and throw with every failure in the message.
    int bake();
    int writeContactSheets(const std::filesystem::path& into, const std::string& nameContains) const;

private:
    struct Order {
        std::vector<std::filesystem::path> outputs;
        size_t fingerprint;
        std::function<void()> work;
    };

    std::vector<ImageFile> imagesOf(const std::filesystem::path& asset) const;
    void add(const std::string& asset, const std::vector<ImageFile>& images, const std::string& source,
             std::function<void()> work);
    void removeStale(const Ledger& baked) const;

    std::filesystem::path folder;
    bool hiDpi;
    std::map<std::string, Order> orders;
    std::map<std::string, Svg> drawings;
    std::map<std::string, std::function<Svg()>> contactSheets;
};

}  // namespace art
