#pragma once

#include "bake/content.h"
#include "data/value.h"

namespace tess::bake {

// A row, and where it was written.
struct Row {
    Value columns;
    const Source* source;
    int line;

    [[noreturn]] void fail(std::string_view message) const { source->fail(line, message); }
};

// The files that add rows to one of the game's tables.
Sources sourcesOf(const Content& content, const std::string& table);
// The rows of one of the game's tables, from all of its files.
std::vector<Row> readTable(const Content& content, const std::string& table);

}  // namespace tess::bake
