#pragma once

#include <gmock/gmock.h>

#include "base/log.h"

namespace tess {

// A test fails if it ends with a fault logged. This expects one that holds `part`, and no other.
inline void expectFault(const std::string& part) {
    const auto faults = takeFaults();
    EXPECT_THAT(faults, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::HasSubstr(part))));
}

}  // namespace tess
