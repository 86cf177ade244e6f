/*
 * Shows one hero's notebook on two tabs, both filled from the same set of rows. The constructor
 * reads the rows and asks the server for the hero's note records; no row is drawn until a reply
 * brings them. initView then redraws everything from rows and records together. Opening a note
 * follows the same path: the tap sends a request, the reply replaces the held record, and initView
 * runs again, so the records must be changed before the redraw.
 */
#include "screens/storybook/notebook.h"

#include "data/constants/layouts.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "data/time_text.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "net/request.h"
#include "rules/lookups/story_book.h"
#include "rules/records/note_record.h"
#include "rules/rows/figure_rows.h"
#include "rules/rows/story_book_rows.h"
#include "screens/storybook/book_page.h"
#include "widgets/buttons.h"
#include "widgets/layout_widget.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr double kNoteTextX = 192, kNoteTextWidth = 520, kNoteMargins = 41, kNoteTopMargin = 14;
constexpr double kGroupMargin = 10, kOpenEntryHeight = 100, kClosedEntryHeight = 65;

// Only the width is set. The layout's own height is kept, and addGroup builds on it.
Ref<Widget> loadCell(std::string_view layout, double width) {
    const Ref<Widget> cell = loadLayoutWidget(layout, "Panel_node");
    cell->setSize({width, cell->height()});
    return cell;
}

// One round takes 0.7 + 0.3 + 0.3 = 1.3: a rest, a swelling to double size and a return to normal.
// It repeats without an end of its own.
void pulse(Node& lock) {
    lock.run(act::forever(act::sequence({act::delay(0.7), act::scaleTo(0.3, 2), act::scaleTo(0.3, 1)})));
}

class _heroHandaccountLayer : public BookPage {
public:
    // The list references are looked up in root, which the BookPage base must have loaded before
    // these members are initialised.
    explicit _heroHandaccountLayer(int heroId)
        : BookPage(RES.LayerShouZhang),
          heroId_(heroId),
          notebookObj_(fromValue<std::vector<NotebookRow>>(toValue(GetNoteBook(heroId)))),
          baseList_(root.at<ListView>("Panel_base/Image_info2/ListView_1")),
          dayList_(root.at<ListView>("Panel_day/ListView_2")) {
        onClick(root, "Button_base", [this] { showTab(false); });
        onClick(root, "Button_day", [this] { showTab(true); });
        initData();
    }

private:
    void showTab(bool diary) {
        root.at<Widget>("Button_base").setSelected(!diary);
        root.at<Widget>("Button_day").setSelected(diary);
        root.at("Panel_base").setVisible(!diary);
        root.at("Panel_day").setVisible(diary);
    }

    void initData() {
        // The callback uses this page but runs later, whence the guard. A reply without data
        // leaves the page undrawn.
        const auto onReply = guard([this](const Reply& reply) {
            if (!bringsData(reply)) return;
            heroNoteBookData_ = fromValue<std::vector<NoteRecord>>(reply.data());
            initView();
        });
        SendServerMsg({"Heros", "getPlayerNoteBookInfo", {{"heroId", heroId_}}}, onReply, Blocking());
    }

    // Null when no record is held for the key. The pointer leads into heroNoteBookData_, so it
    // must not be kept across a new assignment of that list.
    const NoteRecord* getHeroNoteAttr(int key) const {
        const auto record = std::ranges::find(heroNoteBookData_, key, &NoteRecord::heroNoteAttr);
        return record == heroNoteBookData_.end() ? nullptr : &*record;
    }

    // A note without a record counts as closed.
    bool isOpen(int key) const {
        const NoteRecord* record = getHeroNoteAttr(key);
        return record && record->isOpen();
    }

    // Replaces in place and adds nothing. That is enough for sendOpen, because showClosed offers
    // the tap only where a record is already held.
    void updateNoteBookByHeroId(const NoteRecord& fresh) {
        for (NoteRecord& held : heroNoteBookData_) {
            if (held.heroId == fresh.heroId && held.heroNoteAttr == fresh.heroNoteAttr) held = fresh;
        }
    }

    // The lists stay where they were scrolled to, so that a note is seen to open.
    void initView() {
        // The offsets are read before the lists are emptied and restored only after the new items
        // are laid out, when there is content to scroll over again.
        const std::pair<ListView*, double> lists[] = {{&baseList_, baseList_.offset()}, {&dayList_, dayList_.offset()}};
        for (const auto& [list, offset] : lists) list->removeAllItems();
        for (const NotebookRow& row : notebookObj_) {
            // The type is tested against rising limits, so the order of the tests matters: facts
            // first, then notes, and whatever lies above both is a diary group.
            if (row.heroNoteType <= NotebookRow::kLastFact) {
                showFact(row);
            } else if (row.heroNoteType <= NotebookRow::kLastNote) {
                addNote(row);
            } else {
                addGroup(row);
            }
        }
        for (const auto& [list, offset] : lists) {
            list->layOutItems();
            list->jumpTo(offset);
        }
    }

