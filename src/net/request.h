#pragma once

#include <functional>

#include "data/value.h"

// Every exchange with the login endpoint and the game server:
//
//     SendServerMsg({"Shop", "buy", {{"id", offer.id}, {"num", count}}},
//                   [offer, user = User, screen = weak(this)](const Reply& reply) {
//                       if (!reply.succeeded()) return;
//                       applyPurchase(*user, offer, reply.data());
//                       if (const auto open = screen.lock()) open->showPurchase(offer);
//                   },
//                   Blocking());
//
// A callback that only touches its screen is `guard([this](const Reply& reply) { ... })`.
namespace tess {

// The record that is sent. `uuid` is that of the current saved account unless one is given.
class Request {
public:
    // Fields with an absent value are left out.
    Request(std::string_view mod, std::string_view act, std::initializer_list<Value::Entry> fields = {});

    Request& set(std::string_view field, Value value);
    const Value& record() const { return record_; }

private:
    Value record_;
};

// What the server answered. When that could not be decoded, every field is absent.
class Reply {
public:
    Reply() = default;
    explicit Reply(Value record) : record_(std::move(record)) {}

    bool decoded() const { return record_.present(); }
    // A text, or a number for guild and world-boss requests. An "Err_" code has already been shown to the player.
    Value code() const { return record_["code"]; }
    bool succeeded() const;
    // The text of an "Err_" code; nothing for any other.
    std::optional<std::string> errorText() const;
    Value data() const { return record_["data"]; }
    // Any top-level field.
    Value operator[](std::string_view field) const { return record_[field]; }
    const Value& record() const { return record_; }

private:
    Value record_;
};

using ReplyCallback = std::function<void(const Reply&)>;

// Covers the running scene with its waiting overlay, which shows this text or else a loading tip.
struct Blocking {
    std::optional<std::string> loadingText;
};

// Returns at once. The callback, which may be empty, runs on a later frame. A failed exchange is sent again after a
// second; after too many the game returns to the start scene and the callback is dropped.
void SendServerMsg(Request request, ReplyCallback callback = {}, std::optional<Blocking> blocking = {});

// Drops every exchange that is under way or waiting to be sent again.
void abandonRequests();

// The signature of a request at a time in whole seconds.
std::string makeToken(const std::string& loginToken, int64_t time);

// Counts a failure, and either sends again after a second or gives up.
void Net_DelayRetry(std::function<void()> resend);

// Decodes a reply, takes the server's clock from it and shows its "Err_" code.
Reply Net_GetFixedPack(std::string_view text);

}  // namespace tess
