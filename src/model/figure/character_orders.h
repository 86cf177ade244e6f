#pragma once

#include <optional>
#include <string>

#include "data/constants/figures.h"
#include "data/constants/minds.h"
#include "model/figure/host_layer.h"

// The named arguments and results of a figure's operations.
namespace tess {

// What to make a figure from: a soldier if there is an id for one, else a hero, else a random hero of a job.
struct FigureRecipe {
    int playerHeroId = 0;
    std::optional<int> heroId = 0;  // a random hero needs 0, not none
    int teamIndex = 1;
    TeamType teamType = _TEAM_LEFT;
    int soldierId = 0;
    std::optional<std::string> sex, name;
    std::optional<int> jobId, headImg;
    int wordTypeId = 0, faceId = 0;
    bool ownHero = false;  // one of the player's, and so wears the player's equipment
};

// What the server keeps of a hero's life.
struct HeroInfo {
    double exp = 0, loyalvalues = 0;
    std::string name;  // empty keeps the present one
    double energy = 0;
    std::optional<HeroTaskState> taskState;
    double totalTrainTime = 0, totalPlayTime = 0;
};

struct SpokenLine {
    std::string text, voice;
};

struct SayOptions {
    bool think = false;              // a thought bubble, if this is its first line
    bool literal = false;            // the words themselves, not a key
    std::optional<double> holdTime;  // seconds; giving one types the line out
    bool keep = false;               // stays until it is hidden
    bool force = false;              // even while the figure is hidden
};

struct MoveOrder {
    bool force = false;  // drops what it is doing
    double priority = PRIORITY_MIN;
    std::optional<RunType> runType;
    bool ignoreControl = false;
};

struct HurtOptions {
    bool critical = false;
    bool strike = false;    // the attacker's own blow
    bool training = false;  // costs no hit points
    bool rebound = false;   // damage sent back
};

// A skill that is ready, by its tag (0 for none), with what it would be cast at.
struct SkillChoice {
    int tag = 0;
    Figures targets;
    Vec2 aim;
};

struct CastResult {
    bool cast = false;
    std::string message;  // why not, where the player should know
    explicit operator bool() const { return cast; }
};

// A buff that a passive skill hands out; id 0 is none.
struct StateGrant {
    int stateId = 0, level = 1;
};

}  // namespace tess
