/*
 * Staggers a row of letters by delayed fade-ins, and can cut that short.
 */
#include "screens/story/letter_reveal.h"

namespace tess {

double fadeInLetters(std::span<const Ref<Node>> letters, double secondsEach, double start) {
    for (const auto& letter : letters) {
        // Three letters at 0.1 from 0 begin at 0.1, 0.2 and 0.3; an empty row returns start
        // unchanged.
        start += secondsEach;
        letter->setOpacity(0);
        letter->run({act::delay(start), act::fadeIn(kLetterFadeSeconds)});
    }
    return start;
}

void showLetters(std::span<const Ref<Node>> letters) {
    for (const auto& letter : letters) {
        letter->stopAllActions();
        letter->setOpacity(255);
    }
}

}  // namespace tess
