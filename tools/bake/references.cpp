// content/references/*.txt say what the columns of the tables point at; see docs/content/references.md.
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "bake/pictures/pictures.h"
#include "bake/tables.h"
#include "data/lists.h"
#include "data/literal.h"
#include "data/strings.h"
#include "data/tables.h"

namespace tess::bake {
namespace {

// A value of a column, and the row that holds it.
struct Cell {
    std::string text;
    // Points into the tables that ReferenceCheck keeps, and is compared by address to tell rows
    // apart.
    const Row* row;
    // A text that should have held a table, and did not.
    bool unreadable = false;
};

// "distinct by skill_name": rows that agree on that column, such as one skill at two levels, may share a value.
constexpr std::string_view kDistinctBy = "distinct by ";

// "[type=3]" keeps only the records whose field has that value.
bool passes(const Value& record, std::string_view filter) {
    // Cuts off the brackets and compares as text. A filter without exactly one "=" lets nothing
    // through.
    const auto condition = Split(std::string(filter.substr(1, filter.size() - 2)), "=");
    return condition.size() == 2 && record[condition[0]].text() == condition[1];
}

// Goes down a path of fields, through every list on the way and into every text that holds a table.
// 0 and "" point at nothing.
void collect(const Value& value, std::span<const std::string> path, const Row& row, std::vector<Cell>& cells) {
    if (value.isText() && value.text().starts_with('{')) {
        const Value table = StrToTable(value);
        // Kept as a cell, so that apply() can report it at its row.
        if (!table.present()) return cells.push_back({value.text(), &row, true});
        collect(table, path, row, cells);
    } else if (value.isList() && path.size() == 1 && path.front() == "first" && !value[1].isList()) {
        // "first" as the last step takes the first item of a plain list: {7, 3} gives 7. In a list
        // of lists it falls to the branch below, which brings each inner list back here, so {{7,
        // 3}, {8, 1}} gives 7 and 8.
        collect(value[1], {}, row, cells);
    } else if (value.isList()) {
        // The path is not shortened, so lists may be nested to any depth without a step for them.
        for (const Value& item : value.items()) collect(item, path, row, cells);
    } else if (!path.empty() && path.front().starts_with('[')) {
        // A filter uses up its step but stays at the same record.
        if (passes(value, path.front())) collect(value, path.subspan(1), row, cells);
    } else if (!path.empty()) {
        collect(value[path.front()], path.subspan(1), row, cells);
    } else if (!value.text().empty() && value != Value(0)) {
        cells.push_back({value.text(), &row});
    }
}

// "SystemPar[id=Start].varPar" is "SystemPar", "[id=Start]", "varPar".
std::vector<std::string> stepsOf(const std::string& column) {
    std::vector<std::string> steps;
    // The column is cut at the dots first, so a filter cannot contain one.
    for (const std::string& field : Split(column, ".")) {
        const size_t open = field.find('[');
        steps.push_back(field.substr(0, open));
        if (open != field.npos) steps.push_back(field.substr(open));
    }
    return steps;
}

// Puts the value in place of "*", and other columns of its row in place of "{name}".
std::string filledIn(std::string pattern, const Cell& cell) {
    // With a type of 3 and a cell of 12, "icon/{type}_*.png" becomes "icon/3_12.png". The cell's
    // text goes in last, so a brace in it is not taken for a column name.
    for (size_t open; (open = pattern.find('{')) != pattern.npos;) {
        const std::string name = pattern.substr(open + 1, pattern.find('}', open) - open - 1);
        pattern.replace(open, name.size() + 2, cell.row->columns[name].text());
    }
    return replaceAll(pattern, "*", cell.text);
}

// Reads rules of the form "Table.column -> target or target" and tests each cell of the column
// against the targets. cellsOf() gathers the cells, testFor() turns each target into a function,
// and a cell passes if one of them holds. One object serves all the rule files, so that tables and
// picture names are loaded once.
class ReferenceCheck {
public:
    ReferenceCheck(const Content& content, const Baked& baked, Problems& problems)
        : content_(content), baked_(baked), pictures_(baked), problems_(problems) {}

    void follow(const Source& rules) {
        int line = 0;
        for (const std::string& rule : Split(rules.text, "\n")) {
            // Counted before blank lines and "--" comments are skipped, so that problems name the
            // true line.
            ++line;
            if (trimmed(rule).empty() || rule.starts_with("--")) continue;
            if (!apply(rule)) problems_.emplace_back(rules.path, line, "expected Table.column -> what it points at");
        }
    }

private:
    using Test = std::function<bool(const Cell&)>;

