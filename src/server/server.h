#pragma once

#include "base/folder_lock.h"
#include "data/table_store.h"
#include "server/accounts.h"
#include "server/call.h"
#include "server/chat_room.h"
#include "server/settings.h"

namespace tess::server {

struct Handler;

// Where on its one port the server answers what.
constexpr std::string_view kGamePath = "/game", kUpdatePath = "/update/", kChatPath = "/chat";

// Longer request lines and chat frames are not read.
constexpr size_t kLargestRequest = 256 << 10, kLargestChatFrame = 8 << 10;

struct WebRequest {
    bool isPost = false;
    // "host:port", and the path with its query.
    std::string host, target;
    // The sender's address; empty in this process.
    std::string from;
};

struct WebAnswer {
    int status = 200;
    std::string body;
    // When there is one, the body is this file, to be read as it goes out.
    std::filesystem::path file;
};

// The login, game, update and chat server, without any socket. For one thread at a time.
class Server {
public:
    // Throws when the data folder cannot be used, or holds half a world.
    explicit Server(Settings settings);

    // Hashes credentials on this thread.
    WebAnswer answer(const WebRequest& request);
    // Hands credentials to `hashers`, and answers on this thread when they are hashed: the request is then carried
    // out against the world as it is by that time. Without room in their queue, the answer is status 503.
    using Answered = std::function<void(WebAnswer)>;
    void answer(const WebRequest& request, Hashers& hashers, Answered answered);
    ChatRoom& chat() { return chat_; }

    // Does some work as a handler would for that account: in one transaction, with the server's tables. A refusal
    // is thrown on.
    void actAs(const std::string& uuid, const std::function<void(Call&)>& work);

    const std::string& appKey() const { return settings_.appKey; }
    Accounts& accounts() { return accounts_; }
    TableStore& tables() { return tables_; }
    // Unix seconds.
    int64_t now() const { return settings_.clock() / 1000; }

private:
    struct Hashing;
    void attempt(const std::shared_ptr<Hashing>& hashing);
    void plantSeeds();
    WebAnswer answerGame(std::string_view query, const WebRequest& request);
    WebAnswer serveUpdateFile(const std::string& path) const;
    bool isSigned(const Handler* handler, const Signature& signature, const Value& params) const;
    Value replyOf(const Handler& handler, const Value& params, const WebRequest& request);
    void transact(Call& call, const std::function<void(Call&)>& work);
    void noteNotStored(const DatabaseError& error);
    void noteStored();
    Call::World world() { return {database_, accounts_, dice_, settings_}; }

    FolderLock lock_;
    Settings settings_;
    Database database_;
    TableStore tables_;
    Random dice_;
    bool cannotStore_ = false;
    Accounts accounts_{database_, settings_};
    ChatRoom chat_{*this};
};

}  // namespace tess::server
