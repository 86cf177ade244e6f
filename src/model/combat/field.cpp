/*
 * Puts bullets and other nodes on the layer a figure stands on, and keeps the figure's list of its
 * bullets. A launched bullet is listed only if addToField finds a layer for it. The list then
 * serves redrawing, removal and ending them all.
 */
#include "model/combat/field.h"

#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/strings.h"
#include "data/texts.h"
#include "engine/draw/sprite.h"
#include "model/combat/bullet.h"
#include "model/figure/character.h"

namespace tess {

// A lower y gets a higher order: at a height of 640, y 100 gives 540 and y 300 gives 340. False
// means that the node wasn't added.
bool addToField(const _character& figure, const Ref<Node>& node, double y) {
    Node* field = figure.atLayer ? figure.atLayer->getCharacterLayer() : nullptr;
    if (field) field->addChild(node, toInt(VisibleSize.height - y));
    return field != nullptr;
}

void launch(_character& sender, const Ref<Bullet>& bullet, Vec2 point) {
    if (bullet->getState() == BULLET_STATE_END) return;
    bullet->setPos(point);
    if (addToField(sender, bullet, point.y)) sender.arts.shootbullets.push_back(bullet);
}

// For the language "en", "miss.png" becomes "miss_en.png" if that picture exists; otherwise the
// plain name is used.
std::string wordPicture(std::string_view frameName) {
    const std::string twin = replaceAll(std::string(frameName), ".png", "_" + GameLanguageSet() + ".png");
    return pictures().exists(twin) ? twin : std::string(frameName);
}

void _character::addBullet(int bulletId) {
    launch(*this, createBullet(bulletId, *this, {.groundHeight = getHeight() / 2}), getPosition());
}

void _character::removeBullet(const Bullet& bullet) {
    std::erase_if(arts.shootbullets, [&](const auto& listed) { return listed.get() == &bullet; });
}

void _character::unShowBullets(bool /*remove*/) {
    // The list is emptied before the bullets end, so a removeBullet call during endLife can't
    // upset this loop.
    for (const auto& bullet : std::exchange(arts.shootbullets, {})) bullet->endLife();
}

void _character::resetBulletsZorder() {
    for (const auto& bullet : arts.shootbullets) bullet->resetZorder();
}

}  // namespace tess
