// What the story book collects of heroes: their expressions, and the notes in their notebooks.
#include "data/numbers.h"
#include "rules/lookups/story_book.h"
#include "rules/records/note_record.h"
#include "server/handlers.h"
#include "server/milestones.h"
#include "server/player/topics.h"

namespace tess::server {
namespace {

// Stores only what the player has done, taking a brow or opening a note. Whether something is
// ready to take is worked out anew from his progress each time.
struct Keepsakes {
    static constexpr auto kName = "keepsakes";
    std::set<int> takenBrows;
    // When each note was opened, by its key.
    std::map<std::string, double> openedNotes;
    TESS_FIELDS(takenBrows, openedNotes)
};

// Taken is tested first, so a brow stays taken whatever the progress says later.
BrowProgress progressOf(Player& player, const BrowRow& brow) {
    const double progress = progressToward(player, brow.browObtainType, brow.namedHero());
    const int open = player.state<Keepsakes>().takenBrows.contains(brow.id) ? kBrowTaken
                     : progress >= brow.target()                            ? kBrowReady
                                                                            : kBrowLocked;
    // The progress shown stops at the target: 14 toward a target of 10 is sent as 10.
    return {brow.id, open, std::min(progress, brow.target())};
}

Value browRecords(Player& player) {
    Value records = Value::list();
    for (const auto& brow : allRows<BrowRow>()) records.push(toValue(progressOf(player, *brow)));
    return records;
}

Value getHeroBrow(Call& call) {
    return browRecords(call.player());
}

void takeHeroBrow(Call& call) {
    const auto brow = findRow<BrowRow>(call.integer("browId"));
    require(brow != nullptr, kBadRequest);
    // Worked out here from the server's own records, so the client can't claim a brow that isn't
    // ready. The two checks below only tell apart why it is refused.
    const int open = progressOf(call.player(), *brow).open;
    require(open != kBrowTaken, "Err_BrowTaken");
    require(open == kBrowReady, "Err_ConditionNotMet");
    call.player().state<Keepsakes>().takenBrows.insert(brow->id);
}

// The third field is the record's isLock, where 1 means that the note may be opened or already is.
NoteRecord noteRecord(Player& player, int heroId, int key) {
    const auto text = noteText(key);
    // A note without a target gets a target and a progress of 0, and as 0 >= 0 holds it can be
    // opened at once.
    const double target = text->target().value_or(0);
    const double progress =
        text->target() ? progressToward(player, Milestone{toInt(text->noteUnlockConfig[0])}, heroId) : 0;
    const auto& opened = player.state<Keepsakes>().openedNotes;
    const auto time = opened.find(std::to_string(key));
    const bool isOpen = time != opened.end();
    // An opened note counts as unlocked even if the progress no longer reaches the target. The
    // time is 0 until the note is opened.
    return {heroId, key, isOpen || progress >= target, isOpen ? time->second : 0, std::min(progress, target)};
}

// Of the hero that the request names.
std::vector<NoteRecord> noteRecords(Call& call) {
    const int heroId = call.integer("heroId");
    // The notebook can be read only for a hero whom the player has.
    require(heroId > 0 && call.player().findHeroOf(heroId), "Err_NoSuchHero");
    std::vector<NoteRecord> records;
    for (const Value& value : GetNoteBook(heroId)) {
        const auto row = fromValue<NotebookRow>(value);
        // Rows that don't begin closed have nothing to unlock, so they are left out.
        // heroNoteBookOpenLock searches this same list and can't open their notes either.
        if (!row.beginsClosed()) continue;
        for (const int key : row.heroNoteAttr) records.push_back(noteRecord(call.player(), heroId, key));
    }
    return records;
}

Value getPlayerNoteBookInfo(Call& call) {
    return toValue(noteRecords(call));
}

Value heroNoteBookOpenLock(Call& call) {
    const auto records = noteRecords(call);
    // Searching only the named hero's records keeps a request from opening a note of another hero
    // under this one's id.
    const auto note = std::ranges::find(records, call.integer("heroNoteAttr"), &NoteRecord::heroNoteAttr);
    require(note != records.end(), kBadRequest);
    require(note->isLock == 1, "Err_ConditionNotMet");
    // emplace leaves an existing entry alone, so opening a note again keeps the time of the first
    // opening.
    call.player().state<Keepsakes>().openedNotes.emplace(std::to_string(note->heroNoteAttr), call.now());
    // Built again because the record found above is from before the opening and lacks its time.
    return toValue(noteRecord(call.player(), note->heroId, note->heroNoteAttr));
}

void sendBrows(Player& player, Value& record) {
    // The same list that getHeroBrow gives, so the player record and the request agree.
    record.set("pbrowDB", browRecords(player));
}

const Topic kTopic({.onRecord = sendBrows});
const Handlers kHandlers("Heros", {{"getHeroBrow", getHeroBrow},
                                   {"takeHeroBrow", takeHeroBrow},
                                   {"getPlayerNoteBookInfo", getPlayerNoteBookInfo},
                                   {"heroNoteBookOpenLock", heroNoteBookOpenLock}});

}  // namespace
}  // namespace tess::server
