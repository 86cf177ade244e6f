/*
 * Runs the guild's affairs as a panel on the hall, with popups for applicants, heirs and writing.
 * The hall's record is the one source of what is shown: askToChange sends a request, alters that
 * record on success and then has the panel refreshed from it. Requests pass through ask, which
 * adds the guild's id and dims the pressed button until the reply. Replies may outlast a popup, so
 * their callbacks reach it through a guard or a weak reference.
 */
#include "screens/social/union_info.h"

#include "core/node_tree.h"
#include "data/texts.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "model/player/user.h"
#include "net/reply_codes.h"
#include "rules/world_names.h"
#include "screens/social/pressed_request.h"
#include "screens/social/union_hall.h"
#include "screens/social/union_people.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

// How far the two remaining buttons close in on the middle when the list is one of heirs.
constexpr double kTransferButtonShift = 150;
constexpr auto kPlainButton = "ui/button_wood.png";

// Nothing, and the player is told, while the popup's field is empty.
std::optional<std::string> demandText(const Node& popup) {
    std::string text = popup.at<TextField>("TextField").text();
    if (!text.empty()) return text;
    ShowSystemInfo(L("Txt_InputContentFirst"));
    return {};
}

// It lies on the hall, and the popups that it opens lie on it.
class UnionInfo : public Node {
public:
    explicit UnionInfo(UnionHall& hall) : hall_(hall), panel_(addChild(GetNodeTree(RES.UnionInfo)).at("Panel")) {
        // askToChange finds the panel again by this name, so the two must agree.
        setName("UnionInfo");
        onClickClose(*this, "Panel_Mask");
        onClick(panel_, "Button_Apply",
                [this] { fetchPeople("Button_Apply", "getRequestList", &UnionInfo::showRequests); });
        onClick(panel_, "Button_Transfer",
                [this] { fetchPeople("Button_Transfer", "getMyGuildMemberInfo", &UnionInfo::showHeirs); });
        onClick(panel_, "Button_Mail", [this] { showBroadcast(); });
        onClick(panel_, "Button_Change", [this] { showDeclaration(); });
        onClick(panel_, "Button_Quit", [this] { leave(); });
        refresh();
    }

private:
    using People = std::vector<GuildPerson>;

    // The leader is known by nickname and compared afresh at each call, so the answer changes as
    // soon as handOver writes another name into the record.
    bool playerLeads() const { return hall_.data.nowGuilder == User->getNickName(); }

    void refresh() {
        const GuildRecord& guild = hall_.data;
        const auto write = [this](std::string_view label, const Value& value) {
            panel_.at<Text>(label).setText(value.text());
        };
        write("Text_Name", shownName(guild.guildName));
        write("Text_Level_0", guild.level);
        write("Text_Num_0", fmt::format("{}/{}/{}", 1, guild.members, kGuildCapacity));
        write("Text_Leader_0", shownName(guild.nowGuilder));
        write("Text_Prestige_0", guild.vitality);
        write("Text_ID_0", guild.guildId);
        write("Text_Founder_0", shownName(guild.founder()));
        write("Text_Food_0", textOrKey(guild.theme));
        // Without a declaration the label keeps the text that the layout gave it.
        if (!guild.declaration.empty()) write("Text_Declaration", guild.declaration);
        // This is set on each refresh, so the button disappears once the guild has been handed
        // over.
        panel_.at("Button_Transfer").setVisible(playerLeads());
    }

    void ask(Widget& button, Request request, std::function<void(const Reply&)> onSuccess) const {
        // Callers leave the guild's id out, as it is added here for all of them.
        request.set("guildId", hall_.data.guildId);
        sendFrom(button, std::move(request),
                 [onSuccess](const Reply& reply) { UnionStateHandler(reply, [&] { onSuccess(reply); }); });
    }

    // What success means for the guild holds whichever popups have been closed meanwhile.
    void askToChange(Widget& button, Request request, const char* notice, std::function<void(GuildRecord&)> change) {
        ask(button, std::move(request), hall_.guard([&hall = hall_, notice, change](const Reply&) {
            // The record must change before the refresh, which reads it.
            change(hall.data);
            // The panel is looked up through the hall instead of through this, because it may have
            // been closed and even opened again since the request.
            if (auto* info = hall.find<UnionInfo>("UnionInfo")) info->refresh();
            ShowSystemInfo(L(notice));
        }));
    }

    void fetchPeople(std::string_view button, std::string_view act, void (UnionInfo::*show)(People)) {
        // Unlike a change to the guild, a fetched list matters to this panel alone, so the
        // callback is guarded by it and not by the hall.
        ask(panel_.at<Widget>(button), {"Guilds", act},
            guard([this, show](const Reply& reply) { (this->*show)(fromValue<People>(reply.data())); }));
    }

    void leave() {
        // A leader has to hand the guild over first. No request is sent until then.
        if (playerLeads()) return ShowSystemInfo(L("Txt_ResignPresidentFirst"));
        ask(panel_.at<Widget>("Button_Quit"), {"Guilds", "leaveGuild"},
            [user = User, hall = weak(&hall_)](const Reply&) {
                // An id of 0 stands for no guild, so the guild building opens the welcome panel
                // from now on.
                user->setGuildId(0);
                // Removing the hall also removes this panel and its popups, which lie on it.
                if (hall) hall->removeFromParent();
                ShowSystemInfo(L("Txt_QuitUnionSuccessed"));
            });
    }

