// Every sound and piece of music that a table names must exist.
#include "bake/step.h"
#include "data/literal.h"

namespace tess::bake {
namespace {

// The folder of the files that a column names, or nothing for a column that names none.
std::optional<std::string_view> folderNamedBy(const Source& table, const std::string& column) {
    // Columns that name a sound without ending in "Sound".
    static const std::set<std::string> kEffects{"runEffect",       "attackEffect",       "injureEffect",
                                                "deathEffect",     "skillEffect",        "maleInjureEffect",
                                                "maleDeathEffect", "femaleInjureEffect", "femaleDeathEffect"};
    if (column == "bgm") return "music";
    if (column.ends_with("Sound") || kEffects.contains(column)) return "sound";
    // Outside the animation tables a column "effect" is not taken for a sound.
    if (column == "effect" && table.path.starts_with("tables/Animations/")) return "sound";
    return std::nullopt;
}

// Looks among the baked results, not the sources: "slash" under "attackEffect" needs
// res/sound/slash.mp3. Empty names are passed over.
void checkRow(const Value& row, const Source& table, int line, const Baked& baked, Problems& problems) {
    for (const auto& [column, value] : row.entries()) {
        const auto folder = folderNamedBy(table, column.text());
        if (!folder) continue;
        // A single value is wrapped in a list so that it goes the same way as a record of several
        // names.
        for (const Value& entry : value.isRecord() ? value.values() : std::vector{value}) {
            const std::string name = entry.text();
            if (name.empty() || baked.has(fmt::format("res/{}/{}.mp3", *folder, name))) continue;
            problems.emplace_back(table.path, line,
                                  fmt::format("there is no {} \"{}\"; see docs/content/sounds.md", *folder, name));
        }
    }
}

void checkSoundNames(const Content& content, const Baked& baked, Problems& problems) {
    // With no sources under "sounds" the whole check is left out.
    if (content.below("sounds").empty()) return;
    for (const Source* table : content.below("tables", ".rows")) {
        for (LiteralReader reader(table->text); !reader.atEnd(); reader.skip(',')) {
            // Taken before the row is read, so that a problem points at the row's start.
            const int line = table->lineAt(reader.offset());
            // A row of defaults is checked like the others once its leading word is skipped.
            reader.skipWord("defaults");
            const auto row = reader.read();
            if (!row) break;
            checkRow(*row, *table, line, baked, problems);
        }
    }
}

const RegisteredStep registered({.name = "sound names", .code = {"tools/bake/sound_names"}, .check = checkSoundNames});

}  // namespace
}  // namespace tess::bake
