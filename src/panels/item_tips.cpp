/*
 * Fills a card that already exists, either for a stack of a resource or for a piece of equipment.
 * Both versions of setTipsUI() write to the same nodes, and the card may have shown the other kind
 * before, so each sets or hides what the other leaves behind. They return the ids and the lock
 * state that the caller's buttons need. The helpers above them fill one area of the card each.
 */
#include "panels/item_tips.h"

#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/text.h"
#include "model/player/equipment.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "panels/item_cells.h"

namespace tess {

namespace {

constexpr Colour kInk{27, 34, 40}, kNeutral{65, 58, 52}, kMet{66, 133, 30}, kUnmet{194, 41, 43};
constexpr double kCellScale = 0.75, kNameOutline = 2;
// The layout has two lines for each kind of attribute; further entries are not shown.
constexpr size_t kRowsOfAKind = 2;
// A resource has no attributes, so its card ends below the description, or below the button that uses it.
constexpr double kResourceCardHeight = 460, kButtonRoom = 110;

// Writing also makes the label visible, so a caller who wants it hidden must hide it afterwards.
// Without a colour the label keeps the one it has.
Text& write(Node& card, std::string_view name, std::string_view text, std::optional<Colour> colour = {}) {
    Text& label = card.at<Text>(name);
    label.setVisible(true);
    label.setText(text);
    if (colour) label.setTextColour(*colour);
    return label;
}

// Each of the six buttons is set either way, so none stays visible from an earlier item. A name
// that matches no button, such as "", hides them all.
void showOnly(Node& card, std::initializer_list<std::string_view> buttons) {
    for (const char* name :
         {"Button_Equip", "Button_UnEquip", "Button_lock", "Button_Sell", "Button_Sell2", "Button_Use"}) {
        card.at(name).setVisible(std::ranges::find(buttons, name) != buttons.end());
    }
}

// An item's cell answers a tap as any item cell does, by showing its tips again; a piece's does nothing.
void showItemCell(const Ref<Item>& item, Node& card, std::function<void()> onTap = {}) {
    // The frame of the layout only marks the spot and stays hidden. The cell is named "icon" so
    // that the next call can find and remove it; otherwise cells would pile up on a card that is
    // filled again.
    Node& place = card.at("Image_ItemFrame");
    place.setVisible(false);
    card.removeChild("icon");
    Widget& cell = card.addChild(createItemCell());
    setUI(item, cell, {.count = 1, .onTap = std::move(onTap)});
    cell.setName("icon");
    cell.setAnchor({0.5, 0.5});
    cell.setScale(kCellScale);
    cell.setPosition(place.position());
}

// `kind` is "Base", "Extra" or "Special".
void showAttributes(Node& card, std::string_view kind, const std::vector<AttributeList>& lists) {
    // The lists are joined first, so lists of one and two entries fill both rows and lose the
    // third entry. Rows without an entry are hidden, which is how an empty list clears a kind.
    std::vector<AttributeList::Entry> shown;
    for (const AttributeList& list : lists) shown.insert(shown.end(), list.begin(), list.end());
    for (size_t row = 0; row < kRowsOfAKind; ++row) {
        Text& name = card.at<Text>(fmt::format("Text_{}AttrName{}", kind, row + 1));
        Text& value = card.at<Text>(fmt::format("Text_{}Attr{}", kind, row + 1));
        name.setVisible(row < shown.size());
        value.setVisible(row < shown.size());
        if (row >= shown.size()) continue;
        name.setText(L("Text_Attr_" + shown[row].name));
        // A value of 5 is given a plus sign here; 0 and negative values get none.
        value.setText((shown[row].value > 0 ? "+" : "") + numberText(shown[row].value));
    }
}

// Returns whether the hero can wear it.
bool showRequirements(const _equipment& piece, Node& card, TipsHero hero) {
    // A job type of 0 means that there is no hero to compare with. The level is then drawn in the
    // neutral colour, the job verdict is hidden, and the answer is false whatever the piece asks
    // for.
    const bool hasHero = hero.jobTypeId > 0;
    const bool levelMet = piece.getUseLv() <= hero.level, jobMet = piece.isMatchJob(hero.jobTypeId);
    write(card, "Text_UseLv_0", std::to_string(piece.getUseLv()), !hasHero ? kNeutral : levelMet ? kMet : kUnmet);
    write(card, "Text_Job", L("Txt_Tips_Labelled", L("Txt_Job"), piece.getJobsName()));
    // write() has just made the label visible, so hiding it has to come after.
    write(card, "Text_Job_pipei", L(jobMet ? "Txt_MatchJob" : "Txt_UnMatchJob"), jobMet ? kMet : kUnmet)
        .setVisible(hasHero);
    return hasHero && levelMet && jobMet;
}

}  // namespace

ItemTipsSubject setTipsUI(const Ref<_resource>& stack, Node& panel) {
    Node& card = panel.at("Image_Bg");
    const bool usable = stack->getOpenGateId() > 0;
    // 460 high, or 570 with the button that uses the stack.
    card.setSize({card.width(), kResourceCardHeight + (usable ? kButtonRoom : 0)});
    showItemCell(stack, card);
    // An outline of 0 takes away the one that a piece's name was given on the same label.
    write(card, "Text_Name", stack->getName(), kInk).setOutline(kInk, 0);
    card.at("Text_UseLv").setVisible(true);
    write(card, "Text_UseLv_0", std::to_string(stack->getUseForSkillLevel()), kInk);
    write(card, "Text_Description", stack->getDes());
    for (const char* name : {"Text_Job", "Text_Job_pipei", "Image_Line2"}) card.at(name).setVisible(false);
    // Empty lists hide all the attribute rows that a piece may have filled.
    for (const char* kind : {"Base", "Extra", "Special"}) showAttributes(card, kind, {});
    showOnly(card, {usable ? "Button_Use" : ""});

    return {.resourceId = stack->getId(), .num = stack->getNum(), .isLock = stack->getLock()};
}

ItemTipsSubject setTipsUI(const Ref<_equipment>& piece, Node& panel, TipsHero hero) {
    Node& card = panel.at("Image_Bg");
    // A piece takes the full height of the panel, which also undoes the shorter card of a
    // resource.
    card.setSize({card.width(), panel.height()});
    card.at("Text_UseLv").setVisible(true);
    showItemCell(piece, card, [] {});
    write(card, "Text_Name", piece->getName(), qualityColour(piece->getQuality())).setOutline(kInk, kNameOutline);
    write(card, "Text_Description", piece->getDes());
    card.at("Image_Line2").setVisible(true);
    showAttributes(card, "Base", {piece->getBaseAttr()});
    showAttributes(card, "Extra", piece->getExtraAttr());
    showAttributes(card, "Special", piece->getSpecialAttr());

    // Without a player nothing counts as worn, and the card offers to put the piece on.
    const bool worn = User && User->isEquipmentEquiped(piece->getId());
    showOnly(card, {worn ? "Button_UnEquip" : "Button_Equip", "Button_lock"});
    // showRequirements() also writes the level and job lines, so it has to run even when the piece
    // is worn and this button is hidden. For a piece of level 12 and a hero of level 10 it returns
    // false, and the button becomes unavailable.
    card.at<Widget>("Button_Equip").setAvailable(showRequirements(*piece, card, hero));
    write(card, "Button_lock/namestr", L(piece->getLock() ? "Txt_Tips_Unlock" : "Txt_Tips_Lock"));
    return {.playerEquipmentId = piece->getId(), .playerHeroId = hero.playerHeroId, .isLock = piece->getLock()};
}

}  // namespace tess
