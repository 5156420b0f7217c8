/*
 * Builds the file names of the shops' button pictures; prices and level locks share one helper and
 * differ in the letters before the number.
 */
#include "catalogue/price.h"

namespace mivu {
namespace {

std::string shopPicture(const std::string& kind, int number, const std::string& suffix) {
    return "UI/ShopUI/" + kind + std::to_string(number) + suffix + ".png";
}

}  // namespace

std::string pricePicture(Price price, const std::string& suffix) {
    return shopPicture(price.currency == Currency::Gold ? "g" : "c", price.amount, suffix);
}

std::string lockPicture(int lockLevel, const std::string& suffix) {
    return shopPicture("lvl", lockLevel, suffix);
}

}  // namespace mivu
