// Which tables there are, and the form of their files.
#include "data/literal.h"
#include "data/tables.h"

namespace tess {

// The spelling has to match the file's, letter case included: tableFilePath puts a name into the
// path unchanged, and parseTableFile compares it with the word before "=".
const std::vector<std::string>& AllDBdata() {
    // Filled at the first call and kept for the run, so the returned reference does not dangle.
    static const std::vector<std::string> names{"Text",
                                                "Levelup_config",
                                                "Resources",
                                                "JobTypes",
                                                "Jobs",
                                                "Heros",
                                                "Soldiers",
                                                "PassiveSkills",
                                                "Skills",
                                                "SkillUp",
                                                "States",
                                                "Bullets",
                                                "bullet_particles",
                                                "Skill_effect_area_types",
                                                "SayWords",
                                                "HeroSays",
                                                "Explore",
                                                "Freegift",
                                                "Gates",
                                                "Events",
                                                "Titles",
                                                "Avatar",
                                                "AvatarHair",
                                                "AvatarWeapon",
                                                "Equipments",
                                                "Objects",
                                                "Animations",
                                                "TownNpcs",
                                                "SystemPar",
                                                "HeroActs",
                                                "Hero_upstar",
                                                "Monster_attributes",
                                                "Equiptype",
                                                "Resourcetype",
                                                "Eventcount",
                                                "Eventmessage",
                                                "MagicWater",
                                                "DifficultyLevel",
                                                "Shop",
                                                "OnHook",
                                                "HeroStorys",
                                                "Notebook",
                                                "NotebookAttr",
                                                "normalheroimg",
                                                "Storys",
                                                "Story_acts",
                                                "AI",
                                                "Chapter",
                                                "Pickitems",
                                                "Brow"};
    return names;
}

std::string tableFilePath(std::string_view table) {
    return fmt::format("src/app/include/{}.lua", table);
}

// Takes a file whole or not at all, so a caller never gets part of a table's rows.
std::optional<Value> parseTableFile(std::string_view table, std::string_view text) {
    LiteralReader reader(text);
    // "return" is tried first. The other form needs both the table's own name and "=", so a file
    // that assigns to a different name is turned down.
    if (!reader.skipWord("return") && !(reader.skipWord(table) && reader.skip('='))) return std::nullopt;
    auto rows = reader.read();
    // Three things must hold: a literal was read, it is a record and not a bare number or text,
    // and nothing is left after it.
    return rows && rows->isRecord() && reader.atEnd() ? rows : std::nullopt;
}

// Names the key column of tables that have neither `id` nor `Id`. Its answer is only a fallback:
// keyColumnOf asks the first row before using it, so an entry here changes nothing for a table
// whose first row has an `id`. The views point at string literals and so outlast the call.
std::optional<std::string_view> GetTableKey(std::string_view table) {
    static const std::map<std::string_view, std::string_view> keys{{"Animations", "animationId"},
                                                                   {"DifficultyLevel", "difficultyId"},
                                                                   {"Equipments", "equipmentId"},
                                                                   {"Events", "eventId"},
                                                                   {"Gates", "gateid"},
                                                                   {"Heros", "heroId"},
                                                                   {"NotebookAttr", "heroNoteAttr"},
                                                                   {"Objects", "objectId"},
                                                                   {"Soldiers", "soldierId"},
                                                                   {"Storys", "storyId"},
                                                                   {"Titles", "level"}};
    const auto found = keys.find(table);
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}

// Decides from one row for the whole table: a first row without `id` sends the table to `Id` or
// the fallback, even if later rows have an `id`. The result views a literal or whatever
// `otherwise` views, never the row itself, so it may be kept after the row is gone.
std::optional<std::string_view> keyColumnOf(const Value& firstRow, std::optional<std::string_view> otherwise) {
    // The order matters for a row that has both columns: `id` wins.
    for (const std::string_view column : {"id", "Id"}) {
        if (firstRow.has(column)) return column;
    }
    return otherwise;
}

// Turns a list of rows into a record from key to row. Rows {gateid=7} and {gateid=9} with the key
// column "gateid" come out under the keys 7 and 9, each still holding its own `gateid`.
std::optional<Value> ToKeyTable(const Value& rows, std::optional<std::string_view> keyColumn) {
    // Lists count from 1, so this is the first row.
    const auto column = keyColumnOf(rows[1], keyColumn);
    // Without a key column there is no keyed form, and Table then keeps the list as it is.
    if (!rows.isRecord() || !column) return std::nullopt;
    Value keyed = Value::record();
    // Rows are set in file order, so a later row takes the place of an earlier one with the same
    // key. Table drops the earlier ones from its row list to match.
    for (const Value& row : rows.items()) keyed.set(row[*column], row);
    return std::optional<Value>(keyed);
}

}  // namespace tess
