#include "home/common/child_on_screen.h"

#include "state/child_data.h"

namespace mivu {

using namespace engine;

void putFace(Child child, const Face& face) {
    const ChildView view = childData->child(child);
    if (face.pose) view.bodyPose = *face.pose;
    if (face.eyes) view.eyesExpression = *face.eyes;
    view.faceExpression = face.mouth;
}

void putFaceOnAll(const Face& face) {
    for (Child child : childData->children()) putFace(child, face);
}

const ChildPlace& ChildPlaces::of(Child child) const {
    if (child == Child::Second) return second;
    return childData->secondChildCreated ? first : alone;
}

Ref<Sprite> showChild(ChildAppearance& appearance, Child child, Node& parent, const ChildPlace& place) {
    const Ref<Sprite> body = appearance.rebuild(child);
    if (!body) return nullptr;
    body->anchor = place.anchor;
    if (place.fullSize) body->scale = 1;
    return parent.addChildAt(body, place.position, place.z);
}

void showChildren(ChildAppearance& appearance, Node& parent, const ChildPlaces& places) {
    for (Child child : childData->children()) showChild(appearance, child, parent, places.of(child));
}

}  // namespace mivu
