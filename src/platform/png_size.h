#pragma once

#include <filesystem>
#include <optional>

#include "engine/geometry.h"

namespace platform {

// In pixels, without decoding it. None for a file that is no PNG, is cut short, or is absurdly large.
std::optional<engine::Size> pngSize(const std::filesystem::path& file);

}  // namespace platform
