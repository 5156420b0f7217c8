/*
 * Draws a strip of its picture by cutting the drawn area and the texture area at the same
 * fractions, so the picture is cut off rather than squeezed.
 */
#include "engine/loading_bar.h"

#include <algorithm>

#include "engine/painter.h"
#include "engine/services.h"

namespace engine {

Ref<LoadingBar> LoadingBar::create(std::string_view picture, float percent, From from) {
    auto bar = std::make_shared<LoadingBar>(frameCache().picture(picture));
    bar->percent = percent;
    bar->from = from;
    return bar;
}

void LoadingBar::draw(const Painter& painter) const {
    const float share = std::min(percent / 100, 1.0F);
    if (share <= 0) return;
    // 30 percent from the right starts at 0.7 and ends at 1.
    const float start = from == From::Left ? 0 : 1 - share;
    const auto shown = [&](const Rect& whole) {
        return Rect{whole.at({start, 0}), {whole.size.width * share, whole.size.height}};
    };
    painter.draw(*frame->texture, shown(frame->drawn), shown(frame->source), tint.faded(opacity));
}

}  // namespace engine
