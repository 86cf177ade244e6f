#pragma once

#include <string_view>

namespace tess {

// How long an account's name and password may be, in characters.
struct AccountBounds {
    struct Length {
        int least = 0, most = 0;
        bool fits(std::string_view text) const;
    };
    Length name, password;
};

// For logging in and binding.
AccountBounds loginBounds();
// For registering: tuning parameters, which have to lie within the login bounds.
AccountBounds registrationBounds();

}  // namespace tess
