/*
 * Supplies the permitted lengths for names and passwords, from constants for logging in and from
 * system parameters for registering, and checks a text against them.
 */
#include "rules/account_bounds.h"

#include "data/constants/game.h"
#include "data/strings.h"
#include "data/tables.h"

namespace tess {

bool AccountBounds::Length::fits(std::string_view text) const {
    const int length = utfstrlen(text);
    // Both ends are included: with bounds of 6 and 12, lengths 6 and 12 both fit.
    return length >= least && length <= most;
}

AccountBounds loginBounds() {
    return {.name = {MIN_USERNAME_LENGTH, MAX_USERNAME_LENGTH}, .password = {MIN_PASSWORD_LENGTH, MAX_PASSWORD_LENGTH}};
}

AccountBounds registrationBounds() {
    const auto tuned = [](std::string_view id) { return Value(GetSystemParVar(id)).integer(); };
    return {.name = {tuned("account_len_min"), tuned("account_len_max")},
            .password = {tuned("paw_length_min"), tuned("paw_length_max")}};
}

}  // namespace tess
