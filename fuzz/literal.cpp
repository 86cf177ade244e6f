#include "data/literal.h"

#include "data/tables.h"
#include "fuzzer.h"

void tess::fuzz(std::string_view bytes) {
    require(StrToTable(ToStringEx(bytes)) == bytes);
    require(StrToTable(serialize(bytes)) == bytes);
    if (const auto rows = parseTableFile("SayWords", bytes)) ToKeyTable(*rows, "code");

    // Writing rounds numbers to 14 digits; from then on nothing may change.
    const Value value = GetTableFroString(bytes), rounded = StrToTable(ToStringEx(value));
    require(rounded.kind() == value.kind());
    require(StrToTable(ToStringEx(rounded)) == rounded);
}
