#include "server/resends.h"

#include "data/json.h"
#include "server/handlers.h"

namespace tess::server {
namespace {

constexpr int kRepliesKept = 32;

const Schema kSchema("CREATE TEMP TABLE replies (uuid TEXT, digest TEXT, reply TEXT, UNIQUE (uuid, digest))");

}  // namespace

void keepReply(Database& database, const Sending& sending, const Value& reply) {
    database.run("INSERT INTO replies VALUES (?, ?, ?)", sending.uuid, sending.digest, toJson(reply));
    database.run(R"(DELETE FROM replies WHERE rowid IN
                    (SELECT rowid FROM replies WHERE uuid = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                 sending.uuid, kRepliesKept);
}

std::optional<Value> keptReply(Database& database, const Sending& sending) {
    const auto row =
        database.first("SELECT reply FROM replies WHERE uuid = ? AND digest = ?", sending.uuid, sending.digest);
    return row ? parseJson(row->front().text()) : std::nullopt;
}

}  // namespace tess::server
