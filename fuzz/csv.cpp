/*
 * Feeds the bytes to three parsers and checks that no word counts more characters than it has
 * bytes.
 */
#include "data/csv.h"

#include "data/strings.h"
#include "fuzzer.h"

void tess::fuzz(std::string_view bytes) {
    parsePlainCsv(bytes);
    for (const Value& row : parseStoryCsv(bytes)) {
        for (const Value& cell : row.values()) ConvertCsvCell(cell.bytes());
    }
    for (const std::string& word : parseWordList(bytes)) require(utfstrlen(word) <= std::ssize(word));
}
