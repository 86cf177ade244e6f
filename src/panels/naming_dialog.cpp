/*
 * Runs two dialogs on one layout: naming a new role, and renaming the player for a price.
 * openDialog() wires what they have in common and leaves the confirm button to a callback, which
 * receives the dialog and the typed name and decides when to close. A new role's name goes
 * straight to the caller. A rename goes to the server first, and the player's coins and the
 * displayed name change only after a good reply.
 */
#include "panels/naming_dialog.h"

#include "base/random.h"
#include "core/events.h"
#include "core/node_tree.h"
#include "core/run_state.h"
#include "data/csv.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "model/player/user.h"
#include "net/request.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr Colour kRefusalRed{255, 0, 0};

Node& openDialog(Node& parent, const std::string& name, std::function<void(Node& dialog, std::string name)> onSure) {
    Node& dialog = parent.addChild(GetNodeTree(RES.ChangeNickNameLayer));
    auto& field = dialog.at<TextField>("TextField_NickName");
    field.setText(name);
    // The field is a child of the dialog, as the buttons are, so the handlers can refer to it
    // directly. Its text is read when the button is tapped.
    onClick(dialog, "Button_Random", [&field] { field.setText(GetRandomNickName()); });
    onClick(dialog, "Button_Sure", [&dialog, &field, onSure = std::move(onSure)] { onSure(dialog, field.text()); });
    return dialog;
}

// Checks the coins before asking the server; if they do not suffice, the dialog stays open. The
// reply comes later, when dialog or panel may be gone, hence the weak references that are tested
// before use.
void rename(const std::string& name, int price, Weak<Node> dialog, Weak<Node> panelToUpdate) {
    if (!User->hasResource(kCoinId, price)) return ShowSystemInfo(L("Txt_coin_notengouth"));
    // Keeps the player who asked. If another one is current when the reply comes, the price is
    // still taken from the first, and no event is sent for the second.
    const auto onReply = [=, user = User](const Reply& reply) {
        if (!reply.succeeded()) return;
        // A name already in use arrives as a successful reply. It costs nothing, and the dialog
        // stays open for another try.
        if (reply["isSame"].flag()) return ShowSystemInfo(L("Txt_NickNameRepeat"));
        if (Text* shown = panelToUpdate ? panelToUpdate->find<Text>("Text_NickName") : nullptr) shown->setText(name);
        user->decreaseResource(kCoinId, price);
        if (user == User) SendEventDispatcher(EVENT_SET_NICKNAME, name);
        ShowSystemInfo(L("Txt_NickNameChanged"));
        if (dialog) dialog->removeFromParent();
    };
    SendServerMsg({"Player", "changePlayerName", {{"nickName", name}}}, onReply, Blocking());
}

// A column that ends in the player's language goes before the plain one.
std::string namePart(const Value& row, const std::string& column) {
    // With the language "en", the column "FirstName" is first looked up as "FirstName_en"; if that
    // is empty, the plain column is used.
    const std::string translated = row[fmt::format("{}_{}", column, GameLanguageSet())].text();
    return translated.empty() ? row[column].text() : translated;
}

}  // namespace

void ShowChangeNameLayer(Node& parent, std::function<void(const std::string&)> onNamed, const std::string& title) {
    Node& dialog = openDialog(parent, GetRandomNickName(), [onNamed](Node& open, std::string name) {
        open.removeFromParent();
        onNamed(name);
    });
    // Without a title the layout's own heading stays.
    if (!title.empty()) {
        auto& heading = dialog.at<Text>("Text_Title");
        heading.setText(title);
        heading.setTextColour(kRefusalRed);
    }
    for (const char* unused : {"Button_Cancel", "Button_Sure/Text_Num", "Button_Sure/Image_Icon"})
        dialog.at(unused).setVisible(false);
    auto& sure = dialog.at<Button>("Button_Sure");
    // With the cancel button hidden, the confirm button moves to the middle. Its title needs no
    // offset either, as price and coin icon are hidden too.
    sure.setX(sure.parent()->width() / 2);
    sure.setTitleOffset({});
}

void ShowChangeNameLayer(Node* panelToUpdate) {
    if (!Panel_System || !User) return;
    // Read once on opening, so that the price on the button is also the one checked and charged.
    const int price = toInt(systemPar("editNameCost"));
    Node& dialog = openDialog(
        Panel_System->at("Panel_Pop"), User->getNickName(),
        [price, panel = weak(panelToUpdate)](Node& open, std::string name) { rename(name, price, &open, panel); });
    dialog.at<Text>("Button_Sure/Text_Num").setText(std::to_string(price));
    // A tap on the mask behind the dialog cancels just as the button does.
    for (const char* closer : {"Button_Cancel", "Panel_Mask"})
        dialog.at<Widget>(closer).onTap([&dialog] { dialog.removeFromParent(); });
}

std::string GetRandomNickName() {
    const auto rows = loadCsvFile("res/RandomNickName.csv");
    if (rows.empty()) return "";
    // Each part is drawn from a row of its own, so the first name of row 3 can meet the last name
    // of row 40; 100 rows allow up to 10,000 pairs.
    const std::string first = namePart(dice().pick(rows), "FirstName");
    return first + namePart(dice().pick(rows), "LastName");
}

}  // namespace tess
