/*
 * Flips the coin once per point: if the flip at 4 toys is lost, deferMark becomes 4 and the point
 * comes at 7 without a second flip.
 */
#include "minigames/clean_up/toy_tally.h"

namespace mivu {
namespace {

constexpr int kToysPerFlip = 4;
constexpr int kToysAfterLostFlip = 3;

}  // namespace

bool ToyTally::add(int toys, const std::function<bool()>& winsCoinFlip) {
    toysSincePoint += toys;
    if (toysSincePoint < (pointDeferred ? deferMark + kToysAfterLostFlip : kToysPerFlip)) return false;
    if (!pointDeferred && !winsCoinFlip()) {
        pointDeferred = true;
        deferMark = toysSincePoint;
        return false;
    }
    *this = {};
    return true;
}

}  // namespace mivu
