#pragma once

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "harness/fakes.h"
#include "harness/headless_graphics.h"
#include "platform/kits/built_in_ad_kit.h"
#include "platform/kits/built_in_review_kit.h"
#include "platform/ttf_typesetter.h"

namespace harness {

inline constexpr engine::Size kDesignScreen{768, 1136};
inline constexpr engine::Size kPhoneScreen{540, 960};
inline constexpr engine::Size kTabletScreen{768, 1024};

struct Setup {
    engine::Size screen = kDesignScreen;
    std::string language = "en";
    double time = FakeClock{}.seconds;
    uint64_t seed = 0;
    std::string storeAddress;              // set it, and the review prompt can show
    engine::Store* store = nullptr;        // in place of the harness's own memory
    engine::Graphics* graphics = nullptr;  // in place of the headless ones
    engine::Audio* audio = nullptr;        // in place of the fake
    std::filesystem::path assets = platform::assetsFolder();
};

// Runs an application with no window, no sound and no waiting, and acts as its player.
// What cannot be done (a tap on something that is not there) throws, which fails a test.
class Harness {
public:
    explicit Harness(const Setup& setup = {});
    virtual ~Harness() = default;

    // Starts a new process on the same device. One that was running is killed: it saves nothing more.
    void launch(std::unique_ptr<engine::Application> next);
    void kill();
    engine::Engine& engine() const { return *running; }

    // Time. Every frame is also drawn.

    void step(int frames = 1);
    void wait(double seconds);
    // Throws when it has not come true in time.
    void waitUntil(const std::function<bool()>& condition, double timeoutSeconds = 30);

    // Touches, in design units. Each runs the frames that it takes.

    void press(engine::Vec2 point);
    void moveTo(engine::Vec2 point, int frames = 1);
    void release();
    void cancelTouch();
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 6);
    // In its middle, which has to be on the screen.
    void tap(const engine::Node& node);
    // The topmost sprite or button that shows this picture.
    void tap(std::string_view picture) { tap(*get(picture)); }
    // Scrolls the list that holds the node, by the wheel, until the node is in the middle or the list ends.
    void scrollTo(const engine::Node& node);
    void type(std::string_view text);

    // What is shown: visible nodes of the running scene, and of the dialog over it, in drawing order.

    std::vector<engine::Ref<engine::Node>> nodes() const;
    template <class T>
    std::vector<engine::Ref<T>> all() const {
        std::vector<engine::Ref<T>> found;
        for (const auto& node : nodes()) {
            if (auto typed = std::dynamic_pointer_cast<T>(node)) found.push_back(std::move(typed));
        }
        return found;
    }
    // The running screen when it is a T and no fade is going on; null otherwise.
    template <class T>
    engine::Ref<T> screen() const {
        const std::vector<engine::Ref<T>> found = all<T>();
        return found.empty() || running->stage.isFading() ? nullptr : found.front();
    }
    // Pictures are named whole, or by their last folders and file: "Back_Button.png", "Sleeping/1.png".
    std::vector<engine::Ref<engine::Sprite>> findAll(std::string_view picture) const;
    // The topmost; `find` gives null where `get` throws.
    engine::Ref<engine::Sprite> find(std::string_view picture) const;
    engine::Ref<engine::Sprite> get(std::string_view picture) const;
    bool shows(std::string_view picture) const { return find(picture) != nullptr; }
    engine::Ref<engine::Label> findText(std::string_view text) const;
    bool showsText(std::string_view text) const { return findText(text) != nullptr; }
    std::vector<std::string> texts() const;

    void screenshot(const std::filesystem::path& file);
    // The colour on the screen at a point in design units.
    engine::Colour colourAt(engine::Vec2 point);

    // Called at the end of every frame, by the benchmark's meters.
    std::function<void()> afterFrame;

    FakeClock clock;
    MemoryStore memory;
    FakeDevice device;
    FakeAudio audio;
    HeadlessGraphics graphics;

private:
    Setup setup;
    platform::TtfTypesetter typesetter;
    platform::BuiltInAdKit ads;
    platform::BuiltInReviewKit review;
    std::unique_ptr<engine::Application> application;
    std::unique_ptr<engine::Engine> running;
    engine::Vec2 finger;
};

}  // namespace harness
