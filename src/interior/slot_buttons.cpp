/*
 * Lays out the editor's buttons of all rooms in one table, from which Interior takes the rows
 * whose slot belongs to its room. Positions count upwards in y, so the kitchen's window at 868 is
 * above its mat at 268. A row without an anchor has its button centred on the position; {0, 0.5}
 * sets the left edge there and {1, 0.5} the right edge.
 */
#include "interior/slot_buttons.h"

namespace mivu {
namespace {

using enum InteriorSlot;

// clang-format off
constexpr SlotButton kSlotButtons[] = {
    {GardenGround,            {384, 428}},
    {GardenMat,               {384, 285}},
    {GardenToy,               {192, 285}},
    {GardenObject,            {576, 285}},
    {GardenBackgroundObject2, {160, 570}, {0, 0.5}},
    {GardenBackgroundObject1, {320, 570}, {0.25, 0.5}},
    {GardenBackgroundObject4, {480, 570}},
    {GardenBackgroundObject3, {640, 570}, {1, 0.5}},
    {KitchenWindow,           {256, 868}},
    {KitchenWall,             {512, 868}},
    {KitchenFridge,           {256, 568}},
    {KitchenFurniture,        {512, 568}},
    {KitchenMat,              {256, 268}},
    {KitchenFloor,            {512, 268}},
    {KitchenTable,            {384, 268}},
    {BathroomWall,            {184, 784}},
    {BathroomWash,            {384, 784}},
    {BathroomBath,            {184, 584}},
    {BathroomShortChair,      {384, 584}},
    {BathroomLongChair,       {184, 384}},
    {BathroomMat,             {384, 384}},
    {BathroomFloor,           {584, 584}},
    {BathroomSoapdish,        {544, 384}},
    {BathroomSoap,            {644, 384}},
    {BedroomWindow,           {284, 784}},
    {BedroomWall,             {484, 784}},
    {BedroomLamp,             {184, 584}},
    {BedroomBed,              {384, 584}},
    {BedroomNightstand,       {584, 584}},
    {BedroomMat,              {184, 384}},
    {BedroomFloor,            {584, 384}},
};
// clang-format on

}  // namespace

// The rows last as long as the program, so button handlers may keep references to them.
std::span<const SlotButton> slotButtons() {
    return kSlotButtons;
}

}  // namespace mivu
