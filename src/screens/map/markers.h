#pragma once

#include <map>

#include "engine/scene/node.h"

namespace tess {

class Reply;
class WorldMapScene;
class _gate;
class _reward;

// The puffs of cloud that a new stage's icon bursts out of.
inline constexpr std::string_view kCloudPuff = "cloudPuff";

// What the player can act on on the map: stages, rewards lying about and pieces of information.
class Markers : public Owner {
public:
    explicit Markers(WorldMapScene& scene);

    // --- Stages ---

    // Replaces any icon that the stage had.
    Node& showGateIcon(const _gate& gate, bool isNew = false);
    Node* gateIcon(int playerGateId) const;
    // The icon has faded in, its puffs of cloud have gone and no cloud lies over it.
    bool gateIconIsClear(int playerGateId) const;
    void removeGateIcon(int playerGateId);
    // Labels a world boss's icon as the player's own challenge or as a call for help.
    void setWorldBossIcon(const _gate& gate);
    void addIconOnMapButton(const Ref<Node>& icon);
    // The marks of this chapter's story stages that have been won.
    void showFinishGates();
    // Opens the map on the first stage of that type that can be attacked.
    void pointOutGate(int gateType);

    // The stage whose popup is open.
    void selectGate(int playerGateId);
    void unSelectGate();
    // Also hides the popups.
    void unshowGate();
    // Takes the selected icon off the map, if it is a world boss's.
    void clearGate();

    // --- Rewards ---

    struct RewardIcon {
        int playerRewardId;
        Weak<Node> node;
        // Information, which a hero takes only near the end of a path.
        bool isGuide = false;
        bool hasBeenFound = false;
    };
    // In the order of their making.
    std::vector<RewardIcon> mapResourceNodes;

    // These add an icon for each of the player's rewards of that kind that has none. An icon leaves only when its
    // reward is picked up or removed, not when a new list of rewards lacks it.
    void showMapRewards();
    void showInformationRewards();
    Node* rewardIcon(int playerRewardId) const;
    // Takes the icon of any reward off the map and the pick list.
    void removeInformationResourceNode(int playerRewardId);
    void goAndShowMapReward(Vec2 point);
    void sendServerRefreshRewards();

private:
    void showMapRewardIcon(const _reward& reward);
    void showInformationRewardIcon(const Ref<_reward>& reward);
    Node& placeRewardIcon(std::string_view layout, const _reward& reward, bool isGuide);
    void offerInformation(const Ref<_reward>& reward);
    void serverRecieveRefreshRewards(const Reply& reply);
    void showSelected(bool selected);

    WorldMapScene& scene_;
    Node& gates_;
    std::map<int, Weak<Node>> gateIcons_;
    int LastSelectGateNode = 0;
};

}  // namespace tess
