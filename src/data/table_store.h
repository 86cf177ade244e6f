#pragma once

#include <memory>

#include "base/files.h"
#include "data/value.h"

namespace tess {

// One set of data tables, with its own files, language and caches. The functions of data/tables.h, data/texts.h and
// rules/ work on the thread's current one. For use by one thread at a time.
class TableStore {
public:
    // Reads the shipped tables, whatever the client's search paths and content updates hold.
    TableStore();
    explicit TableStore(Files source);
    ~TableStore();

    // Uses this list of rows in place of a table's file.
    void put(std::string_view table, const Value& rows);

    struct State;

private:
    friend class TablesScope;
    std::unique_ptr<State> state_;
};

// Makes a store this thread's current one until the end of the scope:
//     TablesScope scope(tables_);  // first line of the server's request handling
class TablesScope {
public:
    explicit TablesScope(TableStore& store);
    ~TablesScope();
    TablesScope(const TablesScope&) = delete;
    TablesScope& operator=(const TablesScope&) = delete;

private:
    TableStore::State* outer_;
};

}  // namespace tess
