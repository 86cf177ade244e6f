/*
 * Loads the story tables and the banned words into shared lists, converting story cells from text
 * to typed values first.
 */
#include "screens/startup/story_lists.h"

#include "data/csv.h"
#include "rules/banned_words.h"

namespace tess {
namespace {

bool loadTypedRows(std::string_view file, std::vector<Value>& kept) {
    auto rows = loadCsvFile2(file);
    if (!rows || rows->empty()) return false;
    for (Value& row : *rows)
        for (const auto& [column, cell] : row.entries()) row.set(column, ConvertCsvCell(cell.text()));
    // The list is replaced only after every cell has been converted.
    kept = std::move(*rows);
    return true;
}

}  // namespace

bool loadStoryLists() {
    loadTypedRows("story_acts.csv", Story_acts);
    return loadTypedRows("storys.csv", Storys);
}

void loadStory() {
    loadStoryLists();
    Shield = loadCsvFile3("Shield.csv");
}

}  // namespace tess
