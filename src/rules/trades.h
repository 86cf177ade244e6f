#pragma once

#include "data/constants/items.h"
#include "rules/records/item_records.h"

// Crafting, melting and exchanging.
namespace tess {

// --- Crafting ---

constexpr double kHottestFurnace = 100;

enum class RecipeKind { None, Item, Equipment };

// A row of Equiptype or of Resourcetype: where a product is listed, and the stage whose winning unlocks it.
struct Recipe {
    int type1 = 0, type2 = 0;
    std::string name1, name2;
    int equipId = 0, resourceId = 0;
    int unlockGatesId = 0;
    std::string unlockInfo;
    TESS_FIELDS(type1, type2, name1, name2, equipId, resourceId, unlockGatesId, unlockInfo)

    int productId() const { return equipId > 0 ? equipId : resourceId; }
};

// The recipes of a kind by category, then by sub-category.
using RecipeCategory = std::map<int, std::vector<Recipe>>;
using RecipeBook = std::map<int, RecipeCategory>;
RecipeBook recipeBook(RecipeKind kind);
std::optional<Recipe> findRecipe(RecipeKind kind, int productId);

// What a row of Equipments or of Resources says about making it.
struct Product {
    struct Ingredient {
        int rid = 0, n = 0;
        TESS_FIELDS(rid, n)
    };

    RecipeKind kind = RecipeKind::None;
    int id = 0;
    // The player level that it takes.
    int alchimieLv = 0;
    std::vector<Ingredient> cost{};
    AttributeList baseAttr_min{}, baseAttr_max{};
    TESS_FIELDS(alchimieLv, cost, baseAttr_min, baseAttr_max)
};
Product productOf(RecipeKind kind, int productId);

// --- Melting ---

constexpr int kMeltingSlots = 5;
// What is left in the crucible of ordinary goods, and of fine ones.
constexpr int kSmithTokenId = 711, kAlchemistTokenId = 712;

// What lies in one slot: a piece of equipment, or one unit of an item.
struct MeltGoods {
    ItemDataType type{};
    std::optional<int> playerEquipmentId{}, resourceId{};
    TESS_FIELDS(type, playerEquipmentId, resourceId)

    friend bool operator==(const MeltGoods&, const MeltGoods&) = default;
};

// --- Exchanging ---

// In gold, whatever the count asked.
int exchangeFee(int askedId);
// How many of the item paid are worth what is asked.
int exchangePrice(ItemCount asked, int paidId);

}  // namespace tess
