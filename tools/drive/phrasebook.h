#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// How a text that a script names in English reads in the language that the game shows, so that one script plays
// in every language.
namespace tess::drive {

class Phrasebook {
public:
    // What a text may read as, and those pieces of it with letters in them that no text of the game holds.
    struct Reading {
        std::vector<std::string> texts;
        std::vector<std::string> unknown;
    };

    // Every text of the game's tables, in English and in the game's language.
    static Phrasebook ofTables();
    void add(std::string_view english, std::string_view shown);

    // An exact text of the game becomes its translation. A text that one of the game's formats makes ("Rowan has 100
    // energy") becomes the translated format, filled with its pieces, each read in turn, and one that the game puts
    // together from texts ("Ultimate: Starfall", "9s") the translations together. Anything else, such as a number or
    // a player's name, stays as it is. Where one English text has several translations, any of them.
    const Reading& read(std::string_view english) const;

private:
    struct Piece {
        enum Kind { Plain, Slot, Choice } kind;
        // The plain text, or the two words of a choice.
        std::string text, other;
        char slot = 0;
        // A choice by whether the text before it is empty, rather than by a count.
        bool byEmptiness = false;
    };
    struct Format {
        std::vector<Piece> pieces;
        std::vector<std::string> shown;
    };
    using Slots = std::vector<std::string>;

    Reading readAt(std::string_view english, int depth) const;
    Reading fill(const Format& format, const Slots& slots, int depth) const;
    Reading joined(std::string_view english) const;
    static void match(const std::vector<Piece>& pieces, size_t next, std::string_view rest, Slots& slots,
                      std::vector<Slots>& ways);

    std::map<std::string, std::vector<std::string>, std::less<>> exact_;
    std::map<std::string, Format, std::less<>> formats_;
    mutable std::unordered_map<std::string, Reading> read_;
};

// What a script's text may show as in the game's language: in English, the text itself.
std::vector<std::string> shownFor(std::string_view english);
// Says what the texts that were read since the last call were taken for, for a failure to tell; in English, nothing.
std::string takeReadingNotes();

}  // namespace tess::drive
