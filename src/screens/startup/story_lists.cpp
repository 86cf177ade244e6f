#include "screens/startup/story_lists.h"

#include "data/csv.h"
#include "rules/banned_words.h"

namespace tess {
namespace {

void loadTypedRows(std::string_view file, std::vector<Value>& kept) {
    auto rows = loadCsvFile2(file);
    if (!rows || rows->empty()) return;
    for (Value& row : *rows)
        for (const auto& [column, cell] : row.entries()) row.set(column, ConvertCsvCell(cell.text()));
    kept = std::move(*rows);
}

}  // namespace

void loadStory() {
    loadTypedRows("storys.csv", Storys);
    loadTypedRows("story_acts.csv", Story_acts);
    Shield = loadCsvFile3("Shield.csv");
}

}  // namespace tess
