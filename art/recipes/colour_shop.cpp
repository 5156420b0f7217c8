/*
 * Draws the pictures of the colour shop: swatches, page markers, the switch between two children,
 * offers with their prices, and the board. Each group starts from templates, fills in colours,
 * texts and icons, and passes the result to the bakery under a name in UI/Coloring. Counts, prices
 * and colour words come from the catalogue, so the pictures follow it when it changes.
 */
#include "catalogue/garments.h"
#include "recipes/button.h"
#include "recipes/garment_colours.h"
#include "recipes/palette.h"
#include "recipes/panel.h"
#include "recipes/recipes.h"

namespace art {
namespace {

// The paints of the page dots and of the buy-all buttons, from the left.
constexpr const char* kRainbow[] = {"red", "orange", "yellow", "green", "turquoise", "blue", "purple"};
// The pagers take one paint for each page by index, so more pages than paints would read past the
// end of the array.
static_assert(std::size(kRainbow) >= mivu::kColoringPageCount);

// The board starts this far down its picture, so that it never covers the count of crystals.
constexpr double kBoardTop = 20;

// Offers can hold more dots in a row than their own width would take at the pagers' pitch, so the
// two rows have separate pitches.
constexpr double kPageDotPitch = 34;
constexpr double kBundleDotPitch = 21;

// The result is a fresh drawing, which callers change freely without touching the next one.
Svg shopTemplate(const std::string& name) {
    return Svg::load("templates/colour_shop/" + name + ".svg");
}

void order(Bakery& bakery, const std::string& name, const Svg& drawing) {
    bakery.picture("UI/Coloring/" + name + ".png", drawing);
}

// The face takes its size from the drawing, so a template's canvas decides how large its button
// is.
Svg onButton(const Svg& drawing, const std::string& colour) {
    return buttonFace(drawing.width(), drawing.height(), colour).place(drawing);
}

// The templates are drawn in the garments' blue.
Svg painted(Svg drawing, std::string_view word) {
    // Both lookups throw if the word has no row in the garment colours, so a swatch without
    // matching paint stops the bake.
    const GarmentColour& from = garmentColour("blue");
    const GarmentColour& to = garmentColour(word);
    return drawing.recolour({{from.main, to.main}, {from.shade, to.shade}, {from.light, to.light}});
}

// The x of one of `count` things in a row across the middle of a drawing.
double inRow(const Svg& drawing, int index, int count, double pitch) {
    // With a width of 200, three things and a pitch of 34, the places are 66, 100 and 134. One
    // thing alone lands on the middle.
    return (drawing.width() + pitch * (2 * index + 1 - count)) / 2;
}

void orderSwatches(Bakery& bakery) {
    const Svg motifs = shopTemplate("motifs");
    for (mivu::SwatchColor colour : mivu::kSwatchColors) {
        const std::string word = mivu::artWord(colour);
        // The motif goes in before the painting, so that it takes the swatch's colour too. The
        // word must therefore name both a motif and a garment colour.
        order(bakery, word, painted(shopTemplate("swatch").place(motifs.part(word), "", "motif"), word));
    }
}

void orderPagers(Bakery& bakery) {
    const Svg dots = shopTemplate("dots");
    for (int page = 1; page <= mivu::kColoringPageCount; ++page) {
        Svg pager = shopTemplate("pager");
        const auto addDot = [&](const Svg& dot, int index) {
            const double x = inRow(pager, index, mivu::kColoringPageCount, kPageDotPitch);
            pager.place(painted(dot, kRainbow[index]), translate(x, 0), "dots");
        };
        for (int index = 0; index < mivu::kColoringPageCount; ++index) addDot(dots.part("dot"), index);
        // The numbered dot is placed last, over the plain dot of the current page. Pages count
        // from 1 and dots from 0. The number is set on a copy, which leaves the shared dots as
        // they were.
        addDot(Svg(dots).setText("number", std::to_string(page)).part("numbered-dot"), page - 1);
        order(bakery, std::to_string(page), pager);
    }
    const Svg icons = Svg::load("parts/home_icons.svg");
    order(bakery, "larrow", iconButton(96, 76, palette::kArrowGold, icons.part("previous")));
    order(bakery, "rarrow", iconButton(96, 76, palette::kArrowGold, icons.part("next")));
}

void orderChildSwitches(Bakery& bakery) {
    // Each state is the full template less one knob and one further group.
    const auto without = [](const char* knob, const char* second) {
        return shopTemplate("child_switch").remove(knob).remove(second);
    };
    order(bakery, "firstchildlocked", without("second-knob", "second-child"));
    // The child who is not chosen stays visible but faded.
    order(bakery, "firstchildunlocked",
          without("second-knob", "padlock").setAttribute("second-child", "opacity", "0.55"));
    order(bakery, "secondchildunlocked",
          without("first-knob", "padlock").setAttribute("first-child", "opacity", "0.55"));
}

Svg withPrice(Svg drawing, mivu::Price price) {
    return drawing.setText("price", std::to_string(price.amount))
        .place(currencyIcon(price.currency), "", "currency");
}

void orderOffers(Bakery& bakery) {
    order(bakery, "buy", onButton(withPrice(shopTemplate("buy"), mivu::colorPrice), palette::kSun));
    order(bakery, "goto", onButton(shopTemplate("go_to_wardrobe"), palette::kPink));

    const Svg dot = shopTemplate("dots").part("dot");
    // There is a picture for each size of bundle up to the number of paints. Its dots are the
    // first paints of the rainbow, so they show how many colours are missing, not which.
    for (int missing = mivu::kFewestColorsInBundle; missing <= std::ssize(kRainbow); ++missing) {
        Svg offer = withPrice(shopTemplate("buy_all"), mivu::colorBundlePrice(missing));
        for (int index = 0; index < missing; ++index) {
            offer.place(painted(dot, kRainbow[index]),
                        translate(inRow(offer, index, missing, kBundleDotPitch), 0), "dots");
        }
        order(bakery, "buyall" + std::to_string(missing), onButton(offer, palette::kLilac));
    }
}

void orderBoard(Bakery& bakery) {
    Svg board = shopTemplate("board");
    // The panel loses at the top what it is moved down by, so its lower edge still meets the
    // bottom of the picture.
    board.place(panel(board.width(), board.height() - kBoardTop).remove("stitches"), translate(0, kBoardTop),
                "panel");
    order(bakery, "place", board);
    order(bakery, "ok", iconButton(176, 90, palette::kYesGreen, sharedIcon("tick")));
}

}  // namespace

void orderColourShop(Bakery& bakery) {
    orderSwatches(bakery);
    orderPagers(bakery);
    orderChildSwitches(bakery);
    orderOffers(bakery);
    orderBoard(bakery);
}

}  // namespace art
