#pragma once

#include "data/literal.h"
#include "data/table_store.h"

namespace tess {

// The shipped tables in Chinese, but for those that a test gives rows of its own, until the end of the scope:
//     TestTables tables({{"Skills", "{id=1,cdTime=4}, {id=2}"}});
class TestTables {
public:
    explicit TestTables(std::initializer_list<std::pair<std::string_view, std::string_view>> tables = {}) {
        for (const auto& [table, rows] : tables) put(table, rows);
    }

    void put(std::string_view table, std::string_view rows) {
        const Value list = StrToTable(fmt::format("{{{}\n}}", rows));
        if (list.absent()) throw std::invalid_argument(fmt::format("The rows given for {} are malformed", table));
        store_.put(table, list);
    }

private:
    TableStore store_;
    TablesScope scope_{store_};
};

}  // namespace tess
