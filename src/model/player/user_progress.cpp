/*
 * Works out level, title and limits from the player's total experience, and keeps the counts for
 * battles, shop offers and meals. The level is computed from profile_.exp on each call, so a
 * change there reaches everything that depends on it. Battle counts exist only for gate types set
 * up by doEventCountData; updates for other types are ignored.
 */
#include "core/clock.h"
#include "model/player/shop_item.h"
#include "model/player/user.h"
#include "rules/levels.h"
#include "rules/lookups/progress.h"
#include "rules/rows/gate_rows.h"

namespace tess {

namespace {

constexpr double kSecondsADay = 24 * 60 * 60;

}  // namespace

// ---- Level and title

int _user::getLevel() const {
    return GetExpLevel(LEVELTYPE_TEAM, profile_.exp);
}

void _user::addExp(double gained) {
    // Written as a negation so that NaN is turned away too; a test for gained <= 0 would let it
    // through.
    if (!(gained > 0)) return;
    const int before = getLevel();
    profile_.exp += gained;
    if (onExpGained) onExpGained();
    // Fires once per gain, even if it spans several levels, and after onExpGained.
    if (onLevelUp && getLevel() > before) onLevelUp();
}

// If the earlier levels took 300 in all and this one spans 200, a total of 350 gives exp 50 and
// percent 25. A span of zero gives 0 instead of a division by zero.
_user::LevelProgress _user::getCurrentExpPercent() const {
    const double inside = profile_.exp - GetAllLevelExp(LEVELTYPE_TEAM, getLevel() - 1);
    const double span = GetLevelExp(LEVELTYPE_TEAM, getLevel());
    return {.percent = span > 0 ? 100 * inside / span : 0, .exp = inside};
}

std::string _user::getTitle() const {
    return GetTitle(getLevel())["titleName"].text();
}

std::string _user::getLastTitle() const {
    return GetTitle(getLevel() - 1)["titleName"].text();
}

std::string _user::getTitleIcon() const {
    return fmt::format("lvImg/{}.png", getMetallurgyLevel());
}

int _user::getMaxExploreTaskNumber() const {
    return GetTitle(getLevel() - 1)["maxExporeNum"].integer(1);
}

TitleGrants _user::getBloodLevelAndBlastLevel() const {
    return GetBloodLevelAndBlastLevel(getLevel());
}

// ---- Battle counts

void _user::doEventCountData(const std::vector<BattleCount>& rows) {
    eventCountData_.clear();
    for (const auto& limit : allRows<EventCountRow>()) {
        // Each type gets a blank count first, so the update methods find an entry even when no row
        // matches. If several rows match, the last one stays.
        BattleCount& count = eventCountData_[limit->gateType] = {};
        for (const BattleCount& row : rows) {
            if (row.eventCountId == limit->id) count = row;
        }
    }
}

void _user::updateEventCountBattleNum(GateType gateType, const std::optional<BattleCount>& row) {
    if (row && eventCountData_.contains(gateType)) eventCountData_[gateType] = *row;
}

void _user::updateEventCountBuyNum(GateType gateType) {
    if (eventCountData_.contains(gateType)) ++eventCountData_[gateType].buyNum;
}

bool _user::checkBattleNum(GateType gateType) const {
    const auto count = eventCountData_.find(gateType);
    // A type with no entry, or with a blank one of id 0, is not held to a limit.
    if (count == eventCountData_.end() || count->second.id == 0) return true;
    const auto limit = findRow<EventCountRow>("gateType", gateType);
    return count->second.allowsAnother(limit ? limit->eventLimit : 0);
}

// ---- The black market and meals

void _user::setShopData(const std::vector<ShopOfferRecord>& rows) {
    playerShopData_.clear();
    for (const ShopOfferRecord& row : rows) playerShopData_.push_back(createShopItem(row));
}

bool _user::isShopNew() const {
    // The empty check must come first, as front() on an empty list is undefined. The first offer's
    // start time stands for the whole set.
    return playerShopData_.empty() ||
           GetFixedClientTime() - playerShopData_.front()->getStartTime() >= systemPar("ShopCD");
}

void _user::setEat() {
    profile_.lastEatTime = GetFixedClientTime();
    ++profile_.todayEatNumber;
}

int _user::getLeftEatTime() const {
    return static_cast<int>(systemPar("DailyEatNumber") - profile_.todayEatNumber);
}

bool _user::haveEatedToday() const {
    // A rolling 24 hours, not the calendar day: a meal at 23:00 still counts at 22:00 the next
    // evening. A time of zero means no meal yet.
    return profile_.lastEatTime > 0 && GetFixedClientTime() - profile_.lastEatTime < kSecondsADay;
}

}  // namespace tess
