/*
 * Turns a story script into rows of stories and acts. ScriptReader takes one line at a time: lines
 * of a story's head change the current story, the cast or the origin, and others are matched with
 * the patterns in kCommands and become act rows. Each act row names the act it follows. What a
 * line means depends on those above it, through the cast with its positions and directions, the
 * act being waited for, and whether a choice was made or the screen is dark. The cast lasts for
 * the whole script; the rest starts afresh with each story.
 */
#include "bake/stories/script.h"

#include <utility>

#include "bake/stories/commands.h"
#include "data/constants/figures.h"
#include "data/lists.h"
#include "data/literal.h"
#include "data/numbers.h"
#include "data/strings.h"

namespace tess::bake {
namespace {

using Words = std::vector<std::string>;

// A figure's team index follows from its id, so that the stories of one battle mean the same figure by it.
constexpr int kHeroIndexes = 100, kSoldierIndexes = 200, kIndexesOfNamesakes = 1001;
constexpr size_t kMostAnswers = 3;

// Before the colon such a word is taken as an option wherever it stands, so it cannot name a
// member of the cast or fill a pattern.
const Words kFlags{"left", "right", "hold", "vital", "extra", "unwatched"};
const Words kSettings{"for", "scale", "star", "level", "pose", "hero", "soldier", "team", "index"};
// An id also goes into a column of its own, for content/references/ to check.
const std::map<std::string, std::string> kIdColumns{
    {"ITEM", "itemId"}, {"PIECE", "equipmentId"}, {"EFFECT", "animationId"}, {"STATE", "stateId"}};

Words wordsOf(std::string_view text) {
    Words words = Split(text, " ");
    // Several spaces in a row leave empty words, which would upset the matching with patterns.
    std::erase(words, "");
    return words;
}

// "& pip says left for=2: Hello :: 你好"
struct Line {
    // Later acts do not wait for an act that was written with "&".
    bool inBackground = false;
    // Without flags and settings; a last word ":" tells that text follows.
    Words words;
    Value options, text;
};

// Either heroId or soldierId is above zero, not both; cast sees to that.
struct Member {
    int heroId = 0, soldierId = 0, teamIndex = 0;
    TeamType team = _TEAM_LEFT;
    Value name;
    // Where the lines so far have left it.
    double x = 0;
    bool facesRight = true;
};

// Serves for one source and one call of read, which moves the rows out.
class ScriptReader {
public:
    explicit ScriptReader(const Source& source) : source_(source) {}

    StoryRows read() {
        for (const std::string& text : Split(source_.text, "\n")) {
            // Counted before blank lines and remarks are skipped, so that errors and rows name the
            // true line.
            ++line_;
            if (!trimmed(text).empty() && !trimmed(text).starts_with("--")) take(trimmed(text));
        }
        // A script has no line that ends a story, so the last one is closed here and earlier ones
        // by openStory.
        closeStory();
        return std::move(rows_);
    }

private:
    [[noreturn]] void fail(std::string_view message) const { source_.fail(line_, message); }

    void take(std::string_view text) {
        if (text.starts_with("story ")) return openStory(text.substr(text.find(' ')));
        // Must be tested before parse, which would cut the columns at their first colon.
        if (text.starts_with('{')) return addColumns(text);
        const Line line = parse(text);
        // parse fails on a line without words, so there is a first one.
        const std::string& first = line.words.front();
        if (first == "cast") return cast(line);
        if (first == "title") return void(story().set("title", line.text));
        if (first == "notice") return void(story().set("storyDescription", line.text));
        if (first == "scenery") return addScenery(line.words);
        if (first == "origin") return void(origin_ = number(line.words.back()));
        addAct(line);
    }

    Line parse(std::string_view text) const {
        Line line{.inBackground = text.starts_with('&')};
        // The flag counts as 0 or 1, so this drops just the "&".
        text.remove_prefix(line.inBackground);
        // The first colon ends the act; those after it belong to the text.
        const size_t colon = text.find(':');
        for (const std::string& word : wordsOf(text.substr(0, colon))) {
            const Words sides = Split(word, "=");
            // The example above Line gives the words "pip", "says" and ":", with the options left
            // = true and for = "2". A word with one "=" must be a known setting, so that a slip is
            // not taken for part of the act.
            if (sides.size() == 2 && !InTable(kSettings, sides[0])) fail("there is no setting " + sides[0]);
            if (sides.size() == 2) {
                line.options.set(sides[0], sides[1]);
            } else if (InTable(kFlags, word)) {
                line.options.set(word, true);
            } else {
                line.words.push_back(word);
            }
        }
        if (line.words.empty()) fail("expected an act");
        if (colon == text.npos) return line;

        const Words languages = Split(text.substr(colon + 1), "::");
        if (languages.size() != 2) fail("expected English :: Chinese");
        line.text = Value::record({{"en", trimmed(languages[0])}, {"cn", trimmed(languages[1])}});
        // Stands for the text in the matching, so "WHO :" fits a line with words to say and no
        // other.
        line.words.push_back(":");
        return line;
    }

