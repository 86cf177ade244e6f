/*
 * Bakes a tiny content folder inside a temporary repository and checks what is written, skipped,
 * removed and reported. The one step plans a job for each note; a job writes its file and leaves a
 * note behind, and the gathering afterwards counts those notes. Most tests bake several times in
 * the same folders, since what one run remembers for the next is what they are about.
 */
#include "bake/baker.h"

#include <gmock/gmock.h>

#include "bake/job_cache.h"
#include "base/files.h"
#include "base/locations.h"
#include "base/md5.h"

namespace tess::bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A source "notes/x.txt" holds the path that it is copied to, or "bad".
std::vector<Job> planNotes(const Content& content) {
    std::vector<Job> jobs;
    for (const Source* source : content.below("notes")) {
        // The note's text is the target and its path is what gets written, so res/a holds
        // "notes/a.txt", 11 bytes.
        jobs.push_back({.inputs = {source}, .run = [source](Outputs& outputs) {
                            if (source->text == "bad") source->fail(1, "is bad");
                            outputs.write(source->text, source->path);
                            outputs.note("made", source->text);
                        }});
    }
    return jobs;
}

void gatherCount(const Content&, const Baked& baked, Outputs& outputs) {
    outputs.write("res/count", std::to_string(baked.notesOn("made").size()));
}

class BakerTest : public testing::Test {
protected:
    BakerTest() {
        put("version.txt", "4301\n");
        put("notes/a.txt", "res/a");
        put("notes/b.txt", "src/deep/b");
    }

    void put(const std::string& path, std::string_view text) { writeWhole(folders.content / path, text); }
    BakeReport bake() { return bakeContent({step}, folders); }
    std::string out(const std::string& path) { return readFile(folders.out / path).value_or("absent"); }

    // Has to stay above the folders, whose initialisers use its path.
    TemporaryFolder repository;
    BakeFolders folders{repository.path() / "content", repository.path() / "out"};
    Step step{.name = "notes", .code = {"tools/notes"}, .plan = planNotes, .gather = gatherCount};
};

TEST_F(BakerTest, DoesOnlyTheWorkThatIsOutOfDate) {
    EXPECT_EQ(bake().jobsRun, 2);
    EXPECT_EQ(bake().jobsRun, 0);

    // Only this job's input changed, so it alone runs. Nothing makes res/a any longer, and the old
    // file has to go.
    put("notes/a.txt", "res/renamed");
    EXPECT_EQ(bake().jobsRun, 1);
    EXPECT_EQ(out("res/a"), "absent");
    EXPECT_EQ(out("res/count"), "2") << "the notes of a job that did not run again still count";

    fs::remove(folders.out / "src/deep/b");
    EXPECT_EQ(bake().jobsRun, 1);

    // The step names tools/notes as its code, so a change there makes both of its jobs out of date
    // although no note changed.
    writeWhole(repository.path() / "tools/notes.cpp", "// changed");
    EXPECT_EQ(bake().jobsRun, 2);

    fs::remove(folders.content / "notes/b.txt");
    EXPECT_EQ(bake().filesRemoved, 1);
    EXPECT_EQ(out("res/count"), "1");
}

TEST_F(BakerTest, PublishesEveryShippedFileForTheUpdateServer) {
    bake();
    EXPECT_EQ(out("ver.lua"), "clientVer = 4301\n");
    // Each entry is path*md5*size, and the entries are joined by "|". The file res/count holds
    // "2", hence its size of 1.
    EXPECT_EQ(out("updatelist.txt"), "res/a*" + md5Hex("notes/a.txt") + "*11|res/count*" + md5Hex("2") +
                                         "*1|src/deep/b*" + md5Hex("notes/b.txt") + "*11");
}

TEST_F(BakerTest, FailsAgainAndAgainUntilTheSourceIsMended) {
    const std::pair<const char*, const char*> cases[] = {
        {"bad", "content/notes/c.txt:1: is bad"},
        {"res/../../escaped", "content/notes/c.txt: \"res/../../escaped\" is no path"},
        {"res/a", "content/notes/c.txt: res/a is also made by content/notes/a.txt"},
    };
    for (const auto& [text, error] : cases) {
        bake();
        put("notes/c.txt", text);
        // Baked twice on purpose: the second run has to report the same error instead of taking
        // the failed job as done.
        EXPECT_THAT(bake().errors, ElementsAre(HasSubstr(error)));
        EXPECT_THAT(bake().errors, ElementsAre(HasSubstr(error)));

        fs::remove(folders.content / "notes/c.txt");
        EXPECT_THAT(bake().errors, IsEmpty());
        EXPECT_EQ(out("res/a"), "notes/a.txt");
    }
}

TEST_F(BakerTest, AFailedCheckIsNotForgottenByTheNextRun) {
    step.check = [](const Content&, const Baked& baked, Problems& problems) {
        if (!baked.has("res/wanted")) problems.emplace_back("notes/a.txt", 3, "wants more");
    };
    // After this run no job is out of date, yet the check has to complain again in the next one.
    bake();
    EXPECT_THAT(bake().errors, ElementsAre("content/notes/a.txt:3: wants more"));
    put("notes/c.txt", "res/wanted");
    EXPECT_THAT(bake().errors, IsEmpty());
}

TEST_F(BakerTest, ASecondFolderDrawsOnTheCacheUnlessItIsDamaged) {
    folders.cache = repository.path() / "cache";
    bake();
    // Which of the two entries comes first does not matter. One loses its last byte, so the new
    // folder gets one job from the cache and has to run the other.
    const fs::path entry = fs::directory_iterator(folders.cache)->path();
    fs::resize_file(entry, fs::file_size(entry) - 1);

    folders.out = repository.path() / "second";
    const BakeReport report = bake();
    EXPECT_EQ(report.jobsFromCache, 1);
    EXPECT_EQ(report.jobsRun, 1);
    EXPECT_EQ(out("res/a"), "notes/a.txt");
    EXPECT_EQ(out("res/count"), "2");
}

TEST(JobCache, PruningDropsWhatWasUsedLongestAgo) {
    const TemporaryFolder folder;
    const JobCache cache(folder.path());
    Outputs outputs;
    outputs.write("res/x", std::string(1000, 'x'));
    for (const char* key : {"used", "unused"}) cache.keep(key, outputs);
    // Both entries are aged by an hour, so that the find below visibly makes "used" the newer one.
    // Each holds at least 1000 bytes, and the limit of 1500 leaves room for only one.
    for (const auto& file : fs::directory_iterator(folder.path())) {
        fs::last_write_time(file, file.last_write_time() - std::chrono::hours(1));
    }
    cache.find("used");
    cache.prune(1500);
    EXPECT_TRUE(cache.find("used"));
    EXPECT_FALSE(cache.find("unused"));
}

}  // namespace
}  // namespace tess::bake
