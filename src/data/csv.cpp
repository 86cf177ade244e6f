/*
 * Reads three text formats into rows or words, and turns single story cells into typed values.
 * Each load function fetches a file and hands its text to the matching parser, which can also be
 * called directly. The parsers leave cells as texts; ConvertCsvCell is a separate step for the
 * caller.
 */
#include "data/csv.h"

#include "base/files.h"
#include "base/log.h"
#include "data/constants/by_name.h"
#include "data/literal.h"
#include "data/numbers.h"
#include "data/strings.h"

namespace tess {
namespace {

Value rowOf(const std::vector<std::string>& columns, const std::vector<std::string>& cells) {
    Value row = Value::record();
    // Stops at the shorter list: surplus cells are dropped, and a short line leaves its last
    // columns unset.
    for (size_t i = 0; i < std::min(columns.size(), cells.size()); ++i) row.set(columns[i], cells[i]);
    return row;
}

std::vector<std::string> splitOutsideQuotes(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (const char c : line) {
        // The quote only flips the state and is still appended below, so 1,"a,b",c gives three
        // cells, the second being "a,b" with its quotes.
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

}  // namespace

std::vector<Value> parsePlainCsv(std::string_view text) {
    // Otherwise the empty piece after the final line feed would become a row.
    if (text.ends_with('\n')) text.remove_suffix(1);
    const std::vector<std::string> lines = Split(text, "\n"), columns = Split(lines.front(), ",");
    std::vector<Value> rows;
    for (size_t i = 2; i < lines.size(); ++i) rows.push_back(rowOf(columns, Split(lines[i], ",")));
    return rows;
}

std::vector<Value> parseStoryCsv(std::string_view text) {
    const std::vector<std::string> lines = Split(text, "\n");
    std::vector<std::string> columns = Split(lines.front(), ",");
    columns.front() = "storyId";
    std::vector<Value> rows;
    // The last piece is skipped, so the final row is read only if a line feed follows it.
    for (size_t i = 1; i + 1 < lines.size(); ++i) rows.push_back(rowOf(columns, splitOutsideQuotes(lines[i])));
    return rows;
}

std::vector<std::string> parseWordList(std::string_view text) {
    std::vector<std::string> words = Split(text, "|");
    // The text a|b| splits into a, b and an empty piece, which is dropped here.
    words.pop_back();
    return words;
}

std::vector<Value> loadCsvFile(std::string_view path) {
    return parsePlainCsv(files().read(path).value_or(""));
}

std::optional<std::vector<Value>> loadCsvFile2(std::string_view path) {
    if (const auto text = files().read(path)) return parseStoryCsv(*text);
    logInfo("isFileExist false");
    return std::nullopt;
}

std::vector<std::string> loadCsvFile3(std::string_view path) {
    return parseWordList(files().read(path).value_or(""));
}

Value ConvertCsvCell(std::string_view cell) {
    if (const auto number = parseNumber(cell)) return *number;
    if (cell == "TRUE" || cell == "FALSE") return cell == "TRUE";
    // Story cells keep their quotes, so "{1,2}" is found by a brace anywhere and stripped to {1,2}
    // before parsing.
    if (cell.find('{') != cell.npos) return StrToTable(replaceAll(cell, "\"", ""));
    if (cell.starts_with('_')) return constantNamed(cell);
    return cell;
}

}  // namespace tess
