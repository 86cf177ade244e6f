/*
 * Reads names, icons, shop goods and pick-up contents from item tables. The two type listings
 * share byType, which groups rows by their type1 column, and the shop is indexed by position.
 */
#include "rules/lookups/items.h"

#include "data/tables.h"

namespace tess {
namespace {

// Rows keep their file order within a group, while the map orders the groups by type number.
std::map<int, std::vector<Value>> byType(std::string_view table) {
    std::map<int, std::vector<Value>> groups;
    for (const Value& row : rowsInFileOrder(table)) groups[row["type1"].integer()].push_back(row);
    return groups;
}

}  // namespace

std::string GetResourceName(int id) {
    return GetDB("Resources", "id", id)["resourceName"].text();
}

std::string GetResourceIcon(int id) {
    return GetDB("Resources", "id", id)["icon"].text();
}

std::string GetEquipmentIcon(int equipmentId) {
    return GetDB("Equipments", "equipmentId", equipmentId)["icon"].text();
}

std::map<int, std::vector<Value>> GetResoursInfo() {
    auto groups = byType("Resourcetype");
    for (auto& [type, rows] : groups) {
        // Arrays compare element by element, so the gate decides first, then the resource, then
        // Id: {2, 1, 9} comes before {2, 3, 1}. Id settles ties, which keeps the order steady.
        std::ranges::sort(rows, {}, [](const Value& row) {
            return std::array{row["unlockGatesId"].integer(), row["resourceId"].integer(), row["Id"].integer()};
        });
    }
    return groups;
}

std::map<int, std::vector<Value>> GetEquiptype() {
    return byType("Equiptype");
}

std::map<int, Value> GetShop() {
    constexpr int kOwnGoods = 1;
    std::map<int, Value> goods;
    for (const Value& row : GetAllDB("Shop").items()) {
        // Goods of other shop types are left out. If two rows share a position, the later one
        // replaces the earlier.
        if (row["shopType"] == kOwnGoods) goods[row["shopPosition"].integer()] = row;
    }
    return goods;
}

Value GetPickItems(std::optional<int> id) {
    // No id reads row 1.
    const Value info = GetDB("Pickitems", "id", id.value_or(1))["info"];
    // Anything but a record, as when the row has no info, becomes an empty list.
    return info.isRecord() ? info : Value::list();
}

}  // namespace tess
