// content/tables/<Table>/*.rows and content/texts/*.txt become the table files; see docs/content/tables.md.
#include "bake/tables.h"

#include "bake/step.h"
#include "bake/stories/script.h"
#include "data/lists.h"
#include "data/literal.h"
#include "data/strings.h"
#include "data/tables.h"
#include "data/texts.h"

namespace tess::bake {
namespace {

// Fails on the second use of a name.
class Register {
public:
    // The first claim stays in the map with its path and line, so a later row that fails can point
    // back to it.
    void claim(const Value& name, const Row& row, std::string_view what) {
        const auto [earlier, isNew] = claims_.try_emplace(name, fmt::format("{}:{}", row.source->path, row.line));
        if (!isNew) row.fail(fmt::format("{} {} is taken by content/{}", what, ToStringEx(name), earlier->second));
    }

private:
    std::unordered_map<Value, std::string, Value::Hash> claims_;
};

// The cast matters here and in isDigit: the bytes of Chinese text are negative where char is
// signed, and the std functions are undefined for those.
bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c));
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c));
}

// An emoticon of the chat, "|【001】|", is a picture, not punctuation.
std::string withoutEmoticons(std::string_view text) {
    static constexpr std::string_view open = "|【", close = "】|";
    std::string left;
    size_t from = 0;
    for (size_t at = text.find(open); at != text.npos; at = text.find(open, at + 1)) {
        const size_t digits = at + open.size();
        // The length test comes first, since all_of would pass on fewer than three characters and
        // the second substr would throw past the end. A near miss such as "|【12】|" stays in the
        // text, so checkEnglishType then reports its brackets.
        if (digits + 3 > text.size() || !std::ranges::all_of(text.substr(digits, 3), isDigit) ||
            text.substr(digits + 3, close.size()) != close)
            continue;
        left.append(text.substr(from, at - from));
        from = digits + 3 + close.size();
    }
    return left.append(text.substr(from));
}

// A "*" or an "x" standing for times: at the start or after a space or "(", before a number or a number's format.
bool hasStarOrXForTimes(std::string_view text) {
    // Finds "Gold x3", "(x2)" and "* %d". It passes "Box 3", where the x follows a letter, and
    // "x%s", since only formats ending in d, f or g count as numbers.
    for (size_t at = 0; at < text.size(); ++at) {
        const char sign = text[at];
        if (sign != '*' && sign != 'x' && sign != 'X') continue;
        if (at > 0 && !std::isspace(static_cast<unsigned char>(text[at - 1])) && text[at - 1] != '(') continue;
        size_t next = at + 1;
        if (next < text.size() && text[next] == ' ') ++next;
        if (next < text.size() && isDigit(text[next])) return true;
        if (next < text.size() && text[next] == '%') {
            size_t end = next + 1;
            while (end < text.size() && (isDigit(text[end]) || std::string_view("-+.").find(text[end]) != text.npos))
                ++end;
            if (end < text.size() && std::string_view("dfg").find(text[end]) != text.npos) return true;
        }
    }
    return false;
}

// English is set in Latin type: no Chinese marks, one space between words, "×" for times, and no "·" between words.
void checkEnglishType(std::string_view english, const Row& row) {
    // Emoticons go first because their brackets are among the marks below; the messages still
    // quote the whole text.
    const std::string text = withoutEmoticons(english);
    for (const std::string_view mark : {"，", "。", "：", "；", "！", "？", "（", "）", "、", "【", "】", "《", "》"}) {
        if (text.find(mark) != text.npos) row.fail(fmt::format("\"{}\" has the Chinese mark {}", english, mark));
    }
    for (size_t at = text.find("·"); at != text.npos; at = text.find("·", at + 1)) {
        const size_t after = at + std::string_view("·").size();
        // Only letters directly on both sides count: "North·Gate" fails, while "North · Gate" and
        // "3·5" pass.
        if (at > 0 && after < text.size() && isLetter(text[at - 1]) && isLetter(text[after]))
            row.fail(fmt::format("\"{}\" joins words with \"·\"", english));
    }
    if (text.find("  ") != text.npos) row.fail(fmt::format("\"{}\" has two spaces in a row", english));
    if (hasStarOrXForTimes(text)) row.fail(fmt::format("\"{}\" has a times sign other than \"×\"", english));
}

