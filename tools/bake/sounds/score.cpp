/*
 * Reads score files line by line and turns them into Score values. Reader cuts a source into
 * lines, Line parts a line into verb, names, settings and body, and obey hands it to the code for
 * that verb, which takes the settings it knows; finish then rejects what is left. The open
 * instrument, the chords and the bar length carry over from line to line, so instruments and
 * chords must stand above the lines that play them. Mistakes are thrown as std::invalid_argument,
 * and Reader::read turns them into errors that name the line.
 */
#include "bake/sounds/score.h"

#include "bake/sounds/notation.h"
#include "data/numbers.h"
#include "data/strings.h"

namespace tess::bake {
namespace {

// The first limits sweep stops and number pairs. The second is the upper limit of a plain setting
// that is read without limits of its own, even one that is no time, such as `level`.
constexpr double kLargestNumber = 20000, kLongestSeconds = 300;
// A tone that an effect gives neither `ring` nor `hold` is held this long.
constexpr double kBareToneSeconds = 0.1;

// Reader::read catches this exception and adds the line number, so code below need not know where
// it is in the file. The arguments are taken by reference because fmt::make_format_args wants
// lvalues.
template <class... Args>
[[noreturn]] void reject(fmt::format_string<const Args&...> format, const Args&... args) {
    throw std::invalid_argument(fmt::vformat(format, fmt::make_format_args(args...)));
}

double numberIn(std::string_view text, double lowest, double highest) {
    const auto number = parseNumber(text);
    // Both ends are allowed: a pan of -1 or 1 passes, 1.1 does not.
    if (!number || *number < lowest || *number > highest)
        reject("\"{}\" is no number from {} to {}", text, lowest, highest);
    return *number;
}

// "verb names key=value : body". Each setting is taken once; any that is left over is a mistake.
class Line {
public:
    // "play lead bars=1-4 : c d" gives the verb "play", the name "lead", the setting bars "1-4"
    // and the body "c d". The split is at the first colon, so later ones stay in the body. A key
    // written twice keeps its last value.
    explicit Line(std::string_view text) {
        const size_t colon = text.find(':');
        if (colon != text.npos) body = trimmed(text.substr(colon + 1));
        for (std::string& word : wordsOf(text.substr(0, colon))) {
            if (const size_t equals = word.find('='); equals != word.npos)
                settings_[word.substr(0, equals)] = word.substr(equals + 1);
            else
                (verb.empty() ? verb : names.emplace_back()) = std::move(word);
        }
    }

    // Removes the setting as it hands it over, which is how finish can tell a misspelt key from
    // one that was used.
    std::optional<std::string> take(const std::string& key) {
        auto setting = settings_.extract(key);
        return setting ? std::optional(std::move(setting.mapped())) : std::nullopt;
    }
    // Without the setting the number keeps what it had, so callers put the default there first.
    void read(const std::string& key, double& number, double lowest = 0, double highest = kLongestSeconds) {
        if (const auto text = take(key)) number = numberIn(*text, lowest, highest);
    }
    void read(const std::string& key, int& whole, int lowest, int highest) {
        if (const auto text = take(key)) whole = toInt(numberIn(*text, lowest, highest));
    }
    // "hz=400>800" gives two stops. The lower limit of 1 matters because Sweep::at divides one
    // stop by another.
    void read(const std::string& key, Sweep& sweep) {
        if (const auto text = take(key)) {
            for (const std::string& stop : Split(*text, ">")) sweep.stops.push_back(numberIn(stop, 1, kLargestNumber));
        }
    }
    // "vibrato=5,0.3" is a rate of 5 and a depth of 0.3.
    void read(const std::string& key, Wobble& wobble) {
        if (const auto text = take(key)) std::tie(wobble.rate, wobble.depth) = pairIn(*text, ",");
    }
    // Static, since spelledOut uses it for ranges in names, where there is no Line at hand.
    static std::pair<double, double> pairIn(std::string_view text, std::string_view separator) {
        const auto parts = Split(text, separator);
        if (parts.size() != 2) reject("\"{}\" is not two numbers parted by \"{}\"", text, separator);
        return {numberIn(parts[0], 0, kLargestNumber), numberIn(parts[1], 0, kLargestNumber)};
    }

    const std::string& onlyName() const {
        if (names.size() != 1) reject("\"{}\" takes one name", verb);
        return names[0];
    }
    // Must run after the verb has been obeyed, when the known keys have been taken out.
    void finish() const {
        if (!settings_.empty()) reject("\"{}\" has no setting \"{}\"", verb, settings_.begin()->first);
    }

