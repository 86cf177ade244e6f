#pragma once

#include "base/owner.h"
#include "rules/trades.h"

namespace tess {

class AlchimieLayer;
class Node;

// The alchemy house's recipes: the browser, the chosen product among its ingredients, and the crafting of it.
class RecipePanel : public Owner {
public:
    RecipePanel(AlchimieLayer& house, Node& panel);

    Node& root;

    // On the first recipe of the kind.
    void show(RecipeKind kind);

private:
    // Each level lists its entries and selects the first.
    void showTopView();
    void showRightViewOne(const RecipeCategory& category);
    void showRightViewTwo(const std::vector<Recipe>& recipes);

    void showLianjinInfoView(const Product& product, bool unlocked);
    void costLayout();

    void craft();
    void sendServerAlchimie(const Product& product);
    void showCrafted(double previousTemperature);
    void askForHeat();

    AlchimieLayer& house_;
    Node& info_;
    RecipeKind alchimieType_ = RecipeKind::None;
    std::optional<Product> targetData_;
    std::vector<Ref<Node>> resourceNodeList_;
};

}  // namespace tess
