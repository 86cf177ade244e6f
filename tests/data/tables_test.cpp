/*
 * Checks how tables are loaded, kept, reloaded and shown in a language, and how texts are looked
 * up and filled in. Rows can be read as Values or as structs like NamedRow, and both come from the
 * table store in use. Tests either give rows through TestTables or write real files to a temporary
 * folder, so that a file can change between two reads. Some values outlast a reload on purpose,
 * and the tests fix which.
 */
#include "data/tables.h"

#include <fstream>
#include <thread>

#include "base/locations.h"
#include "data/fields.h"
#include "data/texts.h"
#include "tests/support/faults.h"
#include "tests/support/tables.h"

namespace tess {
namespace {

struct NamedRow {
    int id = 0;
    std::string name;
    TESS_ROW(NamedRow, "Skills", id, name)
};

class TableFiles : public testing::Test {
protected:
    void write(std::string_view table, std::string_view text) {
        const auto path = folder_.path() / tableFilePath(table);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

private:
    Files source() const {
        Files source;
        source.addSearchPathBack(folder_.path() / "src");
        return source;
    }

    // The order matters: the store reads from the folder and the scope points to the store, so
    // they are made in this order and go in reverse.
    TemporaryFolder folder_;
    TableStore store_{source()};
    TablesScope scope_{store_};
};

TEST(Tables, TheFirstRowChoosesTheKey) {
    TestTables tables({{"Heros", "{heroId=7,n=1}, {heroId=3}, {heroId=7,n=2}, {n=3}"},
                       {"Gates", "{Id=4,gateid=9}"},
                       {"TownNpcs", "{teamIndex=40}, {teamIndex=38}"}});
    // The rows are keyed by heroId, as in the first row. The second row with 7 replaces the first,
    // and the row without a heroId is left out.
    EXPECT_EQ(GetAllDB("Heros"), StrToTable("{7={heroId=7,n=2},3={heroId=3}}"));
    EXPECT_EQ(GetDB("Heros", "heroId", 7)["n"], 2);
    // Only the key column can be searched, and the text "7" is not the number 7.
    EXPECT_EQ(GetDB("Heros", "n", 1), Value());
    EXPECT_EQ(GetDB("Heros", "heroId", "7"), Value());
    EXPECT_EQ(GetAllDB("Gates")[4]["gateid"], 9);
    // These rows are kept by position, yet teamIndex still finds one: 38 is in the second row.
    EXPECT_EQ(GetDB("TownNpcs", "teamIndex", 38), GetAllDB("TownNpcs")[2]);
}

TEST_F(TableFiles, ABadFileIsTriedAgainAndNeverReplacesAGoodOne) {
    // A file must either return its table or assign it to its own name, with nothing after it.
    // Each failure leaves the table empty but is not remembered, so the next good file is read.
    for (const char* text : {"{{id=1}}", "Heros = {{id=1}}", "return 5", "return {{id=1}", "return {{id=1}} x"}) {
        write("Skills", text);
        EXPECT_TRUE(GetAllDB("Skills").empty()) << text;
        EXPECT_TRUE(allRows<NamedRow>().empty());
    }
    write("Skills", "Skills =\n{{id=1,name='Spark'}}");
    EXPECT_EQ(findRow<NamedRow>(1)->name, "Spark");

    write("Skills", "return {");
    // The forced load fails and reports it, and the rows read before stay in use even after
    // everything is emptied.
    EXPECT_FALSE(LoadDBFile("Skills", true));
    emptyALLDB();
    EXPECT_EQ(GetDB("Skills", "id", 1)["name"], "Spark");
}

TEST_F(TableFiles, AReloadBringsNewRowsButSparesThoseHeldAndParametersRead) {
    const auto writeAll = [&](std::string_view word, int par) {
        // fmt prints one brace for two, so four of them make the two that open the table and its
        // row.
        write("Skills", fmt::format("return {{{{id=1,name='{}'}}}}", word));
        write("Storys", fmt::format("return {{{{storyId=1,title='{}'}}}}", word));
        write("Text", fmt::format("return {{{{id=1,code='k',cn='{}'}}}}", word));
        write("SystemPar",
              fmt::format("return {{{{id='read',par={1},varPar='{0}'}},{{id='unread',par={1}}}}}", word, par));
    };
    writeAll("old", 1);
    const auto held = findRow<NamedRow>(1);
    EXPECT_EQ(L("k") + GetAllDB("Storys")[1]["title"].text(), "oldold");
    EXPECT_EQ(GetSystemPar("read"), 1);

    writeAll("new", 2);
    for (const char* table : {"Skills", "Storys", "Text", "SystemPar"}) dropTableFile(table);
    EXPECT_EQ(GetAllDB("Storys")[1]["title"], "new");
    // Dropping the file is enough for the table's Values, but the texts keep their own index until
    // everything is emptied.
    EXPECT_EQ(L("k"), "old");

    emptyALLDB();
    EXPECT_EQ(held->name, "old");
    EXPECT_EQ(findRow<NamedRow>(1)->name, "new");
    EXPECT_EQ(L("k"), "new");
    // A parameter once read keeps its value for the run, so it stays 1. The other one is first
    // read now and gives 2. varPar was not read before either, although its row was, and so it is
    // new.
    EXPECT_EQ(GetSystemPar("read"), 1);
    EXPECT_EQ(GetSystemPar("unread"), 2);
    EXPECT_EQ(GetSystemParVar("read"), "new");
    EXPECT_EQ(GetSystemPar("none"), std::nullopt);
}

TEST_F(TableFiles, ReplacedRowsStayUntilReleasedAndThenOnlyIfHeld) {
    write("Skills", "return {{id=1,name='kept'},{id=2,name='dropped'}}");
    const Ref<const NamedRow> held = findRow<NamedRow>(1);
    const std::weak_ptr<const NamedRow> unheld = findRow<NamedRow>(2);
    // A reference into the old rows, good only until the replaced tables are released.
    const auto& replaced = allRows<NamedRow>();

    emptyALLDB();
    EXPECT_EQ(findRow<NamedRow>(2)->name, "dropped");
    EXPECT_EQ(replaced.size(), 2u);
    // Nobody holds this row, but the replaced table still does, so references taken before the
    // reload stay good for now.
    EXPECT_FALSE(unheld.expired());

    releaseReplacedTables();
    // The release frees the old rows except those held by a Ref, so the first row lives on and the
    // second is gone.
    EXPECT_TRUE(unheld.expired());
    EXPECT_EQ(held->name, "kept");
    EXPECT_EQ(findRow<NamedRow>(2)->name, "dropped");
}

TEST(Tables, ShownTextsFollowTheLanguageOfTheirOwnThread) {
    TestTables tables({{"Skills", "{id=1,name={en='Spark',cn='火花'},steps={{say={en='Go',cn='走'}}}}"}});
    EXPECT_EQ(findRow<NamedRow>(1)->name, "火花");
    setGameLanguage("en");
    // The same table gives the other language at once, with no reload by the test.
    EXPECT_EQ(findRow<NamedRow>(1)->name, "Spark");
    EXPECT_EQ(GetDB("Skills", "id", 1)["steps"][1]["say"], "Go");
    EXPECT_EQ(L("get money", 5), "get 5 gold");
    // A new thread starts with Chinese, whatever language this thread has chosen.
    std::thread([] { EXPECT_EQ(L("get money", 5), "获得了5金币"); }).join();
}

TEST(Texts, TheLowestIdWithTheLanguageCountsAndAMissingKeyIsAFault) {
    TestTables tables({{"Text", "{id=9,code='k',cn='late'}, {id=5,code='k',cn='100%%'}, {id=1,code='k',en='other'}"}});
    // Id 1 has no Chinese and is passed over, so 5 comes before 9. Without arguments the text is
    // not formatted, and its %% stays.
    EXPECT_EQ(L("k"), "100%%");
    EXPECT_EQ(HasText("none"), std::nullopt);
    EXPECT_EQ(textOrKey("none"), "none");
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
    // Of the three lookups only L records a fault for a missing key. It returns the key as it
    // stands, with its placeholder unfilled.
    EXPECT_EQ(L("none %d", 3), "none %d");
    expectFault("none %d");
}

TEST(Texts, FormattingIsSafeWithAnyTextAndArguments) {
    const std::tuple<const char*, std::vector<Value>, const char*> cases[] = {
        {"%s × %d, %d%%", {"Gem", 2.9, 0.29 * 100}, "Gem × 2, 29%"},
        {"%02d:%03d|%-3s|%3s|%+d|%.1f|%.2d", {5, -7, "火", 1.0, 4, 0.25001, 3}, "05:-07|火  |  1|+4|0.3|03"},
        {"%d and %s", {"many"}, "many and %s"},
        {"100% done %n %999999d %", {1}, "100% done %n %999999d %"},
        {"%s{}", {"%s"}, "%s{}"},
        {"%d", {1e300}, "9223372036854775807"},
    };
    for (const auto& [text, arguments, filled] : cases) EXPECT_EQ(formatText(text, arguments), filled);
}

TEST(Texts, AWordAgreesWithTheCountBeforeIt) {
    const std::tuple<const char*, std::vector<Value>, const char*> cases[] = {
        {"%d %{mile|miles}", {1}, "1 mile"},
        {"%d %{mile|miles}", {0}, "0 miles"},
        {"%d %{mile|miles}", {11}, "11 miles"},
        {"%.1f %{mile|miles}", {1}, "1.0 miles"},
        {"%+d %{degree|degrees}, %s %{star|stars}", {1, "-1"}, "+1 degree, -1 star"},
        {" %{mile|miles}", {1}, " mile"},
        {"%s: %d %{hero|heroes}", {"Team", 1}, "Team: 1 hero"},
        {"%d %d %{one|more}", {1}, "1 %d more"},
        {"%{|s} %{mile} %{a|b|c} %{a%d|b}", {1}, " %{mile} %{a|b|c} %{a1|b}"},
        {"%s%{? has found|Found} a nest", {"Rowan"}, "Rowan has found a nest"},
        {"%s%{? has found|Found} a nest", {""}, "Found a nest"},
        {"%s%{?|None}, %d %{hour|hours}", {"", 1}, "None, 1 hour"},
    };
    for (const auto& [text, arguments, filled] : cases) EXPECT_EQ(formatText(text, arguments), filled) << text;
    // The word groups are left out, so they do not affect a comparison of placeholders.
    EXPECT_EQ(placeholderKinds("%s by %d %{degree|degrees}"), "sd");
}

TEST(Tables, EveryShippedTableLoads) {
    TestTables shipped;
    for (const std::string& table : AllDBdata()) EXPECT_TRUE(LoadDBFile(table)) << table;
}

}  // namespace
}  // namespace tess
