#include "data/tables.h"

#include <utility>

#include "base/locations.h"
#include "base/log.h"
#include "data/table_store.h"
#include "data/texts.h"

namespace tess {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// The count of exactly 2 matters: a row that has `en` and `cn` beside other columns, as those of
// "Text" do, must stay a row.
bool isTranslatedText(const Value& value) {
    return value.count() == 2 && value.has("en") && value.has("cn");
}

// Records without a translated text anywhere in them stay shared. Says whether anything changed.
bool translate(Value& value, const Value& language) {
    // With the language "en", {name={en="Sword",cn="Jian"},atk=5} becomes {name="Sword",atk=5}:
    // the inner record is replaced here, and the row by the write-back below.
    if (isTranslatedText(value)) {
        value = value[language];
        return true;
    }
    bool changed = false;
    for (auto& [key, entry] : value.entries()) {
        if (!entry.isRecord() || !translate(entry, language)) continue;
        value.set(key, entry);
        changed = true;
    }
    return changed;
}

// A loaded table, with an index for each column that has been searched.
class Table {
public:
    // keyColumn_ may be a view because keyColumnOf and GetTableKey hand out views of literals.
    // Without a key column it is "" and keyed_ is the plain list.
    Table(std::string_view name, const Value& rows)
        : keyColumn_(keyColumnOf(rows[1], GetTableKey(name)).value_or("")),
          keyed_(ToKeyTable(rows, GetTableKey(name)).value_or(rows)) {
        std::unordered_set<Value, Value::Hash> keysSeen;
        const std::vector<Value> all = rows.items();
        // Of several rows with one key, the last remains.
        for (auto row = all.rbegin(); row != all.rend(); ++row) {
            const Value key = (*row)[keyColumn_];
            // Walking backwards, the first row to insert a key is the last in the file: keys 1, 2,
            // 1 keep the second and third rows. A table without a key column keeps every row.
            if (keyColumn_.empty() || (keyed_.has(key) && keysSeen.insert(key).second)) rows_.push_back(*row);
        }
        // Back to file order, which the positions in every index count on.
        std::ranges::reverse(rows_);
    }

    const Value& keyed() const { return keyed_; }
    const std::vector<Value>& rows() const { return rows_; }

    // The span points into an index and lasts as long as this table. An empty column means the key
    // column.
    std::span<const size_t> positions(std::string_view column, const Value& value) {
        const Index& index = indexOf(column.empty() ? keyColumn_ : column);
        const auto found = index.find(value);
        return found == index.end() ? std::span<const size_t>() : found->second;
    }

private:
    using Index = std::unordered_map<Value, std::vector<size_t>, Value::Hash>;

    const Index& indexOf(std::string_view column) {
        if (const auto found = indexes_.find(column); found != indexes_.end()) return found->second;
        // Rows do not change after construction, so an index is never updated. Map nodes stay in
        // place, so adding another column's index leaves references to this one good.
        Index& index = indexes_[std::string(column)];
        for (size_t position = 0; position < rows_.size(); ++position) {
            // A table without a key column is keyed by position.
            const Value value = column.empty() ? Value(position + 1) : rows_[position][column];
            // A row lacking the column cannot be found through it. Positions go in rising, so the
            // first is the earliest row in the file.
            if (value.present()) index[value].push_back(position);
        }
        return index;
    }

    std::string_view keyColumn_;
    Value keyed_;
    std::vector<Value> rows_;
    ByName<Index> indexes_;
};

struct Built {
    std::shared_ptr<const void> object;
    // It is built again as soon as one of these can be loaded.
    std::set<std::string> missingTables;
};

}  // namespace

struct TableStore::State {
    std::optional<Files> source;  // without one, the client's
    std::string language = "cn";
    ByName<Value> standIns;
    // Outlives emptyALLDB, so a change of language starts again from these rows without reading
    // files.
    ByName<Value> fileCache;
    ByName<Table> ALLDB;
    ByName<double> SystemConfig;
    std::unordered_map<std::type_index, Built> built;
    // Names that tableNamed failed to load; table_cache::built gathers them for each object.
    std::set<std::string> missedWhileBuilding;
    // Kept until releaseReplacedTables, so that no reference to something built dangles.
    std::vector<std::shared_ptr<const void>> retired;

    void retireBuilt() {
        for (auto& [type, entry] : built) retired.push_back(std::move(entry.object));
        built.clear();
    }

    // Built objects do not record which loaded tables they used, so dropping one table retires
    // them all. If the table was not loaded, nothing needs retiring.
    void forget(std::string_view table) {
        if (ALLDB.erase(std::string(table))) retireBuilt();
    }
};

namespace {

thread_local TableStore::State* scoped = nullptr;

// Outside any scope a thread gets a state of its own, with no source, so it reads through files().
TableStore::State& current() {
    thread_local TableStore::State own;
    return scoped ? *scoped : own;
}

// The pointer stays good while other tables load, until this one is dropped from ALLDB.
Table* tableNamed(std::string_view name) {
    TableStore::State& state = current();
    if (const auto found = state.ALLDB.find(name); found != state.ALLDB.end()) return &found->second;
    auto rows = LoadDBFile(name);
    if (!rows) {
        // A failure is not cached, so the next call tries the load again.
        state.missedWhileBuilding.emplace(name);
        return nullptr;
    }
    // Must come before the Table is made, so that keys and indexes hold the translated values
    // callers search for.
    translate(*rows, state.language);
    return &state.ALLDB.try_emplace(std::string(name), name, *rows).first->second;
}

// The story tables always show what their files held when last read, without waiting for emptyALLDB.
void fileChanged(std::string_view table) {
    if (table == "Storys" || table == "Story_acts") current().forget(table);
}

Files shippedFiles() {
    Files shipped;
    shipped.addSearchPathBack(shippedFolder() / "src");
    return shipped;
}

}  // namespace

