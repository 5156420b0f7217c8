/*
 * Turns property lists into named frames and hands them out as shared pointers. addSheet parses a
 * sheet on first use and marks it as added; frame finds a name only while its sheet is marked. A
 * frame handed out counts as a reference to its whole sheet, and removeUnusedFrames reads that
 * count. Whole pictures take a separate path and stay in their own map.
 */
#include "engine/frame_cache.h"

#include <cstdlib>
#include <pugixml.hpp>

#include "engine/texture_cache.h"

namespace engine {
namespace {

// In a property list's dict, a value follows its key.
pugi::xml_node valueOf(pugi::xml_node dict, std::string_view name) {
    // A missing key yields an empty node, whose text is "", so the callers read absent entries as
    // empty text.
    return dict.find_child([&](pugi::xml_node key) { return key.child_value() == name; }).next_sibling();
}

// Reads "{x,y}"; anything else is (0, 0).
Vec2 pairOf(pugi::xml_node dict, std::string_view name) {
    const char* text = valueOf(dict, name).child_value();
    if (*text != '{') return {};
    char* rest = nullptr;
    const long x = std::strtol(text + 1, &rest, 10);
    return *rest == ',' ? Vec2{x, std::strtol(rest + 1, nullptr, 10)} : Vec2{};
}

SpriteFrame readFrame(pugi::xml_node key, Texture& texture) {
    const pugi::xml_node dict = key.next_sibling();
    const Vec2 position = pairOf(dict, "position");
    const Vec2 trimmed = pairOf(dict, "size");
    const Vec2 offset = pairOf(dict, "trimOffset");
    const Vec2 whole = pairOf(dict, "untrimmedSize");
    const auto [width, height] = texture.pixels.size;
    // The list measures trimOffset from the top, but `drawn` has y up: 50 high pixels, 5 below the
    // top of an 80 high frame, start at 80 - 5 - 50 = 25.
    return {.name = key.child_value(),
            .texture = &texture,
            .size = {whole.x, whole.y},
            .drawn = {{offset.x, whole.y - offset.y - trimmed.y}, {trimmed.x, trimmed.y}},
            .source = {{position.x / width, position.y / height}, {trimmed.x / width, trimmed.y / height}}};
}

}  // namespace

const std::shared_ptr<FrameCache::Sheet>& FrameCache::parse(const std::string& plist) {
    // Stored before anything is read, so a sheet that fails to load stays known, without frames,
    // and is not read again.
    const auto& sheet = sheets[plist] = std::make_shared<Sheet>();
    pugi::xml_document document;
    if (!document.load_string(device.readAsset(plist).value_or("").c_str())) {
        device.reportMissing(plist);
        return sheet;
    }
    const pugi::xml_node root = document.child("plist").child("dict");
    const std::string folder = plist.substr(0, plist.rfind('/') + 1);
    Texture& texture = textures.picture(folder + valueOf(root, "image").child_value());
    // readFrame divides by the picture's width and height, so an empty picture gets no frames.
    if (texture.pixels.size == Size{}) return sheet;

    for (pugi::xml_node key : valueOf(root, "frames").children("key")) {
        sheet->frames.push_back(readFrame(key, texture));
    }
    // Only now is the vector complete; growing it further would move the frames that `places`
    // points to. A name that an earlier sheet also had now leads to this one.
    for (const SpriteFrame& frame : sheet->frames) places[frame.name] = {&sheet, &frame};
    return sheet;
}

void FrameCache::addSheet(std::string_view plist) {
    const auto known = sheets.find(plist);
    const std::shared_ptr<Sheet>& sheet = known != sheets.end() ? known->second : parse(std::string(plist));
    if (sheet->added) return;
    sheet->added = true;
    added.push_back(&sheet);
}

void FrameCache::removeUnusedFrames() {
    // The map itself holds one reference, so a count above 1 means that a frame is still held
    // somewhere. `added` and `places` point to the map's entry because copies of the shared
    // pointer would raise the count.
    std::erase_if(added, [](const std::shared_ptr<Sheet>* sheet) {
        (*sheet)->added = sheet->use_count() > 1;
        return !(*sheet)->added;
    });
}

std::shared_ptr<const SpriteFrame> FrameCache::frame(std::string_view name) {
    const auto place = places.find(name);
    // A frame shares ownership of its sheet, which is how the sheet knows that it is in use.
    if (place != places.end() && (*place->second.sheet)->added)
        return {*place->second.sheet, place->second.frame};
    device.reportMissing(std::string(name));
    return std::make_shared<SpriteFrame>(SpriteFrame{std::string(name)});
}

std::shared_ptr<const SpriteFrame> FrameCache::picture(std::string_view asset) {
    if (const auto known = pictures.find(asset); known != pictures.end()) return known->second;
    Texture& texture = textures.picture(asset);
    const Size size = texture.pixels.size;
    const SpriteFrame whole{std::string(asset), &texture, size, {{}, size}, {{}, {1, 1}}};
    return pictures[whole.name] = std::make_shared<SpriteFrame>(whole);
}

}  // namespace engine
