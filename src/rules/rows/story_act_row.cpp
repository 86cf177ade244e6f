/*
 * Reads the acts of one story from the table and takes the answers of a choice out of an act's
 * content.
 */
#include "rules/rows/story_act_row.h"

#include "data/strings.h"
#include "data/tables.h"

namespace tess {

std::vector<StoryActRow> actsOfStory(int storyId) {
    std::vector<StoryActRow> acts;
    for (const Value& row : rowsWhere("Story_acts", "storyId", storyId)) acts.push_back(fromValue<StoryActRow>(row));
    return acts;
}

std::vector<StoryAnswer> answersOf(const StoryActRow& choice) {
    std::vector<StoryAnswer> answers;
    for (const std::string& option : Split(choice.content, "|")) {
        const auto parts = Split(option, "#");
        // "Yes#5|No" gives {"Yes", 5} and {"No", 0}: an answer without "#" wins nothing.
        answers.push_back({parts.front(), parts.size() > 1 ? Value(parts[1]).number() : 0});
    }
    return answers;
}

}  // namespace tess
