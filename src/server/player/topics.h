#pragma once

#include "server/player/player.h"

namespace tess::server {

// How a topic (the tavern, the shop, the mail) takes part in a role's life, from its own file:
//
//     void sendOffers(Player& player, Value& record) { record.set("shopData", toValue(player.state<Shop>().offers)); }
//     const Topic kShopTopic({.onRecord = sendOffers});
struct Topic {
    struct Hooks {
        // After the role has got its first heroes and items.
        void (*onNewRole)(Player&) = nullptr;
        // When the role is first touched on a later day.
        void (*onNewDay)(Player&) = nullptr;
        // Before the player record is written: the place to catch up on the time away.
        void (*onLogin)(Player&) = nullptr;
        // Adds to the player record: `shopData`, `pshDB`, `pbrowDB`.
        void (*onRecord)(Player&, Value& record) = nullptr;
        // Adds to the card that other players see: `pglDB`, `storyHeroId`.
        void (*onCard)(Player&, Value& card) = nullptr;
        // After a description of a prepared player has been applied; reads keys of its own from it.
        void (*onPrepare)(Player&, const Value& description) = nullptr;
        // These three add top-level fields to a reply, with player.call().set: `mailsDB` and `newWB` to the poll for
        // town events, `pmwDB` to that for map rewards, and a story's `drop` to the confirmation of its event.
        void (*onTownPoll)(Player&) = nullptr;
        void (*onRewardPoll)(Player&) = nullptr;
        void (*onEventConfirmed)(Player&, const EventRecord& event) = nullptr;
    };

    explicit Topic(Hooks hooks) { all().push_back(hooks); }

    // Topic::tell(&Topic::Hooks::onNewDay, player)
    template <class Hook, class... Args>
    static void tell(Hook Hooks::*hook, Args&... args) {
        for (const Hooks& topic : all()) {
            if (topic.*hook) (topic.*hook)(args...);
        }
    }

private:
    static std::vector<Hooks>& all() {
        static std::vector<Hooks> topics;
        return topics;
    }
};

}  // namespace tess::server
