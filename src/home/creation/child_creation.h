#pragma once

#include "appearance/child_appearance.h"
#include "engine/scene.h"
#include "home/common/blink_timer.h"

namespace mivu {

// Where a child is made. The buttons change only the game state; the preview follows in every frame.
class CreationScreen : public engine::Layer {
public:
    void init() override;
    void update(float seconds) override;

protected:
    explicit CreationScreen(Child child) : child(child) {}

    // Done was pressed, and the child has its first clothes on.
    virtual void finish() = 0;

private:
    void addButton(std::string_view picture, engine::Vec2 at, std::function<void()> act);
    void addLookButtons();
    void chooseGender(Gender gender);
    void showPreview();
    void Blink();
    void done();

    Child child;
    ChildAppearance appearance;
    BlinkTimer blinkTimer;
    Gender genderBeforeInter = Gender::Male;  // the latest choice but Inter; it picks the first clothes
};

// Starts a new game.
class ChildCreation : public CreationScreen {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::makeScene<ChildCreation>(); }

    ChildCreation() : CreationScreen(Child::First) {}

private:
    void finish() override;
};

// Adds the second child to the family and leads to the garden.
class SecondChildCreation : public CreationScreen {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::makeScene<SecondChildCreation>(); }

    SecondChildCreation() : CreationScreen(Child::Second) {}

    void init() override;

private:
    void finish() override;
};

}  // namespace mivu
