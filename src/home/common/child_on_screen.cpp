/*
 * Writes poses and expressions into the children's data and builds their sprites into a screen. A
 * face has to be put before showChild, which rebuilds the sprite from that data. With two
 * children, both bodies must be in the parent before the wings are moved from one to the other.
 */
#include "home/common/child_on_screen.h"

#include "state/child_data.h"

namespace mivu {

using namespace engine;

namespace {

// Side by side, the nearer child's wings would hide the other's face, so they go behind the other too.
void tuckWingsBehind(const ChildLayers& near, const ChildLayers& far) {
    const Ref<Sprite>& wings = near.accessory2Sprite;
    if (!wings || !near.bodySprite || !far.bodySprite || near.bodySprite->z() <= far.bodySprite->z()) return;
    // Goes from the near body's space through the common parent into the far body's, so the wings
    // stay where they were on screen.
    const Vec2 place = near.bodySprite->toParent().apply(wings->position);
    far.bodySprite->addChildAt(wings, far.bodySprite->toParent().inverse().apply(place), wings->z());
}

}  // namespace

void putFace(Child child, const Face& face) {
    // The view is local, but assigning to its members changes the child's own data.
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
    // The first child has a different place once there is a second.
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
    // Runs after the loop, since rebuilding a child replaces its layers. A body that could not be
    // built is caught by the checks in the function called.
    if (childData->secondChildCreated)
        tuckWingsBehind(appearance.layers(Child::First), appearance.layers(Child::Second));
}

}  // namespace mivu
