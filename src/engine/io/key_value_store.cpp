/*
 * Serves reads from a map in memory and writes changes to a database table later. Setters and
 * `remove` change the map at once and note the key in `changed_`; `flush` then looks up what
 * became of each noted key and stores or deletes its row.
 */
#include "engine/io/key_value_store.h"

#include <charconv>
#include <utility>

#include "base/database.h"
#include "base/log.h"

namespace tess {

KeyValueStore::KeyValueStore(const std::filesystem::path& file) : path_(file) {
    if (file.empty()) return;
    try {
        // Flushed once a frame, so a flush of the disk at each would cost frames.
        file_ = std::make_unique<Database>(file, Database::Access::Write, Database::Commits::Quick);
        file_->define("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        for (const SqlRow& row : file_->rows("SELECT key, value FROM store")) values_[row[0].text()] = row[1].text();
    } catch (const DatabaseError& error) {
        logFault("Nothing will be remembered in {}: {}", file.string(), error.what());
        file_.reset();
        readWhatIsLeft();
    }
}

// On a full disk the file may still be read, so that the player stays who they were.
void KeyValueStore::readWhatIsLeft() {
    // The failed load may have stopped halfway, so reading starts over.
    values_.clear();
    try {
        Database untouched(path_, Database::Access::ReadOnly);
        for (const SqlRow& row : untouched.rows("SELECT key, value FROM store")) values_[row[0].text()] = row[1].text();
    } catch (const DatabaseError&) {
        values_.clear();
    }
}

KeyValueStore::~KeyValueStore() {
    flush();
}

// Leading digits count: "12abc" gives 12. A missing key, text without a number at its start, or
// one too large for an int leaves the fallback.
int KeyValueStore::getInt(std::string_view key, int fallback) const {
    const std::string text = getString(key);
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = value;
    // Only the key is noted, so three changes to it in one frame cost one write, of the last
    // value.
    changed_.emplace(key);
}

void KeyValueStore::remove(std::string_view key) {
    if (values_.erase(std::string(key))) changed_.emplace(key);
}

void KeyValueStore::flush() {
    // Emptied even without a file, or the set would keep growing during the run.
    const auto changed = std::exchange(changed_, {});
    if (!file_ || changed.empty()) return;
    try {
        Transaction transaction(*file_);
        for (const std::string& key : changed) {
            if (has(key))
                file_->run("REPLACE INTO store VALUES (?, ?)", key, values_[key]);
            else
                file_->run("DELETE FROM store WHERE key = ?", key);
        }
        transaction.commit();
        if (std::exchange(failing_, false)) logInfo("What waited is saved in {}", path_.string());
    } catch (const DatabaseError& error) {
        // `failing_` limits the log to the moments when saving starts to fail and when it works
        // again, though each flush tries anew.
        if (!std::exchange(failing_, true))
            logFault("Changes wait to be saved in {}, which cannot be written: {}", path_.string(), error.what());
        // The whole batch goes back, to be tried at the next flush.
        changed_ = changed;
    }
}

}  // namespace tess
