#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tess {

struct DatabaseError : std::runtime_error {
    using runtime_error::runtime_error;
};

// One value going into or coming out of SQL. Read as another kind than it holds, it is zero or empty.
class SqlValue {
public:
    SqlValue() = default;
    SqlValue(std::integral auto whole) : held_(static_cast<int64_t>(whole)) {}
    SqlValue(double number) : held_(number) {}
    SqlValue(std::string text) : held_(std::move(text)) {}
    SqlValue(std::string_view text) : held_(std::string(text)) {}
    SqlValue(const char* text) : held_(std::string(text)) {}

    bool isNull() const { return held_.index() == 0; }
    int64_t whole() const;
    int integer() const { return static_cast<int>(whole()); }
    double number() const;
    std::string text() const;

private:
    friend class Database;
    std::variant<std::monostate, int64_t, double, std::string> held_;
};

using SqlRow = std::vector<SqlValue>;

// An SQLite file that only its owner can read and that survives a kill at any moment. Every "?" in a statement is
// bound to the next argument, so no value ever becomes part of the SQL. Failures throw DatabaseError.
class Database {
public:
    enum class Access { Write, ReadOnly };
    // Durable: a transaction is on the disk once committed, and so survives a power loss, at the cost of a flush of
    // the disk at every commit. Quick: a power loss can take the last commits, a kill never.
    enum class Commits { Durable, Quick };

    // Makes the file and its folder when they are missing. Without a path it lives in memory. Read only, it needs
    // no room on the disk and writes nothing, and sees what was last moved from the journal into the file.
    explicit Database(const std::filesystem::path& file = {}, Access access = Access::Write,
                      Commits commits = Commits::Durable);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Any number of statements without arguments: for making tables.
    void define(const char* statements);

    void run(const char* statement, const auto&... arguments) { execute(statement, {SqlValue(arguments)...}); }
    std::vector<SqlRow> rows(const char* query, const auto&... arguments) {
        return execute(query, {SqlValue(arguments)...});
    }
    std::optional<SqlRow> first(const char* query, const auto&... arguments) {
        auto found = rows(query, arguments...);
        if (found.empty()) return std::nullopt;
        return std::move(found.front());
    }

    int64_t lastInsertedId() const;
    // How many rows the last INSERT, UPDATE or DELETE touched.
    int changedRows() const;
    // How many rows all of them have touched since the file was opened.
    int64_t allChangedRows() const;

private:
    std::vector<SqlRow> execute(const char* sql, std::initializer_list<SqlValue> arguments);
    sqlite3_stmt* prepared(const char* sql);
    [[noreturn]] void fail(std::string_view doing) const;

    sqlite3* connection_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

// Everything done while it lives is undone unless it is committed. Transactions nest.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database* open_;
};

}  // namespace tess
