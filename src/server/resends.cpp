#include "server/resends.h"

#include "data/json.h"
#include "server/handlers.h"

namespace tess::server {
namespace {

constexpr int kRepliesKept = 32;
// Well past the client's last resend of a request: it sends one at most seven times, each attempt given up after
// 30 s at most, a second apart.
constexpr int64_t kKeptSeconds = 10 * 60;

const Schema kSchema(R"(CREATE TEMP TABLE replies (uuid TEXT, digest TEXT, reply TEXT, kept INTEGER,
                                                   UNIQUE (uuid, digest));
                        CREATE INDEX temp.replies_by_age ON replies (kept))");

}  // namespace

void keepReply(Database& database, const Sending& sending, const Value& reply, int64_t now) {
    database.run("DELETE FROM replies WHERE kept < ?", now - kKeptSeconds);
    database.run("INSERT OR REPLACE INTO replies VALUES (?, ?, ?, ?)", sending.uuid, sending.digest, toJson(reply),
                 now);
    database.run(R"(DELETE FROM replies WHERE rowid IN
                    (SELECT rowid FROM replies WHERE uuid = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                 sending.uuid, kRepliesKept);
}

std::optional<Value> keptReply(Database& database, const Sending& sending, int64_t now) {
    const auto row = database.first("SELECT reply FROM replies WHERE uuid = ? AND digest = ? AND kept >= ?",
                                    sending.uuid, sending.digest, now - kKeptSeconds);
    return row ? parseJson(row->front().text()) : std::nullopt;
}

}  // namespace tess::server
