/*
 * Holds a value as one variant, whose record kind is a pointer to a Record shared between copies.
 * Reads go through held(), which is null for anything but a record, and then fall back to an
 * absent or default result. Changes go through owned(), which makes a record if need be and
 * detaches it from other holders. push, erase, merge, at and the factories with entries all store
 * through set(), so its key check and the bookkeeping in Record hold for each of them.
 */
#include "data/value.h"

#include <unordered_map>
#include <utility>

#include "data/numbers.h"

namespace tess {

// Keys 1, 2, 3... live in `list_` and all others in `keyed_`. Erasing leaves an absent value behind, so that no
// sequence of changes costs more than constant time each.
class Value::Record {
public:
    const Value* find(const Value& key) const {
        // A key that cannot be a list position comes back as kNowhere, which is beyond any size,
        // so it falls through to the keyed part.
        if (const size_t position = listPosition(key); position <= list_.size()) return &list_[position - 1];
        const size_t place = keyedPlace(key);
        return place < keyed_.size() ? &keyed_[place].value : nullptr;
    }

    // Tries the places in a fixed order: an existing list slot, the slot right after the list, an
    // existing keyed entry, a new one. The list comes first because an erased entry may linger in
    // `keyed_` under a number that the list has since taken over.
    void set(Value&& key, Value&& value) {
        const size_t position = listPosition(key);
        if (position <= list_.size()) return replace(list_[position - 1], std::move(value), gaps_);
        if (position == list_.size() + 1) return append(std::move(value));
        if (const size_t place = keyedPlace(key); place < keyed_.size()) {
            return replace(keyed_[place].value, std::move(value), erased_);
        }
        // Erasing a key that was never set adds nothing.
        if (value.present()) addKeyed(std::move(key), std::move(value));
    }

    size_t length() const {
        // Without gaps the whole list counts; otherwise it ends at the first absent slot. With 2
        // erased from keys 1, 2, 3 the length is 1, though count() is 2.
        return gaps_ == 0 ? list_.size() : std::ranges::find_if(list_, &Value::absent) - list_.begin();
    }
    size_t count() const { return list_.size() - gaps_ + keyed_.size() - erased_; }
    const std::vector<Value>& list() const { return list_; }
    const std::vector<Entry>& keyed() const { return keyed_; }
    void reserve(size_t entries) { keyed_.reserve(entries); }

private:
    // Up to here a scan beats a hash table.
    static constexpr size_t kLongestScan = 48;
    static constexpr size_t kNowhere = SIZE_MAX;

    // Gives the 1-based position for a whole number from 1 to INT32_MAX. The number 2 gives 2,
    // while 0, 1.5, not-a-number and the text "2" give kNowhere.
    static size_t listPosition(const Value& key) {
        const double* number = std::get_if<double>(&key.data_);
        return number && *number >= 1 && *number <= INT32_MAX && *number == std::floor(*number)
                   ? static_cast<size_t>(*number)
                   : kNowhere;
    }

    // Finds the entry even if its value was erased, so that setting the key again reuses its place
    // and keeps its order. An empty index means the entries are still few enough to scan.
    size_t keyedPlace(const Value& key) const {
        if (!index_.empty()) {
            const auto found = index_.find(key);
            return found == index_.end() ? kNowhere : found->second;
        }
        const std::string* name = std::get_if<std::string>(&key.data_);
        for (size_t place = 0; place < keyed_.size(); ++place) {
            const Value& other = keyed_[place].key;
            const std::string* otherName = std::get_if<std::string>(&other.data_);
            // Texts are compared with texts only and numbers with numbers only, which keeps 1 and
            // "1" apart.
            if (name ? otherName && *name == *otherName : !otherName && key == other) return place;
        }
        return kNowhere;
    }

    // Keeps the count of absent slots right for either change, from present to absent or back. It
    // must count before the assignment, which overwrites the slot's old state.
    static void replace(Value& slot, Value&& value, size_t& absentees) {
        absentees = absentees - slot.absent() + value.absent();
        slot = std::move(value);
    }

