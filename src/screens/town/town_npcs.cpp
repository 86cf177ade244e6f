// The townsfolk: who they are, the list of them, and their small routines.
#include "base/random.h"
#include "core/sound.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/draw/sprite.h"
#include "model/figure/character.h"
#include "model/player/lists.h"
#include "model/player/user.h"
#include "screens/town/town_layer.h"

namespace tess {
namespace {

// One townsperson as the TownNpcs table gives them. The first point is where they are put and
// where a patrol starts, and the second is the patrol's other end. npcId does triple duty as hero
// id, soldier id and head picture.
struct TownNpcRow {
    int npcId = 0, teamIndex = 0, requireLevel = 0;
    TeamType teamType = _TEAM_TYPE_RESIDENT_NPC;
    std::string npcName;
    double p1x = 0, p1y = 0, p2x = 0, p2y = 0;
    Facing faceTo = _FACETO_NOSET;
    TESS_ROW(TownNpcRow, "TownNpcs", npcId, teamIndex, requireLevel, teamType, npcName, p1x, p1y, p2x, p2y, faceTo)
};

// The team indexes of those who have a part to play.
enum Role { kDummy = 38, kShopkeeper = 39, kBoy = 40, kHunter = 42, kWaitress = 49, kOtherDummy = 58, kCart = 60 };

constexpr int kTownsfolkVoice = 10, kCartSoldier = 52;
// markNewGoods names the bubble with this and enterShop removes it by the same name, so both must
// go on using this constant.
constexpr auto kNewGoodsMark = "newShopSprite";

// The hero id and the soldier id are separate because the cart has id 0 but the looks of soldier
// 52. The head picture follows the soldier id, and nameKey is looked up as a text rather than
// shown as it is.
Ref<_character> createTownsperson(int id, int soldierId, int teamIndex, TeamType teamType, std::string_view nameKey) {
    return createPlayerCharacter({.playerHeroId = id,
                                  .teamIndex = teamIndex,
                                  .teamType = teamType,
                                  .soldierId = soldierId,
                                  .name = L(nameKey),
                                  .headImg = soldierId,
                                  .wordTypeId = kTownsfolkVoice});
}

void markNewGoods(_character& shopkeeper) {
    const auto bubble = make<Sprite>("res/Res/icon/pop.png");
    bubble->setName(kNewGoodsMark);
    bubble->setScale(1.5);
    // The bubble points down at the spot it is given, so that it stands over the name.
    bubble->setAnchor({0.5, 0});
    auto& mark = bubble->add<Sprite>("res/newRes/townEvent/icon_new.png");
    // The scale multiplies with the bubble's 1.5, so the icon shows at 0.75 of its own size.
    mark.setScale(0.5);
    mark.setNormalisedPosition({0.5, 0.55});
    shopkeeper.addNewShopWidget(bubble);
}

// Hands the figure to the member for its role, judged by team index alone. If two rows share an
// index, the later one takes the role. Figures with other indexes stay without a role, and a tap
// on them opens nothing.
void cast(TownLayer& town, const Ref<_character>& npc) {
    switch (npc->getTeamIndex()) {
        case kDummy: (town.trainer1 = npc)->setSlot("38_wing_2", "38_wing_2"); break;
        case kOtherDummy: (town.trainer2 = npc)->setSlot("38_wing_2", "38_wing_1"); break;
        case kShopkeeper:
            town.businessman = npc;
            if (User->isShopNew()) markNewGoods(*npc);
            break;
        case kWaitress: town.waitress = npc; break;
        case kBoy: town.boy = npc; break;
        case kHunter: town.hunter = npc; break;
        default: break;
    }
}

}  // namespace

void TownLayer::showInitNpcs() {
    for (const auto& row : allRows<TownNpcRow>()) {
        // Roles whose rows ask for a higher level stay unfilled by this pass, which is why users
        // of businessman or waitress test them first.
        if (row->requireLevel > User->getLevel()) continue;
        const auto npc = createTownsperson(row->npcId, row->npcId, row->teamIndex, row->teamType, row->npcName);
        if (npc->isResidentMoveNpc()) npc->setPatrolPosition({row->p1x, row->p1y}, {row->p2x, row->p2y});
        // This has to come before initNpc, because endlessHp below compares the figure with the
        // roles set here. It also comes before the check for travelers, so a traveler can hold a
        // role without being put in the street or listed in npcs.
        cast(*this, npc);
        if (npc->isTraveler()) continue;
        npc->putInLayer(*this, {row->p1x, row->p1y});
        if (row->faceTo == _FACETO_LEFT || row->faceTo == _FACETO_RIGHT) npc->turnFaceTo(row->faceTo == _FACETO_RIGHT);
        initNpc(npc, {.endlessHp = npc == trainer1 || npc == trainer2 || npc == businessman});
    }
}

// Enters a figure in the town's lists and readies it to act. Those with walks set go into
// inTownMoveCharacters_ as well, and removeNpc has to clear both lists.
void TownLayer::initNpc(const Ref<_character>& figure, const NpcEntry& entry) {
    if (entry.walks) inTownMoveCharacters_.push_back(figure);
    npcs.push_back(figure);
    entry.ofStory ? figure->setUnitStoryFlag() : figure->setUnitFriendFlag();
    figure->setNoneTask();
    figure->buildAttributes();
    if (entry.endlessHp) figure->setEndlessHP();
    // The last act is dated back by the wait: with the timer at 500 and a wait of 20 it becomes
    // 480. The random wait keeps figures that arrive together from acting in step, and a wait
    // given in the entry replaces it.
    figure->action.lastActTime =
        figure->action.timernum - (entry.wait ? *entry.wait : dice().between(1, NPC_ACT_WAIT_CD));
}

Ref<_character> TownLayer::getNpc(TeamType teamType, int teamIndex) const {
    return firstThat(
        npcs, [=](const _character& npc) { return npc.getTeamType() == teamType && npc.getTeamIndex() == teamIndex; });
}

bool TownLayer::removeNpc(TeamType teamType, int teamIndex) {
    // This reference keeps the figure alive while it is erased from both lists.
    const auto npc = getNpc(teamType, teamIndex);
    if (!npc) return false;
    npc->setOut(true);
    std::erase(npcs, npc);
    std::erase(inTownMoveCharacters_, npc);
    return true;
}

void TownLayer::enterShop() {
    if (businessman) businessman->removeWidget(kNewGoodsMark);
}

// Brings in the cart at x 500 and sends it 1000 to the right along y 300. It is placed and entered
// in the lists before it gets its order to move.
void TownLayer::showMyExchangeGoods() {
    constexpr Vec2 kFrom{500, 300}, kTo{1500, 300};
    mache = createTownsperson(0, kCartSoldier, kCart, _TEAM_TYPE_RESIDENT_NPC, "Txt_mache");
    mache->putInLayer(*this, kFrom);
    mache->turnFaceTo(true);
    initNpc(mache, {.walks = true});
    mache->commandToMoveTo(
        kTo, {.force = true, .priority = PRIORITY_BIG, .runType = ACT_RUNTYPE_CROSS, .ignoreControl = true});
}

// Each has its turn on the frame that its team index picks.
void TownLayer::sendOnPatrol() {
    for (const auto& npc : npcs) {
        // With a cycle of 100, say, index 42 would have its turn at 42, 142 and so on. An index
        // must be below the cycle length to get a turn, and whoever is busy then waits a whole
        // cycle.
        if (!npc->isResidentMoveNpc() || npc->getTeamIndex() != ms % NPC_TODDLE_WAIT_CD || npc->isBusy()) continue;
        Vec2 goal = npc->getPatrolStartPosition(), otherEnd = npc->getPatrolEndPosition();
        // The way a figure faces decides where it goes. With a patrol from x 100 to x 400, one
        // that faces right walks to 400 and is then to face 100, so its next turn takes it back.
        // This relies on the end lying to the right of the start.
        if (npc->isFaceToRight()) std::swap(goal, otherEnd);
        walkTo(*npc, goal);
        npc->addFaceToMind(otherEnd, PRIORITY_LITTLE);
    }
}

// A snack from the waitress puts a spring in one hero's step.
void TownLayer::serveHero() {
    if (!waitress || waitress->isBusy() || !waitress->canStartHeal()) return;
    const auto guest = firstThat(User->heros, [this](const _character& hero) {
        // A hero who still has the speed-up is passed over, so the effect isn't given twice at
        // once and the next hero in reach gets a turn.
        return hero.atLayer == this && !hero.isUnHired() && hero.isShowing() && !hero.hasState(_SPEEDUP_STATE) &&
               waitress->inAttackArea(hero);
    });
    if (!guest) return;
    PlayEffect("101");
    waitress->showHeal();
    guest->addState(_SPEEDUP_STATE, *waitress);
}

}  // namespace tess
