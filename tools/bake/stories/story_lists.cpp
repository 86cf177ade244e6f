// The story tables once more, as the CSV lists that story writers read. A cell has one language: Chinese.
#include "bake/step.h"
#include "bake/tables.h"
#include "data/lists.h"
#include "data/literal.h"
#include "data/strings.h"

namespace tess::bake {
namespace {

// Text is quoted only when it holds a comma, and needs no escaping because double quotes have
// already become single ones: He said "go, now" ends up as "He said 'go, now'". A record with a cn
// entry is shown by that entry, any other record as a whole.
std::string cellOf(const Value& value) {
    if (value.isBoolean()) return value.flag() ? "TRUE" : "FALSE";
    if (value.has("cn")) return cellOf(value["cn"]);
    const std::string text = replaceAll(value.isRecord() ? TableToStr(value) : value.text(), "\"", "'");
    return text.find(',') == text.npos ? text : '"' + text + '"';
}

// Rows need not share their columns, so a first pass collects them in order of appearance, with
// storyId put ahead, and a second fills every row out to that full width.
std::string listOf(const std::vector<Row>& rows) {
    std::vector<std::string> columns{"storyId"};
    for (const Row& row : rows) {
        for (const auto& [column, value] : row.columns.entries()) {
            if (!InTable(columns, column.text())) columns.push_back(column.text());
        }
    }
    std::string list = fmt::format("{}\n", fmt::join(columns, ","));
    for (const Row& row : rows) {
        std::vector<std::string> cells;
        for (const std::string& column : columns) cells.push_back(cellOf(row.columns[column]));
        list += fmt::format("{}\n", fmt::join(cells, ","));
    }
    return list;
}

std::vector<Job> planLists(const Content& content) {
    const auto job = [&content](const std::string& table, const std::string& path) {
        // The strings are copied because the job outlives this call; content is only referred to
        // and must outlive the job.
        const auto run = [=, &content](Outputs& outputs) { outputs.write(path, listOf(readTable(content, table))); };
        return Job{.inputs = sourcesOf(content, table), .run = run, .variant = table};
    };
    return {job("Storys", "res/storys.csv"), job("Story_acts", "res/story_acts.csv")};
}

const RegisteredStep registered({.name = "story lists",
                                 .code = {"tools/bake/stories", "tools/bake/tables", "src/data"},
                                 .plan = planLists});

}  // namespace
}  // namespace tess::bake
