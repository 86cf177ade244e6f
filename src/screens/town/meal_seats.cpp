/*
 * Keeps the meal table in local storage as two parallel JSON lists, hero ids and energies, matched
 * by position.
 */
#include "screens/town/meal_seats.h"

#include <algorithm>

#include "data/json.h"
#include "engine/io/platform.h"

namespace tess {
namespace {

constexpr auto kHeroesKey = "eatHeros", kEnergyKey = "eatEnergy";

}  // namespace

MealSeats MealSeats::load() {
    // Text that can't be parsed gives an empty Value instead of an error.
    const auto read = [](const char* key) { return parseJson(store().getString(key)).value_or(Value()); };
    const Value heroes = read(kHeroesKey), energies = read(kEnergyKey);
    MealSeats table;
    for (int place = 1; place <= kCount; ++place) {
        const int id = heroes[place].integer();
        // Places in the lists count from 1, so place 1 fills seats[0]. A hero listed twice keeps
        // the first seat, and negative energy becomes 0.
        if (id > 0 && !table.seatOf(id)) table.seats[place - 1] = {id, std::max(energies[place].number(), 0.0)};
    }
    return table;
}

void MealSeats::save() const {
    Value heroes = Value::list(), energies = Value::list();
    // Empty seats are written too, which keeps positions aligned.
    for (const Seat& seat : seats) {
        heroes.push(seat.playerHeroId);
        energies.push(seat.energy);
    }
    store().setString(kHeroesKey, toJson(heroes));
    store().setString(kEnergyKey, toJson(energies));
    store().flush();
}

MealSeats::Seat* MealSeats::seatOf(int playerHeroId) {
    const auto seat = std::ranges::find(seats, playerHeroId, &Seat::playerHeroId);
    // Id 0 marks an empty seat, so a search for it must not return one.
    return playerHeroId > 0 && seat != seats.end() ? &*seat : nullptr;
}

void MealSeats::vacate(int playerHeroId) {
    if (Seat* seat = seatOf(playerHeroId)) *seat = {};
}

}  // namespace tess
