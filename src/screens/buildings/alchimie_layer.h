#pragma once

#include "engine/scene/node.h"

namespace tess {

class Item;
class MeltingPanel;
class RecipePanel;
enum class RecipeKind;

// The alchemy house: a front room, from which the recipes and the crucible open. It removes itself.
class AlchimieLayer : public Node {
public:
    AlchimieLayer();

    // One crafting or melting at a time, from the tap to the reply.
    bool isSendingServer = false;

    // Shows the player's temperature everywhere; given the one before, the thermometer moves from there.
    void showTemperatureView(std::optional<double> previous = {});
    // Opens the crucible, with the item in its first empty slot if there is one.
    void showMelting(const Ref<Item>& item = nullptr);

    // Sets a panel's wheels and rings turning, whose names end in `suffix`, at the rate that `speed` holds.
    static void turnDecorations(Node& panel, std::string_view suffix, const Ref<const double>& speed);

private:
    void animateFrontRoom();
    void showAlchimieView(RecipeKind kind);
    void goBack();
    void setCurrencyVisible(bool shown);

    Node &root_, &main_;
    Ref<RecipePanel> recipes_;
    Ref<MeltingPanel> melting_;
};

// For the caller to attach; the world map knows it as `alchimieLayer`. With an item it opens at the crucible.
Ref<AlchimieLayer> createAlchimieLayer(const Ref<Item>& toMelt = nullptr);

}  // namespace tess