void checkTranslation(const Value& text, const Row& row) {
    if (!text["en"].isText() || !text["cn"].isText()) row.fail("a text needs both en and cn");
    const std::string english = placeholderKinds(text["en"].text()), chinese = placeholderKinds(text["cn"].text());
    if (english != chinese) {
        row.fail(fmt::format("the placeholders differ: \"{}\" in English, \"{}\" in Chinese", english, chinese));
    }
    checkEnglishType(text["en"].text(), row);
}

// A record is a translation as soon as one of en and cn is text, so leaving out the other is an
// error rather than overlooked. The descent goes on through nested values, which finds texts
// deeper in a row too.
void checkTranslations(const Value& value, const Row& row) {
    if (value["en"].isText() || value["cn"].isText()) checkTranslation(value, row);
    for (const Value& entry : value.values()) checkTranslations(entry, row);
}

void readRows(const Source& source, std::vector<Row>& rows) {
    LiteralReader reader(source.text, LiteralReader::UnknownNames::AreErrors);
    Value defaults;
    while (!reader.atEnd()) {
        const int line = source.lineAt(reader.offset());
        const bool setsDefaults = reader.skipWord("defaults");
        auto columns = reader.read();
        if (!columns) source.fail(source.lineAt(reader.offset()), reader.error());
        if (!columns->isRecord() || columns->size() > 0) source.fail(line, "expected a row: {column=value, ...}");
        reader.skip(',');
        if (setsDefaults) {
            // A new defaults record replaces the one before instead of adding to it, and it serves
            // the rows below it up to the end of this file.
            defaults = *columns;
            continue;
        }
        // The row's own values win: after defaults {lv=1, hp=10}, the row {lv=2} becomes {lv=2,
        // hp=10}.
        for (const auto& [column, value] : defaults.entries()) {
            if (!columns->has(column)) columns->set(column, value);
        }
        rows.push_back({*columns, &source, line});
    }
}

// Trimming comes before the replacements, so a space or line break written as an escape at either
// end survives: "Name:\s" keeps its last space.
std::string unescaped(std::string_view field) {
    return replaceAll(replaceAll(trimmed(field), "\\n", "\n"), "\\s", " ");
}

// Texts are numbered on from the rows before them.
void readTexts(const Source& source, std::vector<Row>& rows) {
    int id = 0, line = 0;
    // With 40 as the highest id so far, the first text here gets 41. Since rows also holds the
    // texts of earlier .txt files, the count runs on across them.
    for (const Row& row : rows) id = std::max(id, row.columns["id"].integer());
    for (const std::string& text : Split(source.text, "\n")) {
        ++line;
        if (trimmed(text).empty() || text.starts_with("--") || text.starts_with('#')) continue;
        const std::vector<std::string> fields = Split(text, " ::");
        if (fields.size() != 3 || trimmed(fields[0]).empty()) source.fail(line, "expected Key :: English :: Chinese");
        const Value columns = Value::record(
            {{"id", ++id}, {"code", trimmed(fields[0])}, {"en", unescaped(fields[1])}, {"cn", unescaped(fields[2])}});
        rows.push_back({columns, &source, line});
    }
}

// The key column is worked out from the first row and the table's declared key. Without one,
// repeats are not checked; with one, every row must have it, with a value that no other row has.
void checkKeys(std::string_view table, const std::vector<Row>& rows) {
    const auto column = keyColumnOf(rows.empty() ? Value() : rows.front().columns, GetTableKey(table));
    if (!column) return;
    Register keys;
    for (const Row& row : rows) {
        if (!row.columns.has(*column)) row.fail(fmt::format("the rows of {} are keyed by {}", table, *column));
        keys.claim(row.columns[*column], row, *column);
    }
}

// Only numbered rows may repeat a code, and only with the same words.
void checkCodes(const std::vector<Row>& rows) {
    Register codes;
    Value numbered;
    for (const Row& row : rows) {
        // The id is blanked so that numbered rows differing only there compare equal. Say ids 7
        // and 9 share a code: with equal words the second is passed over, with other words it goes
        // on to claim and fails. A .txt row goes straight to claim, so it fails on any code
        // already used.
        const Value code = row.columns["code"], words = Value(row.columns).set("id", {});
        if (row.source->path.ends_with(".rows")) {
            if (numbered[code] == words) continue;
            numbered.set(code, words);
        }
        codes.claim(code, row, "the key");
    }
}

