/*
 * Checks the base layer: callbacks that end with their owner, faults recorded from exceptions, the
 * search order for files, and the MD5 digest. The file test builds a real folder tree, while the
 * others work in memory.
 */
#include <fstream>

#include "base/files.h"
#include "base/locations.h"
#include "base/md5.h"
#include "base/owner.h"
#include "tests/support/faults.h"

namespace tess {

TEST(Owner, AGuardedCallbackPinsItsOwnerAndEndsWithIt) {
    auto owner = make<Owner>();
    const Weak<Owner> watched = owner;
    int calls = 0;
    std::function<void()> callback = owner->guard([&] {
        // The callback drops the last outside reference to its own owner. The guard holds the
        // owner until the call returns, so watched is still set on the next line. After that the
        // owner is gone and the second call does nothing, which leaves calls at 1.
        owner.reset();
        EXPECT_TRUE(watched);
        ++calls;
    });
    callback();
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(watched);
}

TEST(Owner, ASpanEndsOnlyTheCallbacksMadeSoFar) {
    Span span;
    int sum = 0;
    auto before = span.guard([&](int n) { sum += n; });
    // Ending a span cuts off the callbacks guarded up to now, but the span can be used again. So
    // before(1) adds nothing and after(10) makes the sum 10.
    span.end();
    auto after = span.guard([&](int n) { sum += n; });
    before(1);
    after(10);
    EXPECT_EQ(sum, 10);
}

TEST(Log, AnEscapedExceptionIsAFaultWithItsTrace) {
    shielded([] { (void)std::vector<int>().at(1); });
    // This is the tail of the class name GoogleTest builds from the test's name, so renaming the
    // test means changing this text.
    expectFault("WithItsTrace_Test::TestBody()");
}

TEST(Files, AnUpdatedCopyShadowsBothSpellings) {
    const TemporaryFolder root;
    for (const char* name : {"res/a.txt", "res/b.txt", "res/Res/a.txt", "update/res/a.txt", "secret"}) {
        std::filesystem::create_directories((root.path() / name).parent_path());
        // Each file holds its own path, so what is read tells which copy was found.
        std::ofstream(root.path() / name) << name;
    }
    Files found;
    found.addSearchPathBack(root.path() / "res/");
    found.addSearchPathFront(root.path() / "update/res/");

    // With or without "res/" in front, a name finds the updated copy first. b.txt has none and
    // falls back to the shipped file. "Res/" with a capital is a real folder, not a prefix to
    // drop.
    EXPECT_EQ(found.read("a.txt"), "update/res/a.txt");
    EXPECT_EQ(found.read("res/a.txt"), "update/res/a.txt");
    EXPECT_EQ(found.read("res/b.txt"), "res/b.txt");
    EXPECT_EQ(found.read("Res/a.txt"), "res/Res/a.txt");
    // The file exists one level above a search path, but a name must not climb out of it.
    EXPECT_FALSE(found.exists("../secret"));
}

TEST(Md5, MatchesTheReferenceDigest) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace tess