    // The type is also the number of the widget: a row of type 2 fills Image_info/Image_2/Text_v.
    void showFact(const NotebookRow& row) {
        root.at<Text>(fmt::format("Image_info/Image_{}/Text_v", row.heroNoteType))
            .setText(noteText(row.firstKey())->noteIntroduceText);
    }

    void addNote(const NotebookRow& row) {
        const Ref<Widget> cell = loadCell(RES.NodeNoteCell, baseList_.width());
        cell->at<Text>("Text_name").setText(row.noteLabelText);
        Text& text = cell->at<Text>("Text_info");
        // The wrap width is set before the words, since the cell's height is taken from the
        // wrapped text below.
        text.setWrapWidth(kNoteTextWidth);
        // A note that doesn't begin closed shows its text even without a record.
        if (!row.beginsClosed() || isOpen(row.firstKey())) {
            cell->at("Image_lock").setVisible(false);
            text.setText(noteText(row.firstKey())->noteIntroduceText);
        } else {
            showClosed(*cell, row.firstKey());
        }
        // Measured after either branch has set the text. A text 100 high gives a cell of 41 + 100
        // = 141, with the text placed at 141 - 14 = 127.
        cell->setSize({cell->width(), kNoteMargins + text.height()});
        text.setPosition(kNoteTextX, cell->height() - kNoteTopMargin);
        baseList_.pushItem(cell);
    }

    // The first entry lies at the bottom.
    void addGroup(const NotebookRow& row) {
        const Ref<Widget> group = loadCell(RES.NodeNoteBook, dayList_.width());
        group->at<Text>("Image_title/Text_v").setText(row.noteLabelText);
        // Heights add up from the bottom. With an open entry and then a closed one, they lie at 10
        // and 110, y ends at 110 + 65 = 175, and the group grows by 175.
        double y = kGroupMargin;
        for (const int key : row.heroNoteAttr) {
            group->addChild(createEntry(key, group->width() - 2 * kGroupMargin)).setPosition(kGroupMargin, y);
            y += isOpen(key) ? kOpenEntryHeight : kClosedEntryHeight;
        }
        group->setSize({group->width(), group->height() + y});
        dayList_.pushItem(group);
    }

    // The choice of layout rests on the same isOpen test as the step in addGroup, and the two must
    // agree or entries would overlap or leave gaps.
    Ref<Widget> createEntry(int key, double width) {
        const Ref<Widget> entry = loadCell(isOpen(key) ? RES.NodeNoteCell2 : RES.NodeNoteCell, width);
        if (isOpen(key)) {
            entry->at<Text>("Text_content").setText(noteText(key)->noteIntroduceText);
            // isOpen has already shown that there is a record, so the pointer can be used
            // unchecked.
            entry->at<Text>("Text_time").setText(localTimeText(getHeroNoteAttr(key)->lockTime, "%m-%d %H:%M"));
        } else {
            showClosed(*entry, key);
        }
        return entry;
    }

    // Shows as much as is known: the condition alone without a record, a count such as 3/5 if the
    // note has a target, and the pulsing lock with its tap only once the record is ready.
    void showClosed(Node& cell, int key) {
        const auto note = noteText(key);
        cell.at<Text>("Text_info").setText(note->noteUnlockText);
        const NoteRecord* record = getHeroNoteAttr(key);
        if (!record) return;
        if (const auto target = note->target()) {
            Text& count = cell.at<Text>("Text_num");
            count.setText(numberText(record->progress) + "/" + numberText(*target));
            count.setTextColour(conditionColour(record->progress >= *target));
        }
        // Readiness comes from the record, not from the count compared above.
        if (!record->isReady()) return;
        pulse(cell.at("Image_lock"));
        onClick(cell, "Image_1", [this, key] { sendOpen(key); });
    }

    // Nothing changes on the page until the reply brings the fresh record.
    void sendOpen(int key) {
        const auto onReply = guard([this](const Reply& reply) {
            if (!bringsData(reply)) return;
            updateNoteBookByHeroId(fromValue<NoteRecord>(reply.data()));
            initView();
            ShowSystemInfo(L("Txt_lock_success"));
        });
        SendServerMsg({"Heros", "heroNoteBookOpenLock", {{"heroId", heroId_}, {"heroNoteAttr", key}}}, onReply,
                      Blocking());
    }

    const int heroId_;
    const std::vector<NotebookRow> notebookObj_;
    std::vector<NoteRecord> heroNoteBookData_;
    ListView &baseList_, &dayList_;
};

}  // namespace

// Only the id is passed on, so the page doesn't depend on the row afterwards.
Ref<Node> createHeroHandaccountInfo(const HeroRow& hero) {
    return make<_heroHandaccountLayer>(hero.heroId);
}

}  // namespace tess
