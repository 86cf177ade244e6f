/*
 * Keeps the tree of scene nodes: their parents and children, their place, how they are drawn and
 * how their actions advance. Attaching a node below one that is on stage enters its subtree, which
 * asks the stage for ticks where there is work; detaching exits it, children first. Child order
 * and transforms are marked stale and worked out when next read. Handlers and callbacks may change
 * the tree or the action list during a walk, hence the copies, pins and repeated checks of parent_
 * and onStage_.
 */
#include "engine/scene/node.h"

#include <cxxabi.h>

#include "base/log.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/overdue.h"
#include "engine/scene/stage.h"

namespace tess {
namespace {

size_t liveNodes = 0;
// Counts additions and reorderings, to break ties.
uint64_t arrivals = 0;

}  // namespace

// Held by Ref both in actions_ and in the copy that tick() walks, so stopping it midway sets a
// flag that the running step can see instead of freeing it under that step.
struct Node::RunningAction {
    Action action;
    int tag;
    std::unique_ptr<Action::Run> run;
    bool stopped = false;
    // How late the firing that started it was, which its first step makes up.
    double head = 0;
    // The stage's tick in which it was started; it begins to count in the next.
    uint64_t startedInTick = 0;
};

Node::Node() {
    ++liveNodes;
}

Node::Node(const Node& other)
    : Owner(),
      shader_(other.shader_),
      name_(other.name_),
      shaderName_(other.shaderName_),
      position_(other.position_),
      anchor_(other.anchor_),
      scale_(other.scale_),
      skew_(other.skew_),
      size_(other.size_),
      rotation_(other.rotation_),
      tag_(other.tag_),
      zOrder_(other.zOrder_),
      colour_(other.colour_),
      transformStale_(true),
      visible_(other.visible_),
      cascadesOpacity_(other.cascadesOpacity_),
      cascadesColour_(other.cascadesColour_),
      clips_(other.clips_),
      animated_(other.animated_),
      fillsScreen_(other.fillsScreen_) {
    ++liveNodes;
}

// A child may outlive its parent through somebody's Ref, so its back pointer is cleared here.
Node::~Node() {
    disown();
    for (const auto& child : children_) child->parent_ = nullptr;
    --liveNodes;
}

size_t Node::liveCount() {
    return liveNodes;
}

// --- Children ---

void Node::attach(const Ref<Node>& added) {
    if (!added) throw std::invalid_argument("no node to add to " + path());
    const Ref<Node> child = added;  // `added` may be an entry of the old parent's list
    // A loop in the tree would make upward walks such as path() and worldTransform() endless.
    for (const Node* above = this; above; above = above->parent_) {
        if (above == child.get()) throw std::invalid_argument("a node cannot lie below itself: " + path());
    }
    child->detach();
    if (child->parent_) return;  // as it left, a handler gave it a place, and that is the later word
    child->parent_ = this;
    child->added_ = child->reordered_ = ++arrivals;
    // A newcomer has the highest stamp, so it belongs last unless the present last child has a
    // higher z-order: adding 3 after 0 and 5 calls for a sort, adding 5 does not.
    if (!children_.empty() && children_.back()->zOrder_ > child->zOrder_) childrenUnsorted_ = true;
    children_.push_back(child);
    if (child->awaitsParentSize_) child->setNormalisedPosition(child->positionShare_);
    if (onStage_) child->enter();
}

void Node::detach() {
    if (!parent_) return;
    // The parent's list may hold the last Ref, and erasing it below would destroy this node in the
    // middle of its own method.
    const Ref<Node> self = pin(this);
    if (Stage::exists()) stage().keepForFrame(self);
    // It exits while it still has its place; its handlers may take it out themselves.
    const Node* leftParent = parent_;
    exit();
    // A handler may have detached the node already, moved it, or put it back under the same
    // parent, where it is on stage again; the outer call then leaves that result alone.
    if (parent_ != leftParent || onStage_) return;
    std::erase_if(parent_->children_, [this](const auto& child) { return child.get() == this; });
    parent_ = nullptr;
    positionShare_ = sizeShare_ = {};
}

void Node::removeFromParent() {
    if (!parent_) return;
    const Ref<Node> self = pin(this);
    detach();
    stopActionsOfTree();
}

void Node::removeAllChildren() {
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->removeFromParent();
    }
}

