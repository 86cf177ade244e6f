#pragma once

#include <array>

namespace tess {

// Who sits at the waitress's table. The device remembers it, for all accounts alike.
struct MealSeats {
    struct Seat {
        // 0 while it is empty.
        int playerHeroId = 0;
        // What its hero has gained from meals here.
        double energy = 0;
    };
    static constexpr int kCount = 4;
    std::array<Seat, kCount> seats{};

    // Whatever is malformed counts as empty.
    static MealSeats load();
    void save() const;

    // Null when the hero has none.
    Seat* seatOf(int playerHeroId);
    void vacate(int playerHeroId);
};

}  // namespace tess
