#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tess::server {

// One slow hash: of a credential, with a salt and a cost as slowHash() takes them.
struct HashOrder {
    std::string credential, salt;
    int cost = 0;
    auto operator<=>(const HashOrder&) const = default;
};

// A login's hashes go before all others, so that a flood of registrations cannot keep a player out.
enum class HashUrgency { Login, Other };

// Thrown where a request needs a hash that nobody has made yet. It is no std::exception, so that no handler's
// catch takes it for a failure; the server has the hash made and carries the request out again.
struct HashWanted {
    HashOrder order;
    HashUrgency urgency = HashUrgency::Other;
};

// The hashes that one request has had made, and the salts that it chose, across its attempts.
struct HashBook {
    std::map<HashOrder, std::string> made;
    std::map<std::string, std::string> newSalts;
    // Whether the request has already been counted against its sender's allowance of newcomers.
    bool counted = false;
};

// A few threads that make slow hashes, so that the server's own thread goes on answering. Each hash takes much
// memory, hence few threads and short queues: one for logins, which are taken first, and one for the rest.
class Hashers {
public:
    // Takes work to the server's thread. Any thread may call it.
    using Back = std::function<void(std::function<void()>)>;
    // A hash, or nothing when it could not be made.
    using Done = std::function<void(std::optional<std::string>)>;

    static constexpr int kThreads = 2;
    static constexpr size_t kLongestQueue = 32;

    explicit Hashers(Back back, int threads = kThreads, size_t longestQueue = kLongestQueue);
    // Waits for the hashes being made; those still queued are dropped.
    ~Hashers();
    Hashers(const Hashers&) = delete;
    Hashers& operator=(const Hashers&) = delete;

    // False, and nothing is done, when the queue of that urgency is full. Otherwise `done` is later handed to
    // `back`.
    bool make(HashOrder order, Done done, HashUrgency urgency = HashUrgency::Other);

private:
    struct Job {
        HashOrder order;
        Done done;
    };
    void work();

    Back back_;
    size_t longestQueue_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> logins_, others_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace tess::server
