/*
 * Builds the painted town from table rows, scrolls it, and finds the building or barrier at a
 * point. The constructor makes the road and the gate, adds the objects of scene 0, and scrolls
 * last, when the list of layers is full. Objects on the road are its children and move with it,
 * while the others become layers with a base and a speed of their own. Lookups use the objects'
 * unscrolled town positions, so callers must take the scroll off a screen point first. News marks
 * are kept by name so that they can be found again and removed.
 */
#include "screens/town/town_scenery.h"

#include "data/constants/battle.h"
#include "data/constants/screen.h"
#include "data/constants/town.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "engine/draw/sprite.h"
#include "model/figure/animation.h"
#include "model/figure/scene_object.h"
#include "rules/distances.h"

namespace tess {
namespace {

constexpr int kSheets = 4, kOrnamentZ = 100;
constexpr double kFirstMoveX = -1000;
// The share of a building's picture, round its anchor, that takes taps.
constexpr double kTappableShare = 0.7;

enum Effect {
    kWellWater = 10,
    kFumes = 195,
    kSmoke = 196,
    kGlints = 197,
    kTavernDoor = 198,
    kHeroHouseDoor = 199,
    kGateArch = 217,
    kGateSwirl = 218
};

struct SceneryRow {
    int objectId = 0;
    std::optional<int> sceneId;
    TESS_ROW(SceneryRow, "Objects", objectId, sceneId)
};

Animation& addEffect(Node& parent, Effect effect, Vec2 position, int z, AnimationOptions options = {.loop = true}) {
    Animation& animation = parent.addChild(createAnimation(effect, std::move(options)), z);
    animation.setPosition(position);
    return animation;
}

// The lower something stands, the greater its depth, so it is drawn over what stands behind it. A
// figure at y 75 comes out 225 in front of one at y 300.
int depthAt(double y) {
    return toInt(DesignHeight - y);
}

bool takesTap(const _object& building, Vec2 point) {
    const double width = kTappableShare * building.root->width(), height = kTappableShare * building.root->height();
    // The smaller box keeps the picture's anchor. For a picture 200 wide with anchor 0.5 at x
    // 1000, the width is 140 and taps count between 930 and 1070, edges excluded.
    const Vec2 inside = point - Vec2{building.px - width * building.AnchorX, building.py - height * building.AnchorY};
    return 0 < inside.x && inside.x < width && 0 < inside.y && inside.y < height;
}

}  // namespace

TownScenery::TownScenery(Node& bg) : bg_(bg), road_(bg.addChild(make<Node>(), _Map_Road_Zorder)) {
    constexpr Vec2 kGatePoint{1800, 75};
    road_.setName("Road");
    // The road is the first layer, with base zero and speed 1, so its x equals moveX_.
    layers_.push_back({&road_, {}, 1});
    door_ = pin(addEffect(road_, kGateArch, kGatePoint, depthAt(kGatePoint.y)));
    addEffect(*door_, kGateSwirl, {0, -20}, -1);
    door_->setName("Gate");
    door_->setVisible(false);
    showScenes();
    // moveX_ starts at 0, so this is far enough away for scrollTo to act on it and give the layers
    // their first positions.
    scrollTo(kFirstMoveX);
}

void TownScenery::showScenes() {
    for (int sheet = 0; sheet < kSheets; ++sheet) pictures().loadSheet(fmt::format("town/images{}.plist", sheet));
    for (const auto& row : allRows<SceneryRow>()) {
        // A row with no sceneId is skipped too, because an empty optional is unequal to 0.
        if (row->sceneId != 0) continue;
        const auto object = createObject(row->objectId);
        const std::string frame = "town_" + object->armature + ".png";
        // The sheets must be loaded by now. An object without a picture is left out of objects_ as
        // well, so it neither takes taps nor bars the way.
        if (!pictures().hasFrame(frame)) continue;
        const auto sprite = make<Sprite>(frame);
        sprite->picture().texture->setNearest(true);
        sprite->setName(object->armature);
        object->root = sprite;
        decorate(*sprite);
        place(object);
    }
}

// Needs object->root to be set. Road objects get their depth from where they stand, so that they
// sort among the figures; the rest keep the order from their row.
void TownScenery::place(const Ref<_object>& object) {
    const Vec2 base{object->px, object->py};
    object->setAnchorPoint({object->AnchorX, object->AnchorY});
    object->setPosition(base);
    object->root->setVisible(object->isShow);
    if (object->zOrder == _Map_Road_Zorder) {
        road_.addChild(object->root, depthAt(base.y));
    } else {
        bg_.addChild(object->root, object->zOrder + object->zOrderAdd);
        // The layer holds a bare pointer, so the node must live as long as this list.
        layers_.push_back({object->root.get(), base, object->speed});
    }
    objects_.push_back(object);
}

void TownScenery::decorate(Node& building) {
    // Doors don't start by themselves; they stand still until the town plays them through the two
    // door members.
    const AnimationOptions door{.restoreFrame = true, .noAutoPlay = true};
    if (building.name() == "herohouse") {
        heroHouseDoor = &addEffect(building, kHeroHouseDoor, {687, 91}, kOrnamentZ, door);
    } else if (building.name() == "pothouse") {
        potHouseDoor = &addEffect(building, kTavernDoor, {390, 72}, kOrnamentZ, door);
    } else if (building.name() == "fountain") {
        addEffect(building, kWellWater, {220, 35}, kOrnamentZ);
        addEffect(building, kGlints, {480, 180}, kOrnamentZ);
        addEffect(building, kGlints, {460, 138}, kOrnamentZ, {.frameTime = 0.4, .loop = true});
    } else if (building.name() == "room") {
        addEffect(building, kFumes, {574, 142}, kOrnamentZ);
        addEffect(building, kFumes, {390, 280}, kOrnamentZ, {.facing = false, .loop = true, .scale = 0.75});
        addEffect(building, kFumes, {300, 328}, kOrnamentZ, {.loop = true, .scale = 0.5});
        addEffect(building, kSmoke, {195, 322}, kOrnamentZ);
    }
}

void TownScenery::scrollTo(double x) {
    constexpr double kUnnoticed = 0.1;
    // NaN has to be stopped here, since std::max and std::min as called below would pass it on
    // into the layers' positions.
    if (std::isnan(x) || std::abs(x - moveX_) <= kUnnoticed) return;
    moveX_ = std::min(std::max(x, HOUSES_MOVE_MINX), HOUSES_MOVE_MAXX);
    // With moveX_ at -200, a layer with base 300 and speed 0.5 lands at 200, while the road lands
    // at -200.
    for (const Layer& layer : layers_) layer.node->setPosition(layer.base.x + moveX_ * layer.speed, layer.base.y);
}

// Where tappable boxes overlap, the object listed first in the table wins.
Node* TownScenery::buildingAt(Vec2 point) const {
    for (const auto& object : objects_) {
        if (object->objectType == _OBJECT_TYPE_FUNCTION && takesTap(*object, point)) return object->root.get();
    }
    return nullptr;
}

std::optional<Vec2> TownScenery::barrierAt(Vec2 point, double width) const {
    std::optional<Vec2> last;
    for (const auto& object : objects_) {
        const Vec2 base{object->px, object->py};
        // The reach is half the figure's width plus the barrier's own distance: a figure 60 wide
        // and a crashDis of 40 give 70.
        if (object->objectType == _OBJECT_TYPE_BARRIER && inDistance(point, base, width / 2 + object->crashDis)) {
            last = base;
        }
    }
    return last;
}

void TownScenery::updateRedPointNewMess(const std::string& name) {
    for (const auto& object : objects_) {
        // The test for an existing mark runs for each object, so a repeated event, or a second
        // object of the same name, adds no second mark.
        if (object->armature != name || getRedPointNewMess(name)) continue;
        const auto mark = make<Sprite>("newRes/townEvent/icon_new.png");
        mark->setName("NewMark");
        mark->setPosition(Vec2{object->px, object->py} + (name == "mailbox_light" ? Vec2{560, 180} : Vec2{0, 230}));
        // The mark hangs on the road, not on the building, so it scrolls at the road's rate.
        road_.addChild(mark, object->root->zOrder() + 1);
        redPoints_[name] = mark;
    }
}

void TownScenery::delRedPointNewMess(const std::string& name) {
    // Taking the entry out of the map keeps the mark alive until it has left its parent. A name
    // without a mark does nothing.
    if (const auto mark = redPoints_.extract(name)) mark.mapped()->removeFromParent();
}

}  // namespace tess