TableStore::TableStore() : TableStore(shippedFiles()) {}

TableStore::TableStore(Files source) : state_(std::make_unique<State>()) {
    state_->source = std::move(source);
}

TableStore::~TableStore() = default;

void TableStore::put(std::string_view table, const Value& rows) {
    state_->standIns[std::string(table)] = rows;
    // Works on this store's state and not on current(), since put may be called with no scope
    // open.
    state_->forget(table);
    if (table == "SystemPar") state_->SystemConfig.clear();
}

// Remembering the outer state lets scopes nest; they must close in reverse order, and the store
// must outlive its scope.
TablesScope::TablesScope(TableStore& store) : outer_(std::exchange(scoped, store.state_.get())) {}

TablesScope::~TablesScope() {
    scoped = outer_;
}

std::optional<Value> LoadDBFile(std::string_view table, bool readAnew) {
    TableStore::State& state = current();
    const std::string name(table);
    if (state.standIns.contains(name)) return std::optional<Value>(state.standIns[name]);
    if (!readAnew && state.fileCache.contains(name)) return std::optional<Value>(state.fileCache[name]);

    const auto text = (state.source ? *state.source : files()).read(tableFilePath(table));
    auto rows = text ? parseTableFile(table, *text) : std::nullopt;
    if (rows) {
        state.fileCache[name] = *rows;
        // When tableNamed is the caller, the table is not yet in ALLDB, so this drops nothing.
        fileChanged(table);
    }
    return rows;
}

// Only the parsed rows go: a loaded table other than the story ones stays in use until emptyALLDB.
void dropTableFile(std::string_view table) {
    current().fileCache.erase(std::string(table));
    fileChanged(table);
}

void releaseReplacedTables() {
    current().retired.clear();
}

void emptyALLDB() {
    current().ALLDB.clear();
    current().retireBuilt();
}

const std::string& GameLanguageSet() {
    return current().language;
}

void setGameLanguage(std::string_view language) {
    if (language == current().language) return;
    current().language = language;
    emptyALLDB();
}

Value GetAllDB(std::string_view table) {
    const Table* found = tableNamed(table);
    return found ? found->keyed() : Value::record();
}

std::vector<Value> rowsInFileOrder(std::string_view table) {
    const Table* found = tableNamed(table);
    return found ? found->rows() : std::vector<Value>();
}

Value GetDB(std::string_view table, std::string_view column, const Value& value) {
    Table* found = tableNamed(table);
    const auto positions = found ? found->positions(column, value) : std::span<const size_t>();
    return positions.empty() ? Value() : found->rows()[positions.front()];
}

std::vector<Value> rowsWhere(std::string_view table, std::string_view column, const Value& value) {
    std::vector<Value> rows;
    if (Table* found = tableNamed(table)) {
        for (const size_t position : found->positions(column, value)) rows.push_back(found->rows()[position]);
    }
    return rows;
}

std::optional<double> GetSystemPar(std::string_view id) {
    ByName<double>& kept = current().SystemConfig;
    if (const auto found = kept.find(id); found != kept.end()) return found->second;
    const auto par = GetDB("SystemPar", "id", id)["par"].optionalNumber();
    // A missing parameter is not kept, so it is found as soon as the table has it.
    if (par) kept.emplace(id, *par);
    return par;
}

double systemPar(std::string_view id) {
    const auto par = GetSystemPar(id);
    if (!par) logFaultOnce("Missing tuning parameter: {}", id);
    return par.value_or(0);
}

std::optional<std::string> GetSystemParVar(std::string_view id) {
    return GetDB("SystemPar", "id", id)["varPar"].optionalText();
}

const void* table_cache::built(std::type_index type, const std::function<std::shared_ptr<const void>()>& build) {
    TableStore::State& state = current();
    if (const auto found = state.built.find(type); found != state.built.end()) {
        // Tries each missing table again. A name that still fails goes back into
        // missedWhileBuilding, so an outer build using this object inherits it.
        if (std::ranges::none_of(found->second.missingTables, tableNamed)) return found->second.object.get();
        state.retired.push_back(found->second.object);
    }
    // Sets aside what an outer build has missed, so this object records only its own. If A misses
    // "Jobs" and then builds B, which misses "Shop", B records "Shop", and after the merge A
    // records both.
    std::set<std::string> missedBefore = std::exchange(state.missedWhileBuilding, {});
    Built fresh{.object = build(), .missingTables = state.missedWhileBuilding};
    state.missedWhileBuilding.merge(missedBefore);
    // Looked up afresh, because build() may have added entries of its own to the map.
    return (state.built[type] = std::move(fresh)).object.get();
}

std::optional<size_t> table_cache::position(std::string_view table, std::string_view column, const Value& value) {
    Table* found = tableNamed(table);
    const auto positions = found ? found->positions(column, value) : std::span<const size_t>();
    return positions.empty() ? std::nullopt : std::optional(positions.front());
}

}  // namespace tess
