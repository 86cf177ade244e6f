#include "screens/map/trails.h"

#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "model/expedition/path.h"
#include "model/player/user.h"
#include "rules/distances.h"
#include "rules/travel.h"
#include "screens/map/markers.h"
#include "screens/map/point_info.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

constexpr int kPointZOrder = 5, kButtonZOrder = 6, kColours = 3;

void setPictures(Button& button, std::string_view normal, std::string_view pressed) {
    button.setPicture(fmt::format("newRes/exploreCharge/icon_{}.png", normal));
    button.setPressedPicture(fmt::format("newRes/exploreCharge/icon_{}.png", pressed));
}

// False, and the button is left alone, for an event that is neither a find nor a fight.
bool showOutcome(Button& button, const PointRecord& record) {
    switch (record.eventId) {
        case _EVENT_ID_GET_RESOUCE: setPictures(button, "box_1", "box_2"); break;
        case _EVENT_ID_EXPLORE_BATTLE: setPictures(button, "battle_1", "battle_2"); break;
        default: return false;
    }
    onClick(button, [record] { showPointInfoView(record); });
    return true;
}

Ref<Button> ringButton(const _path& path, const Ref<const ExploreRow>& ring) {
    const auto button = make<Button>();
    button->setName("Button_Point");
    setPictures(*button, "unknow", "unknow2");
    onClick(*button, [ring] { showPointInfoView(*ring); });
    const auto [drops, events] = User->getExploreRecode(path.getTaskId().value_or(0));
    showOutcome(*button, {ring, events[ring->id - 1].constant(_EVENT_ID_BATTLE),
                          fromValue<std::optional<Drop>>(drops[ring->id - 1]), path.getPlayerHeroId()});
    return button;
}

}  // namespace

void Trails::addHeroPath(const _path& path) {
    removeHeroPoints(path.getPlayerHeroId());
    Trail& trail = trails_[path.getPlayerHeroId()];
    const std::string mark = fmt::format("mappoint{}.png", 1 + (path.color - 1) % kColours);
    const std::vector<Vec2> points = path.getAllPoints();
    const int last = static_cast<int>(points.size());
    std::set<int> ringsMet;
    for (int index = 1; index <= last; ++index) {
        const Vec2 place = points[index - 1];
        const auto put = [&](const Ref<Node>& node, int zOrder) {
            node->setPosition(place);
            return &layer_.addChild(node, zOrder);
        };
        trail.points[index] = put(make<Sprite>(mark), kPointZOrder);
        const auto ring = index == last || path.isBackTownPath() ? nullptr : path.checkPointIsDisLevel(place);
        if (ring && ringsMet.insert(ring->id).second) trail.buttons[index] = put(ringButton(path, ring), kButtonZOrder);
    }
    refreshMapResourceNodePick();
}

void Trails::removeHeroPoints(int playerHeroId) {
    const auto trail = trails_.extract(playerHeroId);
    if (!trail) return;
    for (const auto* marks : {&trail.mapped().points, &trail.mapped().buttons}) {
        for (const auto& [index, node] : *marks) {
            if (node) node->removeFromParent();
        }
    }
    refreshMapResourceNodePick();
}

Node* Trails::point(int playerHeroId, int index) const {
    const auto trail = trails_.find(playerHeroId);
    if (trail == trails_.end()) return nullptr;
    const auto found = trail->second.points.find(index);
    return found == trail->second.points.end() ? nullptr : found->second.get();
}

void Trails::removePoint(int playerHeroId, int index) {
    Node* mark = point(playerHeroId, index);
    if (!mark) return;
    mark->removeFromParent();
    trails_[playerHeroId].points.erase(index);
}

void Trails::refreshLoadPointInfo(const Value& info) {
    const int playerHeroId = info["playerHeroId"].integer();
    const auto trail = trails_.find(playerHeroId);
    if (trail == trails_.end()) return;
    auto* button = static_cast<Button*>(trail->second.buttons[info["currentPointIndex"].integer()].get());
    if (!button) return;
    const Value event = info["data"];
    const auto ring = GetMapDistanceInEndPoint(getMapDistance(button->position(), User->townPoint()));
    button->setVisible(ring &&
                       showOutcome(*button, {ring, event["eventId"].constant(_EVENT_ID_BATTLE),
                                             fromValue<std::optional<Drop>>(event["dropReward"]), playerHeroId}));
}

bool Trails::passes(Vec2 place) const {
    for (const auto& [playerHeroId, trail] : trails_) {
        for (const auto& [index, mark] : trail.points) {
            if (mark && inDistance(mark->position(), place, MAP_DISTANCE_GETMAPREWARD)) return true;
        }
    }
    return false;
}

void Trails::refreshMapResourceNodePick() {
    for (const Markers::RewardIcon& icon : markers_.mapResourceNodes) {
        if (icon.hasBeenFound || icon.isGuide || !icon.node) continue;
        icon.node->at("Image_WillBePick").setVisible(passes(icon.node->position()));
    }
}

}  // namespace tess