    // The entries that were set ahead of their turn now follow on.
    void append(Value&& value) {
        if (value.absent()) return;
        list_.push_back(std::move(value));
        // Setting 1, 3, 2 leaves 3 in `keyed_` until 2 is appended; then key 3 is found here and
        // moved over, and the list is 1, 2, 3. Records that never had a number in `keyed_` skip
        // the lookup.
        while (numberKeys_ > 0) {
            const size_t place = keyedPlace(list_.size() + 1);
            if (place == kNowhere || keyed_[place].value.absent()) break;
            // The emptied entry stays in `keyed_`, since removing it would shift the places that
            // `index_` holds.
            list_.push_back(std::exchange(keyed_[place].value, {}));
            ++erased_;
        }
    }

    // The key must not be in `keyed_` yet, which set() has checked.
    void addKeyed(Value&& key, Value&& value) {
        numberKeys_ += key.isNumber();
        keyed_.emplace_back();
        keyed_.back().key.data_ = std::move(key.data_);
        keyed_.back().value.data_ = std::move(value.data_);
        if (keyed_.size() <= kLongestScan) return;
        // At the 49th entry the index is empty, so this loop enters all 49; from then on it adds
        // just the new one.
        for (size_t place = index_.size(); place < keyed_.size(); ++place) index_.emplace(keyed_[place].key, place);
    }

