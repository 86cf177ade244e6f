#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/colour.h"
#include "base/geometry.h"
#include "base/owner.h"
#include "engine/draw/transform.h"
#include "engine/scene/action.h"
#include "engine/scene/touch.h"

namespace tess {

class DrawList;
class Shader;
struct Paint;

// A place in the scene graph. Its parent owns it; it lives on while detached if somebody holds a Ref.
// A child's position is measured from the bottom left corner of its parent's rectangle.
class Node : public Owner {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;
    // Copies the look and the place; not the parent, children, actions or listeners. See clone().
    Node(const Node& other);
    Node& operator=(const Node&) = delete;

    // --- Children ---

    // Makes a child and gives it back: `auto& icon = add<Sprite>("coin.png");`
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }
    // A child that has a parent leaves it first, keeping its actions.
    template <class T>
    T& addChild(const Ref<T>& child) {
        attach(child);
        return *child;
    }
    template <class T>
    T& addChild(const Ref<T>& child, int zOrder, int tag = kNoTag) {
        child->setZOrder(zOrder);
        if (tag != kNoTag) child->setTag(tag);
        return addChild(child);
    }
    // Stops the actions of the node and of all below it. Unless held, it is destroyed at the frame's end.
    void removeFromParent();
    // As removeFromParent, but its actions only rest until it is on stage again.
    void detach();
    void removeAllChildren();
    // These do nothing when there is no such direct child.
    void removeChild(std::string_view name);
    void removeChildByTag(int tag);

    Node* parent() const { return parent_; }
    // In drawing order. Walk a copy if the loop may add, remove or reorder.
    const std::vector<Ref<Node>>& children() const;
    // A direct child or null; of two namesakes, the one added later.
    Node* child(std::string_view name) const;
    Node* childByTag(int tag) const;
    // Follows a path of names, "Panel_Top/Text_Name"; each step takes the nearest descendant of that name,
    // so containers in between need not be named. Null when there is none of that type.
    template <class T = Node>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findNode(path));
    }
    // As find, for a node that must be there. If it is not, that is a fault, and a stand-in takes the calls.
    template <class T = Node>
    T& at(std::string_view path) const {
        if (T* found = find<T>(path)) return *found;
        return static_cast<T&>(standIn(path, make<T>()));
    }
    // A detached copy of this node and all below it.
    Ref<Node> clone() const;
    template <class T>
    Ref<T> cloneAs() const {
        return std::dynamic_pointer_cast<T>(clone());
    }

    // --- Identity and order ---

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The names from the root down to this node, joined by "/".
    std::string path() const;
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    // Higher is in front, negative behind the parent; among equals, the one added or reordered last is in front.
    void setZOrder(int zOrder);

    // --- Place ---

    Vec2 position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void setPosition(Vec2 position);
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }
    // At these fractions of the parent's size, also once it gets a parent and when that is resized.
    void setNormalisedPosition(Vec2 fraction);
    // The point of its own rectangle that sits at its position, in fractions; (0, 0) unless a class says otherwise.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    Size size() const { return size_; }
    double width() const { return size_.width; }
    double height() const { return size_.height; }
    // Children that follow this node's edges move and grow with it.
    void setSize(Size size);
    // When the present parent grows, this node moves and grows by these shares of the growth.
    void follow(Vec2 positionShare, Vec2 sizeShare);
    Vec2 sizeShare() const { return sizeShare_; }
    // Takes the size of the visible screen, now and whenever that changes while it is on stage.
    void fillScreen();

    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    // Negative mirrors.
    void setScale(double x, double y);
    void setScale(double scale) { setScale(scale, scale); }
    void setScaleX(double x) { setScale(x, scale_.y); }
    void setScaleY(double y) { setScale(scale_.x, y); }
    // Degrees clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    void setSkew(double degreesX, double degreesY);

    // From this node's coordinates to its parent's, and to the screen's.
    const Transform& transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform()(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse()(world); }
    // The upright rectangle around its own, in its parent's coordinates and on the screen.
    Rect bounds() const { return transform().bounds({0, 0, size_.width, size_.height}); }
    Rect worldBounds() const { return worldTransform().bounds({0, 0, size_.width, size_.height}); }
    // Whether a point of the screen lies in its rectangle, or within a margin of it, and no ancestor clips it away.
    bool hit(Vec2 world, double margin = 0) const;

    // --- Look ---

    // A hidden node and all below it take no touches, but their actions and animations go on.
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // On stage, with itself and every ancestor visible.
    bool showing() const;
    // The tint; its alpha is ignored.
    Colour colour() const { return colour_.withAlpha(255); }
    void setColour(Colour colour) { colour_ = colour.withAlpha(colour_.a); }
    // 0 to 255.
    int opacity() const { return colour_.a; }
    void setOpacity(double opacity);
    // Whether children fade, or are tinted, with this node. Off unless a class or a layout says otherwise.
    void setCascadeOpacity(bool cascade) { cascadesOpacity_ = cascade; }
    void setCascadeColour(bool cascade) { cascadesColour_ = cascade; }
    // Nothing below it shows or is hit outside its rectangle.
    bool clips() const { return clips_; }
    void setClips(bool clips) { clips_ = clips; }
    // For what this node itself draws; null is the plain program.
    const Ref<Shader>& shader() const { return shader_; }
    void setShader(Ref<Shader> shader) { shader_ = std::move(shader); }
    // What the game calls the program that it last chose for this node.
    const std::string& shaderName() const { return shaderName_; }
    void setShaderName(std::string name) { shaderName_ = std::move(name); }

    // --- Actions: they advance, from the next tick on, while the node is on stage ---

    void run(const Action& action, int tag = kNoTag);
    // One after another.
    void run(std::initializer_list<Action> steps, int tag = kNoTag) { run(act::sequence(steps), tag); }
    void after(double seconds, std::function<void()> callback, int tag = kNoTag);
    // This node's only, with the callbacks that they still held.
    void stopAllActions();
    void stopActions(int tag);
    bool hasActions() const;
    bool hasActions(int tag) const;
    // Holds this node's actions and its own animation (not its children's).
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    // --- Stage ---

    // Part of the running scene.
    bool onStage() const { return onStage_; }
    // The listener ends with this node; keep the result to pause it or change it.
    Ref<TouchListener> listenToTouches(TouchListener listener);

    // Draws this node and all below it; `inherited` holds the parent's transform and what colour it passes on.
    void drawTree(DrawList& list, const Paint& inherited);
    // For tools: the class, and the text that the node shows, if any.
    std::string typeName() const;
    virtual std::string shownText() const { return {}; }
    // For tools: whether a tap on its rectangle would be taken.
    virtual bool tappable() const { return false; }
    // Nodes alive in this program.
    static size_t liveCount();

