#pragma once

#include <functional>
#include <optional>
#include <string>

#include "state/purchases.h"

namespace mivu {

// What a price tag shows, and what a tap on it does.
struct Offer {
    std::string picture;
    std::function<bool()> take;  // charges and grants; false when the balance is too low
};

// The price of a wardrobe item or furnishing, or its lock while that is shut. None for null.
template <typename Item>
std::optional<Offer> offerFor(const Item* item) {
    if (!item) return std::nullopt;
    if (isAvailable(*item)) return Offer{pricePicture(*item), [item] { return buy(*item); }};
    return Offer{lockPicture(*item), [item] { return liftLock(*item); }};
}

}  // namespace mivu
