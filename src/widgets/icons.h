#pragma once

#include <string_view>

namespace tess {

// The sheet frame of an element; that of fire for anything but the six magic ones.
std::string_view GetETypeIcon(int etype);
// The picture of the premium currency for its item id, else that of gold.
std::string_view GetCurrencyIcon(int resourceId);

}  // namespace tess
