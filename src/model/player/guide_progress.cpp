// The tutorial's progress is the player's guide step, which the server keeps too.
#include "model/player/user.h"
#include "net/request.h"
#include "widgets/guides.h"

namespace tess {
namespace {

int finishedStep() {
    return User ? User->getGuideSetp() : 0;
}

void finishStep(int step) {
    if (!User) return;
    User->setGuideSetp(step);
    SendServerMsg({"Account", "guideStep", {{"guideStep", step}}});
}

const bool linked = (guideProgress() = {finishedStep, finishStep}, true);

}  // namespace
}  // namespace tess
