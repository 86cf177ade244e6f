// content/references/*.txt say what the columns of the tables point at; see docs/content/references.md.
#include <fmt/format.h>

#include <set>

#include "bake/pictures/pictures.h"
#include "bake/tables.h"
#include "data/lists.h"
#include "data/strings.h"
#include "data/tables.h"

namespace tess::bake {
namespace {

// A value of a column, and the row that holds it.
struct Cell {
    std::string text;
    const Row* row;
};

// Goes down a path of fields, and through every list on the way. 0 and "" point at nothing.
void collect(const Value& value, std::span<const std::string> path, const Row& row, std::vector<Cell>& cells) {
    if (value.isList()) {
        for (const Value& item : value.items()) collect(item, path, row, cells);
    } else if (!path.empty()) {
        collect(value[path.front()], path.subspan(1), row, cells);
    } else if (!value.text().empty() && value != Value(0)) {
        cells.push_back({value.text(), &row});
    }
}

class ReferenceCheck {
public:
    ReferenceCheck(const Content& content, const Baked& baked, Problems& problems)
        : content_(content), baked_(baked), pictures_(baked), problems_(problems) {}

    void follow(const Source& rules) {
        int line = 0;
        for (const std::string& rule : Split(rules.text, "\n")) {
            ++line;
            if (trimmed(rule).empty() || rule.starts_with("--")) continue;
            if (!apply(rule)) problems_.emplace_back(rules.path, line, "expected Table.column -> what it points at");
        }
    }

private:
    bool apply(const std::string& rule) {
        const auto sides = Split(rule, "->");
        const std::string column(trimmed(sides.front())), target(trimmed(sides.back()));
        const auto cells = cellsOf(column);
        if (sides.size() != 2 || !cells) return false;

        const auto demand = [&](const std::string& wanted, auto holds) {
            for (const auto& [text, row] : *cells) {
                if (holds(text)) continue;
                problems_.emplace_back(
                    row->source->path, row->line,
                    fmt::format("{} is {}, but there is no {}", column, text, replaceAll(wanted, "*", text)));
            }
        };
        const std::string pattern = Split(target, " ").back();
        if (target.starts_with("picture ")) {
            demand(target, [&](const std::string& text) { return pictures_.contains(replaceAll(pattern, "*", text)); });
        } else if (target.starts_with("file ")) {
            demand(target,
                   [&](const std::string& text) { return baked_.has("res/" + replaceAll(pattern, "*", text)); });
        } else if (target == "unbroken") {
            const auto keys = textsOf(*cells);
            demand("row with the number before it", [&](const std::string& text) {
                return text == "1" || keys.contains(std::to_string(Value(text).integer() - 1));
            });
        } else if (const auto others = cellsOf(target)) {
            const auto keys = textsOf(*others);
            demand("such " + target, [&](const std::string& text) { return keys.contains(text); });
        } else {
            return false;
        }
        return true;
    }

    // "Resources.cost.rid"; nothing when it starts with no table.
    std::optional<std::vector<Cell>> cellsOf(const std::string& column) {
        const auto path = Split(column, ".");
        if (path.size() < 2 || !InTable(AllDBdata(), path.front())) return std::nullopt;
        const auto [table, isNew] = tables_.try_emplace(path.front());
        if (isNew) table->second = readTable(content_, path.front());
        std::vector<Cell> cells;
        for (const Row& row : table->second) collect(row.columns, std::span(path).subspan(1), row, cells);
        return cells;
    }

    static std::set<std::string> textsOf(const std::vector<Cell>& cells) {
        std::set<std::string> texts;
        for (const Cell& cell : cells) texts.insert(cell.text);
        return texts;
    }

    const Content& content_;
    const Baked& baked_;
    const PictureNames pictures_;
    Problems& problems_;
    std::map<std::string, std::vector<Row>> tables_;
};

void checkReferences(const Content& content, const Baked& baked, Problems& problems) {
    ReferenceCheck check(content, baked, problems);
    for (const Source* rules : content.below("references", ".txt")) check.follow(*rules);
}

const RegisteredStep registered({.name = "references", .code = {"tools/bake/references"}, .check = checkReferences});

}  // namespace
}  // namespace tess::bake
