/*
 * Runs the mailbox from one list of mails. The constructor requests the list, and each reply that
 * changes it passes through receive, which stores it and lets showList rebuild the cells and the
 * open mail. The list is kept twice, in the window and in MailsRecodesData, and receive sets both
 * together. Taking and deleting alter the data after the server has agreed, and then redraw from
 * it.
 */
#include "screens/social/mail_layer.h"

#include <algorithm>

#include "core/events.h"
#include "core/node_tree.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/player/correspondence.h"
#include "model/player/equipment.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "panels/item_cells.h"
#include "screens/social/list_rows.h"
#include "screens/social/pressed_request.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"
#include "widgets/shaders.h"

namespace tess {
namespace {

constexpr int kCellsOfEmptyList = 5;

void showHeading(Node& panel, const MailRecord& mail) {
    panel.at<Text>("title").setText(textOrKey(mail.title));
    panel.at<Text>("from").setText(L(mail.type == kSystemMail ? "Text_XitongEmail" : "Text_SelfEmail"));
}

// The type decides how an enclosure's data is read, so it must be tested before the conversion.
// Other types credit nothing.
void credit(_user& user, const Value& enclosures) {
    for (const auto& [type, data] : fromValue<std::vector<TakenEnclosure>>(enclosures)) {
        if (type == EnclosureType::Equipment) user.addEquipment(fromValue<EquipmentRecord>(data));
        if (type == EnclosureType::Item) user.addResource(ItemCounts{fromValue<ItemCount>(data)});
    }
}

}  // namespace

// list_ is looked up in root, so root must stay declared before it: members are initialised in the
// order of their declaration.
MailLayer::MailLayer() : root(addChild(GetNodeTree(RES.LayerMail))), list_(root.at<ListView>("ListView_Mail")) {
    setName("MailLayer");
    onClickClose(*this, "Button_close");
    onClick(root, "Button_take", [this] {
        const MailRecord& mail = serverMailsData.at(nowShowMailIdx);
        take("Button_take", {"Mails", "takeMailsReward", {{"mailId", mail.id}, {"type", mail.type}}}, mail);
    });
    onClick(root, "Button_all", [this] { take("Button_all", {"Mails", "takeAllMailsReward"}, {}); });
    onClick(root, "Button_del", [this] { deleteTaken(); });

    const auto onList = guard([this](const Reply& reply) {
        // The last mail is opened, which addCell has put at the top. An empty list gives -1, which
        // showList takes as no mail to open.
        if (reply.succeeded()) receive(fromValue<std::vector<MailRecord>>(reply.data()), reply.data().size() - 1);
    });
    SendServerMsg({"Mails", "getAllMails"}, onList, Blocking());
    SendEventDispatcher(EVENT_EVENTPOINT_UNSHOW, "mailbox_light");
}

// The list comes by value because take and deleteTaken pass in the very lists that are overwritten
// here.
void MailLayer::receive(std::vector<MailRecord> mails, int shownIndex) {
    MailsRecodesData = serverMailsData = std::move(mails);
    nowShowMailIdx = shownIndex;
    showList();
}

void MailLayer::showList() {
    // The window starts out with no mail open, and showMail reverses both settings. If the index
    // is out of range they stay, as after the last mail is deleted.
    root.at("Image_left/Panel_1").setVisible(false);
    root.at("defalt_show").setVisible(true);
    list_.removeAllItems();
    const int count = static_cast<int>(serverMailsData.size());
    // The cells must exist before showMail runs, since it lights the one that belongs to the open
    // mail.
    for (int index = 0; index < count; ++index) addCell(serverMailsData[index], index);
    if (nowShowMailIdx >= 0 && nowShowMailIdx < count) showMail(nowShowMailIdx);

    for (int cell = 0; count == 0 && cell < kCellsOfEmptyList; ++cell)
        list_.pushItem(createRowFor(list_, RES.MailRes, "Panel_1")).at("cell_bg").setVisible(false);
    list_.setTouchEnabled(count > 0);

    // With 3 of 5 mails taken both buttons work. With all taken the first is off, with none taken
    // the second, and with no mails both.
    const auto taken = std::ranges::count_if(serverMailsData, &MailRecord::taken);
    root.at<Widget>("Button_all").setAvailable(taken < count);
    root.at<Widget>("Button_del").setAvailable(taken > 0);
}

void MailLayer::addCell(const MailRecord& mail, int index) {
    Widget& cell = list_.insertItem(0, createRowFor(list_, RES.MailRes, "Panel_1"));
    // Cells are inserted at the top, so a cell's position runs against the data: of three mails,
    // index 2 stands first. The tag keeps the data index for showMail to compare.
    cell.setTag(index);
    showHeading(cell, mail);
    cell.at("mail_read_no").setVisible(!mail.taken());
    cell.at("mail_read").setVisible(mail.taken());
    SetShader(cell.at("mail_read"), "Gray");
    onClick(cell, [this, index] { showMail(index); });
}

void MailLayer::showMail(int index) {
    nowShowMailIdx = index;
    for (const auto& cell : list_.items()) cell->at<Image>("cell_bg").setPicture(rowGround(cell->tag() == index));

    const MailRecord& mail = serverMailsData[index];
    Node& detail = root.at("Image_left/Panel_1");
    detail.setVisible(true);
    root.at("defalt_show").setVisible(false);
    showHeading(detail, mail);
    detail.at<Text>("time").setText(L("Text_SendEmailTime") + " " + mail.create_time);
    detail.at<Text>("content").setText(textOrKey(mail.content));
    detail.at("Button_take").setVisible(!mail.taken());
    detail.at<Text>("Button_take/Text_1").setText(L(mail.reward.empty() ? "Txt_yidu_recode" : "Txt_take_v"));
    showRewards(mail.reward);
}

void MailLayer::showRewards(const std::vector<Enclosure>& rewards) {
    auto& shelf = root.at<ListView>("ListView_Reward");
    shelf.removeAllItems();
    // A cell is made inside the branch that fills it, so an enclosure of another type leaves no
    // empty cell on the shelf.
    const auto newCell = [&]() -> Widget& { return shelf.pushItem(createPropCell(shelf.height())); };
    for (const auto& [type, id, num] : rewards) {
        if (type == EnclosureType::Equipment) setUIForProp(createEquipment(id), newCell());
        if (type == EnclosureType::Item) setUIForProp(createResource(id, num), newCell(), {.count = num});
    }
}

// The mail is held as a copy, because the list that it came from may be replaced before the reply
// arrives. Without a mail, all are marked as taken.
void MailLayer::take(std::string_view button, Request request, std::optional<MailRecord> only) {
    const std::function<void()> markTaken = guard([this, only] {
        for (MailRecord& mail : serverMailsData)
            if (!only || (mail.id == only->id && mail.type == only->type)) mail.take = 1;
        // The same index is passed on, so the open mail stays open and is redrawn as taken.
        receive(serverMailsData, nowShowMailIdx);
    });
    const auto onReply = [markTaken, user = User](const Reply& reply) {
        if (!reply.succeeded()) return;
        // Crediting needs the user alone and stays outside the guarded function, which touches the
        // window.
        credit(*user, reply.data());
        ShowSystemInfo(L("Txt_take_success"));
        markTaken();
    };
    sendFrom(root.at<Widget>(button), std::move(request), onReply, Blocking());
}

void MailLayer::deleteTaken() {
    const auto onReply = [window = weak(this)](const Reply& reply) {
        if (!reply.succeeded() || !MailsRecodesData) return;
        // The shared list is trimmed whether or not the window is still open. An open window then
        // receives a copy of it.
        std::erase_if(*MailsRecodesData, [](const MailRecord& mail) { return mail.taken(); });
        if (const auto open = window.lock()) open->receive(*MailsRecodesData, 0);
    };
    sendFrom(root.at<Widget>("Button_del"), {"Mails", "deleteReadMails"}, onReply);
}

Ref<MailLayer> createMailLayer() {
    return make<MailLayer>();
}

}  // namespace tess
