/*
 * Puts a story with its own scenery on screen and drives it frame by frame. show fills the named
 * sublayers from the story's background entries, then makes the layer visible, which is also what
 * isActive reads. From then on the timer's tick advances the story clock, steps the acts and lets
 * the figures act, while taps ask for the next act. moveBgImgs shifts the sublayers at their own
 * rates, and show undoes those shifts for the next story. unShow empties the sublayers but keeps
 * them.
 */
#include "screens/story/story_layer.h"

#include "core/run_state.h"
#include "core/timers.h"
#include "data/constants/battle.h"
#include "engine/ui/widget.h"
#include "model/figure/character.h"
#include "model/figure/scene_object.h"
#include "model/story/story_hero_node.h"
#include "screens/battle/scene_sheets.h"

namespace tess {
namespace {

constexpr int kFramesPerStep = 5;
constexpr double kGroundRate = 2;

struct SubLayer {
    const char* name;
    int zOrder;
    // How fast it scrolls.
    double rate;
    bool takesScenery;
};
constexpr SubLayer kSubLayers[] = {{"Map_Front", _Map_Front_Zorder, 3, true},
                                   {"Map_Effect", _Map_Effect_Zorder, 0, false},
                                   {"Map_Characters", _Map_Characters_Zorder, kGroundRate, false},
                                   {"EffectBg", _Map_BGEffect_Zorder, 0, false},
                                   {"Map_Road", _Map_Road_Zorder, kGroundRate, true},
                                   {"Map_Back", _Map_Back_Zorder, 1, true},
                                   {"Map_FarBack", _Map_FarBack_Zorder, 0.3, true}};

// The entry's place holds over the row's; without either, the copies are not spread out.
void layCopies(Node& layer, int sceneId, const _object& piece, const Value& entry) {
    const bool hasX = entry.has("px") || GetDB("Objects", "objectId", piece.objectId).has("px");
    // A repeatTimes of 0 still lays one tile. With px 100, repeatWidth 50 and three copies the
    // tiles stand at 100, 150 and 200.
    for (int copy = 0; copy < std::max(1, piece.repeatTimes); ++copy) {
        const Ref<Node> tile = createSceneTile(sceneId, piece);
        if (!tile) return;
        tile->setName(piece.armature);
        tile->setAnchor({piece.AnchorX, piece.AnchorY});
        tile->setPosition(hasX ? entry["px"].number(piece.px) + piece.repeatWidth * copy : 0,
                          entry["py"].number(piece.py));
        layer.addChild(tile, piece.zOrderAdd);
    }
}

}  // namespace

StoryLayer::StoryLayer(Widget& panel) : root_(panel) {
    root_.onTap(guard([this] {
        if (GameState == GAME_STATE_STORY) gotoNextStoryAct();
    }));
    addLayers();
    root_.setVisible(false);
    // Runs while the layer is hidden too; tick then returns before it counts anything.
    timer_ = STARTTIMER(
        *this, [this](double seconds) { tick(seconds); }, 0);
}

void StoryLayer::addLayers() {
    for (const SubLayer& layer : kSubLayers) root_.addChild(make<Node>(), layer.zOrder).setName(layer.name);
    root_.at("Map_Effect").fillScreen();
}

void StoryLayer::exit() {
    STOPTIMER(timer_);
}

void StoryLayer::show(Ref<_story> shown) {
    for (const auto& layer : root_.children()) {
        // A scroll of the last story may still be running, so it is stopped before its offset is
        // cleared.
        layer->stopAllActions();
        layer->setX(0);
    }
    // Has to read the row while shown still holds the story, since the move below empties it.
    showScenes(shown->row->bgImgs);
    root_.setVisible(true);
    story = std::move(shown);
    story->setStart();
}

// The first piece that names a scene decides the sheets of all.
void StoryLayer::showScenes(const std::vector<Value>& entries) {
    int sceneId = 0;
    for (const Value& entry : entries) {
        const auto piece = createObject(entry["objectId"].integer());
        // Skipped before its scene is looked at, so a piece without an armature never picks the
        // sheets.
        if (piece->armature.empty()) continue;
        if (sceneId == 0 && piece->sceneId > 0) loadSceneSheets(sceneId = piece->sceneId);
        for (const SubLayer& layer : kSubLayers) {
            // A piece goes where its zOrder equals the sublayer's. If that sublayer takes no
            // scenery, or none matches, it is not laid.
            if (!layer.takesScenery || layer.zOrder != piece->zOrder) continue;
            layCopies(root_.at(layer.name), sceneId, *piece, entry);
        }
    }
}

Ref<_story> StoryLayer::unShow() {
    const Ref<_story> closed = closeStory();
    // The member is emptied first, so a lookup during a dismissal finds nobody.
    for (const auto& figure : std::exchange(npcs_, {})) dismiss(*figure);
    for (const auto& layer : root_.children()) layer->removeAllChildren();
    root_.setVisible(false);
    return closed;
}

void StoryLayer::tick(double seconds) {
    // The clock stands still while the task panel is up, so acts timed by dt do not run out behind
    // it.
    if (StoryHeroNodePanelShow > 0 || !isActive()) return;
    dt_ += seconds;
    ++ms_;
    if (GameState != GAME_STATE_STORY || !story) return;
    // True on frames 1, 6, 11 and so on.
    if (ms_ % kFramesPerStep == 1) step();
    // Walks a copy, so that npcs_ may change while a figure acts.
    for (const auto& figure : Figures(npcs_)) {
        if (figure->isOut() || figure->isDeathEnd()) continue;
        figure->doTownAI(ms_);
        if (figure->isRunning()) figure->resetZorder();
    }
}

void StoryLayer::moveBgImgs(double distance, std::optional<double> speed) {
    const double pace = speed.value_or(1);
    // Distance 400 at speed 100 takes 400 / 100 / 2 = 2 seconds. A speed of -100 takes as long but
    // goes to the right. Without a speed the pace is 1.
    const double seconds = pace == 0 ? 0 : std::abs(distance / pace / kGroundRate);
    const double leftward = pace < 0 ? -distance : distance;
    for (const SubLayer& layer : kSubLayers) {
        // With leftward 400 the ground moves by -400, Map_Front by -600 and Map_FarBack by -60,
        // while the two effect layers stay.
        root_.child(layer.name)->run(act::moveBy(seconds, {-leftward * layer.rate / kGroundRate, 0}));
    }
}

Node& StoryLayer::root() {
    return root_;
}

Node* StoryLayer::getCharacterLayer() {
    return root_.child("Map_Characters");
}

bool StoryLayer::isActive() const {
    return root_.visible();
}

// --- Figures ---

Ref<_character> StoryLayer::getNpc(TeamType teamType, int teamIndex) const {
    return findAmong(npcs_, teamType, teamIndex);
}

void StoryLayer::initNpc(const Ref<_character>& figure, const Entrance& entrance) {
    npcs_.push_back(figure);
    figure->setUnitFriendFlag();
    figure->setNoneTask();
    figure->setLevelStar(entrance.level, entrance.star);
    figure->buildAttributes();
    makeReady(*figure);
}

bool StoryLayer::isInArea(const _character& figure) const {
    return figure.isInStoryArea();
}

void StoryLayer::unShowOthersSay() {
    for (const auto& figure : npcs_) figure->unShowSayLable();
}

void StoryLayer::unSelectCharacter() {
    for (const auto& figure : npcs_) {
        figure->unShowTalk();
        figure->showSelect(false);
    }
}

}  // namespace tess
