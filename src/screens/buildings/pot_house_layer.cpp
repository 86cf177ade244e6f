// The tavern's screen, its slots, and its part as a host of figures.
#include "screens/buildings/pot_house_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/clock.h"
#include "core/events.h"
#include "core/node_tree.h"
#include "data/constants/combat.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/figure/labels_in_a_crowd.h"
#include "model/player/lists.h"
#include "model/player/user.h"
#include "model/town/crowds.h"
#include "net/request.h"
#include "rules/distances.h"
#include "rules/walking_areas.h"
#include "screens/map/world_map_scene.h"

namespace tess {
namespace {

constexpr int kTouchLayerZ = 20;
// In frames.
constexpr int kSpreadPeriod = 500;
constexpr double kHurrySeconds = 4;
constexpr double kBadgeOverHead = 0.7 * Hero_Normal_Standheight * PotHouseLayer::kSizeIndoors;

}  // namespace

Ref<PotHouseLayer> createPotHouseLayer(Node& screenNode, std::function<void()> onClose) {
    return make<PotHouseLayer>(screenNode, std::move(onClose));
}

// The room starts hidden. lastT_ starts at the present time, so the first check of waiting times
// comes more than a second later.
PotHouseLayer::PotHouseLayer(Node& screenNode, std::function<void()> onClose)
    : root(screenNode), lastT_(GetFixedClientTime()) {
    root.setVisible(false);
    root.addChild(GetNodeTree("Tavern/PotHouseLayer.csb"));
    Node& room = root.at("Image_Bg1");
    // Widens the background but never narrows it: a room 1000 wide is scaled by 1.25 on a screen
    // of 1250 and stays at 1 on a screen of 800.
    room.setScaleX(std::max(1.0, VisibleSize.width / room.width()));
    root.at("Button_add").setVisible(false);
    root.at<Widget>("Button_Close").onTap(std::move(onClose));
    touches_ = root.at("Panel_Ground")
                   .addChild(make<Node>(), kTouchLayerZ)
                   .listenToTouches({.began = handler(this, &PotHouseLayer::onTouchBegan), .swallows = true});
    wireCalls();
    wirePanels();
}

// --- The screen ---

void PotHouseLayer::show() {
    // Dropped while any request of the tavern is in flight, so repeated taps do not ask twice.
    if (std::exchange(isSendingServer_, true)) return;
    showCallsMade();
    SendServerMsg({"Heros", "callHeroShowInfo"}, handler(this, &PotHouseLayer::open), Blocking());
}

void PotHouseLayer::open(const Reply& info) {
    // Must precede the early return below, or a player who had gone out to the map would leave the
    // tavern unable to send anything more.
    isSendingServer_ = false;
    // Gone out to the map while the answer was on its way: a tavern in a closed town would cover all.
    if (worldMap() && !worldMap()->isInTown()) return;
    SendEventDispatcher(EVENT_UNSHOW_WORLD_UI);
    root.setVisible(true);
    worldMap()->showMoneyOn(root);
    showHeros();
    // showHeros does nothing after its first run, so on later openings this call is what brings
    // the list and the head count up to date.
    refreshHeroLayers();
    touches_->paused = false;
    // A failed reply still opens the tavern; only the free call's state is not updated.
    if (info.succeeded()) takeFreeCallInfo(info.data());
}

void PotHouseLayer::unShow() {
    unSelectCharacter();
    root.setVisible(false);
    touches_->paused = true;
    SendEventDispatcher(EVENT_SHOW_WORLD_UI);
}

void PotHouseLayer::exit() {
    STOPTIMER(freeTimer_);
}

// --- Slots ---

Node& PotHouseLayer::slotNode(size_t slot) const {
    return root.at(fmt::format("Panel_RecuritInfo/Panel_Hero{}", slot + 1));
}

// A search without a match ends at index kSlots, which becomes nullopt. Since a free slot holds 0,
// slotOf(0) finds the first free one, and seating relies on that.
std::optional<size_t> PotHouseLayer::slotOf(int playerHeroId) const {
    const size_t slot = std::ranges::find(playerHeroInPlace_, playerHeroId) - playerHeroInPlace_.begin();
    return slot < kSlots ? std::optional(slot) : std::nullopt;
}

std::optional<Vec2> PotHouseLayer::getPos(int playerHeroId) const {
    const auto slot = slotOf(playerHeroId);
    return slot ? std::optional(slotNode(*slot).position()) : std::nullopt;
}

bool PotHouseLayer::isDuplicate(const _character& hero) const {
    return alreadyHaveT_.contains(hero.getPlayerHeroId());
}

void PotHouseLayer::showHeros() {
    if (std::exchange(isShowHeros_, true)) return;
    for (const auto& hero : User->getPotHousHeros()) {
        if (hero->isWaitingToHire()) putHeroInLayer(*hero);
    }
    ResetLayerZorder(*this);
    setHeroQuality();
    refreshHeroLayers();
}

void PotHouseLayer::putHeroInLayer(_character& hero) {
    const auto slot = slotOf(0);
    // With every slot taken, the candidate is not put in the room at all.
    if (!slot) return;
    playerHeroInPlace_[*slot] = hero.getPlayerHeroId();
    hero.setSizeScaleRage(kSizeIndoors);
    hero.putInLayer(*this, slotNode(*slot).position());
    // A placeholder, which checkWaitingTimes replaces with the real time left on its next pass
    // over the guests.
    hero.showHireTimeBar("00:00:00");
}

void PotHouseLayer::welcome(_character& hero) {
    // Candidates from login must take their slots before the newcomer looks for a free one.
    showHeros();
    playerHeroInPlace_[slotOf(0).value_or(0)] = hero.getPlayerHeroId();
    // Sent after the slot is recorded, so a listener that calls getPos for this hero gets a
    // position.
    SendEventDispatcher(EVENT_HERO_ENTER_POTHOUSE_OK, hero.getPlayerHeroId());
    const auto slowDown = [&hero] { hero.removeState(_SYS_SPEEDUP_STATE); };
    startDelay(hero, slowDown, kHurrySeconds);
    setHeroQuality();
}

void PotHouseLayer::setHeroQuality() {
    for (size_t slot = 0; slot < kSlots; ++slot) {
        const auto hero = User->getHeroById(playerHeroInPlace_[slot]);
        auto& badge = slotNode(slot).at<Image>("Image_Quality");
        badge.setVisible(hero != nullptr);
        if (!hero) continue;
        badge.setPicture(fmt::format("res/newRes/potHouse/icon_{}.png", hero->getQuality()));
        badge.at<Text>("Text_Quality").setText(hero->getQuality());
        badge.setY(hero->getHeight() + kBadgeOverHead);
    }
}

// Closes the panels only if they concern this hero, and does so even for one without a slot.
// Writing 0 is what makes the slot free for the next guest.
void PotHouseLayer::clearHero(const _character& hero) {
    if (selectedHero_ == &hero) closePanels();
    const auto slot = slotOf(hero.getPlayerHeroId());
    if (!slot) return;
    playerHeroInPlace_[*slot] = 0;
    for (const auto mark : {"Image_Quality", "Image_Info"}) slotNode(*slot).at(mark).setVisible(false);
}

// --- The movers ---

void PotHouseLayer::refreshHeroLayers() {
    // Rebuilt from all of the user's figures by the layer they stand in. It is not updated as
    // figures leave, which is why potHouseAI tests atLayer again. The head count includes guests
    // still walking out.
    inPothouseMoveCharacters_ = allThat(User->heros, [this](const _character& hero) { return hero.atLayer == this; });
    root.at<Text>("Image_Title/Text_HeroNumber")
        .setText(fmt::format("{}/{}", inPothouseMoveCharacters_.size(), toInt(systemPar("PotHouseMaxHeroNumber"))));
}

void PotHouseLayer::potHouseAI() {
    ++ms_;
    // Runs every frame, but looks at the waiting times only when more than a second has passed
    // since the last check.
    if (GetFixedClientTime() - lastT_ > 1) {
        checkWaitingTimes();
        lastT_ = GetFixedClientTime();
    }
    // Loops over a copy, because a call to refreshHeroLayers during doAI would replace the list
    // being walked.
    for (const auto& mover : Figures(inPothouseMoveCharacters_)) {
        mover->doAI(ms_);
        // Due on frames 1, 501, 1001 and so on. The layer is tested after doAI, which may have
        // taken the figure out of the room.
        if (ms_ % kSpreadPeriod == 1 && mover->atLayer == this) spreadOut(*mover);
    }
    spreadLabels(allThat(inPothouseMoveCharacters_, [this](const _character& guest) { return guest.atLayer == this; }));
}

void PotHouseLayer::spreadOut(_character& mover) {
    if (!canShuffleAside(mover)) return;
    // The mover is left out, or it would count as crowding itself. Only the last neighbour found
    // is moved away from; any others wait for a later turn.
    const Figures crowd = allThat(inPothouseMoveCharacters_,
                                  [&](const _character& other) { return &other != &mover && crowds(other, mover); });
    if (!crowd.empty()) shuffleAwayFrom(mover, *crowd.back());
}

// --- What figures ask of it ---

Node* PotHouseLayer::getCharacterLayer() {
    return &root.at("Panel_Ground");
}

bool PotHouseLayer::isVisible() const {
    return root.visible();
}

std::optional<Vec2> PotHouseLayer::getRandomWaitPosition() {
    return getRandomPotHousePosition();
}

// Any other state gives false, even for a figure standing at the door.
bool PotHouseLayer::isNearPoint(_character& hero, HeroTaskState state) const {
    const bool isLeaving = state == _HERO_TASK_GOING_OUT_POTHOUSE || state == _HERO_TASK_GOING_OUT_FROM_POTHOUSE;
    return isLeaving && inDistance(hero.getPosition(), getDoorPosition(), SOME_DISTANCE);
}

void PotHouseLayer::resetCharacterTalk(_character& hero) {
    hero.resetTalk(getCharacterTalkMoveX(hero, getMoveX()));
}

void PotHouseLayer::unSelectCharacter() {
    // Only talk is hidden here; selectedHero_ keeps its hero.
    for (const auto& mover : inPothouseMoveCharacters_) mover->unShowTalk();
}

}  // namespace tess
