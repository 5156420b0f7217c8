#pragma once

#include "engine/painter.h"
#include "engine/services.h"
#include "engine/touch_dispatcher.h"

namespace engine {

// The running scene, the change to the next, and the system dialog that may lie over both.
class Stage {
public:
    Stage(TouchDispatcher& touches, Keyboard& keyboard) : touches(touches), keyboard(keyboard) {}

    void replace(Ref<Scene> scene, Fade fade = {});
    // While a dialog is up it alone runs and gets the touches. Null closes it. Also at the end of the frame.
    void setDialog(Ref<Scene> dialog) { requestedDialog = std::move(dialog); }

    Scene* scene() const { return running.get(); }
    Scene* dialog() const { return shownDialog.get(); }
    bool isFading() const { return incoming != nullptr; }
    // Whether a scene that takes touches is up, with no fade or dialog over it: what the player is to be told
    // waits for that.
    bool showsTouchableScene() const {
        return running && !incoming && !shownDialog && !running->isWaitedThrough();
    }
    // Counts each change of the scene or the dialog shown.
    uint64_t changes() const { return changeCount; }

    void step(double seconds);
    void applyRequests();
    // Cancels the touch and takes the keyboard away.
    void dropInput();
    void notifyAll(void (Node::*event)());
    void paint(const Painter& painter, const Rect& visible) const;

private:
    TouchDispatcher& touches;
    Keyboard& keyboard;
    Ref<Scene> running;
    Ref<Scene> incoming;  // during a fade
    Fade fade;
    double fadeElapsed = 0;
    Ref<Scene> requested;
    Fade requestedFade;
    Ref<Scene> shownDialog;
    Ref<Scene> requestedDialog;
    uint64_t changeCount = 0;
};

}  // namespace engine
