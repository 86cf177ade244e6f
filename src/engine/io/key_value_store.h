#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace tess {

class Database;

// Small values that the device keeps between runs, in a file that only its owner can read.
class KeyValueStore {
public:
    // Without a file, or with one that cannot be written (which is logged), values last for this run only; those
    // that such a file holds can still be read.
    explicit KeyValueStore(const std::filesystem::path& file = {});
    ~KeyValueStore();

    bool has(std::string_view key) const { return values_.contains(key); }
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    void setInt(std::string_view key, int value) { setString(key, std::to_string(value)); }
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    // Writes all changes since the last flush, or after a kill none of them. Also happens once a frame. While the
    // disk is full the changes wait, and the first failure is logged.
    void flush();

private:
    void readWhatIsLeft();

    std::filesystem::path path_;
    std::unique_ptr<Database> file_;
    bool failing_ = false;
    std::map<std::string, std::string, std::less<>> values_;
    std::set<std::string> changed_;
};

}  // namespace tess
