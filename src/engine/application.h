#pragma once

#include "engine/backend/graphics.h"
#include "engine/settings.h"

namespace engine {

// What a game gives the engine.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceAttributes surfaceAttributes() const = 0;
    // Opens the window and runs the first scene. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    // In a frame, over the running scene once it takes touches: something the player should know about the
    // save.
    virtual void onSaveNotice(SaveNotice /*notice*/) {}
};

}  // namespace engine
