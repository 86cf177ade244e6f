/*
 * Loads and unloads the picture sheets of a scene by its id, and makes single tiles from their
 * frames. The sheets have to be loaded before tiles are made, since a frame that is not found
 * gives no tile.
 */
#include "screens/battle/scene_sheets.h"

#include "engine/draw/sprite.h"
#include "model/figure/scene_object.h"

namespace tess {
namespace {

// Sheets are numbered 0 to 9. Loading and unloading both go through this count, which keeps them
// matched.
constexpr int kSheetsPerScene = 10;

std::string sheetName(int sceneId, int number) {
    return fmt::format("battle_tp/{}/images{}.plist", sceneId, number);
}

}  // namespace

void loadSceneSheets(int sceneId) {
    for (int number = 0; number < kSheetsPerScene; ++number) pictures().loadSheet(sheetName(sceneId, number));
}

void unloadSceneSheets(int sceneId) {
    for (int number = 0; number < kSheetsPerScene; ++number) pictures().unloadSheet(sheetName(sceneId, number));
}

Ref<Node> createSceneTile(int sceneId, const _object& strip) {
    const std::string frame = fmt::format("s{}_{}.png", sceneId, strip.armature);
    if (!pictures().hasFrame(frame)) return nullptr;
    const auto tile = make<Sprite>(frame);
    // Without a positive scale the strip's width and height are ignored too, and the tile keeps
    // its picture's size.
    if (strip.imgScale > 0) {
        if (strip.width > 0 && strip.height > 0) tile->setSize({strip.width, strip.height});
        tile->setScale(strip.imgScale);
    }
    tile->setVisible(strip.isShow);
    if (tile->picture()) tile->picture().texture->setNearest(true);
    return tile;
}

}  // namespace tess
