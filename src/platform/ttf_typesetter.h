#pragma once

#include <filesystem>
#include <map>

#include "engine/backend/device.h"
#include "engine/backend/typesetter.h"

namespace platform {

// A font that cannot be read is reported to the device, and sets no text.
class TtfTypesetter : public engine::Typesetter {
public:
    TtfTypesetter(std::filesystem::path assets, engine::Device& device);
    ~TtfTypesetter() override;

    engine::FontMetrics metrics(const std::string& font) override;
    float advance(const std::string& font, char32_t letter) override;
    engine::GlyphImage rasterise(const std::string& font, char32_t letter, int pixelSize,
                                 int outline) override;

private:
    struct Face;
    // Null when the font cannot be read.
    Face* face(const std::string& font, int pixelSize);

    std::filesystem::path assets;
    engine::Device& device;
    std::map<std::string, std::unique_ptr<Face>> faces;
};

}  // namespace platform
