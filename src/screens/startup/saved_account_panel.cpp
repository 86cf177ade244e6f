/*
 * Lets the player log in with a saved account, switch to another, delete one or bind one to a
 * name. setUp must run before open, because it takes out the row template that buildList clones.
 * The accounts and the current index are kept in UserInfo; choosing and deleting change them there
 * and then redraw through showCurrent and buildList. Indexes count from 1 throughout.
 */
#include "screens/startup/saved_account_panel.h"

#include "core/sound.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "model/figure/animation.h"
#include "net/saved_accounts.h"
#include "rules/account_bounds.h"
#include "screens/startup/login_scene.h"

namespace tess {
namespace {

// The tap area has the name of the panel that it lies in.
constexpr auto kPanel = "Panel_OtherLogin", kTapArea = "Panel_OtherLogin/Panel_OtherLogin";
constexpr int kTwinkleAnimation = 436;
constexpr auto kMenu = "Panel_Accounts", kList = "ChangeAccountMenu/ScrollView_Accountlist",
               kBindPanel = "Panel_bangding";
constexpr Colour kDeleteOutline{27, 34, 40};
constexpr double kDeleteOutlineWidth = 2;
constexpr Size kEditBox{420, 80};
constexpr double kEditBoxMargin = 20, kEditFontSize = 40;

}  // namespace

void SavedAccountPanel::setUp() {
    // Taken out of the list and held here, because buildList clears all the list's children before
    // it clones the template.
    rowTemplate_ = pin(scene_.root().at(kList).at("Panel_AccountItem"));
    rowTemplate_->removeFromParent();

    scene_.onButton(kTapArea, [this] { scene_.logInCurrentAccount(); });
    // The same button opens and closes the menu.
    scene_.onButton("Button_ChangeAccount", [this] { scene_.show(kMenu, !scene_.root().at(kMenu).visible()); });
    scene_.onButton("Button_OtherAccount", [this] { leaveForLoginPanel(); });
    scene_.widget("Button_banding").onTap([this] {
        scene_.show(kMenu, false);
        scene_.show(kPanel, false);
        scene_.show(kBindPanel);
    });
    scene_.widget("Button_bangdingok").onTap([this] { bind(); });
    scene_.widget("Button_bangdingcancel").onTap([this] { closeBindPanel(); });

    bindName_ = &addEditBox("TextField_BindName", 0.75, "Txt_Login_NameHint");
    bindPassword_ = &addEditBox("TextField_BindPassword", 0.25, "Txt_Login_PasswordHint");
    bindPassword_->setMasked(true);
}

void SavedAccountPanel::open() {
    scene_.show("Panel_FirstStart", false);
    scene_.show(kPanel);
    showCurrent();
    buildList();

    Node& tapArea = scene_.widget(kTapArea);
    // open runs again after each visit to the bind panel, so the earlier animation is removed by
    // its tag first; otherwise they would pile up.
    tapArea.removeChildByTag(kTwinkleAnimation);
    tapArea.addChild(createAnimation(kTwinkleAnimation), 0, kTwinkleAnimation).setPosition(tapArea.size().centre());
}

void SavedAccountPanel::showCurrent() {
    const SavedAccount* account = UserInfo.current();
    scene_.root().at<Text>("Text_curUserName").setText(account ? account->displayName() : "");
    scene_.show("Button_banding", account && account->canBeBound());
}

void SavedAccountPanel::buildList() {
    std::vector<int> offered;
    // Incomplete accounts get no row, but the others keep their index in saveUsers. If the second
    // of three is incomplete, the rows carry 1 and 3.
    for (int index = 1; index <= std::ssize(UserInfo.saveUsers); ++index)
        if (UserInfo.saveUsers[index - 1].incomplete.absent()) offered.push_back(index);

    auto& list = scene_.root().at<ScrollView>(kList);
    list.removeAllChildren();
    list.setScrollBar(false);
    list.setInnerSize({list.width(), rowTemplate_->height() * offered.size()});
    // Rows are hung by their top edge from the top down: with three rows of height 60 and an inner
    // height of 180, they go to 180, 120 and 60.
    double top = list.innerSize().height;
    for (const int index : offered) {
        Node& row = list.addChild(rowTemplate_->clone());
        row.setAnchor({0, 1});
        row.setPosition(0, top);
        top -= row.height();
        fillRow(row, index);
    }
}

void SavedAccountPanel::fillRow(Node& row, int index) {
    const SavedAccount& account = UserInfo.saveUsers[index - 1];
    row.setName(fmt::format("Panel_AccountItem_{}", index));
    row.at<Text>("Text_AccountName").setText(account.displayName());
    row.at("Image_check").setVisible(index == UserInfo.cur_userIndex);
    // The tap captures the index rather than the account, since a reference into saveUsers may not
    // outlast a removal. Rows are renumbered whenever the list is rebuilt.
    dynamic_cast<Widget&>(row).onTap([this, index] { choose(index); });
    wireDelete(row.at<Text>("Text_DeleteAccount"), index, account.canBeDeleted());
}

// Only changes which account is current; the login waits for a tap on the tap area.
void SavedAccountPanel::choose(int index) {
    scene_.show(kMenu, false);
    UserInfo.cur_userIndex = index;
    showCurrent();
    buildList();
}

// Shown on every row; where it cannot delete, it still keeps the tap from choosing the row.
void SavedAccountPanel::wireDelete(Text& label, int index, bool deletes) {
    label.onTouch([this, &label, index, deletes](TouchPhase phase, const Touch&) {
        if (!deletes || phase == TouchPhase::Moved) return;
        // The outline goes while the label is pressed and comes back on any later phase except
        // Moved. Only Ended deletes, so a touch that finishes in another way just restores the
        // look.
        label.setOutline(kDeleteOutline, phase == TouchPhase::Began ? 0 : kDeleteOutlineWidth);
        if (phase == TouchPhase::Began) PlayEffect("button");
        // Must stay the last step, because remove rebuilds the list and takes this label out with
        // its row.
        if (phase == TouchPhase::Ended) remove(index);
    });
}

void SavedAccountPanel::remove(int index) {
    UserInfo.remove(index);
    showCurrent();
    buildList();
    // With no account left there is nothing to choose here, and the login panel then offers quick
    // registration again.
    if (UserInfo.saveUsers.empty()) leaveForLoginPanel();
}

void SavedAccountPanel::leaveForLoginPanel() {
    scene_.show(kMenu, false);
    scene_.show(kPanel, false);
    scene_.showLoginPanel();
}

TextField& SavedAccountPanel::addEditBox(std::string_view name, double height, std::string_view placeholder) {
    auto& ground = scene_.root().at(kBindPanel).at("bg_0").add<Image>("Res/BG/ui_frame_login03.png");
    ground.fixSize(kEditBox);
    ground.setNormalisedPosition({0.5, height});
    auto& field = ground.add<TextField>();
    field.setName(std::string(name));
    field.fixSize({kEditBox.width - 2 * kEditBoxMargin, kEditBox.height});
    field.setPosition(kEditBox.centre());
    field.setStyle({.size = kEditFontSize, .colour = kWhite});
    field.setPlaceholder(L(placeholder));
    return field;
}

void SavedAccountPanel::bind() {
    const std::string name = bindName_->text(), password = bindPassword_->text();
    // busy is asked first, so a tap during a request does nothing and shows no notice about the
    // fields.
    if (scene_.busy() || !scene_.checkBounds(loginBounds(), name, password)) return;
    SendServerMsg({"Account", "bangding", {{"aname", name}, {"passwd", password}}},
                  scene_.awaiting([this](const Reply& reply) { onBindReply(reply); }), Blocking());
}

void SavedAccountPanel::onBindReply(const Reply& reply) {
    if (reply.succeeded()) {
        // The saved account is updated before the panel closes, because closing calls open, which
        // shows its name and whether it can still be bound.
        UserInfo.update(SavedAccount::ofReply(reply.data()["accountDB"]));
        closeBindPanel();
    } else if (reply.code() == "player_register_name_dup") {
        scene_.showNotice(L("Txt_player_register_name_dup"));
        scene_.showFirstStartPanel();
    } else if (reply.decoded()) {
        scene_.showNotice(L("Txt_player_register_failed"));
    }
}

void SavedAccountPanel::closeBindPanel() {
    // Both a cancel and a successful binding pass through here, so the next visit starts without
    // the old password, while the name stays.
    bindPassword_->setText("");
    scene_.show(kBindPanel, false);
    open();
}

}  // namespace tess
