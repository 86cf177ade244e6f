/*
 * Searches and extends the player's finished stories and gates, which are kept as text and read
 * anew on each call.
 */
#include "rules/records/profile_record.h"

#include <algorithm>

#include "data/strings.h"
#include "rules/records/map_records.h"
#include "rules/rows/story_row.h"

namespace tess {

bool ProfileRecord::hasFinishedStory(int storyId) const {
    // The bars around the number keep 3 from matching in "|13|"; the added outer ones let the
    // first and last ids match even without bars of their own.
    return ("|" + finishedStorys + "|").find(fmt::format("|{}|", storyId)) != std::string::npos;
}

void ProfileRecord::finishStory(int storyId) {
    finishedStorys += fmt::format("|{}|", storyId);
}

Ref<const StoryRow> ProfileRecord::lastFinishedStory(bool important) const {
    const std::vector<std::string> ids = Split(finishedStorys, "|");
    // Runs backwards because finishStory appends, so the latest comes first. Pieces that are no id
    // above 0, and ids without a row, are passed over.
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        const int storyId = Value(*id).integer();
        const auto story = storyId > 0 ? findRow<StoryRow>(storyId) : nullptr;
        if (story && story->isImportant == important) return story;
    }
    return nullptr;
}

bool ProfileRecord::hasFinishedGate(int gateId) const {
    return gateId <= 0 || std::ranges::any_of(Split(finishedGates, "|"), [gateId](const std::string& item) {
               return Value(Split(item, "*").front()).number() == gateId;
           });
}

std::vector<FinishedGate> ProfileRecord::finishedGateList() const {
    std::vector<FinishedGate> gates;
    for (const std::string& item : Split(finishedGates, "|")) {
        const Value parts = Split(item, "*");
        // The parts count from 1: "7*300*420" gives gate 7 at 300, 420.
        if (parts.size() == 3) gates.push_back({parts[1].integer(), parts[2].number(), parts[3].number()});
    }
    return gates;
}

}  // namespace tess
