#pragma once

#include <functional>
#include <typeindex>

#include "base/owner.h"
#include "data/value.h"

// The data tables, each read from "src/app/include/<Name>.lua" when first asked for. A column written as
// {en="...",cn="..."} comes out as the text in the game's language. Rows never change, and stay good for whoever
// holds them when the tables are reloaded.
//
// Threads: every thread has tables of its own, so nothing is locked. They are read through the client's files()
// unless a TablesScope (data/table_store.h) is open, as the server's is while it works.
namespace tess {

// A table's rows by their key: `id`, else `Id`, else GetTableKey's column; without any, a list in file order.
// An empty record when the table cannot be loaded.
Value GetAllDB(std::string_view table);
// A table's rows in file order.
std::vector<Value> rowsInFileOrder(std::string_view table);
// The row whose column equals the value (5 is not "5"), or absent. Any column is looked up by index.
Value GetDB(std::string_view table, std::string_view column, const Value& value);
// All such rows, in file order.
std::vector<Value> rowsWhere(std::string_view table, std::string_view column, const Value& value);

// A tuning parameter's number. The first value read is kept for the run, even across a reload.
std::optional<double> GetSystemPar(std::string_view id);
// The same for a parameter that must exist: a missing one is a fault, and 0.
double systemPar(std::string_view id);
// A tuning parameter's text.
std::optional<std::string> GetSystemParVar(std::string_view id);

// The rows of a table's file as a list, or nothing when it is missing or malformed, which leaves the cache alone.
std::optional<Value> LoadDBFile(std::string_view table, bool readAnew = false);
// The rows that the text of a table file holds: `return {...}` or `<Name> = {...}`.
std::optional<Value> parseTableFile(std::string_view table, std::string_view text);
std::optional<Value> ToKeyTable(const Value& rows, std::optional<std::string_view> keyColumn);
std::optional<std::string_view> GetTableKey(std::string_view table);
// The column that keys a table with this first row.
std::optional<std::string_view> keyColumnOf(const Value& firstRow, std::optional<std::string_view> otherwise);
// The names of all the tables.
const std::vector<std::string>& AllDBdata();
// "src/app/include/Heros.lua"
std::string tableFilePath(std::string_view table);

// After a content update: forget a file so that it is read again, and all that was built from the files.
void dropTableFile(std::string_view table);
void emptyALLDB();

// Lets go of what was built from tables that have since been emptied or reloaded. Call it only where no reference
// that cachedFromTables or allRows gave out can still be held, such as between ticks.
void releaseReplacedTables();

// What `build` makes of the tables, made once and kept under its type until they are emptied or the language changes.
template <class Built>
const Built& cachedFromTables(Built (*build)());

// Typed rows, converted once:
//     struct SkillRow {
//         static constexpr auto kTable = "Skills";
//         static SkillRow from(const Value& row);
//     };
//     Ref<const SkillRow> row = findRow<SkillRow>(id);  // null when there is none
template <class Row>
Ref<const Row> findRow(const Value& key);
template <class Row>
Ref<const Row> findRow(std::string_view column, const Value& value);
// A row of defaults stands in for one that is missing.
template <class Row>
Ref<const Row> findRowOrBlank(const Value& key) {
    const Ref<const Row> row = findRow<Row>(key);
    return row ? row : make<const Row>();
}
// In file order. Keep the rows, not the reference.
template <class Row>
const std::vector<Ref<const Row>>& allRows();

namespace table_cache {

const void* built(std::type_index type, const std::function<std::shared_ptr<const void>()>& build);
// The place in file order of the row with this value in a column, or in the key column when that is "".
std::optional<size_t> position(std::string_view table, std::string_view column, const Value& value);

}  // namespace table_cache

template <class Built>
const Built& cachedFromTables(Built (*build)()) {
    return *static_cast<const Built*>(table_cache::built(typeid(Built), [build] { return make<Built>(build()); }));
}

template <class Row>
const std::vector<Ref<const Row>>& allRows() {
    return cachedFromTables(+[] {
        std::vector<Ref<const Row>> rows;
        for (const Value& row : rowsInFileOrder(Row::kTable)) rows.push_back(make<Row>(Row::from(row)));
        return rows;
    });
}

template <class Row>
Ref<const Row> findRow(std::string_view column, const Value& value) {
    const auto position = table_cache::position(Row::kTable, column, value);
    return position ? allRows<Row>()[*position] : nullptr;
}

template <class Row>
Ref<const Row> findRow(const Value& key) {
    return findRow<Row>("", key);
}

}  // namespace tess