    std::string verb, body;
    std::vector<std::string> names;

private:
    std::map<std::string, std::string> settings_;
};

// The verb names the wave. Each setting is tied to the address of its field, and a field whose
// setting is missing keeps the default from Tone.
Tone readTone(Line& line) {
    using enum Tone::Wave;
    static const std::map<std::string, Tone::Wave> kWaves{{"sine", Sine},     {"triangle", Triangle}, {"saw", Saw},
                                                          {"square", Square}, {"pluck", Pluck},       {"noise", Noise}};
    // This is also where an unknown verb ends up, since Reader::obey passes on what it does not
    // recognise. The test must come before kWaves.at.
    if (!kWaves.contains(line.verb) || !line.names.empty()) reject("cannot read this \"{}\" line", line.verb);
    Tone tone;
    tone.wave = kWaves.at(line.verb);
    for (const auto& [key, sweep] :
         {std::pair{"hz", &tone.hz}, {"low", &tone.low}, {"high", &tone.high}, {"band", &tone.band}})
        line.read(key, *sweep);
    for (const auto& [key, wobble] :
         {std::pair{"vibrato", &tone.vibrato}, {"tremolo", &tone.tremolo}, {"fm", &tone.fm}})
        line.read(key, *wobble);
    // These run from 0 to 300, so a negative time or level is refused.
    for (const auto& [key, number] : {std::pair{"sweep", &tone.sweep},
                                      {"drive", &tone.drive},
                                      {"level", &tone.level},
                                      {"at", &tone.at},
                                      {"hold", &tone.hold},
                                      {"decay", &tone.decay},
                                      {"ring", &tone.ring},
                                      {"times", &tone.times},
                                      {"every", &tone.every},
                                      {"fade", &tone.fade},
                                      {"scatter", &tone.scatter}})
        line.read(key, *number);
    // Zero is refused because Filter::tune divides by `q`, and Voice::envelopeAt by `attack` and
    // `release`.
    for (const auto& [key, divisor] :
         {std::pair{"ratio", &tone.ratio}, {"q", &tone.q}, {"attack", &tone.attack}, {"release", &tone.release}})
        line.read(key, *divisor, 0.0001);
    line.read("climb", tone.climb, -24, 24);
    tone.vowels = line.take("vowels").value_or("");
    // Mouth uses a letter's place in "aeiou" as an index into its table, so another letter must
    // not get through.
    if (tone.vowels.find_first_not_of("aeiou") != std::string::npos) reject("the vowels are a, e, i, o and u");
    return tone;
}

// "come1..4_x" stands for "come1_x" to "come4_x".
std::vector<std::string> spelledOut(const std::vector<std::string>& names) {
    constexpr std::string_view kDigits = "0123456789";
    std::vector<std::string> all;
    for (const std::string& name : names) {
        const size_t dots = name.find("..");
        if (dots == name.npos) {
            all.push_back(name);
            continue;
        }
        // In "come1..4_x" the dots are at 5, the last character before them that is no digit is at
        // 3, so the range starts at 4. With digits from the very start of the name the search
        // gives npos, and adding 1 wraps that to 0.
        const size_t start = name.find_last_not_of(kDigits, dots - 1) + 1;
        // If the range ends the name, the search gives npos, and the minimum brings that back to
        // the name's length.
        const size_t end = std::min(name.find_first_not_of(kDigits, dots + 2), name.size());
        const auto [first, last] = Line::pairIn(name.substr(start, end - start), "..");
        for (int n = toInt(first); n <= last; ++n)
            all.push_back(name.substr(0, start) + std::to_string(n) + name.substr(end));
    }
    return all;
}

// May read several sources in turn. Instruments, tunes and scores pile up across them, which lets
// one file use the instruments of another.
class Reader {
public:
    void read(const Source& source) {
        int number = 0;
        for (const std::string& text : Split(source.text, "\n")) {
            // Blank lines and remarks count too, so that the number matches the file.
            ++number;
            if (trimmed(text).empty() || trimmed(text).starts_with('#')) continue;
            try {
                Line line(text);
                obey(line, number);
                line.finish();
            } catch (const std::invalid_argument& mistake) {
                source.fail(number, mistake.what());
            }
        }
        // Closes the last instrument, or a tone at the top of the next source would be added to
        // it.
        instrument_ = nullptr;
    }

    std::vector<Score> scores;

private:
    void obey(Line& line, int number) {
        if (line.verb == "instrument") {
            // The map and the open instrument share one object, so the tones that follow reach
            // both. Using a name again puts a new object in the map, while notes already made keep
            // the old one.
            instruments_[line.onlyName()] = instrument_ = std::make_shared<Instrument>();
        } else if (line.verb == "sound" || line.verb == "music") {
            begin(line, number);
        } else if (line.verb == "tune") {
            // Several lines may write one tune: " | " joins them. Tunes named in the body are put
            // in here, so those must have been written earlier.
            std::string& tune = tunes_[line.onlyName()];
            tune += (tune.empty() ? "" : " | ") + withTunes(line.body);
        } else if (line.verb == "chords") {
            addChords(line);
        } else if (line.verb == "play") {
            play(line);
        } else if (instrument_) {
            instrument_->push_back(readTone(line));
        } else {
            // A bare tone becomes a note with an instrument of its own. The note starts at 0 with
            // the default key, leaving delay and pitch to the tone's `at` and `hz`.
            current().notes.push_back(
                {.instrument = std::make_shared<Instrument>(1, readTone(line)), .seconds = kBareToneSeconds});
        }
    }

