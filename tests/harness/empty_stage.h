#pragma once

#include "harness/harness.h"

namespace harness {

// The engine with an empty scene and no game.
class EmptyStage : public Harness {
public:
    explicit EmptyStage(const Setup& setup = {});

    // Starts again on what was committed.
    void relaunch();

    template <class T>
    engine::Ref<T> add(engine::Ref<T> node, engine::Vec2 at = {}, int z = 0) {
        return engine().stage.scene()->addChildAt(std::move(node), at, z);
    }
};

}  // namespace harness