    // Returns false if the rule itself makes no sense, which follow() reports at its line. Bad
    // cells are reported here at their own rows, and the result is still true.
    bool apply(const std::string& rule) {
        const auto sides = Split(rule, "->");
        const std::string column(trimmed(sides.front())), targets(trimmed(sides.back()));
        const auto cells = cellsOf(column);
        // Without an arrow both sides are the same text, so the count of sides has to be checked
        // too.
        if (sides.size() != 2 || !cells) return false;

        std::vector<Test> tests;
        for (const std::string& target : Split(targets, " or ")) {
            // A std::function without a target converts to false, which is how testFor() refuses.
            if (!tests.emplace_back(testFor(target, *cells))) return false;
        }
        for (const Cell& cell : *cells) {
            if (cell.unreadable) {
                problems_.emplace_back(cell.row->source->path, cell.row->line,
                                       fmt::format("{} holds no readable table: {}", column, cell.text));
                // Its text is no value to look up, so one problem is enough.
                continue;
            }
            if (std::ranges::any_of(tests, [&](const Test& holds) { return holds(cell); })) continue;
            problems_.emplace_back(cell.row->source->path, cell.row->line,
                                   fmt::format("{} is {}, but {}", column, cell.text, lack(targets, cell)));
        }
        return true;
    }

    // Empty for a target that makes no sense.
    Test testFor(const std::string& target, const std::vector<Cell>& column) {
        const std::string pattern = Split(target, " ").back();
        if (target.starts_with("picture "))
            return [=, this](const Cell& cell) { return pictures_.contains(filledIn(pattern, cell)); };
        if (target.starts_with("file "))
            return [=, this](const Cell& cell) { return baked_.has("res/" + filledIn(pattern, cell)); };
        if (target == "distinct" || target.starts_with(kDistinctBy)) {
            // The holders are worked out once, when the test is made. Plain "distinct" is shorter
            // than the prefix, so the name taken after it is empty; "distinct by skill_name"
            // leaves "skill_name".
            return [holders = firstHolders(column),
                    by = target.substr(std::min(target.size(), kDistinctBy.size()))](const Cell& cell) {
                // at() finds every cell, as the map was made from the same column that is being
                // tested.
                const Row* first = holders.at(cell.text);
                // A row may repeat its own value. Of two rows with the same value the earlier one
                // passes and the later one is reported, unless both agree on the named column.
                return first == cell.row || (!by.empty() && first->columns[by] == cell.row->columns[by]);
            };
        }
        if (target == "unbroken") {
            // Each number but 1 needs the one before it somewhere in the column, in whatever order
            // the rows stand. With 1, 2 and 4, the 4 is reported.
            return [keys = textsOf(column)](const Cell& cell) {
                return cell.text == "1" || keys.contains(std::to_string(Value(cell.text).integer() - 1));
            };
        }
        // What remains is another column: the cell's text must be among its texts.
        const auto others = cellsOf(target);
        if (!others) return {};
        return [keys = textsOf(*others)](const Cell& cell) { return keys.contains(cell.text); };
    }

    static std::string lack(const std::string& targets, const Cell& cell) {
        if (targets == "unbroken") return "there is no row with the number before it";
        if (targets.starts_with("distinct")) return "an earlier row holds it too";
        return "there is no " + (targets.find('*') == targets.npos ? "such " + targets : filledIn(targets, cell));
    }

    static std::map<std::string, const Row*> firstHolders(const std::vector<Cell>& cells) {
        std::map<std::string, const Row*> holders;
        // try_emplace leaves an existing entry alone, so the first row in table order stays the
        // holder.
        for (const Cell& cell : cells) holders.try_emplace(cell.text, cell.row);
        return holders;
    }

    // "Resources.cost.rid"; nothing when it starts with no table.
    std::optional<std::vector<Cell>> cellsOf(const std::string& column) {
        const auto path = stepsOf(column);
        // A table name alone is not enough; at least one field or filter must follow it.
        if (path.size() < 2 || !InTable(AllDBdata(), path.front())) return std::nullopt;
        const auto [table, isNew] = tables_.try_emplace(path.front());
        // Each table is read once and not changed afterwards. Entries of a std::map stay in place
        // when others are added, so the row pointers in cells remain valid while the check lives.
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
    // Shared by all the files, so a table read for one is there for the next.
    ReferenceCheck check(content, baked, problems);
    for (const Source* rules : content.below("references", ".txt")) check.follow(*rules);
}

const RegisteredStep registered({.name = "references", .code = {"tools/bake/references"}, .check = checkReferences});

}  // namespace
}  // namespace tess::bake