// English that only repeats its key reads as the key, "no enough team member", unless the key is a plain word such
// as a name or "north". The numbered rows keep the words that they were given.
void checkEnglishIsNoKey(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        const auto code = row.columns["code"].optionalText(), english = row.columns["en"].optionalText();
        if (row.source->path.ends_with(".rows") || !code || code != english || std::ranges::all_of(*code, isLetter))
            continue;
        row.fail(fmt::format("the English of \"{}\" is only its key", *code));
    }
}

// The checks run while the text is built, and fail does not return, so a bad row leaves the caller
// nothing to write.
std::string tableFile(const std::string& table, const std::vector<Row>& rows) {
    checkKeys(table, rows);
    if (table == "Text") {
        checkCodes(rows);
        checkEnglishIsNoKey(rows);
    }

    std::string file = table == "SayWords" ? "SayWords = {\n" : "return {\n";
    for (const Row& row : rows) {
        checkTranslations(row.columns, row);
        file += TableToStr(row.columns) + ",\n";
    }
    return file + "}\n";
}

std::vector<Job> planTables(const Content& content) {
    std::vector<Job> jobs;
    for (const std::string& table : AllDBdata()) {
        // The inputs below come from the same sourcesOf that readTable walks, so a job names the
        // very files it reads. content is held by reference and must outlive the jobs.
        const auto run = [&content, table](Outputs& outputs) {
            outputs.write(tableFilePath(table), tableFile(table, readTable(content, table)));
        };
        jobs.push_back({.inputs = sourcesOf(content, table), .run = run, .variant = table});
    }
    return jobs;
}

void findStrayFiles(const Content& content, const Baked&, Problems& problems) {
    for (const Source* source : content.below("tables")) {
        // The second part of a path such as tables/Items/swords.rows is the table's folder. A file
        // directly in tables/ is reported too, because its own name stands in that place.
        if (InTable(AllDBdata(), Split(source->path, "/")[1]) && source->path.ends_with(".rows")) continue;
        problems.emplace_back(source->path, 0, "expected tables/<one of the game's tables>/<topic>.rows");
    }
}

// Word and name lists ship as they are written.
std::vector<Job> planLists(const Content& content) {
    std::vector<Job> jobs;
    for (const Source* source : content.below("lists", ".csv")) {
        jobs.push_back({.inputs = {source}, .run = [source](Outputs& outputs) {
                            outputs.write("res/" + source->stem() + ".csv", source->text);
                        }});
    }
    return jobs;
}

const RegisteredStep tables({.name = "tables",
                             .code = {"tools/bake/tables", "tools/bake/stories", "src/data"},
                             .plan = planTables,
                             .check = findStrayFiles});
const RegisteredStep lists({.name = "lists", .code = {"tools/bake/tables"}, .plan = planLists});

}  // namespace

// Order counts: the .rows files come ahead of the .txt files so that readTexts can number on from
// the highest id in them.
Sources sourcesOf(const Content& content, const std::string& table) {
    Sources sources = content.below("tables/" + table, ".rows");
    if (table == "Text") std::ranges::copy(content.below("texts", ".txt"), std::back_inserter(sources));
    if (table == "Storys" || table == "Story_acts") {
        std::ranges::copy(content.below("stories", ".story"), std::back_inserter(sources));
    }
    return sources;
}

// Each row points to its Source in content, so the rows must not outlive it. A .story file feeds
// two tables and is read anew for each, keeping just the part asked for.
std::vector<Row> readTable(const Content& content, const std::string& table) {
    std::vector<Row> rows;
    for (const Source* source : sourcesOf(content, table)) {
        if (source->path.ends_with(".story")) {
            const StoryRows script = readStoryScript(*source);
            std::ranges::copy(table == "Storys" ? script.stories : script.acts, std::back_inserter(rows));
        } else {
            (source->path.ends_with(".txt") ? readTexts : readRows)(*source, rows);
        }
    }
    return rows;
}

}  // namespace tess::bake
