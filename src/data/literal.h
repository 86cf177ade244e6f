#pragma once

#include "data/value.h"

// Table literals, the text form of structured values: {id=1,name="Ash",drops={7,5},[9]=true,kind=_CTYPE_HERO}.
// They are only ever read, never run. A bare name stands for the game constant of that name.
namespace tess {

// The lenient reader, for fields of replies. A record passes through; a text gives what it spells, a blank one
// nothing; everything else, a malformed text included, gives an empty record.
Value GetTableFroString(const Value& field);

// The strict reader, for stored texts: absent unless given a well-formed text.
Value StrToTable(const Value& text);

// The compact form of a record; "" for absent.
std::string TableToStr(const Value& record);
// The compact form of any value: a text is quoted and escaped, absent is nil.
std::string ToStringEx(const Value& value);

// The line form, in which requests carry counts by item id: every entry keyed and on its own line, "{\n5=2,\n7=1,\n}".
// Absent gives "".
std::string serialize(const Value& value);
// The same without the separator after the last entry: "{\n5=2,\n7=1}".
std::string serializeNew(const Value& record);

// Writes a value to the log, an entry a line.
void print_r(const Value& value, std::string_view name = "loggingValue");

// Reads values one after another from a longer text, and says where it went wrong.
class LiteralReader {
public:
    // What a bare name that is no constant does.
    enum class UnknownNames { AreAbsent, AreErrors };

    explicit LiteralReader(std::string_view text, UnknownNames unknownNames = UnknownNames::AreAbsent)
        : text_(text), unknownNames_(unknownNames) {}

    // Each of these first passes white space and comments.
    std::optional<Value> read();
    bool skipWord(std::string_view word);
    bool skip(char mark);
    bool atEnd();

    // Why read() gave nothing.
    const std::string& error() const { return error_; }
    // How many bytes have been passed.
    size_t offset() const { return at_; }

private:
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void skipSpace();
    bool fail(std::string why);
    std::string_view readName();
    bool readValue(Value& value, int depth);
    bool readRecord(Value& record, int depth);
    bool readEntry(Value::Entry& entry, int depth);
    bool readString(Value& value);
    bool readEscape(std::string& text);
    bool readNumber(Value& value);
    bool meaningOf(std::string_view name, Value& value);

    std::string_view text_;
    size_t at_ = 0;
    UnknownNames unknownNames_;
    std::string error_;
    // The entries of the records still open, so that each is allocated once, at its final size.
    std::vector<Value::Entry> open_;
};

}  // namespace tess
