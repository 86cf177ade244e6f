/*
 * Sends requests to the handlers that an account signs for, first with wrong signers and then with
 * unfit values, and compares the stored world before and after. The routes come from the handlers'
 * own list and the field names from the protocol's pages, so a new handler or a newly documented
 * field is covered without a change here.
 */
#include <climits>

#include "base/locations.h"
#include "data/strings.h"
#include "server/handlers.h"
#include "server/player/prepared.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

// Every handler that there is, sent what no honest client sends.
class HostileRequests : public ServerTest {
protected:
    HostileRequests() { server().accounts().logIn(veteran.uuid, veteran.token); }

    static std::vector<std::pair<std::string, std::string>> routesOfAccounts() {
        auto routes = Handlers::routes();
        std::erase_if(routes, [](const auto& route) {
            return route.first == "Test" || Handlers::find(route.first, route.second)->signature != Signed::ByAccount;
        });
        return routes;
    }

    // Every name that the protocol's pages set in code type, and so every field of every request, with one value.
    static Value everyField(const Value& value) {
        Value fields = Value::record();
        for (const auto& page : std::filesystem::directory_iterator("docs/protocol")) {
            // Splitting at backticks also yields the text between the code spans; the check on
            // characters drops what has spaces or punctuation. The byte is taken as uint8_t
            // because isalnum is undefined for negative values.
            for (const std::string& name : Split(*readFile(page), "`"))
                if (!name.empty() && std::ranges::all_of(name, [](uint8_t c) { return isalnum(c) || c == '_'; }))
                    fields.set(name, value);
        }
        // The uuid says whose account is meant, so a test that needs one sets it itself.
        return fields.erase("uuid");
    }

    // Joins the text and the number of each cell into one string to compare. SQLite does not list
    // temporary tables in sqlite_master, so what is kept in those does not count as a change.
    std::string wholeWorld() {
        std::string all;
        edit({}, [&](Call& call) {
            for (const SqlRow& table : call.db().rows("SELECT name FROM sqlite_master WHERE type = 'table'"))
                for (const SqlRow& row : call.db().rows(("SELECT * FROM " + table[0].text()).c_str()))
                    for (const SqlValue& cell : row) all += cell.text() + std::to_string(cell.number());
        });
        return all;
    }

    const Login veteran{loadSave(server(), "tests/saves/veteran.save").uuid};
};

TEST_F(HostileRequests, NobodyActsForAnotherAccount) {
    Login owner = veteran, thief = newPlayer("Mallory");
    owner.token = server().accounts().setNameAndPassword(owner.uuid, "owner", "secret1");
    thief.token = server().accounts().setNameAndPassword(thief.uuid, "thief", "secret2");
    ASSERT_TRUE(server().accounts().logIn(owner.uuid, owner.token));
    ASSERT_TRUE(server().accounts().logIn(thief.uuid, thief.token));

    const std::string before = wholeWorld();
    const Value fields = everyField(1).set("uuid", owner.uuid);
    // Three ways to be the wrong signer: a valid login of someone else, the owner without a token,
    // and the owner with a wrong one.
    for (const auto& [mod, act] : routesOfAccounts())
        for (const Login& signer : {thief, Login{owner.uuid, ""}, Login{owner.uuid, "guess"}})
            EXPECT_EQ(postRecord(signer, mod, act, fields).status, 401) << mod << "/" << act;
    EXPECT_TRUE(wholeWorld() == before);
    // The same fields pass when the owner signs them, so the refusals above were due to the
    // signer.
    EXPECT_EQ(postRecord(owner, "Account", "playerInfo", fields).status, 200);
}

TEST_F(HostileRequests, UnfitFieldsCauseNoFaultAndARefusalChangesNothing) {
    const Value unfit[] = {
        Value(), true, -1, INT_MAX, 1e300, std::string(100, 'x'), Value::list({Value::list({1e99})})};
    for (const Value& value : unfit) {
        const Value fields = everyField(value);
        for (const auto& [mod, act] : routesOfAccounts()) {
            SCOPED_TRACE(fmt::format("{}/{} with {:.20}", mod, act, displayText(value)));
            // Taken anew for each request, because an accepted one may change the world.
            const std::string before = wholeWorld();
            const WebAnswer answer = postRecord(veteran, mod, act, fields);
            ASSERT_EQ(answer.status, 200);
            const Value code = (*parseJson(answer.body))["code"];
            EXPECT_NE(code, "Err_Sys");
            EXPECT_TRUE(!code.text().starts_with("Err_") || wholeWorld() == before);
        }
    }
}

}  // namespace
}  // namespace tess::server
