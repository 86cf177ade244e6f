#pragma once

#include <map>

#include "data/value.h"

// What the tables say about items and where they are made and sold.
namespace tess {

// "" when there is no such item.
std::string GetResourceName(int id);
std::string GetResourceIcon(int id);
std::string GetEquipmentIcon(int equipmentId);

// The recipes for resources by their `type1`, each list in the order in which they unlock.
std::map<int, std::vector<Value>> GetResoursInfo();
// The recipes for equipment by their `type1`.
std::map<int, std::vector<Value>> GetEquiptype();
// The shop's own goods by their `shopPosition`.
std::map<int, Value> GetShop();

// The `info` list of what may lie on a battlefield; empty when there is none.
Value GetPickItems(std::optional<int> id = std::nullopt);

}  // namespace tess
