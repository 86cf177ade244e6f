#pragma once

#include "data/value.h"

// The three kinds of CSV file. Lines end at line feeds only. A row is a record of texts by column name.
namespace tess {

// Plain rows: the column names are on line 1 and the rows start on line 3. A missing file has none.
std::vector<Value> loadCsvFile(std::string_view path);
std::vector<Value> parsePlainCsv(std::string_view text);

// Story rows, from line 2 to the last but one; nothing for a missing file. The first column is always "storyId".
// A cell in double quotes may hold commas, and keeps its quotes.
std::optional<std::vector<Value>> loadCsvFile2(std::string_view path);
std::vector<Value> parseStoryCsv(std::string_view text);
// A story cell as what it spells: a number, TRUE or FALSE, a table literal, a constant (from "_" on), or else a text.
Value ConvertCsvCell(std::string_view cell);

// Words, each followed by "|". A missing file has none.
std::vector<std::string> loadCsvFile3(std::string_view path);
std::vector<std::string> parseWordList(std::string_view text);

}  // namespace tess
