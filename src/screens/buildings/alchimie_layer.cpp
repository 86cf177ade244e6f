/*
 * Shows the alchemy house as one layer with a front room, a recipe panel and a crucible panel, all
 * built at the start and then shown or hidden. The front room's buttons open the other two, and
 * the back button closes whichever is open before it will remove the layer. The temperature is
 * read from User and drawn in both the front room and the recipe panel by showTemperatureView(),
 * which has to be called again when it changes.
 */
#include "screens/buildings/alchimie_layer.h"

#include "core/node_tree.h"
#include "data/constants/screen.h"
#include "data/texts.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/player/user.h"
#include "screens/buildings/melting_panel.h"
#include "screens/buildings/recipe_panel.h"
#include "screens/buildings/thermometer.h"
#include "screens/map/world_map_scene.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

// The share of the front room's gauge, in percent, that its bulb takes.
constexpr double kBulbPercent = 16;
// The alchemist's scale is these over the visible width, at rest and at the top of a breath.
constexpr double kPortraitRest = 1400, kPortraitBreath = 1450;

// One turn takes `secondsATurn`, and the sign of `degrees` gives its direction.
struct Decoration {
    const char* name;
    double secondsATurn, degrees;
};
constexpr Decoration kDecorations[] = {{"Image_wheel1", 104, 360},
                                       {"Image_wheel2", 67, -360},
                                       {"Image_wheel3", 62, 360},
                                       {"Image_Inner", 500, -360},
                                       {"Image_frame", 700, 360}};

}  // namespace

Ref<AlchimieLayer> createAlchimieLayer(const Ref<Item>& toMelt) {
    const auto layer = make<AlchimieLayer>();
    // The layer can also be opened without a world map, and then nothing is registered.
    if (worldMap()) worldMap()->alchimieLayer = layer;
    if (toMelt) layer->showMelting(toMelt);
    return layer;
}

// The members are initialised in the order of their declaration, and root_ has to come first,
// since the others look up their nodes in it.
AlchimieLayer::AlchimieLayer()
    : root_(addChild(GetNodeTree(RES.LayerAlchimie))),
      main_(root_.at("Alchimie_Main")),
      recipes_(make<RecipePanel>(*this, root_.at("Alchimie_EquipmentItem"))),
      melting_(make<MeltingPanel>(*this, root_.at("Panel_melting"))) {
    onClick(root_, "Btn_back", [this] { goBack(); });
    onClick(main_, "Button_equip", [this] { showAlchimieView(RecipeKind::Equipment); });
    onClick(main_, "Button_item", [this] { showAlchimieView(RecipeKind::Item); });
    onClick(main_, "Button_openmelting", [this] { showMelting(); });
    if (worldMap()) worldMap()->showMoneyOn(root_);
    setCurrencyVisible(false);
    showTemperatureView();
    animateFrontRoom();
}

void AlchimieLayer::animateFrontRoom() {
    Node& portrait = main_.at("Panel_character/Image_Portrait");
    // Dividing by the visible width makes the scale smaller on a wider screen: a width of 1000
    // gives 1.4 at rest and 1.45 at the top of a breath.
    const double rest = kPortraitRest / VisibleSize.width, breath = kPortraitBreath / VisibleSize.width;
    portrait.setScale(rest);
    portrait.run(act::forever(act::sequence({act::delay(0.5), act::scaleTo(3, breath), act::scaleTo(3, rest)})));
    // The two moves cancel out, so the image does not drift however long it runs.
    main_.at("Image_messinfo").run(act::forever(act::sequence({act::moveBy(2, {0, 30}), act::moveBy(2, {0, -30})})));
}

// Each decoration gets the same `speed` holder, so the caller can change the rate of a whole panel
// through one number while it turns.
void AlchimieLayer::turnDecorations(Node& panel, std::string_view suffix, const Ref<const double>& speed) {
    for (const auto& [name, secondsATurn, degrees] : kDecorations)
        panel.at(name + std::string(suffix)).run(act::speed(act::forever(act::rotateBy(secondsATurn, degrees)), speed));
}

void AlchimieLayer::showTemperatureView(std::optional<double> previous) {
    // Kept within the scale, so that the gauge and the thermometer never get a value beyond their
    // ends.
    const double temperature = std::clamp(User->getTemperature(), 0.0, kHottestFurnace);
    Node& gauge = main_.at("Image_temperature");
    gauge.at<Text>("Text").setText(L("Txt_CurrentTemperature", temperature));
    // The bar starts above the bulb: no heat gives 16 percent, half of the hottest 58, and the
    // hottest 100.
    gauge.at<LoadingBar>("LoadingBar").setPercent(std::lerp(kBulbPercent, 100, temperature / kHottestFurnace));
    showThermometer(recipes_->root, temperature, previous);
}

// --- From room to room ---

void AlchimieLayer::showAlchimieView(RecipeKind kind) {
    main_.setVisible(false);
    recipes_->show(kind);
    showTemperatureView();
}

// The front room stays visible behind the crucible, unlike with the recipes.
void AlchimieLayer::showMelting(const Ref<Item>& item) {
    melting_->root.setVisible(true);
    if (item) melting_->setNowChociceItemList(*item);
    setCurrencyVisible(true);
}

void AlchimieLayer::goBack() {
    // With either panel open, one tap leads back to the front room, and only a tap there removes
    // the layer.
    if (!melting_->root.visible() && !recipes_->root.visible()) return removeFromParent();
    melting_->root.setVisible(false);
    recipes_->root.setVisible(false);
    setCurrencyVisible(false);
    main_.setVisible(true);
}

void AlchimieLayer::setCurrencyVisible(bool shown) {
    root_.at("Image_BGMoney").setVisible(shown);
}

}  // namespace tess