    std::vector<Value> list_;
    std::vector<Entry> keyed_;
    // From key to place in `keyed_`; empty until that outgrows kLongestScan, and complete
    // afterwards.
    std::unordered_map<Value, size_t, Hash> index_;
    // Absent slots in `list_`, absent values in `keyed_`, and number keys ever added to `keyed_`.
    // The last never goes down, so it may count entries that have since been erased or moved to
    // the list.
    size_t gaps_ = 0, erased_ = 0, numberKeys_ = 0;
};

namespace {

// Not-a-number is refused: it equals nothing, itself included, so an entry under it could never be
// found again.
bool isKey(const Value& key) {
    return key.isText() || (key.isNumber() && key.optionalNumber());
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullopt_t) {}
Value::Value(bool flag) : data_(flag) {}
Value::Value(double number) : data_(number) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(std::string_view text) : data_(std::in_place_type<std::string>, text) {}
Value::Value(const char* text) {
    // A null pointer leaves the value absent.
    if (text) data_.emplace<std::string>(text);
}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;

Value Value::record() {
    Value made;
    made.owned();
    return made;
}

Value Value::record(std::initializer_list<Entry> entries) {
    Value made = record();
    for (const auto& [key, value] : entries) made.set(key, value);
    return made;
}

Value Value::list(std::initializer_list<Value> items) {
    Value made = record();
    int position = 0;
    // An absent item still uses up its position: for 1, absent, 3 the last item is stored under
    // key 3, so size() is 1 and count() is 2.
    for (const Value& item : items) made.set(++position, item);
    return made;
}

const Value::Record* Value::held() const {
    const auto* shared = std::get_if<std::shared_ptr<Record>>(&data_);
    return shared ? shared->get() : nullptr;
}

// Anything that is no record is dropped here for an empty one. Call this before every change: the
// copy made when the record is shared is what keeps other holders from seeing it. That copy is
// shallow, so nested records stay shared until they are changed themselves.
Value::Record& Value::owned() {
    if (!held()) data_ = std::make_shared<Record>();
    auto& shared = std::get<std::shared_ptr<Record>>(data_);
    if (shared.use_count() > 1) shared = std::make_shared<Record>(*shared);
    return *shared;
}

bool Value::isList() const {
    // The two differ as soon as there is a gap or an entry outside the list part.
    return isRecord() && size() == count();
}

std::optional<double> Value::optionalNumber() const {
    if (isText()) return parseNumber(bytes());
    const double* number = std::get_if<double>(&data_);
    return number && !std::isnan(*number) ? std::optional(*number) : std::nullopt;
}

std::optional<int> Value::optionalInteger() const {
    const auto number = optionalNumber();
    return number ? std::optional(toInt(*number)) : std::nullopt;
}

double Value::number(double otherwise) const {
    return optionalNumber().value_or(otherwise);
}

int Value::integer(int otherwise) const {
    return optionalInteger().value_or(otherwise);
}

int64_t Value::integer64(int64_t otherwise) const {
    // Converts from the double itself, as going through optionalInteger would hold 3000000000
    // within the range of int.
    const auto number = optionalNumber();
    return number ? toInt64(*number) : otherwise;
}

std::optional<std::string> Value::optionalText() const {
    // Booleans have no text, so text() gives its default for them.
    if (isNumber()) return numberText(std::get<double>(data_));
    return isText() ? std::optional(std::get<std::string>(data_)) : std::nullopt;
}

std::string Value::text(std::string_view otherwise) const {
    auto own = optionalText();
    return own ? std::move(*own) : std::string(otherwise);
}

std::string_view Value::bytes() const& {
    const std::string* text = std::get_if<std::string>(&data_);
    return text ? std::string_view(*text) : std::string_view();
}

bool Value::flag(bool otherwise) const {
    if (isBoolean()) return std::get<bool>(data_);
    if (bytes() == "true" || bytes() == "false") return bytes() == "true";
    const auto number = optionalNumber();
    return number ? *number != 0 : otherwise;
}

bool Value::truthy() const {
    return isBoolean() ? flag() : present();
}

Value Value::operator[](const Value& key) const {
    const Value* found = held() ? held()->find(key) : nullptr;
    return found ? *found : Value();
}

bool Value::has(const Value& key) const {
    const Value* found = held() ? held()->find(key) : nullptr;
    return found && found->present();
}

int Value::size() const {
    return held() ? static_cast<int>(held()->length()) : 0;
}

int Value::count() const {
    return held() ? static_cast<int>(held()->count()) : 0;
}

std::vector<Value> Value::items() const {
    if (!held()) return {};
    const auto first = held()->list().begin();
    // Cut at size(), because the list may go on after a gap.
    return std::vector<Value>(first, first + size());
}

std::vector<Value::Entry> Value::entries() const {
    std::vector<Entry> all;
    if (!held()) return all;
    all.reserve(held()->count());
    int position = 0;
    for (const Value& item : held()->list()) {
        // Counts gaps too, so that each item keeps its real key.
        ++position;
        if (item.present()) all.push_back({position, item});
    }
    std::ranges::copy_if(held()->keyed(), std::back_inserter(all), &Value::present, &Entry::value);
    return all;
}

std::vector<Value> Value::values() const {
    std::vector<Value> all;
    for (Entry& entry : entries()) all.push_back(std::move(entry.value));
    return all;
}

std::vector<int> Value::integers() const {
    return map([](const Value& item) { return item.integer(); });
}

std::vector<double> Value::numbers() const {
    return map([](const Value& item) { return item.number(); });
}

std::vector<std::string> Value::texts() const {
    return map([](const Value& item) { return item.text(); });
}

Value& Value::set(Value key, Value value) & {
    // Comes before the key check, so even a refused key turns this value into a record.
    Record& record = owned();
    if (isKey(key)) record.set(std::move(key), std::move(value));
    return *this;
}

Value Value::set(Value key, Value value) && {
    return std::move(set(std::move(key), std::move(value)));
}

Value& Value::push(Value item) & {
    // With a gap this fills the gap instead of adding at the end: after erasing 2 from keys 1, 2,
    // 3 the item goes under key 2.
    return set(size() + 1, std::move(item));
}

Value Value::push(Value item) && {
    return std::move(push(std::move(item)));
}

Value& Value::erase(const Value& key) & {
    return set(key, {});
}

Value& Value::merge(const Value& other) & {
    // Makes this a record even when the other has no entries.
    owned();
    // entries() is a copy, so merging a value into itself does not disturb the loop.
    for (auto& [key, value] : other.entries()) set(std::move(key), std::move(value));
    return *this;
}

Value& Value::at(const Value& key) & {
    if (!isKey(key)) return at("");
    if (!(*this)[key].isRecord()) set(key, record());
    // The entry exists by now, so find() is not null, and owned() has made the record unshared, so
    // writing through the result does not reach other holders.
    return const_cast<Value&>(*owned().find(key));
}

void Value::reserve(size_t entries) & {
    owned().reserve(entries);
}

bool operator==(const Value& a, const Value& b) {
    // Variants are equal only if their kinds match, so 1 equals neither true nor "1".
    if (!a.isRecord() || !b.isRecord()) return a.data_ == b.data_;
    if (a.held() == b.held()) return true;
    // With equal counts, finding each entry of one in the other is enough; no second pass the
    // other way is needed.
    return a.count() == b.count() &&
           std::ranges::all_of(a.entries(), [&](const Value::Entry& entry) { return b[entry.key] == entry.value; });
}

size_t Value::Hash::operator()(const Value& key) const {
    if (const double* number = std::get_if<double>(&key.data_)) return std::hash<double>()(*number);
    return std::hash<std::string_view>()(key.bytes());
}

}  // namespace tess
