/*
 * Keeps the tree of nodes, places each in its parent's space, and walks the tree to draw it or to
 * gather what is visible. A parent owns its children while they point back with a plain pointer,
 * so both sides must change together. Children stay sorted by z, which lets both walks take those
 * of negative z, then the node, then the rest in one pass.
 */
#include "engine/node.h"

#include <algorithm>
#include <numbers>

#include "engine/action.h"
#include "engine/painter.h"
#include "engine/quad_geometry.h"

namespace engine {

Node::~Node() {
    removeAllChildren();
}

void Node::adopt(Ref<Node> child, int z) {
    // `child` is held by value and so survives leaving its old parent, which may be this very node
    // when setZ calls.
    child->removeFromParent();
    child->parentNode = this;
    child->zOrder = z;
    // Behind its equals: among z values 0, 0, 5 a new 0 goes third.
    const auto place = std::ranges::upper_bound(childNodes, z, {}, &Node::zOrder);
    childNodes.insert(place, std::move(child));
}

void Node::removeChild(const Ref<Node>& child) {
    if (child && child->parentNode == this) child->removeFromParent();
}

void Node::removeFromParent() {
    if (!parentNode) return;
    // The parent may hold the last other reference, and this node is still written to after the
    // erase.
    const Ref<Node> self = shared_from_this();
    std::erase(parentNode->childNodes, self);
    parentNode = nullptr;
}

void Node::removeAllChildren() {
    // A child held elsewhere outlives this node and must not keep a pointer to it.
    for (const Ref<Node>& child : childNodes) child->parentNode = nullptr;
    childNodes.clear();
}

void Node::setZ(int z) {
    zOrder = z;
    // Even with an unchanged z, the node moves behind its siblings of equal z.
    if (parentNode) parentNode->adopt(shared_from_this(), z);
}

Transform Node::toParent() const {
    Transform transform{{scale, 0}, {0, scale}, {}};
    if (rotation != 0) {
        const float radians = rotation * std::numbers::pi_v<float> / 180;
        // At 90 degrees the x axis becomes (0, -1), pointing down, which is clockwise with y up.
        transform.xAxis = Vec2{std::cos(radians), -std::sin(radians)} * scale;
        transform.yAxis = {-transform.xAxis.y, transform.xAxis.x};
    }
    // The origin is still zero here, so this applies scale and rotation only. Size 100 by 50,
    // centred anchor, scale 2 and position (200, 100) give the origin (100, 50).
    transform.origin = position - transform.apply(size.at(anchor));
    return transform;
}

void Node::runAction(Ref<Action> action) {
    action->startWithTarget(*this);
    actions.push_back(std::move(action));
}

void Node::stopAllActions() {
    // Nulls instead of clearing, since advanceActions may be in the middle of its loop; it erases
    // them at its end.
    std::ranges::fill(actions, nullptr);
}

void Node::advanceActions(double seconds) {
    // By index and by copy, because an action may start or stop actions of its own node.
    for (size_t index = 0, count = actions.size(); index < count; ++index) {
        // Actions added during the loop lie beyond `count` and get their first step in the next
        // call.
        const Ref<Action> action = actions[index];
        if (action && action->advance(*this, seconds)) actions[index] = nullptr;
    }
    std::erase(actions, nullptr);
}

void Node::advanceUpdate(double seconds) {
    if (updates) update(static_cast<float>(seconds));
}

void Node::unscheduleAll() {
    updates = false;
    timers.clear();
}

Rect Node::shownBox() const {
    Rect shown = worldBox();
    for (const Node* ancestor = parentNode; ancestor; ancestor = ancestor->parentNode) {
        if (ancestor->clipsChildren) shown = shown.intersection(ancestor->worldBox());
    }
    return shown;
}

void Node::gatherVisible(std::vector<Ref<Node>>& found, std::optional<Vec2> point) {
    if (!visible || (point && clipsChildren && !containsWorldPoint(*point))) return;
    auto child = childNodes.begin();
    for (; child != childNodes.end() && (*child)->zOrder < 0; ++child) (*child)->gatherVisible(found, point);
    found.push_back(shared_from_this());
    for (; child != childNodes.end(); ++child) (*child)->gatherVisible(found, point);
}

void Node::paint(Painter painter) const {
    if (!visible) return;
    painter.toPixels = painter.toPixels * toParent();
    // A width of 100 at 1.1 is shifted by 50 * (1 - 1.1) = -5 and spans -5 to 105. toParent knows
    // nothing of this, so boxes and touches keep the plain size.
    if (drawnScale != 1) {
        painter.toPixels =
            painter.toPixels * Transform{{drawnScale, 0}, {0, drawnScale}, size.centre() * (1 - drawnScale)};
    }
    if (clipsChildren) painter.clip = pixelRect(painter.toPixels.apply(Rect{{}, size}));

    auto child = childNodes.begin();
    for (; child != childNodes.end() && (*child)->zOrder < 0; ++child) (*child)->paint(painter);
    draw(painter);
    for (; child != childNodes.end(); ++child) (*child)->paint(painter);
}

}  // namespace engine