    Score& current() {
        // An open instrument counts as being outside a score, so `play` or `chords` needs a new
        // "sound" or "music" line after it.
        if (scores.empty() || instrument_) reject("this line belongs below a \"sound\" or \"music\" line");
        return scores.back();
    }

    void begin(Line& line, int number) {
        if (line.names.empty()) reject("\"{}\" needs a name", line.verb);
        Score& score = scores.emplace_back();
        score.names = spelledOut(line.names);
        score.line = number;
        score.music = line.verb == "music";
        instrument_ = nullptr;
        harmony_.clear();
        // Without `bar` a bar lasts one second, so positions counted in bars are then seconds. It
        // is set back here because read leaves a number alone when its setting is missing.
        barSeconds_ = 1;
        line.read("bar", barSeconds_, 0.01, 30);
        line.read("seconds", score.seconds);
        line.read("reverb", score.reverb, 0, 1);
        line.read("gain", score.gain, -40, 12);
    }

    void addChords(const Line& line) {
        // A word is one bar and commas part the chords within it: "Am F,G" is two bars, the second
        // with two chords.
        for (const std::string& bar : wordsOf(line.body)) {
            auto& chords = harmony_.emplace_back();
            for (const std::string& name : Split(bar, ",")) chords.push_back(Chord::named(name));
        }
        // Worked out anew after each `chords` line, from the bars so far: 8 bars of 2 seconds make
        // 16 seconds. For music this replaces a `seconds` setting.
        if (current().music) current().seconds = harmony_.size() * barSeconds_;
    }

    std::string withTunes(std::string_view text) const {
        std::string whole;
        for (const std::string& word : wordsOf(text)) {
            // A "$" word that names no known tune stays in the text as it is.
            const auto tune = word.starts_with('$') ? tunes_.find(word.substr(1)) : tunes_.end();
            whole += (tune != tunes_.end() ? tune->second : word) + ' ';
        }
        return whole;
    }

    void play(Line& line) {
        const auto instrument = instruments_.find(line.onlyName());
        if (instrument == instruments_.end()) reject("there is no instrument \"{}\"", line.onlyName());
        const std::string text = withTunes(line.body);
        // Music starts out with the bars known so far, so its `chords` lines belong above `play`.
        Phrase phrase{.text = text, .barCount = current().music ? static_cast<int>(harmony_.size()) : 0};
        if (const auto bars = line.take("bars")) {
            const auto [first, last] = Line::pairIn(*bars, "-");
            if (first < 1 || last < first || (current().music && last > harmony_.size()))
                reject("there are no bars {}", *bars);
            // Bars are written from 1 but kept from 0: "3-4" gives firstBar 2 and barCount 4 - 2 =
            // 2.
            phrase.firstBar = toInt(first) - 1;
            phrase.barCount = toInt(last) - phrase.firstBar;
        }
        double level = 1, pan = 0, delay = 0;
        line.read("octave", phrase.octave, 0, 8);
        line.read("shift", phrase.shift, -36, 36);
        line.read("level", level);
        line.read("pan", pan, -1, 1);
        line.read("at", delay);
        for (const WrittenNote& note : phrase.notes(harmony_)) {
            // The phrase counts in bars, but `at` is in seconds: start 1.5 with a bar of 2 and a
            // delay of 0.1 begins at 3.1 seconds.
            current().notes.push_back({instrument->second, note.key, delay + note.start * barSeconds_,
                                       note.length * barSeconds_, level * note.stress, pan});
        }
    }

    std::map<std::string, std::shared_ptr<Instrument>> instruments_;
    std::map<std::string, std::string> tunes_;
    std::shared_ptr<Instrument> instrument_;  // the one being written
    Harmony harmony_;
    double barSeconds_ = 1;
};

}  // namespace

std::vector<Score> readScores(const Source& source, const Source* instruments) {
    Reader reader;
    // The instruments come first, because `play` looks them up at once.
    if (instruments) reader.read(*instruments);
    reader.read(source);
    for (const Score& score : reader.scores) {
        // This can be told only after the whole source has been read, so the score's own line is
        // blamed.
        if (score.notes.empty()) source.fail(score.line, "nothing sounds in it");
        if (score.music && score.seconds == 0) source.fail(score.line, "music needs chords, which give its length");
    }
    // A member is not moved out by a plain return, hence the explicit move.
    return std::move(reader.scores);
}

}  // namespace tess::bake