void Node::removeChild(std::string_view name) {
    if (Node* found = child(name)) found->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    if (Node* found = childByTag(tag)) found->removeFromParent();
}

const std::vector<Ref<Node>>& Node::children() const {
    // The sort waits until somebody reads the order. With z-order and stamp (0, 7), (-1, 9) and
    // (0, 3), the result is (-1, 9), (0, 3), (0, 7).
    if (std::exchange(childrenUnsorted_, false)) {
        std::ranges::sort(children_, {},
                          [](const auto& child) { return std::pair(child->zOrder_, child->reordered_); });
    }
    return children_;
}

Node* Node::child(std::string_view name) const {
    Node* latest = nullptr;
    for (const auto& child : children_) {
        if (child->name_ == name && (!latest || child->added_ > latest->added_)) latest = child.get();
    }
    return latest;
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children(), tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

// Searches breadth first: direct children, then one depth at a time, finishing a depth before
// choosing so that the latest added namesake on it wins.
Node* Node::nearestDescendant(std::string_view name) const {
    if (Node* direct = child(name)) return direct;
    for (std::vector<const Node*> level{this}, below; !level.empty(); level.swap(below), below.clear()) {
        Node* latest = nullptr;
        for (const Node* node : level) {
            for (const auto& between : node->children_) {
                Node* found = between->child(name);
                if (found && (!latest || found->added_ > latest->added_)) latest = found;
                below.push_back(between.get());
            }
        }
        if (latest) return latest;
    }
    return nullptr;
}

// Does not backtrack: for "A/B" it settles on the nearest A, and gives null if that one has no B
// below it, even when another A does.
Node* Node::findNode(std::string_view path) const {
    const size_t slash = path.find('/');
    Node* next = nearestDescendant(path.substr(0, slash));
    return next && slash != path.npos ? next->findNode(path.substr(slash + 1)) : next;
}

Node& Node::standIn(std::string_view missing, Ref<Node> node) const {
    // Callers may keep the reference, so there is one for each place and it lasts.
    static auto& standIns = *new std::map<std::string, Ref<Node>>;
    const Node* other = findNode(missing);
    const std::string complaint = fmt::format("no {} \"{}\" below \"{}\"{}", node->typeName(), missing, path(),
                                              other ? ": it is a " + other->typeName() : "");
    faultLineOnce(complaint);
    node->setName(std::string(missing));
    return *standIns.try_emplace(complaint, std::move(node)).first->second;
}

Ref<Node> Node::clone() const {
    Ref<Node> copy = cloneSelf();
    for (const auto& child : children()) {
        copy->addChild(child->clone()).follow(child->positionShare_, child->sizeShare_);
    }
    copy->cloned();
    return copy;
}

// Unnamed nodes add neither text nor slash: "Menu", an unnamed box and "Play" give "Menu/Play".
std::string Node::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    return above.empty() || name_.empty() ? above + name_ : above + '/' + name_;
}

std::string Node::typeName() const {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : "Node";
    return name.substr(name.rfind(':') + 1);
}

void Node::setZOrder(int zOrder) {
    if (zOrder == zOrder_) return;
    zOrder_ = zOrder;
    reordered_ = ++arrivals;
    if (parent_) parent_->childrenUnsorted_ = true;
}

// --- Place ---

void Node::setPosition(Vec2 position) {
    // Only a share still waiting for a parent is dropped; with a parent, the node goes on
    // following growth from its new position.
    if (std::exchange(awaitsParentSize_, false)) positionShare_ = {};
    position_ = position;
    transformStale_ = true;
}

