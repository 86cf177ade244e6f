/*
 * Reads the crafting tables and prices exchanges. A RecipeKind picks between the equipment and the
 * item tables, and any kind but Equipment means items. Both exchange prices rest on rarity and
 * round up to whole numbers.
 */
#include "rules/trades.h"

#include "data/numbers.h"
#include "rules/lookups/items.h"
#include "rules/rows/item_rows.h"

namespace tess {
namespace {

double rarityOf(int resourceId) {
    return findRowOrBlank<ResourceRow>(resourceId)->rarity;
}

}  // namespace

RecipeBook recipeBook(RecipeKind kind) {
    RecipeBook book;
    for (const auto& [category, rows] : kind == RecipeKind::Equipment ? GetEquiptype() : GetResoursInfo()) {
        for (const Value& row : rows) {
            const auto recipe = fromValue<Recipe>(row);
            // Indexing creates a category or sub-category at its first recipe, and recipes keep
            // table order within it.
            book[category][recipe.type2].push_back(recipe);
        }
    }
    return book;
}

std::optional<Recipe> findRecipe(RecipeKind kind, int productId) {
    const Value row = kind == RecipeKind::Equipment ? GetDB("Equiptype", "equipId", productId)
                                                    : GetDB("Resourcetype", "resourceId", productId);
    return row.present() ? std::optional(fromValue<Recipe>(row)) : std::nullopt;
}

Product productOf(RecipeKind kind, int productId) {
    Product product{.kind = kind, .id = productId};
    // kind and id are not in Product's field list, so they keep the values set above.
    readValue(kind == RecipeKind::Equipment ? GetDB("Equipments", "equipmentId", productId)
                                            : GetDB("Resources", "id", productId),
              product);
    return product;
}

int exchangeFee(int askedId) {
    return ceilToInt(decimal(rarityOf(askedId) * systemPar("exchangeValue")));
}

int exchangePrice(ItemCount asked, int paidId) {
    // Three items of rarity 4 paid for in items of rarity 5 cost 3 * 4 / 5 = 2.4, so 3.
    return ceilToInt(decimal(asked.num * rarityOf(asked.resourceId) / rarityOf(paidId)));
}

}  // namespace tess
