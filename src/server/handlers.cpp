/*
 * Collects in one registry what source files announce by constructing Handlers, Schema and Seed
 * objects. The constructors write to it, and the static functions hand out what it holds.
 */
#include "server/handlers.h"

#include "base/log.h"

namespace tess::server {
namespace {

struct Registry {
    std::map<std::pair<std::string, std::string>, Handler> handlers;
    std::vector<const char*> schemas;
    std::vector<Seed> seeds;
};

// Made on first use, so that a global in another source file can register before the globals of
// this one are set up.
Registry& registry() {
    static Registry all;
    return all;
}

}  // namespace

Handler::Handler(std::string act, Value (*answer)(Call&), Signed signature)
    : act(std::move(act)), answer(answer), signature(signature) {}

Handler::Handler(std::string act, void (*answer)(Call&), Signed signature) : act(std::move(act)), signature(signature) {
    // The parameter hides the member, hence `this->`. The lambda captures the function pointer and
    // not the handler, so it still works in the copy that the registry keeps.
    this->answer = [answer](Call& call) {
        answer(call);
        return Value();
    };
}

Handlers::Handlers(const std::string& mod, std::initializer_list<Handler> handlers) {
    for (const Handler& handler : handlers)
        if (!registry().handlers.emplace(std::pair(mod, handler.act), handler).second)
            throw std::logic_error(fmt::format("{}/{} has two handlers", mod, handler.act));
}

const Handler* Handlers::find(const std::string& mod, const std::string& act) {
    const auto found = registry().handlers.find({mod, act});
    return found == registry().handlers.end() ? nullptr : &found->second;
}

std::vector<std::pair<std::string, std::string>> Handlers::routes() {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& [route, handler] : registry().handlers) all.push_back(route);
    return all;
}

Schema::Schema(const char* statements) {
    registry().schemas.push_back(statements);
}

const std::vector<const char*>& Schema::all() {
    return registry().schemas;
}

Seed::Seed(std::string name, int order, void (*plant)(Call&)) : name(std::move(name)), order(order), plant(plant) {
    auto& seeds = registry().seeds;
    const auto earlier = [](const Seed& a, const Seed& b) {
        return std::tie(a.order, a.name) < std::tie(b.order, b.name);
    };
    // Sorted on insertion, by order and then by name, because the language does not fix which
    // source file sets up its globals first.
    seeds.insert(std::upper_bound(seeds.begin(), seeds.end(), *this, earlier), *this);
}

const std::vector<Seed>& Seed::all() {
    return registry().seeds;
}

}  // namespace tess::server
