#include "drive/phrasebook.h"

#include <regex>

#include "data/strings.h"
#include "data/tables.h"
#include "data/texts.h"

namespace tess::drive {
namespace {

// How deep names may lie within formats: "Ember gains 20 energy" holds a hero's name, which is a text of its own.
constexpr int kDeepest = 2;
// Bounds on the ways in which one text is read, which only texts with many blanks to fill ever reach.
constexpr size_t kMostWays = 8, kMostReadings = 16;

bool hasLetters(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// Whether a piece of text could fill a placeholder of this kind, as formatText fills it.
bool couldFill(char kind, std::string_view piece) {
    static const std::regex whole(R"(\s*[-+]?\d+)"), hexadecimal(R"(\s*[0-9a-fA-F]+)"),
        fraction(R"(\s*[-+]?\d+(\.\d+)?)");
    const auto is = [&](const std::regex& pattern) { return std::regex_match(piece.begin(), piece.end(), pattern); };
    switch (kind) {
        case 's': return !piece.empty();
        case 'x':
        case 'X': return is(hexadecimal);
        case 'f':
        case 'g': return is(fraction);
        default: return is(whole);
    }
}

std::vector<std::string_view> split(std::string_view text, char mark) {
    std::vector<std::string_view> parts;
    for (size_t end; (end = text.find(mark)) != text.npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

void addOnce(std::vector<std::string>& texts, std::string text) {
    if (std::ranges::find(texts, text) == texts.end()) texts.push_back(std::move(text));
}

thread_local std::map<std::string, Phrasebook::Reading, std::less<>> recentReadings;

}  // namespace

Phrasebook Phrasebook::ofTables() {
    Phrasebook book;
    const std::string& language = GameLanguageSet();
    // The texts table has a column for each language; the other tables hold {en=..., cn=...} wherever they show text.
    const std::function<void(const Value&)> collect = [&](const Value& value) {
        if (!value.isRecord()) return;
        const Value english = value["en"], shown = value[language];
        if (english.isText() && shown.isText()) book.add(english.text(), shown.text());
        for (const auto& [key, entry] : value.entries()) collect(entry);
    };
    for (const std::string& table : AllDBdata()) {
        if (const auto rows = LoadDBFile(table)) collect(*rows);
    }
    return book;
}

void Phrasebook::add(std::string_view english, std::string_view shown) {
    if (english.empty()) return;
    addOnce(exact_[std::string(english)], std::string(shown));
    // Stories and chat keep the parts of a line that show apart in one text, "title|Chapter One|The Four Lost Tiles",
    // "That was brave of you.#10" or "Hello, neighbour! |【002】|"; where both languages have as many parts, each
    // part is a text too, with or without the blanks around it.
    for (const char mark : {'|', '#'}) {
        const auto englishParts = split(english, mark), shownParts = split(shown, mark);
        if (englishParts.size() < 2 || englishParts.size() != shownParts.size()) continue;
        for (size_t part = 0; part < englishParts.size(); ++part) {
            add(englishParts[part], shownParts[part]);
            add(trimmed(englishParts[part]), trimmed(shownParts[part]));
        }
    }
    // The placeholders that formatText fills: "%s", "%02d", "%.1f", and "%{mile|miles}" or "%{?shown|empty}" for
    // words that agree.
    static const std::regex mark(R"(%-?\+?0?\d{0,2}(?:\.\d{0,2})?([disfgxX])|%%|%\{([^|}%]*)\|([^|}%]*)\})");
    std::vector<Piece> pieces;
    const auto addPlain = [&](std::string_view text) {
        if (text.empty()) return;
        if (pieces.empty() || pieces.back().kind != Piece::Plain) pieces.push_back({Piece::Plain});
        pieces.back().text += text;
    };
    bool blanks = false;
    auto from = english.begin();
    for (std::cregex_iterator found(english.begin(), english.end(), mark), end; found != end; ++found) {
        const std::cmatch& at = *found;
        addPlain({from, at[0].first});
        from = at[0].second;
        if (at[1].matched) {
            pieces.push_back({Piece::Slot, "", "", *at[1].first});
        } else if (at[2].matched) {
            const bool byEmptiness = at[2].str().starts_with('?');
            pieces.push_back({Piece::Choice, at[2].str().substr(byEmptiness), at[3].str(), 0, byEmptiness});
        } else {
            addPlain("%");
            continue;
        }
        blanks = true;
    }
    addPlain({from, english.end()});
    if (!blanks) return;
    // A word that agrees with a number shown before it, " %{mile|miles}", is a text of its own for one and for more.
    if (std::ranges::none_of(pieces, [](const Piece& piece) { return piece.kind == Piece::Slot; })) {
        for (const double count : {1, 2}) {
            std::string word;
            for (const Piece& piece : pieces)
                word += piece.kind == Piece::Plain || count == 1 ? piece.text : piece.other;
            const Value counted[] = {count};
            addOnce(exact_[word], formatText(shown, counted));
        }
    }
    Format& format = formats_[std::string(english)];
    format.pieces = std::move(pieces);
    addOnce(format.shown, std::string(shown));
}

const Phrasebook::Reading& Phrasebook::read(std::string_view english) const {
    const std::string key(english);
    if (const auto found = read_.find(key); found != read_.end()) return found->second;
    return read_[key] = readAt(english, 0);
}

Phrasebook::Reading Phrasebook::readAt(std::string_view english, int depth) const {
    // Without a letter it is a number, a time or marks, or a text that is shown already, and it stands as it is.
    if (!hasLetters(english)) return {{std::string(english)}, {}};
    if (const auto found = exact_.find(english); found != exact_.end()) return {found->second, {}};
    // A reading that leaves nothing unknown is better than one that does, and one by a format than one by joining.
    Reading whole, partial;
    const auto take = [](Reading& into, const Reading& reading) {
        for (const std::string& text : reading.texts) addOnce(into.texts, text);
        for (const std::string& unknown : reading.unknown) addOnce(into.unknown, unknown);
    };
    if (depth < kDeepest) {
        for (const auto& [text, format] : formats_) {
            const bool plainsShow = std::ranges::all_of(format.pieces, [&](const Piece& piece) {
                return piece.kind != Piece::Plain || english.find(piece.text) != english.npos;
            });
            if (!plainsShow) continue;
            Slots slots;
            std::vector<Slots> ways;
            match(format.pieces, 0, english, slots, ways);
            for (const Slots& way : ways) {
                const Reading reading = fill(format, way, depth);
                take(reading.unknown.empty() ? whole : partial, reading);
            }
        }
        if (whole.texts.empty()) whole = joined(english);
    }
    if (!whole.texts.empty()) return whole;
    if (!partial.texts.empty()) return partial;
    return {{std::string(english)}, {std::string(english)}};
}

// The readings of a text that the game puts together from its texts, with numbers and marks between them as they
// stand: "Ultimate: " and a skill's name, "9" and "s" for seconds, "Exploring", ":" and " fight won".
Phrasebook::Reading Phrasebook::joined(std::string_view english) const {
    // The readings of the text up to each point, in as few pieces as it can be: " miles" is not " mile" and "s".
    struct Prefix {
        size_t pieces = 0;
        std::vector<std::string> readings;
    };
    std::vector<Prefix> upTo(english.size() + 1);
    upTo[0].readings = {""};
    const auto boundary = [&](size_t at) {
        return at == english.size() || (static_cast<unsigned char>(english[at]) & 0xc0) != 0x80;
    };
    for (size_t start = 0; start < english.size(); ++start) {
        if (upTo[start].readings.empty()) continue;
        for (size_t end = start + 1; end <= english.size(); ++end) {
            if (!boundary(end)) continue;
            const std::string_view piece = english.substr(start, end - start);
            const auto found = exact_.find(piece);
            if (found == exact_.end() && hasLetters(piece)) continue;
            Prefix& next = upTo[end];
            const size_t pieces = upTo[start].pieces + 1;
            if (!next.readings.empty() && next.pieces < pieces) continue;
            if (next.pieces > pieces) next.readings.clear();
            next.pieces = pieces;
            // Marks that the game puts between texts may be texts too, "：" for ":", or be there as they stand.
            std::vector<std::string> texts = found == exact_.end() ? std::vector<std::string>() : found->second;
            if (!hasLetters(piece)) addOnce(texts, std::string(piece));
            for (const std::string& before : upTo[start].readings) {
                for (const std::string& text : texts) {
                    if (next.readings.size() < kMostReadings) addOnce(next.readings, before + text);
                }
            }
        }
    }
    return {upTo.back().readings, {}};
}

// All the ways in which the pieces from the next on make up the rest of the text, each by what fills the slots.
void Phrasebook::match(const std::vector<Piece>& pieces, size_t next, std::string_view rest, Slots& slots,
                       std::vector<Slots>& ways) {
    if (ways.size() >= kMostWays) return;
    if (next == pieces.size()) {
        if (rest.empty()) ways.push_back(slots);
        return;
    }
    const Piece& piece = pieces[next];
    if (piece.kind == Piece::Plain) {
        if (rest.starts_with(piece.text)) match(pieces, next + 1, rest.substr(piece.text.size()), slots, ways);
        return;
    }
    if (piece.kind == Piece::Choice) {
        for (const std::string& word : {piece.text, piece.other}) {
            if (rest.starts_with(word)) match(pieces, next + 1, rest.substr(word.size()), slots, ways);
            if (piece.text == piece.other) break;
        }
        return;
    }
    // A text may be left empty where the words after it tell that it is.
    const bool mayBeEmpty = piece.slot == 's' && next + 1 < pieces.size() && pieces[next + 1].byEmptiness;
    for (size_t length = mayBeEmpty ? 0 : 1; length <= rest.size(); ++length) {
        const bool midCharacter = length < rest.size() && (static_cast<unsigned char>(rest[length]) & 0xc0) == 0x80;
        if (midCharacter || (length > 0 && !couldFill(piece.slot, rest.substr(0, length)))) continue;
        slots.emplace_back(rest.substr(0, length));
        match(pieces, next + 1, rest.substr(length), slots, ways);
        slots.pop_back();
    }
}

// The format's translations, filled with each reading of the slots' texts; numbers stay numbers.
Phrasebook::Reading Phrasebook::fill(const Format& format, const Slots& slots, int depth) const {
    Reading reading;
    std::vector<std::vector<Value>> choices;
    size_t slot = 0;
    for (const Piece& piece : format.pieces) {
        if (piece.kind != Piece::Slot) continue;
        const std::string& text = slots[slot++];
        if (piece.slot != 's') {
            choices.push_back({Value(std::strtod(text.c_str(), nullptr))});
            continue;
        }
        const Reading inner = readAt(text, depth + 1);
        for (const std::string& unknown : inner.unknown) addOnce(reading.unknown, unknown);
        choices.emplace_back(inner.texts.begin(), inner.texts.end());
    }
    // Every combination of the slots' readings, counted like the digits of a number.
    std::vector<size_t> picks(choices.size(), 0);
    for (size_t made = 0; made < kMostReadings; ++made) {
        std::vector<Value> arguments;
        for (size_t at = 0; at < choices.size(); ++at) arguments.push_back(choices[at][picks[at]]);
        for (const std::string& shown : format.shown) addOnce(reading.texts, formatText(shown, arguments));
        size_t at = 0;
        for (; at < picks.size() && ++picks[at] == choices[at].size(); ++at) picks[at] = 0;
        if (at == picks.size()) break;
    }
    return reading;
}

std::vector<std::string> shownFor(std::string_view english) {
    if (GameLanguageSet() == "en") return {std::string(english)};
    const Phrasebook::Reading& reading = cachedFromTables(Phrasebook::ofTables).read(english);
    recentReadings.try_emplace(std::string(english), reading);
    return reading.texts;
}

std::string takeReadingNotes() {
    std::string notes;
    for (const auto& [english, reading] : std::exchange(recentReadings, {})) {
        const bool same = reading.texts == std::vector{english};
        if (same && reading.unknown.empty()) continue;
        notes += fmt::format("\n  \"{}\"", english);
        if (!same)
            notes += fmt::format(" reads as \"{}\" in {}", fmt::join(reading.texts, "\" or \""), GameLanguageSet());
        if (!reading.unknown.empty()) {
            notes += fmt::format("{}no text of the game is \"{}\" in English, so it is looked for as it stands",
                                 same ? ": " : "; ", fmt::join(reading.unknown, "\", \""));
        }
    }
    return notes;
}

}  // namespace tess::drive
