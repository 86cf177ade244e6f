/*
 * Reads bars of note names, chord degrees, holds and rests into notes with keys and times in bars.
 * Phrase::notes() splits a line into bars and steps, and keyOf() turns each word of a step into a
 * key number. For a degree it asks the harmony for the chord at that moment, so what a degree
 * sounds like depends on where the phrase stands in the piece.
 */
#include "bake/sounds/notation.h"

#include <sstream>

#include "data/strings.h"

namespace tess::bake {
namespace {

constexpr int kMiddleC = 60;
constexpr double kSoftStress = 0.55;

[[noreturn]] void reject(std::string_view what, std::string_view word) {
    throw std::invalid_argument(fmt::format("\"{}\" is no {}", word, what));
}

// Takes a letter and its sharp or flat off the front; gives the semitones above C.
std::optional<int> takePitchClass(std::string_view& text) {
    // The place of a letter in the string is its semitone: C is 0, E is 4, F is 5, B is 11. A
    // space would be found as well, so it is refused first.
    const size_t letter = text.empty() || text[0] == ' ' ? text.npos : std::string_view("C D EF G A B").find(text[0]);
    if (letter == text.npos) return std::nullopt;
    text.remove_prefix(1);
    // 1 for a sharp, -1 for a flat. The sum is not wrapped, so "Cb4" is 59, just below middle C,
    // and "B#4" is 72.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(accidental != 0);
    return static_cast<int>(letter) + accidental;
}

int keyOf(std::string_view word, const Phrase& phrase, const Harmony& harmony, double when) {
    if (word == "x") return kMiddleC;
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '9') {
        if (harmony.empty()) throw std::invalid_argument("chord degrees need a \"chords\" line before them");
        const auto& chords = harmony[static_cast<size_t>(when) % harmony.size()];
        // At 5.5, with two chords to the bar, the second is taken. The small addition keeps a step
        // that starts with a chord from falling to the one before through rounding.
        const size_t index = static_cast<size_t>(std::fmod(when, 1) * chords.size() + 1e-6);
        return chords[index].key(word[0] - '0', phrase.octave);
    }
    std::string_view rest = word;
    const auto pitchClass = takePitchClass(rest);
    if (!pitchClass || rest.size() != 1 || !isDigit(rest[0])) reject("note", word);
    return kMiddleC + 12 * (rest[0] - '4') + *pitchClass;
}

}  // namespace

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

Chord Chord::named(std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> kKinds{
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}}};
    std::string_view kind = name;
    const auto root = takePitchClass(kind);
    if (!root || !kKinds.contains(kind)) reject("chord", name);
    return {*root, kKinds.at(kind)};
}

// Roots above F# are placed below the C, and degrees past the last note go on an octave higher.
// For "Am" in octave 4, degree 1 is 60 - 3 = 57 and degree 4 is 69.
int Chord::key(int degree, int octave) const {
    const int count = static_cast<int>(intervals.size()), nearC = root > 6 ? root - 12 : root;
    return kMiddleC + 12 * (octave - 4 + (degree - 1) / count) + nearC + intervals[(degree - 1) % count];
}

std::vector<WrittenNote> Phrase::notes(const Harmony& harmony) const {
    const std::vector<std::string> bars = Split(text, "|");
    const int written = static_cast<int>(bars.size()), count = barCount > 0 ? barCount : written;
    if (count % written != 0) throw std::invalid_argument(fmt::format("{} bars do not fill {}", written, count));

    std::vector<WrittenNote> notes;
    size_t sounding = 0;  // the notes from this one on can be held
    for (int bar = 0; bar < count; ++bar) {
        const std::vector<std::string> steps = wordsOf(bars[bar % written]);
        if (steps.empty()) throw std::invalid_argument("an empty bar; a silent one is written \".\"");
        const double length = 1.0 / steps.size();
        for (size_t i = 0; i < steps.size(); ++i) {
            std::string_view step = steps[i];
            // A step other than a hold moves this mark to the end, so the loop below finds nothing
            // to lengthen. In "C4 - . E4" C4 lasts half a bar; a "-" after "." would prolong the
            // silence. The mark outlives the bar, so a hold may open the next one.
            if (step != "-") sounding = notes.size();
            for (WrittenNote& held : std::span(notes).subspan(sounding)) held.length += length;
            if (step == "-" || step == ".") continue;

            const bool soft = step.ends_with('\'');
            step.remove_suffix(soft);
            const double when = firstBar + bar + i * length;
            for (const std::string& word : Split(step, "+"))
                notes.push_back({keyOf(word, *this, harmony, when) + shift, when, length, soft ? kSoftStress : 1});
        }
    }
    return notes;
}

}  // namespace tess::bake
