/*
 * Draws the price and level lock tags of the shops, once for each distinct picture name, and the
 * info bar's board. Wardrobe items and furnishings pass through the same template function, which
 * collects drawings in a map keyed by name. The bakery is given the tags only after both lists are
 * done.
 */
#include <map>

#include "catalogue/clothes.h"
#include "catalogue/furnishings.h"
#include "recipes/button.h"
#include "recipes/child/clothes.h"
#include "recipes/palette.h"
#include "recipes/panel.h"
#include "recipes/recipes.h"

namespace art {
namespace {

// Many items share a tag, so tags are gathered by the name of their picture.
using Tags = std::map<std::string, Svg>;

Svg tag(const char* source, const char* colour, mivu::Price price) {
    Svg drawing = Svg::load(source);
    drawing.place(buttonFace(drawing.width(), drawing.height(), colour), "", "face");
    drawing.place(currencyIcon(price.currency), "", "currency");
    return drawing.setText("price", std::to_string(price.amount));
}

// Moves the tag's contents aside for a picture of both pieces.
void markAsSet(Svg& drawing) {
    const Pose& pose = poseOf(mivu::ChildPose::Base);
    Svg pieces = Svg::load("templates/try_on/set.svg");
    pieces.place(drawGarment(mivu::Garment::Hoody, pose), "", "pieces");
    pieces.place(drawGarment(mivu::Garment::Overalls, pose), "", "pieces");
    drawing.setAttribute("contents", "transform", translate(71, 27, 0.7)).place(pieces);
}

template <typename Item>
void addTagsOf(const Item& item, Tags& tags) {
    // The first item with a name draws the tag and later ones are skipped, so items that share a
    // name must also share the amount and the currency.
    if (const std::string name = pricePicture(item); !tags.contains(name)) {
        Svg drawing = tag("templates/try_on/price.svg", palette::kYesGreen, item.price);
        // A name other than the plain one for this price marks a set, whose tag also shows a hoody
        // and overalls.
        if (name != pricePicture(item.price)) markAsSet(drawing);
        tags.emplace(name, drawing);
    }
    // The name is worked out before the level is tested, so lockPicture is also called for items
    // with no lock.
    if (const std::string name = lockPicture(item); item.lockLevel != mivu::kNoLock && !tags.contains(name)) {
        Svg drawing = tag("templates/try_on/lock.svg", palette::kLilac, mivu::levelLockPrice(item.lockLevel));
        drawing.setText("level", std::to_string(item.lockLevel));
        if (name != mivu::lockPicture(item.lockLevel)) markAsSet(drawing);
        tags.emplace(name, drawing);
    }
}

}  // namespace

void orderPriceTags(Bakery& bakery) {
    Tags tags;
    for (const mivu::WardrobeItem& item : mivu::wardrobeItems()) {
        if (!item.isRetired()) addTagsOf(item, tags);
    }
    for (const mivu::Furnishing& furnishing : mivu::furnishings()) addTagsOf(furnishing, tags);
    for (const auto& [name, drawing] : tags) bakery.picture(name, drawing);

    Svg bar = Svg::load("templates/try_on/info_bar.svg");
    bakery.picture("UI/ShopUI/InfoBar.png",
                   bar.place(panel(bar.width(), bar.height()).remove("stitches"), "", "board"));
}

}  // namespace art
