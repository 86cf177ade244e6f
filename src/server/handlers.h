#pragma once

#include <functional>

#include "server/call.h"

// A file under handlers/ announces what it brings; nothing else has to list it:
//
//     const Schema kSchema("CREATE TABLE IF NOT EXISTS wishes (uuid TEXT, wish TEXT)");
//
//     Value wish(Call& call) {
//         require(call.player().coins > 0, "Err_NoCoin");
//         call.player().coins -= 1;
//         call.db().run("INSERT INTO wishes VALUES (?, ?)", call.uuid(), call.text("wish"));
//         return Value::record({{"luck", call.dice().between(1, 6)}});
//     }
//
//     const Handlers kHandlers("Well", {{"wish", wish}});
namespace tess::server {

// Which login token a request has to be signed with.
enum class Signed {
    ByAccount,    // that of the logged-in account that `uuid` names
    BeforeLogin,  // none, or that of any recent login attempt
    ByItself,     // the one in its own field `loginToken`
};

// What answers one `act`: a function that returns the reply's `data`, or nothing for a bare "success".
struct Handler {
    Handler(std::string act, Value (*answer)(Call&), Signed signature = Signed::ByAccount);
    Handler(std::string act, void (*answer)(Call&), Signed signature = Signed::ByAccount);

    std::string act;
    std::function<Value(Call&)> answer;
    Signed signature;
};

// Adds handlers to a `mod`. Any number of files may add to the same one.
struct Handlers {
    Handlers(const std::string& mod, std::initializer_list<Handler> handlers);
    static const Handler* find(const std::string& mod, const std::string& act);
    // Every `mod` and `act` that has one.
    static std::vector<std::pair<std::string, std::string>> routes();
};

// SQL that is run at every start, to make the tables that are missing.
struct Schema {
    explicit Schema(const char* statements);
    static const std::vector<const char*>& all();
};

// Something that is put into a world once, at the first start that knows its name. Lower orders come first.
struct Seed {
    Seed(std::string name, int order, void (*plant)(Call&));
    static const std::vector<Seed>& all();

    std::string name;
    int order;
    void (*plant)(Call&);
};

}  // namespace tess::server
