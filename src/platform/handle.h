#pragma once

#include <memory>

namespace platform {

template <auto Free>
struct Freer {
    void operator()(auto* resource) const { Free(resource); }
};

// Owns something that a C library frees with the function `Free`.
template <class T, auto Free>
using Handle = std::unique_ptr<T, Freer<Free>>;

}  // namespace platform
