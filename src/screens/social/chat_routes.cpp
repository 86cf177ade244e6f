// What the world map does about the news of the chat client.
#include "data/texts.h"
#include "model/player/user.h"
#include "rules/rows/item_rows.h"
#include "rules/trades.h"
#include "rules/world_names.h"
#include "screens/buildings/alchimie_layer.h"
#include "screens/buildings/exchange_popup.h"
#include "screens/map/hub.h"
#include "screens/map/world_map_scene.h"
#include "screens/social/chat_layer.h"
#include "screens/social/private_chat_layer.h"
#include "screens/town/town_layer.h"
#include "widgets/blink.h"
#include "widgets/notices.h"

namespace tess {
namespace {

void showPublicMessage(WorldMapScene& scene, const EventMessage&) {
    // With the window closed there is nothing to do, as ChatLayer lays out the stored messages
    // when it opens.
    if (scene.chatLayer) scene.chatLayer->refreshChatInfo();
}

void showConnection(WorldMapScene& scene, const EventMessage&) {
    if (scene.chatLayer) scene.chatLayer->websocketClose();
}

void showPrivateMessage(WorldMapScene& scene, const EventMessage& event) {
    // An open private chat takes the news itself, and then neither mark is set blinking here.
    if (ChatPrivateInstance) return ChatPrivateInstance->takeNews(event.index.text(), !event.id.flag());
    showBlinking(scene.Panel_UI.at("Button_chat/Image_red"));
    if (scene.chatLayer) showBlinking(scene.chatLayer->privateMark());
}

void receiveGoods(WorldMapScene& scene, const EventMessage& event) {
    const auto filled = OrderFilled::read(event.id.text());
    if (!filled) return;
    ShowSystemInfo(L("Txt_exchage_msg", shownName(filled->helperName)));
    closeExchangePopup();
    scene.town->showMyExchangeGoods();
    // A resource without a row is not credited, though the notice has been shown and the popup
    // closed by then.
    if (findRow<ResourceRow>(filled->getId)) User->addResource(filled->getId, filled->getNum);
}

void receiveHeat(WorldMapScene& scene, const EventMessage& event) {
    const auto heated = FurnaceHeated::read(event.id.text());
    if (!heated) return;
    // Kept for the furnace view, since User already holds the new value when the view is called.
    // The sum is clamped: if the limit were 1000, then 950 and a gain of 100 would give 1000,
    // while the notice would still name 100.
    const double before = User->getTemperature();
    User->setTemperature(std::clamp(before + heated->gain, 0.0, kHottestFurnace));
    // Goes up by one for each readable message, even if the furnace was already at its hottest.
    User->setAlchemyBehelpLimit(User->getAlchemyBehelpLimit() + 1);
    if (scene.alchimieLayer) return scene.alchimieLayer->showTemperatureView(before);
    ShowSystemInfo(L("Txt_player_behelp_up_v", shownName(heated->helperName), heated->gain));
}

// Ties each event to its handler, so a new handler needs the same two parameters as the others.
const Routes routes({{EVENT_CHAT_MESS, showPublicMessage},
                     {EVENT_CHAT_RECONNECT, showConnection},
                     {EVENT_PRIVATE_CHAT_MESS, showPrivateMessage},
                     {EVENT_CHAT_EXCHANGE_RESPONSE, receiveGoods},
                     {EVENT_CHAT_MESS_LIANJIN, receiveHeat}});

}  // namespace
}  // namespace tess
