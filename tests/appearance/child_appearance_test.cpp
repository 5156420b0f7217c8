/*
 * Checks the picture, position and depth of the layers that a rebuild makes from one child's look.
 * Tests change fields through `child`, a view into the shared childData, then call build() or
 * drawn(), which rebuild through `appearance` and hand back the result. A rebuild can also write
 * to childData: it swaps garments and converts retired codes, so two builds in a row may differ.
 * File reads and texture uploads are counted by `stage`.
 */
#include "appearance/child_appearance.h"

#include <gmock/gmock.h>

#include <climits>

#include "harness/empty_stage.h"
#include "state/child_data.h"
#include "state/purchases.h"

namespace mivu {
namespace {

using enum AppearanceSlot;
using enum ChildPose;
using enum Garment;
using engine::Sprite;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Slot = ChildLayers::Slot ChildLayers::*;

// Codes stand in the slot order of kLayerOf below: skin 0, hair colour, hair, eyes and the first
// underwear 1, nothing else worn. Zero is a real skin, but means "none" for clothes.
constexpr Outfit kPlain{{0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0}};
constexpr Outfit kFullyDressed{{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};

// Hair colour and hair lead to the same sprite, so a bad code in either one empties it. The face
// and the knees belong to no slot, so tests name those layers directly.
constexpr EnumArray<AppearanceSlot, Slot, kAppearanceSlots.size()> kLayerOf{
    {&ChildLayers::bodySprite, &ChildLayers::headAccessorySprite, &ChildLayers::hairSprite,
     &ChildLayers::hairSprite, &ChildLayers::eyesSprite, &ChildLayers::outerwearSprite,
     &ChildLayers::accessory1Sprite, &ChildLayers::accessory2Sprite, &ChildLayers::underwear1Sprite,
     &ChildLayers::underwear2Sprite, &ChildLayers::pantsSprite, &ChildLayers::shoesSprite}};

std::string describe(const Sprite& layer) {
    std::ostringstream text;
    text << layer.picture() << " " << layer.position.x << "," << layer.position.y << " z" << layer.z();
    if (layer.rotation != 0) text << " turned " << layer.rotation;
    return text.str();
}

// Every test runs for each child, while the other child's fields stay at zero.
class ChildAppearanceTest : public testing::TestWithParam<Child> {
protected:
    // Members are initialised before this body runs, so `child` exists when reset() clears what an
    // earlier test left. The view has to stay valid across a reset, as it is written to right
    // afterwards.
    ChildAppearanceTest() {
        childData->reset();
        child.appearance = kPlain;
    }

    const ChildLayers& build() {
        appearance.rebuildDroppingUnusedSheets(GetParam());
        return appearance.layers(GetParam());
    }

    // Starting from kPlain keeps garments of an earlier case out of this one. Clothes colours and
    // expressions are not touched, so they carry over between calls.
    void dress(ChildPose pose, std::initializer_list<Garment> garments) {
        child.appearance = kPlain;
        child.bodyPose = pose;
        for (Garment garment : garments) putOn(child.appearance, garment);
    }

    // What hangs on a newly built body, from the back to the front.
    std::vector<std::string> drawn() {
        std::vector<std::string> layers;
        // Needs a look that yields a body, as bodySprite is used without a check. The cast is
        // unchecked too, so only Sprites may hang on the body.
        for (const auto& layer : build().bodySprite->children()) {
            layers.push_back(describe(static_cast<const Sprite&>(*layer)));
        }
        return layers;
    }

    // Leaves the child in the last of kChildPoses; a pose set before the call is lost.
    void expectInEveryPose(AppearanceSlot slot) {
        for (ChildPose pose : kChildPoses) {
            child.bodyPose = pose;
            EXPECT_TRUE(build().*kLayerOf[slot]) << slotInfo(slot).name << " " << child.appearance[slot];
        }
    }

    harness::EmptyStage stage;
    ChildView child = childData->child(GetParam());
    ChildAppearance appearance;
};

TEST_P(ChildAppearanceTest, EveryLookHasItsPicture) {
    for (int skin : slotInfo(SkinColor).order) {
        child.appearance[SkinColor] = skin;
        expectInEveryPose(SkinColor);
    }
    for (FaceExpression face : kFaceExpressions) {
        child.faceExpression = face;
        EXPECT_TRUE(build().faceSprite);
    }
    for (int color : slotInfo(Eyes).order) {
        for (EyeState eyes : kEyeStates) {
            child.appearance[Eyes] = color;
            child.eyesExpression = eyes;
            expectInEveryPose(Eyes);
        }
    }
    for (int color : slotInfo(HairColor).order) {
        for (int style : slotInfo(Hair).order) {
            // The witch hat changes the hair picture too, as in RedHair14_WitchHat_Hello.png, so
            // each style is built without it and under it.
            for (int hat : {kNoItem, garmentInfo(WitchHat).code}) {
                child.appearance[HairColor] = color;
                child.appearance[Hair] = style;
                child.appearance[HeadAccessory] = hat;
                expectInEveryPose(Hair);
            }
        }
    }
    for (Garment garment : kGarments) {
        dress(Base, {garment});
        // Variants count up from 0, and the first one the garment lacks ends the loop.
        for (int variant = 0; garmentInfo(garment).hasVariant(variant); ++variant) {
            child.clothesColor[garment] = variant;
            expectInEveryPose(garmentInfo(garment).slot);
        }
    }
    EXPECT_THAT(stage.device.missing, IsEmpty());
}

TEST_P(ChildAppearanceTest, AWavingChildIsLayeredFromWingsToBracelets) {
    // In slot order: the first code, 7, gives Hello_Body7.png and the fourth, 14, gives RedHair14.
    // The colours 3 and 7 below pick ModernShirt1-3 and WitchHat7.
    child.appearance = {{7, 6, 10, 14, 5, 3, 2, 2, 2, 1, 2, 3}};
    child.clothesColor[ModernShirt1] = 3;
    child.clothesColor[WitchHat] = 7;
    child.bodyPose = Hello;
    child.faceExpression = FaceExpression::WideSmile;

    // ElementsAre fixes number and order, so an extra layer fails as well. In this pose face, eyes
    // and hat are turned, and the eyes still use their Base picture.
    EXPECT_THAT(drawn(),
                ElementsAre("Child/Clothes/Wings2.png 125,267 z-1", "RedHair14_WitchHat_Hello.png 131,380 z1",
                            "Panties2_Hello.png 125,153 z1", "Bra_Hello.png 125,274 z1",
                            "SchoolShoes_Hello.png 125,34 z2", "ModernShorts1_Hello.png 125,114 z3",
                            "ModernShirt1-3_Hello.png 125,241 z4", "WideSmile.png 125,347 z7 turned -11",
                            "GoldenEyes_Base.png 119,384 z8 turned -10",
                            "Child/Clothes/WitchHat7.png 124,389 z9 turned -10",
                            "ModernBracelets2_Hello.png 128,285 z10"));
    const ChildLayers& layers = appearance.layers(GetParam());
    EXPECT_EQ(layers.bodySprite->picture(), "Hello_Body7.png");
    EXPECT_EQ(layers.bodySprite->position, engine::Vec2(384, 568));
    EXPECT_EQ(layers.headAccessorySprite->anchor, engine::Vec2(0.5, 0.2625));
}

TEST_P(ChildAppearanceTest, ASittingChildHasShoesAndKneesOverItsTop) {
    dress(ShySitting, {TShirt, Shorts, PajamaShoes2, Wings1});
    child.faceExpression = FaceExpression::ShyFace;
    child.eyesExpression = EyeState::Embarrassed;

    // The shoes share z4 with the top and come after it, and the shorts get a second layer for the
    // knees at z5. Slots with nothing worn still hold a sprite showing Blank.png, which makes
    // twelve children.
    EXPECT_THAT(drawn(),
                ElementsAre("Child/Clothes/Wings1.png 125,294 z-1", "BlondHair1_ShySitting.png 135,419 z1",
                            "Panties1_ShySitting.png 125,160 z1", "Blank.png 124,284 z1",
                            "Shorts_ShySitting.png 124,167 z3", "TShirt_ShySitting.png 124,239 z4",
                            "PajamaShoes2_ShySitting.png 124,132 z4", "Shorts_Knees.png 122,176 z5",
                            "ShyFace.png 125,352 z7", "Embarrassed_Eyes.png 127,362 z8", "Blank.png 0,0 z9",
                            "Blank.png 0,0 z10"));
}

TEST_P(ChildAppearanceTest, BottomsAndShoesFollowThePoseAndTheTop) {
    // Some rows differ in one respect only: for ModernShorts1 in Nya, changing Dress to
    // ModernShirt2 raises y from 118 to 121. Overalls stand at z5, the other bottoms at z3.
    const struct {
        ChildPose pose;
        Garment top, garment;
        const char* layer;
    } cases[] = {
        {Base, TShirt, SchoolSkirt, "SchoolSkirt_Base.png 125,145 z3"},
        {Shy, TShirt, SchoolSkirt, "SchoolSkirt_Shy.png 125,142 z3"},
        {Sleepy, PajamaShirt2, SchoolSkirt, "SchoolSkirt_Sleepy.png 124,154 z3"},
        {Nya, Dress, ModernShorts1, "ModernShorts1_Nya.png 119,118 z3"},
        {Nya, ModernShirt2, ModernShorts1, "ModernShorts1_Nya.png 119,121 z3"},
        {BaseSitting, ModernShirt2, ModernShorts1, "ModernShorts1_BaseSitting.png 125,167 z3"},
        {BaseSitting, Hoody, Overalls, "Overalls_BaseSitting.png 123,198 z5"},
        {Hello, TShirt, PajamaShoes1, "PajamaShoes1_Hello.png 125,8 z3"},
        {BaseSitting, Dress, ModernShoes2, "ModernShoes2_BaseSitting.png 121,155 z3"},
    };
    for (const auto& [pose, top, garment, layer] : cases) {
        dress(pose, {top, garment});
        EXPECT_THAT(drawn(), Contains(layer));
    }
}

TEST_P(ChildAppearanceTest, SomeTopsHideOtherLayers) {
    const struct {
        ChildPose pose;
        Garment top;
        std::vector<Slot> hidden;
    } cases[] = {
        {BaseSitting, ModernShirt2, {}},
        {BaseSitting, SchoolShirt, {&ChildLayers::accessory1Sprite}},
        {ShySitting, Dress, {&ChildLayers::pantsSprite, &ChildLayers::kneesSprite}},
        {BaseSitting,
         NekoHoody,
         {&ChildLayers::hairSprite, &ChildLayers::headAccessorySprite, &ChildLayers::pantsSprite,
          &ChildLayers::kneesSprite, &ChildLayers::accessory1Sprite}},
    };
    for (const auto& [pose, top, hidden] : cases) {
        dress(pose, {top, Shorts, DogEars, ModernBracelets1});
        const ChildLayers& layers = build();
        // Twelve is the full set for a sitting child, blanks included, so NekoHoody with its five
        // hidden layers leaves seven.
        EXPECT_EQ(layers.bodySprite->children().size(), 12 - hidden.size()) << garmentInfo(top).name;
        // Hidden means built but not attached, so the sprite itself must exist for this call.
        for (Slot slot : hidden) EXPECT_EQ((layers.*slot)->parent(), nullptr);
    }
}

TEST_P(ChildAppearanceTest, LayersCanBeTakenOffAndPutBack) {
    dress(Shy, {NekoHoody});
    const ChildLayers& layers = build();
    layers.bodySprite->removeAllChildren();
    // Eyes go on before hair, yet the hair comes first below, because children are ordered by z
    // and not by insertion. Detached sprites must keep their z, as nothing here sets it again.
    for (const auto& layer : {layers.eyesSprite, layers.hairSprite}) layers.bodySprite->addChild(layer);

    EXPECT_THAT(layers.bodySprite->children(), ElementsAre(layers.hairSprite, layers.eyesSprite));
    EXPECT_EQ(layers.hairSprite->z(), 1);
}

TEST_P(ChildAppearanceTest, AnUnknownCodeEmptiesItsLayer) {
    for (AppearanceSlot slot : kAppearanceSlots) {
        // One step outside the known codes, and the extremes of int, where arithmetic on a code
        // could overflow.
        for (int code : {INT_MIN, -1, std::ranges::max(slotInfo(slot).order) + 1, INT_MAX}) {
            child.appearance = kFullyDressed;
            putOn(child.appearance, SchoolSkirt);
            child.appearance[slot] = code;
            const ChildLayers& layers = build();
            // Any code but "none" means the one vest.
            EXPECT_EQ(layers.*kLayerOf[slot] != nullptr, slot == Underwear2) << slotInfo(slot).name << code;
            // An unknown skin leaves no body, and the face goes with it; a bad code in another
            // slot leaves the face alone.
            EXPECT_EQ(layers.faceSprite != nullptr, slot != SkinColor);
            // Under an unknown top the first accessory is built but not attached, just as under
            // SchoolShirt.
            if (slot == Outerwear) {
                EXPECT_EQ(layers.accessory1Sprite->parent(), nullptr) << code;
            }
        }
    }
    for (Garment garment : kGarments) {
        // Variant 0 is valid, so these two values lie below and above the range.
        for (int variant : {-1, garmentInfo(garment).colors.size() + 1}) {
            dress(BaseSitting, {garment});
            child.clothesColor[garment] = variant;
            EXPECT_FALSE(build().*kLayerOf[garmentInfo(garment).slot]) << garmentInfo(garment).name;
            child.clothesColor[garment] = 0;
        }
    }
    child.eyesExpression = EyeState::Happy;
    // Here 0 empties the layer, whereas for clothes it means "none" and gives a blank sprite.
    child.appearance[Eyes] = 0;
    EXPECT_FALSE(build().eyesSprite);

    // Neither number is a known expression or pose. The expressions are tried in the valid pose
    // Hello first, because an unknown pose takes away the body and would hide which code was at
    // fault.
    for (int code : {0, 11}) {
        dress(Hello, {});
        child.eyesExpression = EyeState{code};
        child.faceExpression = FaceExpression{code};
        EXPECT_FALSE(build().eyesSprite || build().faceSprite);
        child.bodyPose = ChildPose{code};
        EXPECT_FALSE(build().bodySprite || build().hairSprite);
    }
    EXPECT_THAT(stage.device.missing, IsEmpty());
}

TEST_P(ChildAppearanceTest, AFrameThatIsNotLoadedEmptiesItsLayer) {
    ChildAppearance::LoadAppearance(GetParam());
    // Put on after loading, so the dress's frame is not there yet; build() would fetch it. Showing
    // must still succeed, with the outerwear layer empty.
    putOn(child.appearance, Dress);

    EXPECT_TRUE(appearance.ShowAppearance(GetParam()));
    EXPECT_FALSE(appearance.layers(GetParam()).outerwearSprite);
}

TEST_P(ChildAppearanceTest, OverallsBringTheHoodyFromTheNextBuildOn) {
    dress(BaseSitting, {NekoHoody, Overalls});
    // A copy, since the next build replaces the layers. This build still draws NekoHoody but
    // writes Hoody into the appearance, which the second build then draws. The Overalls stay
    // attached, although NekoHoody hides Shorts.
    const ChildLayers first = build();
    EXPECT_EQ(first.outerwearSprite->picture(), "NekoHoody_BaseSitting.png");
    EXPECT_EQ(first.pantsSprite->parent(), first.bodySprite.get());
    EXPECT_FALSE(first.kneesSprite);
    EXPECT_EQ(build().outerwearSprite->picture(), "Hoody_BaseSitting.png");

    dress(ChildPose{0}, {Dress, Overalls});
    // Pose 0 yields no body, yet the swap must happen: only this build's effect on the appearance
    // counts.
    build();
    EXPECT_TRUE(wears(child.appearance, Hoody));
}

TEST_P(ChildAppearanceTest, RetiredEarsBecomeOwnedCatEarsAndAreSaved) {
    for (const auto& [code, variant, layer] :
         {std::tuple{4, 1, "Child/Clothes/BlackNekoEars.png 130,458 z9"},
          std::tuple{5, 2, "Child/Clothes/RedNekoEars.png 130,458 z9"}}) {
        childData->reset();
        childData->childCreated = childData->secondChildCreated = true;
        dress(Base, {});
        child.appearance[HeadAccessory] = code;
        // Building is what converts the code: 4 becomes NekoEars in variant 1, 5 the same ears in
        // variant 2.
        EXPECT_THAT(drawn(), Contains(layer));

        // Wiping childData and loading it again proves that the conversion reached the save and
        // was not merely kept in memory.
        childData->reset();
        childData->LoadSaveData();
        EXPECT_TRUE(wears(child.appearance, NekoEars));
        EXPECT_EQ(child.clothesColor[NekoEars], variant);
        EXPECT_TRUE(ownsGarment(NekoEars));
        EXPECT_TRUE(unlockedFlag(*findWardrobeItem(HeadAccessory, 3)));
        EXPECT_EQ(missingColorCount(NekoEars), 0);
    }
}

TEST_P(ChildAppearanceTest, GrowsEveryTwoLevels) {
    // The scale gains 0.05 for every two levels and is held between 0.65 and 1: level 8 gives 0.65
    // + 4 * 0.05 = 0.85. The comparison is exact, so a formula that gathers rounding errors can
    // fail.
    const std::pair<int, float> cases[] = {{-9, 0.65f}, {1, 0.65f},  {2, 0.7f}, {3, 0.7f},
                                           {8, 0.85f},  {13, 0.95f}, {14, 1},   {40, 1}};
    for (const auto& [level, scale] : cases) {
        childData->level = level;
        EXPECT_EQ(build().bodySprite->scale, scale) << level;
    }
}

TEST_P(ChildAppearanceTest, ARebuildReplacesOnlyThatChildAndReadsNoFile) {
    const Child sibling = GetParam() == Child::First ? Child::Second : Child::First;
    childData->child(sibling).appearance = kPlain;
    child.appearance = kFullyDressed;
    // Holding both pointers keeps the bodies alive, so their parents can still be asked for after
    // the rebuild.
    const auto siblingBody = stage.add(appearance.rebuild(sibling));
    const auto oldBody = stage.add(build().bodySprite);
    stage.step();
    // Copied only after a step, when the first drawing has already caused its reads and uploads.
    // Any later increase comes from the second build.
    const std::pair loads{stage.device.reads, stage.graphics.uploads};

    // Nothing here takes the old body off the stage; the rebuild itself has to.
    stage.add(build().bodySprite);
    stage.step();

    EXPECT_EQ(oldBody->parent(), nullptr);
    EXPECT_NE(siblingBody->parent(), nullptr);
    EXPECT_EQ(appearance.layers(sibling).bodySprite, siblingBody);
    EXPECT_EQ(std::pair(stage.device.reads, stage.graphics.uploads), loads);
}

// With the empty prefix a name reads ChildAppearanceTest.GrowsEveryTwoLevels/FirstChild;
// GoogleTest needs the suffixes to be unique.
INSTANTIATE_TEST_SUITE_P(, ChildAppearanceTest, testing::Values(Child::First, Child::Second),
                         [](const auto& run) {
                             return run.param == Child::First ? "FirstChild" : "SecondChild";
                         });

}  // namespace
}  // namespace mivu
