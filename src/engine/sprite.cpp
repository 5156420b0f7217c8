/*
 * Draws one frame from the frame cache, and takes its size from that frame both when built and
 * when the picture changes.
 */
#include "engine/sprite.h"

#include "engine/painter.h"
#include "engine/services.h"

namespace engine {

Ref<Sprite> Sprite::create(std::string_view asset) {
    return std::make_shared<Sprite>(frameCache().picture(asset));
}

Ref<Sprite> Sprite::fromFrame(std::string_view name) {
    return std::make_shared<Sprite>(frameCache().frame(name));
}

Sprite::Sprite(Ref<const SpriteFrame> frame) : frame(std::move(frame)) {
    anchor = {0.5, 0.5};
    // The parameter has been moved from by now, so the member must be read.
    size = this->frame->size;
}

const std::string& Sprite::picture() const {
    return frame->name;
}

void Sprite::setPicture(std::string_view asset) {
    frame = frameCache().picture(asset);
    size = frame->size;
}

void Sprite::draw(const Painter& painter) const {
    painter.draw(*frame, tint.faded(opacity));
}

}  // namespace engine