    double number(std::string_view word) const {
        const auto parsed = parseNumber(word);
        if (!parsed) fail(fmt::format("expected a number, not \"{}\"", word));
        return *parsed;
    }

    // --- A story's head ---

    Value& story() {
        if (rows_.stories.empty()) fail("expected a story to begin first");
        return rows_.stories.back().columns;
    }

    void openStory(std::string_view id) {
        // Must come before the new story is added, because the closing act goes to the last story
        // in the rows.
        closeStory();
        rows_.stories.push_back(
            {Value::record({{"storyId", number(trimmed(id))}, {"canJump", true}}), &source_, line_});
        // With awaited_ at 0, the first act of a story has a preActIndex of 0.
        origin_ = acts_ = awaited_ = 0;
        hasChoice_ = isDark_ = false;
    }

    void closeStory() {
        // The closing act follows the last awaited one. Before the first story there is nothing to
        // close.
        if (!rows_.stories.empty()) append(Value::record({{"act", _MIND_ACT}, {"content", "end"}}), awaited_);
    }

    void addColumns(std::string_view text) {
        LiteralReader reader(text, LiteralReader::UnknownNames::AreErrors);
        const auto columns = reader.read();
        if (!columns) fail(reader.error());
        story().merge(*columns);
    }

    // The strips begin a tile to the left, so that there is room to pan both ways.
    void addScenery(const Words& words) {
        constexpr double kLeftEdge = -1920;
        for (const std::string& word : std::span(words).subspan(1)) {
            const Words ends = Split(word, "..");
            // "3..6" adds 3, 4, 5 and 6. A single id is both front and back, so it is added once,
            // and without a place of its own.
            for (double id = number(ends.front()); id <= number(ends.back()); ++id) {
                const Value px = ends.size() > 1 ? Value(kLeftEdge) : Value();
                story().at("bgImgs").push(Value::record({{"objectId", id}, {"px", px}}));
            }
        }
    }

    void cast(const Line& line) {
        Member member{.heroId = line.options["hero"].integer(),
                      .soldierId = line.options["soldier"].integer(),
                      .name = line.text};
        // The two comparisons are equal when neither id is given and when both are, so one test
        // refuses both cases.
        if (line.words.size() < 2 || (member.heroId > 0) == (member.soldierId > 0)) {
            fail("expected cast NAME hero=ID, or soldier=ID");
        }
        const std::string team = line.options["team"].text(member.heroId > 0 ? "left" : "right");
        // A word other than "left" or "right" puts the member among the other characters.
        member.team = team == "left" ? _TEAM_LEFT : team == "right" ? _TEAM_RIGHT : _TEAM_TYPE_OTHER_NPC;
        member.teamIndex = member.heroId > 0 ? kHeroIndexes + member.heroId : kSoldierIndexes + member.soldierId;
        // A name may be cast again. Its old entry goes first, or a recast figure would count as
        // its own namesake and get a new index.
        cast_.erase(line.words[1]);
        for (const auto& [name, other] : cast_) {
            if (other.heroId == member.heroId && other.soldierId == member.soldierId) {
                // Hero 7 has index 107, a second one 107 + 1001 = 1108 and a third 2109. The
                // maximum keeps a newcomer above all namesakes still in the cast.
                member.teamIndex = std::max(member.teamIndex, other.teamIndex + kIndexesOfNamesakes);
            }
        }
        // A written `index` overrides the one worked out.
        member.teamIndex = line.options["index"].integer(member.teamIndex);
        cast_[line.words[1]] = member;
    }

    // --- Acts ---

    bool fits(const Command& command, const Words& words) const {
        // The numbers of words must agree too. Words in small letters must match exactly, WHO and
        // TARGET must be in the cast, and other capitals take what they are given, except ":".
        return std::ranges::equal(wordsOf(command.pattern), words, [this](const auto& wanted, const auto& word) {
            if (wanted == "WHO" || wanted == "TARGET") return cast_.contains(word);
            if (wanted == "SWITCH") return word == "start" || word == "end";
            return wanted == word || (std::isupper(wanted.front()) && word != ":");
        });
    }

