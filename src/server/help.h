#pragma once

#include "rules/records/chat_records.h"
#include "rules/records/order_record.h"
#include "server/player/player.h"

// What a player keeps of the calls for help that others answer from the chat. The furnace is in the profile.
namespace tess::server {

// A player's one exchange order. The goods that it pays are out of the bag for as long as it stands.
struct StandingOrder {
    static constexpr auto kName = "exchange";
    std::optional<OrderRecord> order;
    TESS_FIELDS(order)
};

// The heroes that others have lent to a player for world bosses.
struct LentHeroes {
    struct Loan {
        // The borrower's stage, and the lender.
        int playerGateId = 0;
        std::string aUUID{};
        // As it was when it was lent.
        HeroRecord hero{};
        TESS_FIELDS(playerGateId, aUUID, hero)
    };
    static constexpr auto kName = "lentHeroes";
    std::vector<Loan> loans;
    TESS_FIELDS(loans)
};

// Whether a world-boss call names a boss that the caller faces now, with the soldier that it is.
bool isOwnBossCall(const Player& caller, const BossCall& call);

// Whether the caller has earned the right to send this answer by a request; each is good once.
bool redeemAnswer(Call& call, const ChatMessage& answer);

}  // namespace tess::server