protected:
    // The node has joined the running scene (before its children) or is leaving it (after them).
    virtual void onEnter() {}
    virtual void onExit() {}
    // Its own picture, in its own coordinates: over the children of negative z-order, under the others.
    virtual void draw(DrawList&, const Paint&) {}
    // Its picture and its children; `forChildren` differs from `own` in colour and shader only.
    virtual void drawContents(DrawList& list, const Paint& own, const Paint& forChildren);
    // Called every tick while on stage, after setAnimated(true); `seconds` is game time.
    virtual void animate(double /*seconds*/) {}
    void setAnimated(bool animated);
    virtual void resized() {}

    // A class with a look of its own overrides this with `return make<Itself>(*this);`.
    virtual Ref<Node> cloneSelf() const { return make<Node>(*this); }
    // Called on a clone once it has its children, to find again those that the class points at.
    virtual void cloned() {}

    // Offered to every showing node, front to back, until one swallows; the node tests the point itself.
    virtual Claim touchBegan(const Touch&) { return Claim::None; }
    // The later phases of a touch that it claimed.
    virtual void touchContinued(TouchPhase, const Touch&) {}
    // Offered front to back until one answers true. `notches` is positive away from the user.
    virtual bool wheelTurned(Vec2 /*pointer*/, Vec2 /*notches*/) { return false; }

private:
    friend class Stage;
    friend class TouchDispatcher;
    struct RunningAction;

    void attach(const Ref<Node>& child);
    Node* findNode(std::string_view path) const;
    Node* nearestDescendant(std::string_view name) const;
    Node& standIn(std::string_view path, Ref<Node> node) const;
    void enter();
    void exit();
    void stopActionsOfTree();
    void requestTicks();
    // Advances actions and animation; false once there is nothing more to advance.
    bool tick(double seconds);

    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    std::vector<Ref<RunningAction>> actions_;
    std::vector<Ref<TouchListener>> touchListeners_;
    Ref<Shader> shader_;
    std::string name_, shaderName_;
    Vec2 position_, anchor_, scale_{1, 1}, skew_, positionShare_, sizeShare_;
    Size size_;
    double rotation_ = 0;
    mutable Transform transform_;
    uint64_t added_ = 0, reordered_ = 0;
    int tag_ = kNoTag, zOrder_ = 0;
    Colour colour_;
    mutable bool transformStale_ = false, childrenUnsorted_ = false;
    bool visible_ = true, cascadesOpacity_ = false, cascadesColour_ = false, clips_ = false;
    bool onStage_ = false, paused_ = false, animated_ = false, ticking_ = false;
    bool fillsScreen_ = false, awaitsParentSize_ = false;
};

}  // namespace tess
