#pragma once

#include "engine/application.h"
#include "engine/font_cache.h"
#include "engine/stage.h"

namespace engine {

// What drawing has cost so far.
struct FrameStats {
    uint64_t presented = 0;  // frames drawn and shown
    uint64_t unchanged = 0;  // frames that would have shown what the window showed, so were not drawn
    // Every pixel that the last frame shown wrote, in screens: the black it starts from, and the copies of
    // kept pictures, too.
    double lastFilled = 0;
    double filled = 0;  // the same, over every frame shown
};

// Everything that differs between a desktop, a phone and a test.
struct Backends {
    Graphics& graphics;
    Typesetter& typesetter;
    Audio& audio;
    Store& store;
    Clock& clock;
    Device& device;
    AdKit& ads;
    ReviewKit& review;
};

// Owns the engine's parts. A shell makes one, feeds it input and calls it once a frame; the application sets
// it up; screens need only engine/services.h. There is one at a time.
class Engine {
public:
    Engine(const Backends& backends, Application& application);
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& current();

    // For the application.

    bool hasWindow() const { return backends.graphics.hasWindow(); }
    void openWindow(const std::string& title);
    void setFrameInterval(double seconds) { interval = seconds; }
    // The design area is scaled to fill the screen, centred, and cropped where it overflows.
    void setDesignSize(Size size) { designSize = size; }
    void stopFrameLoop() { looping = false; }
    void startFrameLoop() { looping = true; }

    // For the shell.

    bool launch();
    // Advances the game by one frame interval, then commits what it flushed.
    void step();
    void draw();
    // The next frame is drawn even if it shows what the window showed: its picture is gone or stale.
    void redraw() { mustDraw = true; }
    // Both do nothing when the game is already there. Going to the background commits the settings.
    void enterBackground();
    void enterForeground();

    bool isLooping() const { return looping; }
    const FrameStats& frameStats() const { return stats; }
    double frameInterval() const { return interval; }
    Rect visibleArea() const;

    const Backends backends;
    Settings settings;
    Random random;
    // Added to every seed taken from the clock, so that one moment can play many ways.
    uint64_t seedOffset = 0;
    TextureCache textures;
    FrameCache frames;
    FontCache fonts;
    Keyboard keyboard;
    TouchDispatcher touches;
    Stage stage;

private:
    float pixelsPerUnit() const;
    // `asKept`: the frame looks as the last one did, which the kept frame may already hold.
    void present(const PixelRect& screen, std::span<const PixelBox> changed, bool asKept);

    Application& application;
    Size designSize{1, 1};
    double interval = 0;
    bool looping = true;
    bool inBackground = false;
    DrawList drawing;
    std::vector<Quad> painted;    // this frame's quads before what is hidden is taken out
    std::vector<Quad> presented;  // the same, of the frame that the window shows
    PixelRect presentedScreen;
    uint64_t presentedChanges = 0;
    bool mustDraw = true;
    bool keptHoldsWindow = false;      // the backend's kept frame is the one the window shows
    bool lastWasWorthKeeping = false;  // the last frame that changed would have cost less in parts
    std::vector<Quad> beneath;         // the quads the backend was last given to keep a picture of
    std::vector<Quad> copied;          // the quads given with that picture, a veil taken into its copy
    bool lastWasWorthCopying = false;  // the last frame shown would have cost less with that picture
    size_t lastSame = 0;               // how many of its first quads were those of the frame before
    FrameStats stats;
};

}  // namespace engine
