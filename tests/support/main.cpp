#include <gmock/gmock.h>

#include <cstdlib>

#include "base/log.h"
#include "base/random.h"

namespace {

// Every test starts with the same dice and fails on a fault that it did not expect.
class FaultWatch : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { tess::dice().seed(1); }
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& fault : tess::takeFaults()) ADD_FAILURE() << "Logged fault: " << fault;
    }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FaultWatch);
    return RUN_ALL_TESTS();
}
