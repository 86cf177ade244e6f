// The constants' headers are read here with their declarations also publishing their own text.
#include "data/constants/by_name.h"

#include "data/literal.h"
#include "data/strings.h"

namespace tess {
namespace {

// Both views point at string literals made by the publishing macros, so they stay valid for the
// whole run.
struct Declaration {
    std::string_view family;  // empty for plain constants
    std::string_view members;
};

// A static inside a function is built on first use, so it is ready for the first published
// declaration.
std::vector<Declaration>& declarations() {
    static std::vector<Declaration> all;
    return all;
}

}  // namespace
}  // namespace tess

#define TESS_JOINED(a, b) a##b
// The named constant exists so that its initializer runs at start-up and adds the entry. The
// counter arrives already expanded, so the names come out distinct, such as published0 and
// published1.
#define TESS_PUBLISH(number, family, members) \
    const Declaration TESS_JOINED(published, number) = declarations().emplace_back(Declaration{family, members})
#define TESS_PUBLISH_FAMILY(family, members) TESS_PUBLISH(__COUNTER__, family, members)
#define TESS_PUBLISH_CONSTANTS(members) TESS_PUBLISH(__COUNTER__, "", members)

#include "data/constants/battle.h"
#include "data/constants/combat.h"
#include "data/constants/events.h"
#include "data/constants/expeditions.h"
#include "data/constants/figures.h"
#include "data/constants/game.h"
#include "data/constants/hero_tasks.h"
#include "data/constants/items.h"
#include "data/constants/minds.h"
#include "data/constants/screen.h"
#include "data/constants/stories.h"
#include "data/constants/town.h"
#include "data/constants/world_map.h"

namespace tess {
namespace {

class Directory {
public:
    Value values;
    // Keyed by family as well as number, since families reuse the same numbers.
    std::map<std::pair<std::string_view, int>, std::string> memberNames;

    Directory() {
        for (const auto& [family, members] : declarations()) {
            family.empty() ? addConstants(members) : addFamily(family, members);
        }
    }

private:
    // "A = 1, B = {2, 3}" is a table literal but for its braces.
    void addConstants(std::string_view members) {
        // Doubled braces in the format give single ones, so "START_SKILL_CD = 10" is parsed as
        // "{START_SKILL_CD = 10}". A pair {2, 3} becomes a record with x = 2 and y = 3.
        for (const auto& [name, value] : StrToTable(fmt::format("{{{}}}", members)).entries()) {
            values.set(name, value.isRecord() ? Value::record({{"x", value[1]}, {"y", value[2]}}) : value);
        }
    }

    void addFamily(std::string_view family, std::string_view members) {
        // Numbers members as a C++ enum does: starting from -1 makes a first member without a
        // value 0, and "STATE_WAIT = 1, STATE_WAITING_ATTACK, STATE_RUN" gives 1, 2 and 3.
        int value = -1;
        for (const std::string& member : Split(members, ",")) {
            const std::vector<std::string> sides = Split(member, "=");
            value = sides.size() > 1 ? Value(sides[1]).integer() : value + 1;
            values.set(trimmed(sides[0]), value);
            // The first name for a number is kept: in BulletMove, 8 is reported as
            // _BULLET_MOVE_SPACE, while BULLET_MOVE_SPACE can still be looked up by name.
            memberNames.try_emplace({family, value}, trimmed(sides[0]));
        }
    }
};

// Built once, on the first look-up, from what has been published by then; declarations added later
// would not appear.
const Directory& directory() {
    static const Directory all;
    return all;
}

// The values that change while the game runs.
#define NAMED(variable) \
    { #variable, &variable }
// Holds addresses, not numbers, so each look-up reads the value of that moment.
const std::map<std::string_view, const double*> kChanging{
    NAMED(VisibleScale),          NAMED(BATTLE_MOVE_MINX),       NAMED(BATTLE_MOVE_MAXX),
    NAMED(BATTLE_MOVE_MINY),      NAMED(BATTLE_MOVE_MAXY),       NAMED(BATTLE_CANATTACK_MINX),
    NAMED(BATTLE_CANATTACK_MAXX), NAMED(BATTLE_CANATTACK_MINY),  NAMED(BATTLE_CANATTACK_MAXY),
    NAMED(BULLET_REMOVE_MINX),    NAMED(BULLET_REMOVE_MAXX),     NAMED(TOWN_MOVE_MINY),
    NAMED(TOWN_MOVE_MAXY),        NAMED(TOWN_MOVEAREA_ADD_MAXY), NAMED(TOWN_CLEAN_CHARACTER_Y),
    NAMED(HOUSES_MOVE_MINX),      NAMED(TOWN_MOVEAREA1_MINY),    NAMED(TOWN_MOVEAREA1_MAXY),
    NAMED(TOWN_MOVEAREA2_MINY),   NAMED(TOWN_MOVEAREA2_MAXY),    NAMED(POTHOUSE_MOVE_MAXX),
    NAMED(POTHOUSE_MOVE_MINY),    NAMED(POTHOUSE_MOVE_MAXY),     NAMED(HANGUP_MOVE_MINX),
    NAMED(HANGUP_MOVE_MAXX),      NAMED(EventNoticeShowStartX),  NAMED(EventNoticeShowStartY)};

}  // namespace

Value constantNamed(std::string_view name) {
    // Changing values are tried first, and the directory only for names not among them.
    const auto changing = kChanging.find(name);
    return changing == kChanging.end() ? directory().values[name] : Value(*changing->second);
}

std::string_view memberName(std::string_view family, int value) {
    // The returned view points into the directory, which lives until the program ends.
    const auto found = directory().memberNames.find({family, value});
    return found == directory().memberNames.end() ? std::string_view() : found->second;
}

}  // namespace tess
