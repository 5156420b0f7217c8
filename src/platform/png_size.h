#pragma once

#include <filesystem>
#include <optional>

#include "engine/geometry.h"

namespace platform {

// In pixels, read from the header alone. None for a file that is no PNG, or is absurdly large.
std::optional<engine::Size> pngSize(const std::filesystem::path& file);

}  // namespace platform