    // --- Requests to join ---

    void showRequests(People applicants) {
        auto& popup = add<UnionPeople>(std::move(applicants), &GuildPerson::guildName);
        onClick(popup, "Button_Empty", [this, &popup] { refuseAll(popup); });
        onClick(popup, "Button_Refuse", [this, &popup] { judge(popup, GuildVerdict::Refuse); });
        onClick(popup, "Button_Agree", [this, &popup] { judge(popup, GuildVerdict::Approve); });
    }

    void refuseAll(UnionPeople& popup) {
        // With no applicants there is nothing to ask of the server, and the player gets the same
        // notice as after a success.
        if (popup.empty()) return ShowSystemInfo(L("Txt_UnionRefuseAll"));
        // Clearing the list is guarded by the popup, so the notice and the refresh do not depend
        // on its being open.
        askToChange(popup.at<Widget>("Button_Empty"), {"Guilds", "refuseALlMember"}, "Txt_UnionRefuseAll",
                    popup.guard([&popup](GuildRecord&) { popup.removeAll(); }));
    }

    void judge(UnionPeople& popup, GuildVerdict verdict) {
        const auto applicant = popup.demandChoice();
        if (!applicant) return;
        const bool approves = verdict == GuildVerdict::Approve;
        askToChange(popup.at<Widget>(approves ? "Button_Agree" : "Button_Refuse"),
                    {"Guilds", "refuseOrApprovalMember", {{"cType", verdict}, {"tuuid", applicant->playerUUID}}},
                    approves ? "Txt_UnionAgreeMemberSuccessd" : "Txt_UnionRefuseMemberSuccessd",
                    [approves, uuid = applicant->playerUUID, list = weak(&popup)](GuildRecord& guild) {
                        // Approval adds a member, so 12 become 13 on the next refresh, while a
                        // refusal leaves the count alone. The applicant leaves the list either
                        // way.
                        if (approves) ++guild.members;
                        if (list) list->remove(uuid);
                    });
    }

    // --- Handing the guild over ---

    void showHeirs(People members) {
        // The player's own entry is dropped, so the guild cannot be handed to the one who already
        // leads it.
        std::erase_if(members, [](const GuildPerson& member) { return member.playerUUID == User->getUid(); });
        auto& popup = add<UnionPeople>(std::move(members), &GuildPerson::nickname);
        // Relabels a button of the request popup for its new task and moves it sideways by the
        // shift. Buttons at 100 and 500 would move to 250 and 350.
        const auto recast = [](Widget& button, const char* key, double shift) {
            button.at<Text>("Text").setText(L(key));
            button.setX(button.x() + shift);
        };
        // The request popup lends its window, and its title is not this one's.
        popup.at("Image_TitleRibbon").setVisible(false);
        // Handing over has no use for a third button, and hiding this one makes room for the other
        // two to move inward.
        popup.at("Button_Refuse").setVisible(false);
        recast(onClick(popup, "Button_Empty", [this, &popup] { handOver(popup); }), "Txt_Transfer",
               kTransferButtonShift);
        recast(onClickClose(popup, "Button_Agree"), "Txt_Cancel", -kTransferButtonShift);
        // Handing over is the popup's one action; backing out of it is no main button.
        popup.at<Button>("Button_Agree").setPicture(kPlainButton);
    }

    void handOver(UnionPeople& popup) {
        const auto heir = popup.demandChoice();
        if (!heir) return;
        askToChange(popup.at<Widget>("Button_Empty"), {"Guilds", "assignGuilder", {{"tuuid", heir->playerUUID}}},
                    "Txt_UnionTransferred", [name = heir->nickname, list = weak(&popup)](GuildRecord& guild) {
                        // This must be the nickname, as playerLeads compares it with the player's
                        // own. After the change the former leader may leave the guild.
                        guild.nowGuilder = name;
                        if (list) list->removeFromParent();
                    });
    }

    // --- Writing ---

    Node& showWritingPopup(std::string_view layout) {
        Node& popup = addChild(GetNodeTree(layout));
        // Both writing popups share this limit, so a text cannot be typed beyond it.
        popup.at<TextField>("TextField").setMaxLength(kLongestDeclaration);
        onClickClose(popup, "Panel_Mask");
        return popup;
    }

    // No request carries a broadcast.
    void showBroadcast() {
        Node& popup = showWritingPopup(RES.UnionBroadcast);
        onClickClose(popup, "Button_Cancel");
        onClick(popup, "Button_Send", [&popup] { demandText(popup); });
    }

    void showDeclaration() {
        Node& popup = showWritingPopup(RES.UnionDeclaration);
        onClick(popup, "Button_Send", [this, &popup] {
            const auto text = demandText(popup);
            // Nothing is sent for an empty field, and the text is known to be there where it is
            // dereferenced below.
            if (!text) return;
            // The text is captured by value, so the record receives what was sent even if the
            // field has been edited since.
            askToChange(popup.at<Widget>("Button_Send"), {"Guilds", "fixDeclaration", {{"declaration", *text}}},
                        "Txt_ChangeDeclaration", [text](GuildRecord& guild) { guild.declaration = *text; });
        });
    }

    // The hall is this node's parent and owns the record, so the panel holds a reference and no
    // copy that could fall behind.
    UnionHall& hall_;
    Node& panel_;
};

}  // namespace

void showUnionInfo(UnionHall& hall) {
    hall.add<UnionInfo>(hall);
}

}  // namespace tess
