#pragma once

#include <cstddef>
#include <filesystem>

namespace art {

// The fingerprint of the code that turns sources into files: every source below the baker folder of
// `artFolder`, and the engine headers they include, which lay out what the baker writes. A new file of the
// baker is covered as soon as it is there.
std::size_t codeFingerprint(const std::filesystem::path& artFolder);

}  // namespace art
