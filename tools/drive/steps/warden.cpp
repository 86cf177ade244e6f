// The choices of a sensible player. These steps look at the model to decide where to tap, and change nothing
// themselves.
#include <iostream>
#include <optional>

#include "core/run_state.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "model/figure/character.h"
#include "model/player/equipment.h"
#include "model/player/lists.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "rules/rows/item_rows.h"
#include "rules/rows/shop_row.h"
#include "screens/battle/battle_field.h"
#include "screens/battle/battle_layer.h"
#include "screens/battle/loot.h"
#include "screens/map/world_map_scene.h"

namespace tess::drive {
namespace {

// Script steps that play through guides, battles, the shop and the hero house. They read User or
// the running battle, choose a target there and tap the node that stands for it, mostly through
// tapTagged, which matches a node's tag with a model id. The matching screen must already be open,
// since no step here opens it. Where a later choice depends on the outcome, the step waits until
// the model shows it, and what cannot be done is thrown as Failure.
constexpr int kLocations = 6;

// Sorts by player hero id, lowest first, so that the order does not hang on how User lists them.
// shareOutBooks relies on it for ties: the lowest id wins.
Figures bySeniority() {
    Figures heroes = User->getHiredHeros();
    std::ranges::sort(heroes, {}, &_character::getPlayerHeroId);
    return heroes;
}

// What lies on the battlefield, on the screen: a ground item by its resource id, or the boss.
std::vector<Rect> onBattlefield(const Words& words) {
    // The lock gives null once the battle layer is gone. The empty result then counts as nothing
    // found, and followGuide keeps polling until its patience ends.
    const auto battle = worldMap() ? worldMap()->battleLayer.lock() : nullptr;
    if (!battle) return {};
    std::vector<Rect> found;
    const Node& field = battle->field->Map_Characters;
    if (words.text(0) == "boss" && battle->boss) {
        // With the shadow that it stands on.
        constexpr double kShadow = 20;
        const _character& boss = *battle->boss;
        // Feet and head are converted separately, so the height follows the field's scale on the
        // screen. With feet at 100 and head at 180, the rectangle starts at 80 and is 100 high.
        const Vec2 feet = field.toWorld(boss.getPosition()),
                   head = field.toWorld(boss.getPosition() + Vec2{0, boss.getHeight()});
        found.push_back({feet.x - boss.getWidth() / 2, feet.y - kShadow, boss.getWidth(), head.y - feet.y + kShadow});
    }
    for (const GroundItem& item : battle->loot->groundItems) {
        if (words.text(0) == "item" && item.rid == words.integer(1) && item.itemNode && item.itemNode->showing())
            found.push_back(item.itemNode->at("Image_Icon").worldBounds());
    }
    return found;
}

// Whether the hand points into the hole from beside it: its fingertip, at the far end of its swing, is in reach.
bool handPointsInto(const Rect& hole) {
    constexpr double kReach = 60, kStep = 5;
    const Node* arrow = select("Panel_Guide/Image_Arrow").empty() ? nullptr : select("Panel_Guide/Image_Arrow")[0];
    if (!arrow) return false;
    const Rect hand = arrow->at("Image_Hand").worldBounds();
    const double turn = toRadians(arrow->rotation());
    // An unturned arrow points straight down, (0, -1); a turn of 90 degrees makes it point left,
    // (-1, 0).
    const Vec2 pointing{-std::sin(turn), -std::cos(turn)};
    // Half the hand's extent along its direction, plus the reach. A hand 100 high that points down
    // is followed for 50 + 60 = 110 from its centre, in steps of 5.
    const double length = std::abs(pointing.x) * hand.width / 2 + std::abs(pointing.y) * hand.height / 2 + kReach;
    for (double along = 0; along <= length; along += kStep) {
        if (hole.contains(hand.centre() + pointing * along)) return true;
    }
    return false;
}

void followGuide(Playthrough& play, const Words& words) {
    constexpr double kLongestWait = 120, kSlack = 2;
    // The hole is measured once, when the guide appears, while the targets are measured again on
    // each poll, so a list or figure that is still moving can come to lie under it.
    const Rect hole = await(play, "Panel_Guide/Panel_Touch", kLongestWait).worldBounds();
    const Rect open{hole.x - kSlack, hole.y - kSlack, hole.width + 2 * kSlack, hole.height + 2 * kSlack};
    // Kept outside the lambda so that the failure message can tell what the last poll found.
    std::vector<Rect> targets;
    // A control lies wholly in the hole, so that all of it takes the tap; the hole over a figure or an item needs
    // only to lie on it.
    const auto liesUnderHole = [&] {
        const bool onField = words.text(0) == "boss" || words.text(0) == "item";
        targets = onField ? onBattlefield(words) : std::vector<Rect>{};
        if (!onField) {
            for (const Node* node : select(words.text(0))) targets.push_back(node->worldBounds());
        }
        // One match is enough. For a control, testing the lower left and upper right corners
        // against the widened hole covers the whole rectangle, with up to 2 units of overhang
        // allowed.
        return std::ranges::any_of(targets, [&](const Rect& target) {
            return onField ? target.contains(hole.centre())
                           : open.contains(target.origin()) && open.contains({target.right(), target.top()});
        });
    };
    // Without a word there is nothing to compare with, and only the hand is checked before the
    // tap.
    if (words.size() > 0 && !play.waitFor(kPatience, liesUnderHole)) {
        const Rect first = targets.empty() ? Rect{} : targets.front();
        throw Failure(fmt::format(
            "the hole at {:.0f},{:.0f} {:.0f}x{:.0f} is not over it ({} found; the first at {:.0f},{:.0f} "
            "{:.0f}x{:.0f})",
            hole.x, hole.y, hole.width, hole.height, targets.size(), first.x, first.y, first.width, first.height));
    }
    if (!handPointsInto(hole)) throw Failure("the hand does not point into the hole");
    play.tap(hole.centre());
}

// In percent, on average.
double healthOfParty(const BattleLayer& battle) {
    const Figures party = allThat(battle.team1, [](const _character& figure) { return figure.identity.ownHero; });
    double sum = 0;
    // The fallen stay in the average as 0: one hero at 80 and one dead give 40.
    for (const auto& hero : party) sum += hero->isAlive() ? hero->getHpRate() : 0;
    return party.empty() ? 0 : sum / party.size();
}

// Looks at the screen once a second until the panel of victory shows. The panel of defeat, or more
// than 600 rounds without an end, fails the step.
void watchFight(Playthrough& play, const Words&) {
    constexpr double kLongestBattle = 600;
    await(play, "BattleLayer", 60);
    // Held for the whole loop, so that the layer can still be asked for its state between rounds.
    const auto battle = worldMap()->battleLayer.lock();
    const std::string name = battle->gate.gateName;
    double seconds = 0, leastHealth = 100;
    while (select("Panel_BgWin").empty()) {
        if (!select("Panel_Lose").empty()) throw Failure(fmt::format("{} is lost after {} s", name, seconds));
        // A story has to be read to its end before the fight can go on. The time this takes is not
        // in seconds, which counts rounds of this loop.
        if (GameState == GAME_STATE_STORY) runSteps(play, "readstory");
        if (++seconds > kLongestBattle) throw Failure("the battle does not end");
        // Health is sampled only while the fight is running, so the lowest value printed leaves
        // out the phases before and after it.
        if (battle->isBattling()) leastHealth = std::min(leastHealth, healthOfParty(*battle));
        play.wait(1);
    }
    std::cout << fmt::format("{}: won in {} s, health down to {:.0f}%\n", name, seconds, leastHealth);
}

// Taps the n-th, from 0, of the selector's nodes that have the tag.
// Waits for the node, since a list may fill on a later round than the screen that holds it opens.
void tapTagged(Playthrough& play, const std::string& selector, int tag, int nth = 0, const std::string& part = "") {
    std::optional<size_t> found;
    const auto find = [&] {
        const auto nodes = select(selector);
        // Starts afresh on each poll, because the list may have changed. With tags 7, 5, 7, a call
        // for tag 7 and nth 1 passes the first, ignores the 5 and finds the third.
        int skip = nth;
        for (size_t index = 0; index < nodes.size(); ++index) {
            if (nodes[index]->tag() != tag || skip-- > 0) continue;
            // The selector's index counts from 1.
            found = index + 1;
            return true;
        }
        return false;
    };
    if (!play.waitFor(kPatience, find)) throw Failure(fmt::format("no {} has the tag {}", selector, tag));
    tapNode(play, fmt::format("{}[{}]{}", selector, *found, part));
}

// Brings up one hero's page by the head whose tag is the player hero id. A tab that is not on the
// screen is passed over without failure.
void turnTo(Playthrough& play, const _character& hero, const std::string& tab) {
    tapTagged(play, "ListView_Heros/Panel", hero.getPlayerHeroId(), 0, "/Node_HeroHead/Panel");
    if (!select(tab).empty()) tapNode(play, tab);
}

// The books of each hero, by item id: one after another, the thickest goes to whoever knows least.
std::map<Ref<_character>, std::map<int, int>> shareOutBooks() {
    auto books = allRows<ResourceRow>();
    std::erase_if(books, [](const auto& item) { return item->giveHeroExp <= 0; });
    std::ranges::sort(books, std::greater{}, [](const auto& item) { return item->giveHeroExp; });

    const Figures heroes = bySeniority();
    // Experience promised so far. Nothing is given to a hero here, so progress.exp alone would
    // send each book to the same one.
    std::map<Ref<_character>, double> gained;
    std::map<Ref<_character>, std::map<int, int>> shares;
    for (const auto& book : books) {
        for (int left = User->getResourceNum(book->id); left > 0; --left) {
            // Heroes at 0 and 50 with books of 100, 30 and 30: the first gets the 100, and the
            // second, at 50 and then 80, gets both others.
            const auto pupil = std::ranges::min(heroes, {}, [&](const auto& h) { return h->progress.exp + gained[h]; });
            gained[pupil] += book->giveHeroExp;
            ++shares[pupil][book->id];
        }
    }
    return shares;
}

void study(Playthrough& play, const Words&) {
    // Settled before the first tap, as studying changes both the experience and the stock that the
    // shares are worked out from.
    auto shares = shareOutBooks();
    for (const auto& hero : bySeniority()) {
        if (!shares.contains(hero)) continue;
        turnTo(play, *hero, "Image_Upgrade");
        for (const auto& [book, count] : shares[hero]) {
            // Copies of a book have the same tag, so nth moves on to the next tile instead of
            // tapping the first one again.
            for (int nth = 0; nth < count; ++nth) tapTagged(play, "Panel_Tile", book, nth);
        }
        runSteps(play, "tap Button_up\nwait 2\ntap 50% 50%");
    }
}

// Compares pieces by their use level alone, and gives null when nothing beats what is worn. At
// level 12, wearing a piece of level 5 with 8, 10 and 15 unworn, the hero gets the 10. An equal
// level does not replace the worn piece, and an empty location takes whatever is wearable.
Ref<_equipment> betterPiece(const _character& hero, int location) {
    const auto worn =
        firstThat(User->getHeroEquipments(hero.getPlayerHeroId()), has(&_equipment::getLocation, location));
    Ref<_equipment> best = worn;
    for (const auto& piece : User->getEquipments()) {
        const bool wearable = !piece->hasEquiped() && piece->getLocation() == location &&
                              piece->isMatchJob(hero.getJobTypeId()) && piece->getUseLv() <= hero.getLevel();
        if (wearable && (!best || piece->getUseLv() > best->getUseLv())) best = piece;
    }
    return best == worn ? nullptr : best;
}

void dress(Playthrough& play, const Words&) {
    for (const auto& hero : bySeniority()) {
        for (int location = 0; location < kLocations; ++location) {
            // Asked again for each hero and location, since a piece put on a moment ago is no
            // longer free.
            const auto piece = betterPiece(*hero, location);
            if (!piece) continue;
            turnTo(play, *hero, "Image_Equip");
            tapTagged(play, "ScrollView_Equipments/Panel", piece->getId());
            tapNode(play, "Button_Equip");
            // Without this wait the next hero could be offered the same piece, which the model
            // would still show as unworn.
            if (!play.waitFor(kPatience, [&] { return piece->hasEquiped(); }))
                throw Failure("the piece was not put on");
        }
    }
}

void feed(Playthrough& play, const Words&) {
    constexpr double kHungry = 25, kMostEnergy = 100;
    for (const auto& hero : bySeniority()) {
        if (hero->getEnergy() > kHungry) continue;
        // The first row that fits, not the most filling one. At energy 20, a meal may give at most
        // 80, so none is wasted above 100. A hero gets one meal per step, or none if nothing fits.
        const auto meal = firstThat(allRows<ResourceRow>(), [&](const ResourceRow& item) {
            return item.strengthValue > 0 && hero->getEnergy() + item.strengthValue <= kMostEnergy &&
                   User->hasResource(item.id);
        });
        if (!meal) continue;
        turnTo(play, *hero, "Image_Detail");
        tapNode(play, "Panel_data/Button_Add");
        tapTagged(play, "UseItemLayer/ListView_1/Panel", meal->id);
        runSteps(play, "tap Button_use\ntap Button_cancel");
    }
}

// The common shop's good with the most experience for its gold, the thicker book of two that give as much.
Ref<const ShopRow> bestBookOffer() {
    Ref<const ShopRow> best;
    double bestRate = 0;
    // Places count from 1, and the first one without a good ends the search.
    for (int place = 1; const auto good = findCommonGood(place); ++place) {
        const auto book = findRow<ResourceRow>(good->goodsId);
        if (good->tradeForId != kGoldId || !book || book->giveHeroExp <= 0) continue;
        // Experience per gold: 2 books of 500 for 100 gold give 10. The cast keeps the fraction,
        // without which close offers would look equal.
        const double rate = book->giveHeroExp * good->goodsNum / static_cast<double>(good->tradeForNum);
        if (rate > bestRate || (rate == bestRate && good->tradeForNum > best->tradeForNum))
            best = good, bestRate = rate;
    }
    return best;
}

void buyBooks(Playthrough& play, const Words& words) {
    const auto offer = bestBookOffer();
    if (!offer) throw Failure("the shop sells no books");
    // Remembered from before the purchase, because the check below compares against it.
    const int gold = User->getGold(),
              units = std::min(ShopRow::kMostUnits, (gold - words.integer(0)) / offer->tradeForNum);
    if (units < 1) return;
    tapNode(play, fmt::format("ListView_Goods/{{{}}}", createResource(offer->goodsId)->getName()));
    runSteps(play, fmt::format("type Node_Count/Text_Num {}\ntap GoodsBuyConfirmLayer/Button_Buy", units));
    // The exact sum must be gone, so the purchase counts only once the model has been charged for
    // all units.
    if (!play.waitFor(kPatience, [&] { return User->getGold() == gold - units * offer->tradeForNum; }))
        throw Failure("the books were not bought");
    std::cout << fmt::format("bought {} of {} for {} gold\n", units * offer->goodsNum,
                             createResource(offer->goodsId)->getName(), units * offer->tradeForNum);
}

void printRoster(Playthrough&, const Words& words) {
    if (!User) throw Failure("nobody is logged in");
    // The label is padded to 8 characters, so that the lines of successive calls stay aligned. 180
    // seconds print as 3 min.
    std::cout << fmt::format("{:<8} {:3.0f} min, level {}, {} gold:", words.rest(0), stage().seconds() / 60,
                             User->getLevel(), User->getResourceNum(1));
    for (const auto& hero : bySeniority()) {
        std::cout << fmt::format("  {} {} ({} pieces, {:.0f} energy)", hero->getName(), hero->getLevel(),
                                 User->getHeroEquipments(hero->getPlayerHeroId()).size(), hero->getEnergy());
    }
    std::cout << std::endl;
}

// Each entry has the word used in scripts, its help text and the function that runs it.
const Steps steps({
    {"guide", "[NODE | item ID | boss]: waits for a guide, whose hole must lie over that, and taps in the hole",
     followGuide},
    {"fight", ": sits through a battle and its stories, which must be won, and prints how it went", watchFight},
    {"buybooks", "KEEP: in the shop, spends the gold above KEEP on the books that give the most experience for it",
     buyBooks},
    {"study", ": in the hero house, shares all books of experience out among the heroes", study},
    {"dress", ": in the hero house, puts the best equipment on everybody", dress},
    {"feed", ": in the hero house, gives each tired hero something to eat", feed},
    {"roster", "[LABEL]: prints the time played, the player's level and gold, and the heroes", printRoster},
});

}  // namespace
}  // namespace tess::drive
