#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace tess {

// Builds the nodes of a baked layout (".csb"); see docs/content/layouts.md. Null, and a fault that names
// the file, when it is missing or malformed. A layout that names no size fills the screen.
Ref<Node> tryLoadLayout(std::string_view file);
// As tryLoadLayout, but an empty node stands in for one that does not load.
Ref<Node> loadLayout(std::string_view file);
// One named part of a layout, detached: the cell "Panel" of a file that holds nothing else, say.
Ref<Node> loadLayoutPart(std::string_view file, std::string_view path);

// Plays the timeline of that name (any, for the empty name) on the root of a loaded layout.
void playTimeline(Node& root, std::string_view name, bool loop, std::function<void()> onEnd = {});

// How the text keys in layouts become texts; until it is set they stand for themselves.
void setLayoutTranslator(std::function<std::string(const std::string& key)> translate);
// Forgets the layout files that were read.
void clearLayoutCache();

}  // namespace tess
