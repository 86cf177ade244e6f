/*
 * Answers for the application's version and opens web addresses, refusing all but http and https
 * ones.
 */
#include "engine/io/device.h"

#include <SDL_misc.h>

namespace tess {

std::string Device::getVersion() const {
    return TESSARIL_VERSION;
}

bool DesktopDevice::openAddress(const std::string& url) {
    return (url.starts_with("http://") || url.starts_with("https://")) && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace tess
