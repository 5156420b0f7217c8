/*
 * Orders two contact sheets for each room, one by day and one at night with two sleeping children.
 * A sheet steps through the room's furnishings: everyFurnishing makes one household for each step,
 * and drawPage draws the room once for each of them in a grid four wide.
 */
#include <algorithm>
#include <vector>

#include "recipes/recipes.h"
#include "recipes/room.h"

namespace art {
namespace {

using mivu::Household;
using mivu::kSceneSize;
using mivu::Room;

constexpr int kColumns = 4;
constexpr double kScale = 0.6;
constexpr double kGap = 8;
constexpr mivu::EnumArray<Room, const char*, mivu::kRooms.size(), 1> kRoomNames{
    {"garden", "kitchen", "bathroom", "bedroom"}};

// The room with every slot at the first step of the editor's order, then at the second, and so on, until
// every furnishing has been shown.
std::vector<Household> everyFurnishing(Room room, Household household) {
    std::vector<Household> steps;
    for (int step = 0;; ++step) {
        bool anyNew = false;
        for (const mivu::InteriorSlot slot : mivu::kInteriorSlots) {
            const mivu::InteriorSlotInfo& info = mivu::slotInfo(slot);
            // A slot whose choices have run out keeps its last one. With slots of 3 and 5 choices
            // there are 5 steps, and in the last two the first slot still shows its third.
            if (info.room != room || step >= info.order.size()) continue;
            household.interior[slot] = info.order[step];
            anyNew = true;
        }
        // Reached once no slot of the room has a choice at this step, so a room without slots
        // gives an empty list.
        if (!anyNew) return steps;
        steps.push_back(household);
    }
}

Svg drawPage(const Bakery& bakery, Room room, const Household& household) {
    const std::vector<Household> steps = everyFurnishing(room, household);
    const int count = static_cast<int>(steps.size());
    // Rounds up, so 9 steps take (9 + 3) / 4 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    const double width = kSceneSize.width * kScale + kGap;
    const double height = kSceneSize.height * kScale + kGap;
    Svg page = Svg::blank(kColumns * width, rows * height);
    for (int index = 0; index < count; ++index) {
        const int row = index / kColumns;
        page.placeCanvas(drawRoom(bakery, room, steps[index]),
                         translate(index % kColumns * width, row * height, kScale));
    }
    return page;
}

}  // namespace

void orderRoomContactSheets(Bakery& bakery) {
    const std::pair<const char*, Household> moments[] = {
        {"day", {}},
        {"night", {.interior = {}, .night = true, .twoChildren = true, .bed = mivu::BedState::TwoAsleep}},
    };
    for (const Room room : mivu::kRooms) {
        for (const auto& moment : moments) {
            // The household is copied into the function, because moments is a local array that
            // ends with this recipe.
            bakery.contactSheet(
                std::string("room-") + kRoomNames[room] + "-" + moment.first,
                [&bakery, room, household = moment.second] { return drawPage(bakery, room, household); });
        }
    }
}

}  // namespace art
