#pragma once

#include <array>
#include <string_view>

#include "base/colour.h"
#include "base/geometry.h"
#include "data/constants/family.h"

namespace tess {

TESS_CONSTANTS(double, DesignWidth = 1920, DesignHeight = 1080);

// The screen in design units, and its width over the design's.
extern Size VisibleSize;
extern double VisibleScale;

// Works out every value that follows the visible size. Until the first call they are those of the design size.
void loadScreenConstants(Size visibleSize);
// The same after a change of resolution, when the cell sizes and the bounds for attacks, projectiles and idle
// activities stay as they are.
void resizeScreenConstants(Size visibleSize);

// The sizes of list cells on this screen.
struct CellSizes {
    double BagItemBgRect, BagItemBgSpace;
    double HeroHouseItemBgRect, HeroHouseItemBgSpace;
    double NodeHeroStoryCellWidth, NodeHeroStoryCellHeight, NodeHeroStoryCellSpace;
    double AlchimieItemRect;
};
extern CellSizes UI;

// The z-orders of a scene's top-level children.
TESS_CONSTANTS(int,
    BattleLayerTagIndex = 999, PanelSystemTagIndex = 1001, LoadingPanelTagIndex = 1002, MaskPanelTagIndex = 1003);

struct FontConfig {
    FixedText file;
    int size;
    int outline = 0;
    Size box = {};  // none when empty
};
inline constexpr FontConfig LABEL_TTFCONFIG{.file = "newRes/fonts/label.ttf", .size = 23, .outline = 1};
inline constexpr FontConfig LABEL_TTFCONFIG_SAY{.file = "Res/fonts/speech.ttf", .size = 34, .box = {300, 92}};
// Each user sets its own size.
inline constexpr FontConfig LABEL_TTFCONFIG_CHAT{.file = "newRes/fonts/chat.ttf", .size = 28};

inline constexpr Colour LabelDefaultColor{255, 247, 243};
// The rarities N, R, SR and SSR.
inline constexpr std::array<Colour, 4> COLORS{{{255, 198, 173}, {121, 210, 251}, {255, 72, 0}, {255, 255, 0}}};
// The colour of a name of that quality; the default colour for any other text.
Colour NAMECOLORS(std::string_view quality);

}  // namespace tess
