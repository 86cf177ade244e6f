// Hit points, experience, energy and affection.
#include "core/events.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "data/texts.h"
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "model/figure/templates.h"
#include "rules/attribute_formulas.h"
#include "rules/levels.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr double kMaxEnergy = 100;
constexpr double kEndlessHp = 99999999;
// When both change at once, the two notices come a second apart.
constexpr double kEnergyNoticeDelay = 0.1, kExpNoticeDelay = 1.1;
constexpr int kLevelUpAnimation = 205;

void celebrateLevel(Node& layer) {
    // Only the sound depends on the game state; the animation and the refresh of the heroes happen
    // in every state.
    if (GameState == GAME_STATE_MAIN) PlayEffect("lv_up");
    layer.addChild(createPassingAnimation(kLevelUpAnimation), 100);
    SendEventDispatcher(EVENT_REFRESH_HEROS);
}

// Only a positive time replaces the old one, so a zero in the record leaves the figure's own time
// standing.
void takeIfSet(double& time, const Value& given) {
    if (given.number() > 0) time = given.number();
}

}  // namespace

// --- Hit points ---

void _character::initHP() {
    stats.curHp = getMaxHp();
    if (root) root->fillHpBars();
}

double _character::getNearDeathPoint() const {
    // The ratio grows as hit points run out: 250 left of 1000 gives 4, a full bar gives 1. Zero is
    // caught first, since it cannot be divided by, and ranks like an unhurt figure.
    return stats.curHp == 0 ? 1 : std::min<double>(getMaxHp() / stats.curHp, MAX_MIND_HEAL_PRIORITY_RATE);
}

void _character::setMaxHP(double value) {
    set(Attribute::mhp, value);
    // Only ever lowers the current hit points: raising the maximum from 500 to 800 leaves a figure
    // with 300 at 300.
    stats.curHp = std::min(stats.curHp, value);
}

// setMaxHP never raises the current hit points, so initHP has to fill them up afterwards, and the
// subtraction has to come last or initHP would undo it.
void _character::setEndlessHP() {
    setUnShowHpBar();
    setMaxHP(kEndlessHp);
    initHP();
    // One short, so that healers can practise on it.
    stats.curHp -= 1;
}

// --- Experience ---

int _character::getLevel() const {
    // No level is stored. It is worked out from the total experience at each call, so it changes
    // as soon as progress.exp does.
    return GetExpLevel(LEVELTYPE_HERO, progress.exp);
}

// Gives a level, not a yes or no; nothing of this figure enters into it.
int _character::LevelIsMax() const {
    return GetMaxLevel(LEVELTYPE_HERO);
}

// An empty argument leaves its value alone. The level goes in as an experience total that replaces
// the old one, without notice or celebration.
void _character::setLevelStar(std::optional<int> level, std::optional<int> star) {
    if (star) progress.star = *star;
    if (level) progress.exp = GetAllLevelExp(LEVELTYPE_HERO, *level);
}

int _character::getPower() const {
    return heroPower(getLevel());
}

// What has been gathered since the last level, not what is still missing: a total of 250 with 200
// used up by the levels below gives 50.
double _character::getLeftExp() const {
    return progress.exp - getLastLevelExp();
}

double _character::getLevelExp() const {
    return GetLevelExp(LEVELTYPE_HERO, getLevel());
}

double _character::getLastLevelExp() const {
    return GetAllLevelExp(LEVELTYPE_HERO, getLevel() - 1);
}

void _character::addExp(double amount) {
    const double total = progress.exp + amount;
    // The new level is worked out from the new total while progress.exp still holds the old one,
    // which resetExpAndLevel needs for its comparison.
    resetExpAndLevel(total, GetExpLevel(LEVELTYPE_HERO, total), kExpNoticeDelay);
}

// The quiet way to gain experience: it needs no rig and shows nothing, and the caller learns the
// resulting level from the return value.
int _character::onlyAddExp(double amount) {
    progress.exp += amount;
    return getLevel();
}

void _character::resetExpAndLevel(double total, int level, double noticeDelay) {
    // Without a rig the total stays as it was, too.
    if (!root) return;
    // Both values compare with the old total, so they have to be taken before progress.exp is
    // written.
    const bool levelsUp = getLevel() < level;
    const double gain = total - progress.exp;
    if (!levelsUp && gain == 0) return;

    progress.exp = total;
    if (GameState != GAME_STATE_BATTLE) {
        // A new level is announced in place of the gain, never along with it. In battle neither
        // text appears, but the celebration below still runs.
        showNotice(getName() + (levelsUp ? L("Text_LevelUp", level) : L("Text_GetExp", gain)), noticeDelay);
    }
    if (levelsUp) celebrateLevel(*root->battleShowLayer);
}

