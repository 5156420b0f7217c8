#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "catalogue/child_codes.h"
#include "catalogue/clothes.h"
#include "catalogue/furnishings.h"
#include "catalogue/garments.h"
#include "catalogue/mini_games.h"
#include "state/clock.h"
#include "state/scene_code.h"

namespace mivu {

enum class Language { English = 1, Russian };

// Asleep means that the bedroom light is off. `None` stands only until a first child exists.
enum class SleepState { None, Awake, Asleep };

constexpr int kFullNeed = 100;
constexpr int kMaxLevel = 40;
// The letters that a child's name may have, as many as the name field takes.
constexpr size_t kLongestName = 8;

// The most gold, crystals or experience that the saved format can hold.
constexpr int kMaxAmount = 2'000'000;

template <typename T>
using PerMedal = EnumArray<Medal, T, kMedals.size()>;

struct GameRecord {
    bool gold = false;
    bool silver = false;
    bool bronze = false;
    int best = 0;

    bool& holds(Medal medal) {
        return medal == Medal::Gold ? gold : medal == Medal::Silver ? silver : bronze;
    }
};

// One child's fields of ChildData, so that code can be written once for both.
struct ChildView {
    std::string& name;
    Gender& gender;
    Outfit& appearance;
    Outfit& previousAppearance;
    GarmentColors& clothesColor;
    ChildPose& bodyPose;
    EyeState& eyesExpression;
    FaceExpression& faceExpression;
};

// The whole game state. Screens change its fields directly and then call one of the save operations.
// A saved field holds whatever the store held, so after a damaged save even an enum may have any value; but
// the names, gold, crystals, experience and the level are brought into range as they are loaded.
class ChildData {
public:
    static ChildData* getInstance();

    // Puts every field back to what it is when the process starts. The object stays where it is.
    void reset();

    // Gives the first child, whose name, gender and looks are already chosen, the start of a new game.
    void CreateChild();

    ChildView child(Child which);
    // The first child, and the second once it has been created.
    std::span<const Child> children() const;

    // Each stops at kMaxAmount.
    void addGold(int amount);
    void addCrystals(int amount);
    void addExperience(int amount);
    bool canAfford(Price price) const;
    // Takes the price if the balance covers it, and says whether it did. Every purchase goes through here.
    [[nodiscard]] bool pay(Price price);

    // The first entry of `plateFood` that names no food; null when every plate is taken.
    int* emptyPlate();

    // Needs and the clock (needs.cpp).
    void UpdateStats();        // lets the needs fall while the game runs
    void OffStatsCheck();      // charges the time since the stored time of leaving
    void restartNeedClocks();  // the next fall comes a full period from now
    void setSpin();            // the rewarded video was watched
    void checkSpin();          // offers the free spin again after a day

    // Levels (levels.cpp).
    void LevelUp();  // raises the level as often as the experience allows, and pays the rewards
    void ExpPercentCalc();

    // The saved game (saving.cpp).
    void LoadSaveData();
    void SaveAllData();  // every operation from SaveOffStats to SaveColoringData
    void SaveOffStats();
    void SaveMoneyData();
    void SaveStatsData();
    void SaveOwnageData();
    void SaveCurrentAppearanceData();
    void SaveCurrentInteriorData();
    void SaveColoringData();
    void SaveSettings();
    void SaveVersion();
    void SaveMedalBonus(Medal medal);
    void LoadMedalBonuses();

    static constexpr int dataVersion = 180;

    // The children.
    bool childCreated = false;
    bool secondChildCreated = false;
    std::string name;
    std::string secondName;
    Gender gender{};
    Gender secondGender{};
    Outfit appearance;
    Outfit secondAppearance;
    // What was worn when the wardrobe opened; unbought try-ons go back to it.
    Outfit previousAppearance{{1, 0, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0}};
    Outfit secondPreviousAppearance = previousAppearance;
    GarmentColors clothesColor;
    GarmentColors secondClothesColor;
    ChildPose bodyPose = ChildPose::Base;
    ChildPose secondBodyPose = ChildPose::Base;
    EyeState eyesExpression = EyeState::Base;
    EyeState secondEyesExpression = EyeState::Base;
    FaceExpression faceExpression = FaceExpression::BaseFace;
    FaceExpression secondFaceExpression = FaceExpression::BaseFace;

    // The needs, from 0 to kFullNeed and shared by both children. Higher is better, for hunger too.
    int mood = 0;
    int hunger = 0;
    int hygiene = 0;
    int energy = 0;
    SleepState sleepState = SleepState::None;
    // When each need last fell, and when the game was last saved.
    GameTime moodTick = 0;
    GameTime hungerTick = 0;
    GameTime hygieneTick = 0;
    GameTime energyTick = 0;
    GameTime offTime = 0;

    // Gold, crystals and the level.
    int money = 0;
    int crystals = 0;
    int level = 0;
    std::uint32_t experience = 0;  // gathered within the current level
    double expPercent = 0;
    bool levelUpPending = false;  // the level-up pop-up is due, and shows the next two
    int levelRewardMoney = 0;
    int levelRewardCrystals = 0;

    // The home.
    InteriorChoices interior;
    InteriorChoices previousInterior;       // the edited room as it was when the editor opened
    std::array<int, 3> plateFood{1, 2, 3};  // the food on each kitchen plate; 0 is none
    std::array<bool, 24> foodTried{};       // the kitchen saves these two
    bool foodBonusPaid = false;

    // What both children own, and which level locks were lifted. See purchases.h.
    std::array<bool, kPaidSkinColorCount> skinColorOwned{};
    std::array<bool, kWardrobeItemCount - kPaidSkinColorCount> wardrobeOwned{};
    std::array<bool, kWardrobeItemCount> wardrobeUnlocked{};
    std::array<bool, kFurnishingCount> interiorOwned{};
    std::array<bool, kFurnishingCount> interiorUnlocked{};
    std::array<bool, kColorVariantCount> colorOwned{};

    // Mini-game records.
    EnumArray<MiniGame, GameRecord, kMiniGameCount> gameRecords;
    std::array<bool, 4> slidePuzzlePictureSolved{};
    PerMedal<bool> medalBonusPaid;  // the bonus for holding that medal in every game

    // The mini-game that has just ended, until the game menu has shown its result.
    bool gameResultPending = false;
    int lastGameMoney = 0;
    int lastGameExp = 0;
    PerMedal<bool> newMedal;
    bool newRecord = false;
    int newRecordScore = 0;

    // The daily reward, which the main menu saves, and the daily free spin.
    std::array<bool, 7> dailyRewardClaimed{};
    bool dailyRewardDue = false;
    GameTime dailyRewardTime = 0;
    bool spinAvailable = false;  // the rewarded video would earn a spin
    bool spinEarned = false;     // an earned spin waits to be used
    GameTime spinTime = 0;

    // The flow of screens.
    SceneCode nextScene = SceneCode::None;  // what the Loading screen opens
    SceneCode currentScene = SceneCode::None;
    SceneCode returnScene = SceneCode::None;  // where back buttons lead
    Child dressedChild = Child::None;
    bool wardrobeFromColoring = false;
    bool inColoring = false;
    int coloringPage = 1;
    bool greetingPending = true;  // the next visit to the garden says hello

    // Settings.
    bool soundOn = true;
    Language language = Language::English;

private:
    ChildData() = default;
    ChildData& operator=(ChildData&&) = default;
};

inline ChildData* const childData = ChildData::getInstance();

}  // namespace mivu
