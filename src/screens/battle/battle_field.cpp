/*
 * Builds the stage of a battle from table rows and scrolls it. loadSheets comes first, as tiles
 * are made with the scene id it stores. getBgImgs collects the strips, addBgImgs lays their tiles
 * ahead of the view, the two move methods shift them and removeBgImgs drops those left behind. All
 * of them share moveX, how far the field has scrolled.
 */
#include "screens/battle/battle_field.h"

#include "base/random.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "engine/draw/sprite.h"
#include "model/figure/animation.h"
#include "model/figure/scene_object.h"
#include "screens/battle/scene_sheets.h"

namespace tess {
namespace {

// Props without a place of their own stand beyond this x, clear of the party's entry.
constexpr int kFirstPropX = 960;

Node& fieldLayer(Node& panel, const char* name, int zOrder) {
    // A layer that the panel lacks is added empty, so the references held by BattleField always
    // have a node behind them.
    Node* layer = panel.child(name);
    if (!layer) {
        layer = &panel.add();
        layer->setName(name);
    }
    layer->setZOrder(zOrder);
    return *layer;
}

double drawBetween(double low, double high) {
    return dice().between(toInt(low), toInt(high));
}

}  // namespace

BattleField::BattleField(Node& panel)
    : Panel_BattleBG(panel),
      Map_FarBack(fieldLayer(panel, "Map_FarBack", _Map_FarBack_Zorder)),
      Map_Back(fieldLayer(panel, "Map_Back", _Map_Back_Zorder)),
      Map_Road(fieldLayer(panel, "Map_Road", _Map_Road_Zorder)),
      EffectBg(fieldLayer(panel, "EffectBg", _Map_BGEffect_Zorder)),
      Map_Characters(fieldLayer(panel, "Map_Characters", _Map_Characters_Zorder)),
      Map_Effect(fieldLayer(panel, "Map_Effect", _Map_Effect_Zorder)),
      Map_Front(fieldLayer(panel, "Map_Front", _Map_Front_Zorder)) {}

Node* BattleField::sceneryLayer(int zOrder) const {
    for (Node* layer : {&Map_FarBack, &Map_Back, &Map_Road, &Map_Front}) {
        if (layer->zOrder() == zOrder) return layer;
    }
    // Scenery has four layers; addBgImgs passes over a strip with any other order.
    return nullptr;
}

// --- Set-up ---

void BattleField::loadSheets(int sceneId) {
    pictures().purgeUnused();  // the last battle's scenery, some 20 MB
    sceneId_ = sceneId;
    loadSceneSheets(sceneId);
}

void BattleField::getBgImgs(const std::vector<Value>& list) {
    for (const Value& entry : list) {
        const auto strip = createObject(entry);
        // Rows of other types are dropped here.
        if (strip->objectType == _OBJECT_TYPE_SCENE) bgimgs_.push_back(strip);
    }
}

void BattleField::getObjects(const std::vector<Value>& list) {
    for (const Value& entry : list) {
        // No "num" means one prop, and zero or less means none. Each copy is created and placed by
        // itself, so copies without a fixed place scatter.
        for (int left = entry["num"].present() ? fromValue<int>(entry["num"]) : 1; left > 0; --left) {
            const auto prop = objects.emplace_back(createObject(entry));
            prop->showObject(Map_Characters, static_cast<int>(objects.size()));
            prop->setPosition(placeFor(*prop));
            prop->showSpriteFrameObject(true);
            prop->resetZorder();
        }
    }
}

Vec2 BattleField::placeFor(const _object& prop) const {
    // Both coordinates are needed; with only one of them the place is drawn like any other.
    if (prop.x && prop.y) return {*prop.x, *prop.y};
    if (!prop.t) return {drawBetween(kFirstPropX, far), drawBetween(BATTLE_MOVE_MINY, BATTLE_MOVE_MAXY)};
    // t is a percentage of the road, varied by a tenth either way. With t at 50 and far at 4000, x
    // falls between 2760 and 3160.
    const double along = *prop.t / 100 * drawBetween(90, 110) / 100;
    return {kFirstPropX + far * along, drawBetween(BATTLE_MOVE_MINY, 0.8 * BATTLE_MOVE_MAXY)};
}

Ref<Node> BattleField::createImg(const _object& strip) const {
    if (strip.animationId > 0) return createAnimation(strip.animationId, {.frameTime = strip.frameTime});
    return createSceneTile(sceneId_, strip);
}

// --- Scrolling ---

void BattleField::addBgImgs() {
    for (const auto& strip : bgimgs_) {
        Node* layer = sceneryLayer(strip->zOrder);
        // A strip gets at most one tile a call, none while it already reaches two screens ahead,
        // and none after repeatTimes tiles.
        if (!layer || strip->bgX >= moveX + 2 * VisibleSize.width || strip->getCreateTime() >= strip->repeatTimes)
            continue;
        const Ref<Node> tile = createImg(*strip);
        // Skipped before the count and bgX change, so the same tile is tried again on the next
        // call.
        if (!tile) continue;
        tile->setAnchor({0, 0});
        tile->setPosition(strip->bgX + strip->px, strip->py);
        layer->addChild(tile, strip->zOrderAdd);
        tiles_.push_back({tile, strip->speed, strip->alwaysMoving});
        strip->addCreateTime();
        strip->bgX += strip->repeatWidth;
    }
}

void BattleField::moveBgImgs(std::optional<double> x) {
    // Only the ordinary march stops at the end of the road; a given x is obeyed even there.
    if (!x && moveX >= far) return;
    const double step = x ? *x - moveX : SceneMoveSpeed_Road;
    moveX += step;
    // The layer moves against the scroll, so a figure at field x 1500 appears at 300 when moveX is
    // 1200.
    Map_Characters.setX(-moveX);
    Map_Effect.setX(-moveX);
    // An ordinary step lets each tile move at its own speed, which gives depth. A jump to a given
    // x moves them all by the same distance.
    shift(false, x ? std::optional(step) : std::nullopt);
    movingBg = false;
    if (onMoved) onMoved(progress());
}

void BattleField::sceneActiveObjectMove() {
    // Strips that are always moving drift by their own speed here, and moveBgImgs leaves them
    // alone.
    shift(true, std::nullopt);
}

// Each strip moves with its tiles, so that the next one joins the last without a gap.
void BattleField::shift(bool drifting, std::optional<double> distance) {
    for (const Tile& tile : tiles_) {
        if (tile.alwaysMoving == drifting) tile.node->setX(tile.node->x() - distance.value_or(tile.speed));
    }
    for (const auto& strip : bgimgs_) {
        if (strip->alwaysMoving == drifting) strip->bgX -= distance.value_or(strip->speed);
    }
}

void BattleField::removeBgImgs() {
    std::erase_if(tiles_, [](const Tile& tile) {
        // Judged by the right edge, so a wide tile stays until all of it is more than a screen
        // beyond the limit.
        const bool farBehind = tile.node->x() + tile.node->bounds().width < BULLET_REMOVE_MINX - VisibleSize.width;
        if (farBehind) tile.node->removeFromParent();
        return farBehind;
    });
}

void BattleField::clear() {
    tiles_.clear();
    bgimgs_.clear();
    for (Node* layer : {&Map_FarBack, &Map_Back, &Map_Road, &EffectBg, &Map_Front}) layer->removeAllChildren();
    // The sheets go last, after the tiles that draw from them.
    if (sceneId_ > 0) unloadSceneSheets(sceneId_);
}

}  // namespace tess
