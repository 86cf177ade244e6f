/*
 * Runs SQL on one SQLite connection, binding the arguments and copying the rows out as values that
 * outlive the statement. Each text passed to execute is compiled once and kept until the
 * connection closes, so every run must leave its statement reset for the next. Transactions are
 * savepoints on that same connection, which is what lets them nest.
 */
#include "base/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "base/log.h"

namespace tess {
namespace {

constexpr int kBusyMilliseconds = 3000;

// SQLite gives its journal files the permissions of the main one.
void createOwnerOnly(const std::filesystem::path& file) {
    std::error_code reportedOnOpening;
    std::filesystem::create_directories(file.parent_path(), reportedOnOpening);
    if (std::filesystem::exists(file, reportedOnOpening)) return;
    // Made here with mode 0600, since SQLite would create it with wider permissions. It takes an
    // empty file for a new database.
    if (const int descriptor = open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600); descriptor >= 0)
        close(descriptor);
}

SqlValue columnOf(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default:
            // Text and blobs both end here. The text must be asked for before its length, as the
            // call may convert it; the bytes last only until the next step, so SqlValue copies
            // them.
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string_view(bytes, sqlite3_column_bytes(statement, column));
    }
}

// A file URI that keeps SQLite from touching the journal, or anything else on the disk.
std::string untouchedUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char letter : std::filesystem::absolute(file).string()) {
        // These would end or alter the path within a URI: "a?b.db" becomes "a%3Fb.db".
        if (letter == '%' || letter == '?' || letter == '#')
            uri += fmt::format("%{:02X}", letter);
        else
            uri += letter;
    }
    return uri + "?immutable=1";
}

}  // namespace

int64_t SqlValue::whole() const {
    // Drops the fraction, so 3.9 gives 3. Beyond the range of int64_t the cast would be undefined;
    // such numbers, and NaN, give 0.
    if (const auto* number = std::get_if<double>(&held_)) return std::abs(*number) < 9e18 ? int64_t(*number) : 0;
    const auto* whole = std::get_if<int64_t>(&held_);
    return whole ? *whole : 0;
}

double SqlValue::number() const {
    const auto* number = std::get_if<double>(&held_);
    return number ? *number : static_cast<double>(whole());
}

std::string SqlValue::text() const {
    const auto* text = std::get_if<std::string>(&held_);
    return text ? *text : "";
}

Database::Database(const std::filesystem::path& file, Access access, Commits commits) {
    bool opened = false;
    if (access == Access::ReadOnly) {
        opened = sqlite3_open_v2(untouchedUri(file).c_str(), &connection_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                 nullptr) == SQLITE_OK;
    } else {
        if (!file.empty()) createOwnerOnly(file);
        opened = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection_) == SQLITE_OK &&
                 sqlite3_busy_timeout(connection_, kBusyMilliseconds) == SQLITE_OK &&
                 sqlite3_exec(connection_,
                              commits == Commits::Durable ? "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL"
                                                          : "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL",
                              nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    if (opened) return;
    // The message belongs to the connection, so it is copied before closing. The destructor does
    // not run after a constructor throws, hence the close here.
    const DatabaseError error(fmt::format("cannot open {}: {}", file.string(), sqlite3_errmsg(connection_)));
    sqlite3_close(connection_);
    throw error;
}

Database::~Database() {
    // SQLite refuses to close a connection that still has statements.
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(connection_);
}

void Database::define(const char* statements) {
    if (sqlite3_exec(connection_, statements, nullptr, nullptr, nullptr) != SQLITE_OK) fail(statements);
}

int64_t Database::lastInsertedId() const {
    return sqlite3_last_insert_rowid(connection_);
}

int Database::changedRows() const {
    return sqlite3_changes(connection_);
}

int64_t Database::allChangedRows() const {
    return sqlite3_total_changes64(connection_);
}

sqlite3_stmt* Database::prepared(const char* sql) {
    if (const auto known = statements_.find(sql); known != statements_.end()) return known->second;
    sqlite3_stmt* statement = nullptr;
    // Compiles only the first statement of the text; several at once need define. A failed one
    // never enters the map.
    if (sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr) != SQLITE_OK) fail(sql);
    return statements_[sql] = statement;
}

std::vector<SqlRow> Database::execute(const char* sql, std::initializer_list<SqlValue> arguments) {
    // Resets on every way out, exceptions included. A statement left halfway could not be bound
    // again and might keep its lock.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAfter(prepared(sql), sqlite3_reset);
    sqlite3_stmt* statement = resetAfter.get();
    // A reset keeps the old bindings, so a missing argument would quietly reuse the value of an
    // earlier call.
    if (sqlite3_bind_parameter_count(statement) != std::ssize(arguments))
        throw DatabaseError(fmt::format("{} arguments for: {}", arguments.size(), sql));

    int place = 0;
    for (const SqlValue& argument : arguments) {
        // SQLite counts parameters from 1.
        ++place;
        if (const auto* whole = std::get_if<int64_t>(&argument.held_))
            sqlite3_bind_int64(statement, place, *whole);
        else if (const auto* number = std::get_if<double>(&argument.held_))
            sqlite3_bind_double(statement, place, *number);
        else if (const auto* text = std::get_if<std::string>(&argument.held_))
            sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        else
            sqlite3_bind_null(statement, place);
    }

    std::vector<SqlRow> rows;
    for (int step; (step = sqlite3_step(statement)) != SQLITE_DONE;) {
        if (step != SQLITE_ROW) fail(sql);
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(columnOf(statement, column));
    }
    return rows;
}

void Database::fail(std::string_view doing) const {
    throw DatabaseError(fmt::format("{} in: {}", sqlite3_errmsg(connection_), doing));
}

Transaction::Transaction(Database& database) : open_(&database) {
    database.run("SAVEPOINT work");
}

Transaction::~Transaction() {
    if (!open_) return;
    try {
        // ROLLBACK TO undoes the work but leaves the savepoint open, so it needs the RELEASE too.
        // Both act on the innermost savepoint of that name.
        open_->define("ROLLBACK TO work; RELEASE work");
    } catch (const DatabaseError& error) {
        // After some errors, such as a full disk, SQLite rolls everything back itself and the
        // savepoint is gone. A destructor must not throw.
        logInfo("Already rolled back: {}", error.what());
    }
}

void Transaction::commit() {
    // Only the outermost release writes to the database for good; an inner one joins the work
    // around it. If this throws, open_ stays set and the destructor rolls back.
    open_->run("RELEASE work");
    open_ = nullptr;
}

}  // namespace tess
