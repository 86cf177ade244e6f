// Compare ParseTable with ParseSameRowsAsJson, and each look-up on 100 rows with the same on 100,000.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "data/formula.h"
#include "data/json.h"
#include "data/literal.h"
#include "data/table_store.h"
#include "data/tables.h"
#include "data/texts.h"

namespace tess {
namespace {

// About 4 MB as a literal.
const Value& largeTable() {
    static const Value rows = [] {
        Value list;
        for (int id = 1; id <= 16000; ++id) {
            list.push(Value::record({{"id", id},
                                     {"name", fmt::format("Skill {}", id)},
                                     {"description", "Hurls a ball of fire that bursts on the first foe it meets."},
                                     {"skillType", id % 13},
                                     {"cdTime", 7.5},
                                     {"canMiss", id % 2 == 0},
                                     {"damageFormula", "#a_int#*#rateA#+#valueA#"},
                                     {"useOccasions", Value::list({1, 3, 5})},
                                     {"cost", Value::list({Value::record({{"id", 1}, {"n", id * 10}})})},
                                     {"icon", "fireball"}}));
        }
        return list;
    }();
    return rows;
}

void ParseTable(benchmark::State& state) {
    const std::string text = "return " + TableToStr(largeTable());
    for (auto _ : state) benchmark::DoNotOptimize(parseTableFile("Skills", text));
    state.counters["MB"] = text.size() / 1e6;
}
BENCHMARK(ParseTable)->Unit(benchmark::kMillisecond);

void ParseSameRowsAsJson(benchmark::State& state) {
    const std::string text = toJson(largeTable());
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}
BENCHMARK(ParseSameRowsAsJson)->Unit(benchmark::kMillisecond);

// Looks up a hundred keys, spread evenly over a Text table of the benchmark's size.
template <class LookUp>
void measure(benchmark::State& state, LookUp lookUp) {
    Value rows;
    std::vector<std::string> keys;
    for (int id = 1; id <= state.range(); ++id) {
        const std::string key = fmt::format("Txt_{:06}", id);
        rows.push(Value::record({{"id", id}, {"code", key}, {"cn", "获得了%d金币"}}));
        if (id % (state.range() / 100) == 0) keys.push_back(key);
    }
    TableStore store;
    store.put("Text", rows);
    const TablesScope scope(store);
    lookUp(keys.front());
    size_t turn = 0;
    for (auto _ : state) benchmark::DoNotOptimize(lookUp(keys[turn++ % keys.size()]));
}

void LookUpRow(benchmark::State& state) {
    measure(state, [](const std::string& key) { return GetDB("Text", "code", key); });
}
BENCHMARK(LookUpRow)->Arg(100)->Arg(100000);

void LookUpText(benchmark::State& state) {
    measure(state, [](const std::string& key) { return L(key, 5); });
}
BENCHMARK(LookUpText)->Arg(100)->Arg(100000);

void EvaluateFormula(benchmark::State& state) {
    const Value formula = "(#a_int#*#rateA#+#valueA#)*(1+#a_slv#/10)";
    const FormulaValues values{{"a_int", 40}, {"rateA", 1.5}, {"valueA", 12}, {"a_slv", 3}};
    for (auto _ : state) benchmark::DoNotOptimize(GetSkillsStr(formula, values));
}
BENCHMARK(EvaluateFormula);

}  // namespace
}  // namespace tess
