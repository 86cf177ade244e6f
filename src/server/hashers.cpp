/*
 * Runs slow hashes on worker threads fed by two bounded queues under one mutex. make() queues a
 * job and wakes a worker; work() takes it, hashes it and hands `done` with the outcome to back_.
 */
#include "server/hashers.h"

#include "base/log.h"
#include "server/secrets.h"

namespace tess::server {

Hashers::Hashers(Back back, int threads, size_t longestQueue) : back_(std::move(back)), longestQueue_(longestQueue) {
    for (int n = 0; n < threads; ++n) threads_.emplace_back([this] { work(); });
}

Hashers::~Hashers() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that a worker about to sleep cannot miss the wake-up and leave
        // join() waiting for good.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

bool Hashers::make(HashOrder order, Done done, HashUrgency urgency) {
    {
        const std::lock_guard lock(mutex_);
        std::deque<Job>& queue = urgency == HashUrgency::Login ? logins_ : others_;
        if (queue.size() >= longestQueue_) return false;
        queue.push_back({std::move(order), std::move(done)});
    }
    wake_.notify_one();
    return true;
}

void Hashers::work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !logins_.empty() || !others_.empty(); });
        if (stopping_) return;
        std::deque<Job>& queue = logins_.empty() ? others_ : logins_;
        Job job = std::move(queue.front());
        queue.pop_front();
        // Hashing goes on unlocked, or make() would block its caller until the hash was ready.
        lock.unlock();

        std::optional<std::string> hash;
        try {
            hash = slowHash(job.order.credential, job.order.salt, job.order.cost);
        } catch (const std::exception& error) {
            logFault("A credential could not be hashed: {}", error.what());
        }
        back_([done = std::move(job.done), hash = std::move(hash)] { done(hash); });
    }
}

}  // namespace tess::server
