#pragma once

#include <optional>

#include "data/constants/battle.h"
#include "engine/scene/node.h"

namespace tess {

class Value;
class _object;

// The ground of a battle: seven layers, strips of scenery that pass at their own speeds, and the scroll. Figures stand
// in field pixels; a point of the field is seen at its x minus `moveX`.
class BattleField {
public:
    explicit BattleField(Node& panel);

    Node& Panel_BattleBG;
    // From back to front.
    Node &Map_FarBack, &Map_Back, &Map_Road, &EffectBg, &Map_Characters, &Map_Effect, &Map_Front;

    double moveX = 0;
    double far = BattleSceneNormalFar;
    // Until the first step of the scroll.
    bool movingBg = true;
    // The props that stand among the figures.
    std::vector<Ref<_object>> objects;

    // How far it has scrolled, as a share of its length.
    double progress() const { return far > 0 ? moveX / far : 1; }
    // The layer of scenery with that z-order, or null.
    Node* sceneryLayer(int zOrder) const;

    // --- Set-up; the lists hold records for createObject ---

    void loadSheets(int sceneId);
    void getBgImgs(const std::vector<Value>& list);
    void getObjects(const std::vector<Value>& list);

    // --- Scrolling ---

    // Lays the next tile of each strip, where one is due.
    void addBgImgs();
    // One step, unless the end is reached. With `x`, a jump to that offset in which all scenery moves alike.
    void moveBgImgs(std::optional<double> x = {});
    // Moves the strips that drift by themselves.
    void sceneActiveObjectMove();
    // Drops the tiles that are far behind.
    void removeBgImgs();
    // Called with progress() after each move.
    std::function<void(double)> onMoved;

    // Takes the scenery away and unloads its sheets.
    void clear();

private:
    struct Tile {
        Ref<Node> node;
        double speed = 0;
        bool alwaysMoving = false;
    };
    Ref<Node> createImg(const _object& strip) const;
    Vec2 placeFor(const _object& prop) const;
    void shift(bool drifting, std::optional<double> distance);

    int sceneId_ = 0;
    std::vector<Ref<_object>> bgimgs_;
    std::vector<Tile> tiles_;
};

}  // namespace tess
