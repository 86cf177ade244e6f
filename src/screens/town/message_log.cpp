/*
 * Shows the town's reports in a list under tabs, joining each message to the table row that its
 * eventMessageId names. Choosing a tab empties the list, then builds one cell for each message
 * whose row has that c_type, with title, content, time and rewards. The content goes through
 * fillPlaceholders segment by segment, which puts the message's own names and numbers into the
 * row's wording. Between calls only the panel and the shown tab are remembered, so the messages
 * are read anew at each change of tab.
 */
#include "screens/town/message_log.h"

#include "core/node_tree.h"
#include "data/tables.h"
#include "data/texts.h"
#include "data/time_text.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "model/player/user.h"
#include "panels/item_cells.h"
#include "rules/rows/figure_rows.h"
#include "widgets/buttons.h"
#include "widgets/layout_widget.h"
#include "widgets/markup.h"
#include "widgets/rich_text.h"

namespace tess {
namespace {

// By `c_type`.
constexpr const char* kTabButtons[] = {"Button_self", "Button_union", "Button_world"};
constexpr Colour kTitleColour = Colour::hex(0x7a4a2b), kContentColour = Colour::hex(0x2b1d16);

struct EventMessageRow {
    int c_type = 0;
    // Markup.
    std::string title, content;
    TESS_ROW(EventMessageRow, "Eventmessage", c_type, title, content)
};

// "#4" stands for the hero of that Heros row, in the player's language.
std::string shownHeroName(const std::string& name) {
    if (!name.starts_with('#')) return textOrKey(name);
    // "#4" gives "4", then the integer 4, whose row supplies the name. If no row has that id, the
    // raw "#4" is shown.
    const auto hero = findRow<HeroRow>(Value(name.substr(1)).integer());
    return hero ? hero->name : name;
}

// The markup is read before the names go in, since those are other players' to choose.
Ref<RichText> contentOf(const EventMessageRow& row, const TownMessage& message, Size box) {
    // Without either name the cell gets an empty text, whatever the row's content says.
    if (!message.heroName && !message.Tname) return make<RichText>();
    const auto paragraph = CreateRichText("", 0, box);
    for (RichSegment segment : readMarkup(row.content)) {
        const std::string filled = fillPlaceholders(segment.text, message);
        // An image segment keeps its own text, so a placeholder word in it is never replaced.
        if (!segment.isImage) segment.text = filled;
        appendSegment(*paragraph, segment, 22, kContentColour);
    }
    return paragraph;
}

void showRewards(ListView& list, const Drop& reward) {
    const auto add = [&list](const Ref<Widget>& cell) {
        cell->setScale(0.5);
        list.pushItem(make<Panel>(cell->bounds().size())).addChild(cell).setPosition(0, 0);
    };
    for (const auto [resourceId, num] : reward.dropResources) add(createResourceById(resourceId, num));
    for (const EquipmentRecord& piece : reward.dropEquipments) add(createEquipById(piece));
}

void fill(Node& cell, const EventMessageRow& row, const TownMessage& message) {
    Node& words = cell.at("Image_c");
    const auto hang = [&words](const Ref<RichText>& text, double top) {
        text->setAnchor({0, 1});
        words.addChild(text).setPosition(20, top);
    };
    // Texts hang at x = 20, so taking off 40 leaves 20 on either side: a width of 300 gives lines
    // of 260.
    const double width = words.width() - 40;
    hang(CreateRichText(row.title, 26, Size{width, 100}, false, kTitleColour), 106);
    hang(contentOf(row, message, {width, 76}), 76);
    cell.at<Text>("Image_m/Text_Time").setText(localTimeText(message.createTime, "%Y-%m-%d\n%H:%M:%S"));
    showRewards(cell.at<ListView>("Image_r/ListView_1"), message.reward);
}

}  // namespace

std::string fillPlaceholders(std::string_view text, const TownMessage& message) {
    using Words = std::vector<std::pair<std::string_view, std::string>>;
    // The two sets exclude each other: once heroName is there, Tname is not looked at. A missing
    // point fills in as nothing, so its word vanishes.
    const Words words = message.heroName
                            ? Words{{"name", shownHeroName(*message.heroName)}, {"point", message.point.value_or("")}}
                            : Words{{"Tname", message.Tname.value_or("")}};
    std::string filled;
    while (!text.empty()) {
        const auto word =
            std::ranges::find_if(words, [text](const auto& each) { return text.starts_with(each.first); });
        // One pass from left to right. With the hero name "point" and the point "5", "name: point"
        // becomes "point: 5", since the inserted "point" is already in the output and not
        // searched. Where no word matches, one byte is copied, so longer characters pass through
        // whole.
        filled += word == words.end() ? text.substr(0, 1) : word->second;
        text.remove_prefix(word == words.end() ? 1 : word->first.size());
    }
    return filled;
}

MessageLog::MessageLog(Node& panel) : panel_(panel) {
    for (int type = 0; type < std::ssize(kTabButtons); ++type)
        onClick(panel, kTabButtons[type], [this, type] { showEventMessViewByType(type); });
    showEventMessViewByType(0);
}

void MessageLog::showEventMessViewByType(int c_type) {
    // Pressing the open tab again leaves the list alone, so newer messages show only after a
    // change of tab.
    if (shownType_ == c_type) return;
    if (shownType_) panel_.at<Button>(kTabButtons[*shownType_]).setPicture("newRes/team/btn_normal.png");
    panel_.at<Button>(kTabButtons[c_type]).setPicture("newRes/team/btn_pressed.png");
    shownType_ = c_type;

    auto& list = panel_.at<ListView>("Panel_info/ListView_2");
    list.removeAllItems();
    for (const TownMessage& message : User->getPlayerEventMessageData()) {
        const auto row = findRow<EventMessageRow>(message.eventMessageId);
        if (!row || row->c_type != c_type) continue;
        // Each cell goes in at the top, so messages stored as A, B, C are listed as C, B, A.
        Widget& cell = list.insertItem(0, loadLayoutWidget(RES.EventMessCell, "Panel_bg"));
        cell.setSize({list.width(), cell.height()});
        fill(cell, *row, message);
    }
}

}  // namespace tess
