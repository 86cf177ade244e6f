#pragma once

#include "bake/step.h"

namespace tess::bake {

// The two files that turn the out folder into an update file server's root: "ver.lua", with the number in
// content/version.txt, and "updatelist.txt", which lists every shipped file with its digest and size.
Outputs updateFiles(const Content& content, const Baked& baked);

}  // namespace tess::bake
