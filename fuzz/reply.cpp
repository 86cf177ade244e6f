/*
 * Checks that the bytes, and a reply parsed from them, become JSON that parses again, then reads
 * that reply as three kinds of record.
 */
#include "data/json.h"
#include "data/reply_text.h"
#include "fuzzer.h"
#include "rules/records/hero_record.h"
#include "rules/records/map_records.h"

void tess::fuzz(std::string_view bytes) {
    require(parseJson(toJson(bytes)).has_value());
    const auto reply = parseReplyText(bytes);
    if (!reply) return;
    require(parseJson(toJson(*reply)).has_value());
    fromValue<HeroRecord>(*reply);
    fromValue<GateRecord>(*reply);
    fromValue<TaskRecord>(*reply);
}