    void addAct(const Line& line) {
        // The first pattern that fits wins, so the order of kCommands matters where two could fit:
        // "narrator :" comes before "WHO :".
        const auto command = std::ranges::find_if(kCommands, [&](const Command& one) { return fits(one, line.words); });
        if (command == std::end(kCommands)) fail("there is no such act, or somebody in it has not been cast");

        Value act = Value::record({{"act", command->act}});
        if (command->seconds > 0) act.set("duration", command->seconds);
        Member* figure = fillIn(act, *command, line);
        // Comes after the command's default and after fillIn, so that the script has the last word
        // on the duration.
        if (line.options.has("for")) act.set("duration", number(line.options["for"].text()));
        if (!line.inBackground && !line.options.has("unwatched")) act.set("isMain", true);
        // The steps from here on change columns that were set above, so their order matters:
        // shapeSpeech may erase isMain, and shapeChoice erases the team columns that direct puts
        // in.
        if (figure) direct(act, *figure, line);

        if (command->act == _MIND_SAY) shapeSpeech(act, *command, line);
        if (command->act == _MIND_STORY_CHOOSE) shapeChoice(act, *figure);
        if (command->act == _MIND_SCREEN_DARK) followDarkness(line);
        if (command->pattern == "task") act.set("openTaskPanel", 1);

        const int index = append(act, awaited_);
        // A background act does not move this on. If act 1 is awaited and act 2 runs in the
        // background, act 3 also follows act 1 and starts together with act 2.
        if (!line.inBackground) awaited_ = index;
        // After a pose the figure goes back to idling, unless `hold` keeps it there. The idling
        // act follows the pose but is not awaited. "shake" is the same kind of act without a
        // figure, so it gets none.
        if (command->act == _MIND_ACT && figure && !line.options.has("hold")) {
            append(figureColumns(*figure).set("act", _MIND_ACT_REPEAT).set("content", "IDLE"), index);
        }
    }

    int append(Value act, int after) {
        // Acts are numbered from 1 within a story, which leaves 0 free to mean no earlier act.
        Value row =
            Value::record({{"storyId", story()["storyId"]}, {"storyActIndex", ++acts_}, {"preActIndex", after}});
        rows_.acts.push_back({row.merge(act), &source_, line_});
        return acts_;
    }

    static Value figureColumns(const Member& figure) {
        return Value::record({{"teamId", figure.team}, {"teamIndex", figure.teamIndex}});
    }

    // Gives the figure that the line is about, if any.
    Member* fillIn(Value& act, const Command& command, const Line& line) {
        // Pattern and words are walked in step; fits has made sure that they are equally long. The
        // pointer stays good because a std::map does not move its entries.
        Member* figure = nullptr;
        Words filled;
        auto word = line.words.begin();
        for (const std::string& wanted : wordsOf(command.pattern)) {
            const std::string& given = *word++;
            if (wanted == "WHO") {
                figure = &cast_.at(given);
            } else if (wanted == "TARGET") {
                const Member& target = cast_.at(given);
                act.set("targetTeamId", target.team).set("targetTeamIndex", target.teamIndex);
                // In kCommands a TARGET comes after a WHO, so the figure is known here. One
                // standing on the same spot as its target faces right.
                figure->facesRight = target.x >= figure->x;
            } else if (wanted == "FROM" || wanted == "TO") {
                setPoint(act, wanted == "FROM" ? "from" : "to", given);
            } else if (wanted == "X" || wanted == "SECONDS") {
                act.set(wanted == "X" ? "tox" : "duration", number(given));
            } else if (std::isupper(wanted.front())) {
                // This name has a space in it, which a single word of a script cannot have.
                filled.push_back(given == "WEEP" ? "WEEP 2" : given);
                if (kIdColumns.contains(wanted)) act.set(kIdColumns.at(wanted), number(given));
                if (wanted == "MUSIC") act.set("music", given);
            }
        }
        // The scale comes last: "effect 12 at 3,4 scale=2" has the content "12|2", as points go
        // into their own columns.
        if (line.options.has("scale")) filled.push_back(line.options["scale"].text());

        // A template such as "title|$" wraps the words, while an empty one drops them.
        const auto content = [&](const std::string& words) { return replaceAll(command.content, "$", words); };
        if (line.text.present()) {
            act.at("content").set("en", content(line.text["en"].text())).set("cn", content(line.text["cn"].text()));
        } else {
            act.set("content", content(fmt::format("{}", fmt::join(filled, "|"))));
        }
        return figure;
    }

    void setPoint(Value& act, const std::string& column, const std::string& word) const {
        const Words sides = Split(word, ",");
        if (sides.size() != 2) fail("expected a point, X,Y");
        // In "WHO keeps NAME TO" the point is a distance, so it is not moved by the origin.
        // Elsewhere an origin of 10 turns "3,4" into x 13 and y 4. The kind of act must be set
        // before this is called.
        const bool isOffset = act["act"] == Value(_MIND_ACT_REPEAT);
        act.set(column + "x", number(sides[0]) + (isOffset ? 0 : origin_)).set(column + "y", number(sides[1]));
    }

