#pragma once

#include "engine/scene/node.h"

namespace tess {

class WorldMapScene;
class _path;
class _reward;

// Choosing where to explore: the flag with its price and its Go button, and the preview of the way there.
class Flag : public Owner {
public:
    explicit Flag(WorldMapScene& scene);

    // From the town to the place last chosen. It outlasts its drawing, since the launch reads its end.
    Ref<_path> tempPath;
    // The explore offer while it is open.
    Weak<Node> exploreLayer;

    // Clears what was shown, then plants the flag if it may stand there: on the ground, or on a reward that lies there.
    void readyToPutFlag(Vec2 point, const _reward* reward = nullptr);
    // Previews the way to a piece of information, and offers the journey.
    void offerExploration(const _reward& information);
    // The price that the flag shows.
    int costGold() const { return costGold_; }

    void unShowFlagAndButton();
    void cleanTempPath();
    void unSelectResources();
    // From the main loop: the flag runs out, and until then a highlight runs along the preview.
    void dealFlag();

private:
    bool canPutFlag(Vec2 point) const;
    void putFlag(Vec2 point, const _reward* reward);
    void showFlag() { panel_.setVisible(true); }
    void showTip(Vec2 point, const _reward* reward);
    bool checkFlag();
    void createTempPath(Vec2 point);
    void showTempPathEffect();

    WorldMapScene& scene_;
    Node &panel_, &Node_ResourceTips;
    double beganShowTime_ = 0;
    int costGold_ = 0;
    // The highlighted point.
    int temp_path_Flag = 1;
};

}  // namespace tess