void Node::setNormalisedPosition(Vec2 fraction) {
    setPosition(parent_ ? parent_->size_.at(fraction) : Vec2{});
    positionShare_ = fraction;
    awaitsParentSize_ = !parent_;
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setSize(Size size) {
    if (size != size_) fillsScreen_ = fillsScreen_ && Stage::exists() && size == stage().visibleSize();
    const Size growth{size.width - size_.width, size.height - size_.height};
    if (growth == Size{}) return;
    size_ = size;
    transformStale_ = true;
    for (size_t i = 0; i < children_.size(); ++i) {
        Node& child = *children_[i];
        // Only growth is passed on, which preserves offsets set by hand: with a share of 0.5, a
        // parent going from 100 to 160 wide moves the child 30 to the right.
        if (child.positionShare_ != Vec2{}) child.setPosition(child.position_ + growth.at(child.positionShare_));
        if (child.sizeShare_ == Vec2{}) continue;
        const Vec2 more = growth.at(child.sizeShare_);
        child.setSize({child.width() + more.x, child.height() + more.y});
    }
    resized();
}

void Node::follow(Vec2 positionShare, Vec2 sizeShare) {
    positionShare_ = positionShare;
    sizeShare_ = sizeShare;
}

void Node::fillScreen() {
    if (Stage::exists()) setSize(stage().visibleSize());
    fillsScreen_ = true;
}

void Node::setScale(double x, double y) {
    scale_ = {x, y};
    transformStale_ = true;
}

void Node::setRotation(double degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

void Node::setSkew(double degreesX, double degreesY) {
    skew_ = {degreesX, degreesY};
    transformStale_ = true;
}

const Transform& Node::transform() const {
    if (!std::exchange(transformStale_, false)) return transform_;
    transform_ = {scale_.x, 0, 0, scale_.y, 0, 0};
    if (rotation_ != 0) {
        const double sine = std::sin(toRadians(rotation_)), cosine = std::cos(toRadians(rotation_));
        transform_ = Transform{cosine, -sine, sine, cosine} * transform_;
    }
    if (skew_ != Vec2{}) {
        transform_ = transform_ * Transform{1, std::tan(toRadians(skew_.y)), std::tan(toRadians(skew_.x)), 1};
    }
    // The translation is still zero here, so this finds where the anchor lands and shifts it onto
    // the position. For size 100 by 40, anchor (0.5, 0.5), scale 2 and position (300, 200), the
    // origin becomes (200, 160).
    const Vec2 origin = position_ - transform_(size_.at(anchor_));
    transform_.tx = origin.x;
    transform_.ty = origin.y;
    return transform_;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

bool Node::hit(Vec2 world, double margin) const {
    const Rect reach{-margin, -margin, size_.width + 2 * margin, size_.height + 2 * margin};
    if (!reach.contains(toLocal(world))) return false;
    for (const Node* above = parent_; above; above = above->parent_) {
        // Ancestors clip by their upright bounds on the screen, as drawTree() does, and the margin
        // does not widen them.
        if (above->clips_ && !above->worldBounds().contains(world)) return false;
    }
    return true;
}

// --- Look ---

bool Node::showing() const {
    return visible_ && onStage_ && (!parent_ || parent_->showing());
}

void Node::setOpacity(double opacity) {
    colour_.a = opacity > 0 ? static_cast<uint8_t>(std::min(opacity, 255.0) + 0.5) : 0;
}

void Node::drawTree(DrawList& list, const Paint& inherited) {
    if (!visible_) return;
    const Paint own{inherited.transform * transform(),
                    inherited.colour == kWhite ? colour_ : inherited.colour * colour_, shader_.get()};
    if (own.colour.a == 0 && cascadesOpacity_) return;
    // Colour and alpha cascade separately, and the one that does not starts afresh: with opacity
    // alone cascading, children get white at this node's alpha.
    const Colour passedOn = (cascadesColour_ ? own.colour : kWhite).withAlpha(cascadesOpacity_ ? own.colour.a : 255);
    if (!clips_) return drawContents(list, own, {own.transform, passedOn});

    list.pushClip(own.transform.bounds({0, 0, size_.width, size_.height}));
    if (!list.clip().empty()) drawContents(list, own, {own.transform, passedOn});
    list.popClip();
}

void Node::drawContents(DrawList& list, const Paint& own, const Paint& forChildren) {
    const auto& sorted = children();
    size_t i = 0;
    for (; i < sorted.size() && sorted[i]->zOrder_ < 0; ++i) sorted[i]->drawTree(list, forChildren);
    if (own.colour.a > 0) draw(list, own);
    for (; i < sorted.size(); ++i) sorted[i]->drawTree(list, forChildren);
}

// --- Actions ---

void Node::run(const Action& action, int tag) {
    // An action started by a callback that was due 0.01 seconds ago gets those 0.01 seconds on top
    // of its first step.
    actions_.push_back(make<RunningAction>(RunningAction{
        .action = action, .tag = tag, .head = overdue(), .startedInTick = Stage::exists() ? stage().ticks() : 0}));
    requestTicks();
}

void Node::after(double seconds, std::function<void()> callback, int tag) {
    run({act::delay(seconds), act::call(std::move(callback))}, tag);
}

void Node::stopAllActions() {
    for (const auto& action : std::exchange(actions_, {})) action->stopped = true;
}

void Node::stopActions(int tag) {
    // Keeps the entries alive until the end, so that destroying their callbacks cannot touch
    // actions_ while erase_if is working on it.
    const auto kept = actions_;
    for (const auto& action : kept) action->stopped |= action->tag == tag;
    std::erase_if(actions_, [](const auto& action) { return action->stopped; });
}

bool Node::hasActions() const {
    return std::ranges::any_of(actions_, [](const auto& action) { return !action->stopped; });
}

bool Node::hasActions(int tag) const {
    return std::ranges::any_of(actions_, [tag](const auto& action) { return !action->stopped && action->tag == tag; });
}

void Node::stopActionsOfTree() {
    stopAllActions();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->stopActionsOfTree();
}

void Node::setAnimated(bool animated) {
    animated_ = animated;
    if (animated) requestTicks();
}

void Node::requestTicks() {
    // ticking_ keeps the node from being listed twice. Off stage nothing is asked for, and enter()
    // catches up.
    if (onStage_ && !std::exchange(ticking_, true)) stage().ticking_.emplace_back(this);
}

bool Node::tick(double seconds) {
    if (onStage_ && !paused_ && !actions_.empty()) {
        // Callbacks may start or stop actions, so the steps run over a copy; what they start waits
        // for a later tick.
        const auto snapshot = actions_;
        const uint64_t thisTick = stage().ticks();
        for (const auto& running : snapshot) {
            if (running->stopped || !onStage_ || running->startedInTick == thisTick) continue;
            // Becomes true only when advance() gives no value; a finish with 0 seconds to spare
            // still counts as finished.
            bool goesOn = false;
            shielded([&] {
                // Started here rather than in run(), so that the starter meets the node as it is
                // at the first step.
                if (!running->run) running->run = running->action.start(*this);
                goesOn = !running->run->advance(*this, seconds + std::exchange(running->head, 0), running->stopped);
            });
            if (!goesOn) running->stopped = true;
        }
        std::erase_if(actions_, [](const auto& action) { return action->stopped; });
    }
    if (onStage_ && !paused_ && animated_) shielded([&] { animate(seconds); });
    // Clears ticking_ along with the answer, so that later work can ask for ticks again. A paused
    // node with actions stays listed.
    return ticking_ = onStage_ && (animated_ || !actions_.empty());
}

// --- Stage ---

void Node::enter() {
    if (std::exchange(onStage_, true)) return;
    if (fillsScreen_) fillScreen();
    if (animated_ || !actions_.empty()) requestTicks();
    shielded([this] { onEnter(); });
    for (const auto& child : std::vector(children())) {
        if (onStage_ && child->parent_ == this) child->enter();
    }
}

void Node::exit() {
    // The flag falls before the handlers run, so a detach() from one of them does not exit twice.
    if (!std::exchange(onStage_, false)) return;
    for (const auto& child : std::vector(children())) {
        if (child->parent_ == this) child->exit();
    }
    shielded([this] { onExit(); });
}

Ref<TouchListener> Node::listenToTouches(TouchListener listener) {
    return touchListeners_.emplace_back(make<TouchListener>(std::move(listener)));
}

}  // namespace tess