    // Names the figure, and keeps track of which way it looks, since that picks its side of the panel.
    void direct(Value& act, Member& figure, const Line& line) {
        const auto kind = act["act"].constant(_MIND_RUN);
        if (kind == _MIND_CREATE_CHARACTER) enter(act, figure, line);
        // Compares the goal with the old place and stores the goal in one go, so the next run or
        // target starts from there.
        if (kind == _MIND_RUN) figure.facesRight = act["tox"].number() >= std::exchange(figure.x, act["tox"].number());
        // Only "WHO turns" flips; with a target, fillIn has already settled the direction.
        if (kind == _MIND_FACETO && !act.has("targetTeamId")) figure.facesRight = !figure.facesRight;
        // `left` and `right` count for this act alone and do not change the direction that is
        // kept, except that `left` on entering lasts.
        const bool facesRight = line.options.has("right") || (figure.facesRight && !line.options.has("left"));
        act.merge(figureColumns(figure)).set("faceTo", facesRight ? _FACETO_RIGHT : _FACETO_LEFT);
    }

    void enter(Value& act, Member& figure, const Line& line) {
        const Value& options = line.options;
        // Read back from the act, so that it includes the origin like later goals do.
        figure.x = act["fromx"].number();
        figure.facesRight = !options.has("left");
        act.set("heroId", figure.heroId).set("soldierId", figure.soldierId).set("cname", figure.name);
        // Replaces the content from fillIn. With star=3 and `vital` but no level or pose it is
        // "3|1|dieFailed|".
        act.set("content", fmt::format("{}|{}|{}|{}", options["star"].integer(1), options["level"].integer(1),
                                       options.has("vital") ? "dieFailed" : "", options["pose"].text()));
        if (!options.has("extra")) return;
        const std::string earlier = story()["finishUnShowNpcs"].text();
        // Adds the figure as team*index to the story's list, parted from earlier ones by "|".
        story().set("finishUnShowNpcs", fmt::format("{}{}{}*{}", earlier, earlier.empty() ? "" : "|",
                                                    static_cast<int>(figure.team), figure.teamIndex));
    }

    // A line waits for a tap unless it is given a time. One in the panel leaves the view alone.
    static void shapeSpeech(Value& act, const Command& command, const Line& line) {
        if (!line.options.has("for")) act.set("needConfirm", true).set("duration", 0);
        // Works only after addAct has set isMain, which speech in the panel must lose again.
        command.pops ? act.set("isPop", 1) : act.erase("isMain");
    }

    // Only the last choice of a story is reported to the server.
    void shapeChoice(Value& act, const Member& figure) {
        // Tests the flag and sets it in one step; openStory clears it.
        if (std::exchange(hasChoice_, true)) fail("a story has one choice at most");
        const auto valuesOf = [&](const char* language) {
            std::vector<double> values;
            for (const auto& answer : Split(act["content"][language].text(), "|")) {
                // The amount stands after the last "#": "Yes#5|No#0" gives 5 and 0. An answer
                // without one must be a number as a whole, or it fails.
                values.push_back(number(trimmed(Split(answer, "#").back())));
            }
            return values;
        };
        // The order counts as well, so the answers must line up in both languages.
        if (valuesOf("en") != valuesOf("cn")) fail("the answers are worth different amounts in the two languages");
        if (valuesOf("en").size() > kMostAnswers) fail("a choice has three answers at most");
        act.set("heroId", figure.heroId).erase("teamId").erase("teamIndex");
    }

    void followDarkness(const Line& line) {
        // "dark start" and "dark end" have no text and switch the state. "dark :" and "card :"
        // have text and need it to be on.
        if (line.text.absent()) isDark_ = line.words.back() == "start";
        if (line.text.present() && !isDark_) fail("words on the dark screen need a \"dark start\" before them");
    }

    // The rows keep a pointer to this source, so it must outlive them as well as the reader.
    const Source& source_;
    int line_ = 0;
    StoryRows rows_;
    std::map<std::string, Member> cast_;

    // Of the story being read.
    double origin_ = 0;
    // The number of the last act so far, and that of the act which the next one follows.
    int acts_ = 0, awaited_ = 0;
    bool hasChoice_ = false, isDark_ = false;
};

}  // namespace

StoryRows readStoryScript(const Source& source) {
    return ScriptReader(source).read();
}

}  // namespace tess::bake
