/*
 * Turns structs into values and back by their listed fields, through JSON and from a literal with
 * wrong types. The results are compared as values, since the structs define no comparison of their
 * own.
 */
#include "data/fields.h"

#include <gmock/gmock.h>

#include "data/json.h"

namespace tess {
namespace {

struct Coin {
    int worth = 1;
    TESS_FIELDS(worth)
};

struct Purse {
    // The trailing underscore is left out of the stored name, which lets a field be called "int".
    int int_ = 7;
    std::string name = "plain";
    std::optional<double> weight;
    std::vector<Coin> coins;
    // Stored as one string in literal form, not as a nested list, as the expected JSON shows.
    Literal<std::vector<Coin>> packed;
    std::map<int, bool> pockets;
    TESS_FIELDS(int_, name, weight, coins, packed, pockets)
};

TEST(Fields, AStructSurvivesJson) {
    // The map's key 4 becomes the text "4" in JSON and has to come back as a number.
    const Purse purse{3, "red", 0.5, {{2}, {5}}, std::vector<Coin>{{9}}, {{4, true}}};
    const std::string json = toJson(toValue(purse));
    EXPECT_EQ(json, R"({"int":3,"name":"red","weight":0.5,"coins":[{"worth":2},{"worth":5}],"packed":"{{worth=9}}",)"
                    R"("pockets":{"4":true}})");
    EXPECT_EQ(toValue(fromValue<Purse>(*parseJson(json))), toValue(purse));
}

TEST(Fields, WhatDoesNotFitLeavesTheDefault) {
    const auto purse = fromValue<Purse>(
        StrToTable(R"({int="many", name={}, weight="heavy", coins={3, {worth="4"}}, packed="{{", pockets=5, more=1})"));
    // A field of the wrong type keeps its default, and an unknown one is ignored. In the list the
    // 3 is dropped because it is no struct, but the text "4" still counts as a number. The broken
    // packed text leaves an empty list.
    EXPECT_EQ(toValue(purse), StrToTable(R"({int=7, name="plain", coins={{worth=4}}, packed="{}", pockets={}})"));
}

}  // namespace
}  // namespace tess