// --- Energy ---

void _character::costEnergy(double amount) {
    // Neither shows a notice nor refreshes the heroes, unlike resetEnergy. A cost of 30 with 20
    // left ends at 0.
    progress.energy = std::clamp(progress.energy - amount, 0.0, kMaxEnergy);
}

void _character::addEnergy(double amount) {
    resetEnergy(progress.energy + amount, kEnergyNoticeDelay);
}

void _character::resetEnergy(double energy, double noticeDelay) {
    const double change = energy - progress.energy;
    if (change == 0) return;
    showNotice(fmt::format("{} {} {}{}", getName(), L("Text_Energy"), change > 0 ? "+" : "", numberText(change)),
               noticeDelay);
    progress.energy = std::clamp(energy, 0.0, kMaxEnergy);
    SendEventDispatcher(EVENT_REFRESH_HEROS);
}

// --- Affection ---

std::string _character::getLoyalvaluesStr() const {
    constexpr std::pair<double, const char*> kAbove[] = {{80, "Txt_love_veryMuch"}, {60, "Txt_love_like"},
                                                         {40, "Txt_love_friendly"}, {10, "Txt_love_normal"},
                                                         {0, "Txt_love_cold"},      {-10, "Txt_love_unlike"}};
    // The first match wins, so the thresholds must stay in falling order. Each is exclusive: 80
    // still reads as Txt_love_like, and -10 falls through to Txt_love_hate.
    for (const auto& [points, key] : kAbove) {
        if (progress.loyalvalues > points) return L(key);
    }
    return L("Txt_love_hate");
}

int _character::getLoyalvaluesLv() const {
    return GetExpLevel(LEVELTYPE_LOYALALUES, progress.loyalvalues);
}

double _character::getLeftLoyalvaluesExp() const {
    return progress.loyalvalues - getLastLoyalvaluesLvExp();
}

double _character::getLoyalvaluesLvExp() const {
    return GetLevelExp(LEVELTYPE_LOYALALUES, getLoyalvaluesLv());
}

double _character::getLastLoyalvaluesLvExp() const {
    return GetAllLevelExp(LEVELTYPE_LOYALALUES, getLoyalvaluesLv() - 1);
}

Primaries _character::getLoyalvaluesAddProp(std::optional<int> level) const {
    // Passing a level asks for the bonus at that level instead of the figure's present one.
    return affectionBonus(getQuality(), growth(), level.value_or(getLoyalvaluesLv()));
}

// --- The server's word ---

double _character::getHirePrice() const {
    const double base = identity.hero ? identity.hero->getHirePrice() : systemPar("NormalHeroInitPrice");
    return hirePrice(base, getLevel(), getStar());
}

void _character::resetHeroInfo(const Value& record) {
    if (!record.isRecord()) return;
    if (const auto energy = record["energy"].optionalNumber()) resetEnergy(*energy, kEnergyNoticeDelay);
    if (const auto exp = record["exp"].optionalNumber()) {
        // The level follows from the experience; the record is not asked for one.
        resetExpAndLevel(*exp, GetExpLevel(LEVELTYPE_HERO, *exp), kExpNoticeDelay);
    }
    // The present value is the fallback here, while the two totals below are written each time.
    progress.loyalvalues = record["loyalvalues"].number(progress.loyalvalues);
    progress.totalTrainTime = record["totalTrainTime"].number();
    progress.totalPlayTime = record["totalPlayTime"].number();
    takeIfSet(duty.taskStartTime, record["taskStartTime"]);
    takeIfSet(duty.lastPlayTime, record["lastPlayTime"]);
    takeIfSet(duty.lastTrainTime, record["lastTrainTime"]);
    takeIfSet(duty.lastSleepTime, record["lastSleepTime"]);
}

void _character::showNotice(const std::string& text, double delay) {
    ShowNoticeTip(getBattleShowLayer(), {0, 0.7 * body.height}, text, {.delay = delay, .hold = 2, .scale = 0.7});
}

}  // namespace tess
