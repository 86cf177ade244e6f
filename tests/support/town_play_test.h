#pragma once

#include <gmock/gmock.h>

#include "drive/playthrough.h"
#include "drive/steps.h"

namespace tess {

// A prepared player of tests/saves/ played by the drive, standing in its town once the first replies are in.
class TownPlayTest : public testing::Test {
protected:
    // Long enough for the town's first requests to be answered and its heroes placed.
    static constexpr double kSettleSeconds = 1.2;

    explicit TownPlayTest(drive::Options options) : play(std::move(options)) { play.wait(kSettleSeconds); }

    // Script steps, as a play script has them, one a line.
    void steps(const std::string& lines) { drive::runSteps(play, lines); }

    drive::Playthrough play;
};

}  // namespace tess
