/*
 * Lists people in a popup and remembers the chosen one by player UUID rather than by row. Every
 * change to the people ends in showRows, which builds all rows afresh and then calls choose to put
 * the highlight back.
 */
#include "screens/social/union_people.h"

#include "core/node_tree.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rules/world_names.h"
#include "screens/social/list_rows.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {

UnionPeople::UnionPeople(std::vector<GuildPerson> people, std::string GuildPerson::*name)
    : list_(addChild(GetNodeTree(RES.UnionApply)).at<ListView>("ListView")), people_(std::move(people)), name_(name) {
    setName("UnionPeople");
    onClickClose(*this, "Panel_Mask");
    showRows();
}

std::optional<GuildPerson> UnionPeople::demandChoice() const {
    for (const GuildPerson& person : people_)
        if (person.playerUUID == chosen_) return person;
    // Reached before the first choice, and also when the chosen person has since been removed from
    // the list.
    ShowSystemInfo(L("Txt_UnionChooseMember"));
    return {};
}

void UnionPeople::remove(const std::string& uuid) {
    std::erase_if(people_, [&](const GuildPerson& person) { return person.playerUUID == uuid; });
    showRows();
}

void UnionPeople::removeAll() {
    people_.clear();
    showRows();
}

void UnionPeople::showRows() {
    list_.removeAllItems();
    for (const GuildPerson& person : people_) {
        Widget& row = list_.pushItem(createRowFor(list_, RES.UnionMemberNode, "Panel"));
        row.setName(person.playerUUID);
        row.at<Text>("Text_Name").setText(shownName(person.*name_));
        row.at<Text>("Text_Level").setText(std::to_string(person.lv));
        row.at<Text>("Text_Num").setText(std::to_string(person.heroCount));
        row.at<Text>("Text_State").setText(textOrKey(person.theme));
        // The tap keeps its own copy of the UUID, because `person` refers into people_, which
        // remove and removeAll change.
        onClick(row, [this, uuid = person.playerUUID] { choose(uuid); });
    }
    // New rows carry no choice yet, so the old one is applied again; if that person is gone, no
    // row matches.
    choose(chosen_);
}

void UnionPeople::choose(const std::string& uuid) {
    chosen_ = uuid;
    for (const auto& row : list_.items()) row->at<Image>("Image_BG").setPicture(rowGround(row->name() == chosen_));
}

}  // namespace tess
