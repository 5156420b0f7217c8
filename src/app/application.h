#pragma once

#include <memory>

#include "engine/application.h"

namespace mivu {

inline constexpr engine::Size kDesignSize{768, 1136};

// The library's entry point. A shell calls it once and keeps the result for the rest of the run.
std::unique_ptr<engine::Application> createApplication();

}  // namespace mivu
