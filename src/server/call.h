#pragma once

#include <typeindex>

#include "base/database.h"
#include "base/random.h"
#include "data/value.h"

namespace tess::server {

class Accounts;
struct Player;
struct Settings;

// What refuse() throws.
struct Refusal {
    Value code;
    Value fields;
};

// A stored record that cannot be read: the request fails, and the record is left as it is for its owner to mend.
struct DamagedRecord : std::runtime_error {
    using runtime_error::runtime_error;
};

// Ends the request with this `code`, and any other top-level fields, and undoes all that it did. The code is an
// "Err_" key of the Text table, which the client shows by itself, or a name or number that the sender knows.
[[noreturn]] void refuse(Value code, Value fields = {});
inline void require(bool condition, Value code) {
    if (!condition) refuse(std::move(code));
}

// The code for what no honest client sends.
constexpr auto kBadRequest = "Err_BadRequest";

// One request while it is being handled: one transaction, committed before the reply.
class Call {
public:
    // What lasts from one call to the next.
    struct World {
        Database& database;
        Accounts& accounts;
        Random& dice;
        const Settings& settings;
    };
    Call(World world, int64_t now, std::string uuid, Value params, std::string host = "", std::string sender = "");

    // The request's fields. The typed readers refuse with kBadRequest when one is missing or unfit.
    const Value& params() const { return params_; }
    Value operator[](std::string_view field) const { return params_[field]; }
    int integer(std::string_view field) const;
    int integer(std::string_view field, int least, int most) const;
    double number(std::string_view field) const;
    std::string text(std::string_view field) const;
    // A record, sent as one or as table-literal text.
    Value table(std::string_view field) const;

    // The account that signed the request; empty for those that come before a login.
    const std::string& uuid() const { return uuid_; }
    // Its role, loaded on first use and saved with the transaction. Refuses when there is none.
    Player& player();
    // Anybody's role, likewise saved; null when there is none.
    Player* findPlayer(const std::string& uuid);

    // Unix seconds, the same throughout the call.
    int64_t now() const { return now_; }
    Random& dice() const { return world_.dice; }
    Database& db() const { return world_.database; }
    Accounts& accounts() const { return world_.accounts; }
    const Settings& settings() const { return world_.settings; }
    // The "host:port" under which the sender reached us.
    const std::string& host() const { return host_; }
    // The address that the request came from; empty for one made in this process.
    const std::string& sender() const { return sender_; }

    // Sets a top-level field of the reply, beside `data`. Setting "code" answers other than "success" and still
    // commits.
    void set(std::string_view field, Value value) { reply_.set(field, std::move(value)); }
    const Value& reply() const { return reply_; }

    // State that is loaded once a call: made as `State(call)` on first use, and told to `save()` before the commit.
    template <class State>
    State& loaded();
    void saveLoaded();

private:
    struct Loaded {
        std::type_index type;
        std::shared_ptr<void> state;
        void (*save)(void*);
    };

    World world_;
    int64_t now_;
    std::string uuid_;
    Value params_;
    std::string host_, sender_;
    Value reply_;
    std::vector<Loaded> loaded_;
};

template <class State>
State& Call::loaded() {
    for (const Loaded& known : loaded_)
        if (known.type == typeid(State)) return *static_cast<State*>(known.state.get());
    const auto state = std::make_shared<State>(*this);
    loaded_.push_back({typeid(State), state, [](void* held) { static_cast<State*>(held)->save(); }});
    return *state;
}

}  // namespace tess::server
