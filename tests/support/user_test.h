#pragma once

#include "core/events.h"
#include "model/player/user.h"
#include "tests/support/game_test.h"

namespace tess {

// A GameTest with a `User` whose uuid is "me", and an ear on the event bus.
class UserTest : public GameTest {
protected:
    UserTest() {
        logIn("{}");
        listenToEvents(ear_, [this](const EventMessage& event) { posted.emplace_back(event.msg_key, event.id); });
    }

    // Starts over from a player record, written as a table literal.
    static void logIn(std::string_view record) {
        User = createUser("me");
        User->setInfo(literal(record));
    }
    static Value literal(std::string_view text) {
        const Value value = StrToTable(text);
        EXPECT_TRUE(value.present()) << "Malformed: " << text;
        return value;
    }

    // The key and the id of each event so far.
    using Posted = std::pair<EventKey, Value>;
    std::vector<Posted> posted;

private:
    Owner ear_;
};

}  // namespace tess
