#pragma once

#include <set>

#include "robustness/seeds.h"

namespace robustness {

// The class of the running screen, such as "Garden".
const std::string& screenName(const harness::Harness& game);

// Every screen class of the game.
std::set<std::string> allScreenNames();

// Opens every screen in turn, whatever the state of the game, and calls `visit` on each.
void onEveryScreen(harness::Game& game, Dice& dice, const std::function<void()>& visit);

}  // namespace robustness
