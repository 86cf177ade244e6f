#pragma once

#include "base/random.h"
#include "core/timers.h"
#include "data/constants/battle.h"
#include "model/combat/brain.h"
#include "model/combat/bullet_resolution.h"
#include "model/combat/skirmish.h"
#include "tests/support/figure_test.h"

namespace tess {

// The least of a battle: two sides on a floor, and a clock that steps them every second tick.
class Arena : public Skirmish, public Owner {
public:
    explicit Arena(Node& parent) : floor_(make<Node>()) {
        parent.addChild(floor_);
        STARTTIMER(
            *this, [this] { tick(); }, 0);
    }

    LayerName layerName() const override { return LayerName::BattleLayer; }
    Node* getCharacterLayer() override { return floor_.get(); }
    bool isActive() const override { return true; }
    double getFar() const override { return BattleSceneNormalFar; }
    Vec2 getMiddlePosition() const override { return VisibleSize.centre(); }
    void dropPickItem(int resourceId, Vec2) override { dropped.push_back(resourceId); }
    void callHelp(_character& victim, _character& attacker) override {
        ++helpCalls[&victim];
        Skirmish::callHelp(victim, attacker);
    }

    bool alerts = false;  // whether figures look for enemies and patients by themselves
    std::vector<int> dropped;
    std::map<const _character*, int> helpCalls;  // by the figure that called

private:
    void tick() {
        if (++ticks_ % 2 != 0) return;
        const double now = static_cast<double>(ticks_) / Stage::kTicksPerSecond;
        countBulletLives(team1, now);
        countBulletLives(team2, now);
        bulletActs(*this, team1, team2, now);
        for (const TeamType side : {_TEAM_LEFT, _TEAM_RIGHT}) {
            for (const auto& figure : getTeam(side)) figure->doBattleAI(now);
        }
        if (alerts && ticks_ % 10 == 0) battleAlerts();
    }

    Ref<Node> floor_;
    int ticks_ = 0;
};

// A seeded fight on real rigs.
class FightTest : public FigureTest {
protected:
    FightTest() {
        GameState = GAME_STATE_BATTLE;
        loadRuntimeSettings();
        resetBattleBounds();
        dice().seed(7);
    }

    _character& join(FigureRecipe recipe, Vec2 position) {
        Figures& team = recipe.teamType == _TEAM_LEFT ? arena->team1 : arena->team2;
        recipe.teamIndex = static_cast<int>(team.size()) + 1;
        _character& figure = *team.emplace_back(createPlayerCharacter(recipe));
        figure.buildAttributes();
        figure.setShowLayer(arena.get());
        figure.setInBattle(position);
        figure.setInBattleTask();
        return figure;
    }
    _character& left(int soldierId, Vec2 position = {800, 300}) { return join({.soldierId = soldierId}, position); }
    _character& right(int soldierId, Vec2 position = {950, 300}) {
        return join({.teamType = _TEAM_RIGHT, .soldierId = soldierId}, position);
    }

    // Replaces the soldiers by these rows, where what is not said is that of a goblin with 1000 hit points who never
    // misses, dodges or staggers, and strikes for 91 to 110.
    void soldiers(std::initializer_list<std::string_view> rows) {
        const Value plain = StrToTable(
            R"({name="Goblin", armatureId=29, jobType=_JOBTYPE_FIGHTER, speed=4, standwidth=100, standheight=145,
                attackRange=80, attackCDTime=1, attackCanBeStoped=false, beatbackValue3=99, summonMaxNumber=1,
                maxHp=1000, attack=100, hit=100})");
        tables.put("Soldiers", rowsOver(plain, rows));
    }
    // A table's text, in which every row takes the columns that it lacks from `usual`.
    static std::string rowsOver(const Value& usual, std::initializer_list<std::string_view> rows) {
        std::string text;
        for (const std::string_view row : rows) {
            Value whole = usual;
            text += ToStringEx(whole.merge(StrToTable(fmt::format("{{{}}}", row)))) + ",";
        }
        return text;
    }

    // False when it has not come true in so many seconds.
    static bool runUntil(const std::function<bool()>& done, double seconds = 10) {
        for (int ticks = 0; !done(); ++ticks) {
            if (ticks >= seconds * Stage::kTicksPerSecond) return false;
            run(1.0 / Stage::kTicksPerSecond);
        }
        return true;
    }

    Ref<Arena> arena = make<Arena>(root());
};

}  // namespace tess
