/*
 * Opens a world and answers its web requests. The constructor settles the settings, opens the
 * database and plants the first players. A game request passes from answer to answerGame, which
 * checks its signature, looks for a kept reply and otherwise lets replyOf run the handler inside
 * one transaction. When an answer needs a slow hash, attempt breaks off, has the hash made
 * elsewhere and runs the whole request again. Work without a request enters through actAs and
 * shares the same transact.
 */
#include "server/server.h"

#include <random>

#include "base/log.h"
#include "base/md5.h"
#include "base/system_clock.h"
#include "base/url.h"
#include "data/json.h"
#include "server/handlers.h"
#include "server/resends.h"
#include "server/secrets.h"

namespace tess::server {
namespace {

namespace fs = std::filesystem;

constexpr int kUnauthorised = 401, kNotFound = 404, kTooLong = 414, kBusy = 503;
// A request that finds other hashes wanted each time, as its account changes meanwhile, is turned away.
constexpr int kMostHashings = 4;

const Schema kSchema("CREATE TABLE IF NOT EXISTS planted_seeds (name TEXT PRIMARY KEY)");

// A file that is not there counts as empty: file_size then sets the error code, which is read
// after the call.
bool isEmpty(const fs::path& file) {
    std::error_code missing;
    return fs::file_size(file, missing) == 0 || missing;
}

// A world is its database and its key together. Where one has gone, a new world would hide the loss.
void checkWorldFolder(const fs::path& folder) {
    const fs::path database = folder / "server.db", key = folder / "app.key";
    std::error_code unknown;
    const bool hasKey = fs::exists(key, unknown), hasDatabase = fs::exists(database, unknown);
    // SQLite may still hold the data in its write-ahead log while the main file has 0 bytes, so
    // both must be empty.
    const bool emptyDatabase = hasDatabase && isEmpty(database) && isEmpty(database.string() + "-wal");
    if (hasKey && !hasDatabase)
        throw std::runtime_error(
            fmt::format("the world's database {} is missing beside its key: put back a copy of it, "
                        "or move {} away to begin a new world",
                        database.string(), key.string()));
    if (hasKey && emptyDatabase)
        throw std::runtime_error(
            fmt::format("the world's database {} is empty beside its key: put back a copy of it, "
                        "or move it and {} away to begin a new world",
                        database.string(), key.string()));
    if (!hasKey && hasDatabase)
        throw std::runtime_error(
            fmt::format("the world's key {} is missing beside its database, and without it no "
                        "player can log in: put back a copy of it, or move {} away to begin a "
                        "new world",
                        key.string(), database.string()));
}

Settings completed(Settings settings) {
    // The seeds are made by the game's rules, which are read from the content that ships with the program.
    if (std::error_code unknown; settings.plantSeeds && !fs::is_directory(shippedFolder() / "src", unknown))
        throw std::runtime_error(fmt::format(
            "the game's content is not in {}: keep the program in the bin folder beside it", shippedFolder().string()));
    // Has to run before secretKeptIn, which would make a missing key and so hide that it was gone.
    // A folder with neither file passes as a new world.
    if (settings.appKey.empty() && !settings.dataFolder.empty()) checkWorldFolder(settings.dataFolder);
    if (settings.appKey.empty())
        settings.appKey = settings.dataFolder.empty() ? randomSecret() : secretKeptIn(settings.dataFolder / "app.key");
    if (!settings.clock) settings.clock = systemMilliseconds;
    return settings;
}

Value refusal(Value code) {
    return Value::record({{"code", std::move(code)}});
}

// Also where a link in the folder leads elsewhere.
bool liesIn(const fs::path& file, const fs::path& folder) {
    std::error_code missing;
    const fs::path inside = fs::canonical(file, missing).lexically_relative(fs::canonical(folder, missing));
    return isPlainRelativePath(inside.string()) && fs::is_regular_file(file, missing);
}

}  // namespace

// Members are initialised in the order in which the class declares them, and that order matters
// here: lock_ reads settings before they are moved away, and holds the folder before completed
// looks for files or makes a key in it. database_ and dice_ need the finished settings_.
Server::Server(Settings settings)
    : lock_(settings.dataFolder),
      settings_(completed(std::move(settings))),
      database_(settings_.dataFolder.empty() ? fs::path() : settings_.dataFolder / "server.db"),
      dice_(settings_.seed ? *settings_.seed : std::random_device()()) {
    for (const char* statements : Schema::all()) database_.define(statements);
    if (!settings_.plantSeeds) return;
    try {
        plantSeeds();
    } catch (const Refusal& refused) {
        throw std::runtime_error(
            fmt::format("the world's first players cannot be made ({}): the game's content in {} is damaged",
                        toJson(refused.code), shippedFolder().string()));
    }
}

void Server::plantSeeds() {
    for (const Seed& seed : Seed::all()) {
        actAs("", [&](Call& call) {
            // The name is inserted in the same transaction as the planting. No changed row means
            // that an earlier start has planted this seed; a planting that throws leaves no name
            // behind and is tried again at the next start.
            call.db().run("INSERT OR IGNORE INTO planted_seeds VALUES (?)", seed.name);
            if (call.db().changedRows() > 0) seed.plant(call);
        });
    }
}

WebAnswer Server::answer(const WebRequest& request) {
    if (request.target.size() > kLargestRequest) return {kTooLong};
    const std::string_view target = request.target, path = target.substr(0, target.find('?'));
    // The query begins one past the '?'. Without a '?' that position lies beyond the end, where
    // substr would throw, so it is held to the target's size and gives an empty query.
    if (request.isPost && path == kGamePath)
        return answerGame(target.substr(std::min(path.size() + 1, target.size())), request);
    if (!request.isPost && path.starts_with(kUpdatePath))
        return serveUpdateFile(urlDecodePath(path.substr(kUpdatePath.size())));
    return {kNotFound};
}

WebAnswer Server::serveUpdateFile(const std::string& path) const {
    const fs::path file = settings_.updateFolder / path;
    if (!isPlainRelativePath(path) || !liesIn(file, settings_.updateFolder)) return {kNotFound};
    return {.file = file};
}

// What one request carries from attempt to attempt. The request is a copy, as it outlives the call
// that brought it; the hashers are a reference and must live until the answer is given.
struct Server::Hashing {
    WebRequest request;
    Hashers& hashers;
    Answered answered;
    HashBook book;
    int rounds = 0;
};

void Server::answer(const WebRequest& request, Hashers& hashers, Answered answered) {
    attempt(std::make_shared<Hashing>(Hashing{request, hashers, std::move(answered)}));
}

// Runs the request with the hashes made so far. Code that lacks one throws HashWanted, which ends
// the attempt before its commit, so nothing is stored twice when the request starts over.
// HashWanted must not derive from std::exception, or replyOf would turn it into an Err_Sys. The
// book is open during the attempt alone and is closed on each way out, so that no other request
// finds it.
void Server::attempt(const std::shared_ptr<Hashing>& hashing) {
    std::optional<HashWanted> wanted;
    WebAnswer answered;
    accounts_.openHashBook(&hashing->book);
    try {
        answered = answer(hashing->request);
    } catch (HashWanted& want) {
        wanted = std::move(want);
    } catch (...) {
        accounts_.openHashBook(nullptr);
        throw;
    }
    accounts_.openHashBook(nullptr);
    if (!wanted) return hashing->answered(std::move(answered));

    // Runs once the hash is there, or has failed. Its copy of the pointer keeps the request's
    // state alive until then.
    const auto made = [this, hashing, order = wanted->order](std::optional<std::string> hash) {
        if (!hash) return hashing->answered({kBusy});
        hashing->book.made[order] = std::move(*hash);
        attempt(hashing);
    };
    // Four hashings are allowed; a fifth, or hashers that take no more work, gives kBusy.
    if (++hashing->rounds > kMostHashings || !hashing->hashers.make(wanted->order, made, wanted->urgency))
        hashing->answered({kBusy});
}

WebAnswer Server::answerGame(std::string_view query, const WebRequest& request) {
    // The time is added on the way out and is not part of a kept reply, so a resend gets the old
    // reply with the current time.
    const auto stamped = [&](Value reply) { return WebAnswer{.body = toJson(reply.set("serverTime", now()))}; };
    auto fields = parseQuery(query);
    const Value params = parseJson(fields["params"]).value_or(Value());
    if (!params["mod"].isText() || !params["act"].isText()) return stamped(refusal(kBadRequest));

    const Handler* handler = Handlers::find(params["mod"].text(), params["act"].text());
    // Comes before the missing handler is reported, so an unsigned request gets a 401 and cannot
    // fill the log.
    if (!isSigned(handler, {fields["token"], Value(fields["tm"]).integer64()}, params)) return {kUnauthorised};
    if (!handler) {
        logFault("The server has no handler for {:.60}/{:.60}", urlEncode(params["mod"].text()),
                 urlEncode(params["act"].text()));
        return stamped(refusal(kBadRequest));
    }
    if (handler->signature != Signed::ByAccount || fields["id"].empty())
        return stamped(replyOf(*handler, params, request));

    // The digest covers the parameters too: the same id with other parameters counts as a new
    // request.
    const Sending sending{params["uuid"].text(), md5Hex(fields["id"] + " " + fields["params"])};
    if (const auto reply = keptReply(database_, sending, now())) return stamped(*reply);
    const Value reply = replyOf(*handler, params, request);
    // The handler's changes are committed by now, so keeping the reply is a step of its own.
    // Refusals are kept as well, and a resend receives the same one.
    shielded([&] { keepReply(database_, sending, reply, now()); });
    return stamped(reply);
}

// A request without a handler is held to the account's signature.
bool Server::isSigned(const Handler* handler, const Signature& signature, const Value& params) const {
    switch (handler ? handler->signature : Signed::ByAccount) {
        case Signed::ByAccount: return accounts_.isSignedBy(signature, params["uuid"].text());
        case Signed::BeforeLogin: return accounts_.isSignedBeforeLogin(signature);
        case Signed::ByItself: return accounts_.isSignedWith(signature, params["loginToken"].text());
    }
    return false;
}

Value Server::replyOf(const Handler& handler, const Value& params, const WebRequest& request) {
    // The uuid is passed on only where the account's signature has vouched for it; other handlers
    // start without an account.
    Call call(world(), now(), handler.signature == Signed::ByAccount ? params["uuid"].text() : "", params, request.host,
              request.from);
    // A request that changes no rows would succeed even on a full disk, so only one that has
    // stored something may report that storing works again.
    const int64_t changedBefore = database_.allChangedRows();
    try {
        transact(call, [&](Call&) {
            if (Value data = handler.answer(call); data.present()) call.set("data", std::move(data));
        });
        if (database_.allChangedRows() > changedBefore) noteStored();
        return call.reply();
    } catch (Refusal& refused) {
        return refused.fields.set("code", refused.code);
    } catch (const DamagedRecord& damaged) {
        logFaultOnce("{}", damaged.what());
        return refusal("Err_Sys");
    } catch (const DatabaseError& error) {
        noteNotStored(error);
        return refusal("Err_Sys");
    } catch (const std::exception& error) {
        logFault("The server failed at {}: {}\n{}", handler.act, error.what(), lastThrowTrace());
        return refusal("Err_Sys");
    }
}

// A full disk is one line when it begins and one when it ends, however many requests fail meanwhile.
void Server::noteNotStored(const DatabaseError& error) {
    if (!cannotStore_) logFault("The server cannot store the world: {}", error.what());
    cannotStore_ = true;
}

void Server::noteStored() {
    if (cannotStore_) logInfo("The server can store the world again.");
    cannotStore_ = false;
}

// Unlike replyOf, this lets refusals and errors through to the caller.
void Server::actAs(const std::string& uuid, const std::function<void(Call&)>& work) {
    Call call(world(), now(), uuid, Value::record());
    transact(call, work);
}

// The loaded roles are written back after the work and before the commit, so they are stored
// together with its direct changes to the database. If either step throws, the commit is not
// reached.
void Server::transact(Call& call, const std::function<void(Call&)>& work) {
    const TablesScope scope(tables_);
    Transaction transaction(database_);
    work(call);
    call.saveLoaded();
    transaction.commit();
}

}  // namespace tess::server
