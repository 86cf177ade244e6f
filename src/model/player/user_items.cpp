/*
 * Holds the player's resource stacks, the items chosen for battle or on screen, and the equipment.
 * Amounts enter through addToStacks, which tops up the smallest stack of an id and lets
 * resourcesNumDo split off what exceeds the maximum; decreaseResource draws from the smallest
 * stack too and drops emptied ones. One id can therefore span several stacks, and only
 * getResourceNum gives its total. The battle choice is kept in the store as a list of ids and
 * matched to stacks when it is read.
 */
#include "core/events.h"
#include "data/constants/battle.h"
#include "data/json.h"
#include "data/lists.h"
#include "data/numbers.h"
#include "engine/io/platform.h"
#include "engine/scene/node.h"
#include "model/player/equipment.h"
#include "model/player/lists.h"
#include "model/player/resource.h"
#include "model/player/user.h"

namespace tess {

namespace {

// The last stack of so long a split keeps all the rest.
constexpr int kMostStacksOfASplit = 100;
constexpr auto kBattleItemsKey = "selectedItems";

std::vector<int> storedBattleItems() {
    // Text that does not parse becomes an empty Value, so callers need no error path.
    return parseJson(store().getString(kBattleItemsKey, "{}")).value_or(Value()).integers();
}

void storeBattleItems(const std::vector<int>& ids) {
    store().setString(kBattleItemsKey, toJson(ids));
    store().flush();
}

}  // namespace

// ---- Stacks

Ref<_resource> _user::addResource(int id, int count, const ItemCounts& drops) {
    // The result is the stack touched last, so a valid drop replaces the main item's stack. It is
    // null if nothing was valid, and the refresh event still goes out, once for the whole batch.
    Ref<_resource> touched = addToStacks({id, count});
    for (const ItemCount drop : drops) {
        if (const auto stack = addToStacks(drop)) touched = stack;
    }
    SendEventDispatcher(EVENT_REFRESH_RESOURCES);
    return touched;
}

Ref<_resource> _user::addToStacks(ItemCount items) {
    if (!items.valid()) return nullptr;
    Ref<_resource> stack = getResourceById(items.resourceId);
    if (!stack) stack = resources_.emplace_back(createResource(items.resourceId));
    stack->addResource(items.num);
    // Works on its own Ref, so the stack returned below is the one topped up, even when its excess
    // has moved to new stacks.
    resourcesNumDo(stack);
    return stack;
}

// Splits an overfull stack in a chain. With a maximum of 99, a stack of 250 becomes 99 and 151,
// then the 151 becomes 99 and 52, with stack indexes 1, 2 and 3. A maximum of zero or less means
// no limit.
void _user::resourcesNumDo(Ref<_resource> stack) {
    const int most = stack->getMaxNumber();
    for (int index = 1; most > 0 && index < kMostStacksOfASplit && stack->getNum() > most; ++index) {
        const auto excess = createResource(stack->getId(), stack->getNum() - most);
        excess->setStackIndex(index + 1);
        // Without this, the part split off a locked stack would lose the lock.
        excess->setLock(stack->getLock());
        stack->setNum(most);
        stack->setStackIndex(index);
        stack = resources_.emplace_back(excess);
    }
}

// Smallest stack first: taking 60 from stacks of 52 and 99 removes the first and leaves 91 in the
// second. The loop also ends when no stack is left, so asking for more than is held empties the
// id.
void _user::decreaseResource(int id, int count) {
    while (const auto stack = count > 0 ? getResourceById(id) : nullptr) {
        const int taken = std::min(count, stack->getNum());
        count -= taken;
        // Erasing is fine inside this loop, because each round looks the stack up afresh instead
        // of holding an iterator.
        if (stack->decreaseResource(taken) == 0) std::erase(resources_, stack);
    }
    SendEventDispatcher(EVENT_REFRESH_RESOURCES);
}

void _user::updateResourceIsLock(int id, bool locked) {
    for (const auto& stack : allThat(resources_, has(&Item::getId, id))) stack->setLock(locked);
}

Ref<_resource> _user::getResourceById(int id) const {
    const Stacks stacks = allThat(resources_, has(&Item::getId, id));
    // The smallest stack is the one to fill or drain first. The empty check is needed, as the
    // minimum of an empty range is undefined.
    return stacks.empty() ? nullptr : std::ranges::min(stacks, {}, &_resource::getNum);
}

int _user::getResourceNum(int id) const {
    // A double, so that adding many large stacks cannot overflow an int along the way.
    double total = 0;
    for (const auto& stack : resources_) {
        if (stack->getId() == id) total += stack->getNum();
    }
    return toInt(total);
}

_user::Stacks _user::getResources(const std::function<bool(const _resource&)>& test, bool onePerId) const {
    Stacks kept;
    for (const auto& stack : allThat(resources_, test)) {
        // With onePerId the fullest stack of an id wins, and on a tie the earlier one. A replaced
        // id moves to the end: A 5, B 3, A 9 gives B 3, A 9.
        if (const auto rival = onePerId ? firstThat(kept, has(&Item::getId, stack->getId())) : nullptr) {
            if (stack->getNum() <= rival->getNum()) continue;
            std::erase(kept, rival);
        }
        kept.push_back(stack);
    }
    return kept;
}

_user::Stacks _user::getCanUseItemsByType() const {
    return getResources([](const _resource& stack) { return stack.getStrengthValue() > 0; });
}

_user::Stacks _user::getResourceInFeeling() const {
    return getResources([](const _resource& stack) { return stack.getFeelingValue() > 0; }, true);
}

// ---- Choices

_user::Stacks _user::getBattleItems() {
    const std::vector<int> chosen = storedBattleItems();
    // With nothing chosen, the default is every item usable for a skill, one stack per id, cut to
    // the limit below.
    Stacks stacks = chosen.empty() ? getResources(&_resource::canUseForSkill, true) : Stacks();
    for (const int id : chosen) {
        if (const auto stack = getResourceById(id)) stacks.push_back(stack);
    }
    if (std::ssize(stacks) > BATTLE_MAX_ITEM_NUMBER) stacks.resize(BATTLE_MAX_ITEM_NUMBER);

    std::vector<int> kept;
    for (const auto& stack : stacks) kept.push_back(stack->getId());
    // Writing back drops ids that are no longer held and turns the default into a stored choice,
    // which InSelectItem then sees.
    storeBattleItems(kept);
    return stacks;
}

void _user::setBattleItems(const Ref<_resource>& oldItem, const Ref<_resource>& newItem) {
    if (!newItem) return;
    std::vector<int> chosen = storedBattleItems();
    if (oldItem) {
        // The new item takes over the old one's place in the order. If the old id is not in the
        // list, nothing changes.
        std::ranges::replace(chosen, oldItem->getId(), newItem->getId());
    } else if (std::ssize(chosen) < BATTLE_MAX_ITEM_NUMBER) {
        chosen.push_back(newItem->getId());
    }
    storeBattleItems(chosen);
}

bool InSelectItem(const Item& item) {
    return InTable(storedBattleItems(), item.getId());
}

void _user::setSelectItem(Ref<Item> item, Node* cell) {
    selectItem_ = std::move(item);
    // Hidden before the new mark is shown, so choosing the same cell again leaves it marked.
    if (selectItemNode_) selectItemNode_->at("Image_Select").setVisible(false);
    selectItemNode_ = cell;
    if (cell) cell->at("Image_Select").setVisible(true);
}

// Forgets the choice without touching the cell's mark; setSelectItem with nulls would hide it as
// well.
void _user::clearSelectItem() {
    selectItem_.reset();
    selectItemNode_.reset();
}

// ---- Equipment

Ref<_equipment> _user::addEquipment(EquipmentRecord record) {
    // A record without an id takes the next value of a counter that runs downwards, so pieces made
    // here differ from one another and can be looked up.
    if (record.playerEquipmentId == 0) record.playerEquipmentId = --lastLocalEquipmentId_;
    return equipments_.emplace_back(createEquipment(record));
}

Ref<_equipment> _user::addEquipment(int equipmentId) {
    return addEquipment(EquipmentRecord{.equipmentId = equipmentId});
}

void _user::deleteEquipment(int id) {
    std::erase(equipments_, getEquipmentById(id));
}

void _user::updateEquipIsLock(int id, bool locked) {
    for (const auto& piece : allThat(equipments_, has(&Item::getId, id))) {
        piece->setLock(locked);
        piece->refreshLock();
    }
}

Ref<_equipment> _user::getEquipmentById(int id) const {
    return firstThat(equipments_, has(&Item::getId, id));
}

bool _user::isEquipmentEquiped(int id) const {
    const auto piece = getEquipmentById(id);
    return piece && piece->hasEquiped();
}

_user::Pieces _user::getHeroEquipments(int playerHeroId) const {
    // Zero or less gives no pieces, instead of whichever ones carry that value as their hero id.
    return playerHeroId > 0 ? allThat(equipments_, has(&_equipment::getPlayerHeroId, playerHeroId)) : Pieces();
}

std::map<std::string, double> _user::getHeroEquipmentAttrs(int playerHeroId) const {
    std::map<std::string, double> total;
    for (const auto& piece : getHeroEquipments(playerHeroId)) {
        if (piece->getLocation() < 0) continue;
        const auto [base, extra, special] = piece->getAttr();
        // A name not yet in total starts at zero, so values add up across pieces: 10 from one and
        // 5 from another give 15.
        for (const auto& [name, value] : AttributeList::sum({base, extra, special})) total[name] += value;
    }
    return total;
}

}  // namespace tess
