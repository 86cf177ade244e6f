/*
 * Plays a sound and jolts a node along one diagonal, then the other, before calling back.
 */
#include "widgets/shake.h"

#include "core/sound.h"
#include "engine/scene/node.h"

namespace tess {

void Shake(Node& node, std::function<void()> onEnd) {
    // Each jolt goes out and back in 0.1 s, so the six end where they began.
    const auto jolts = [](Vec2 offset, int times) {
        constexpr double kSeconds = 0.05;
        return act::repeat(act::sequence({act::moveBy(kSeconds, offset), act::moveBy(kSeconds, -offset)}), times);
    };
    PlayEffect("earthquake");
    // Stopping also drops a shake still running, together with its pending onEnd.
    node.stopAllActions();
    node.setPosition(0, 0);
    node.run({jolts({-9, 9}, 2), jolts({9, 9}, 4), act::call(std::move(onEnd))});
}

}  // namespace tess
