/*
 * Keeps the saved accounts and the choice of game server, in memory and in the device's store.
 * loadAccounts() has to come first, because makeCurrent(), update() and remove() write the whole
 * list back and would otherwise replace stored accounts that had not been read. Indices count from
 * 1 in the store as well, so access to a vector subtracts 1.
 */
#include "net/saved_accounts.h"

#include "core/run_state.h"
#include "data/literal.h"
#include "engine/io/platform.h"

namespace tess {
namespace {

constexpr size_t kDisplayNameBytes = 16;
constexpr auto kAccountsKey = "saveUsers", kAccountIndexKey = "cur_userIndex", kServerIndexKey = "cur_serverIndex";

const bool resets = resetWithRunState([] { UserInfo = {}; });

// An incomplete record stays in the list with its raw form attached, so the stored index still
// points at the same account.
SavedAccount fromStored(const Value& record) {
    const bool complete = record.has("uuid") && record.has("name") && record.has("token");
    return {record["uuid"].text(), record["name"].text(), record["token"].text(), complete ? Value() : record};
}

void storeAccounts(const std::vector<SavedAccount>& accounts) {
    Value list = Value::list();
    for (const auto& [uuid, name, token, incomplete] : accounts)
        list.push(incomplete.present() ? incomplete
                                       : Value::record({{"uuid", uuid}, {"name", name}, {"token", token}}));
    store().setString(kAccountsKey, TableToStr(list));
    store().flush();
}

template <class Entry>
bool holds(const std::vector<Entry>& list, int index) {
    return index >= 1 && index <= std::ssize(list);
}

// A match in third place gives 3. No match gives 0, so the result can serve directly as a
// condition.
template <class Entry, class Test>
int indexWhere(const std::vector<Entry>& list, Test test) {
    const auto found = std::find_if(list.begin(), list.end(), test);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

int indexOf(const std::vector<SavedAccount>& accounts, const std::string& uuid) {
    return indexWhere(accounts, [&](const SavedAccount& saved) { return saved.uuid == uuid; });
}

}  // namespace

SavedAccount SavedAccount::ofReply(const Value& accountDB) {
    return {accountDB["aUUID"].text(), accountDB["name"].text(), accountDB["token"].text()};
}

std::string SavedAccount::displayName() const {
    const std::string& whole = name.empty() ? uuid : name;
    const auto continuesACharacter = [&](size_t at) { return at < whole.size() && (whole[at] & 0xc0) == 0x80; };
    // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to a first
    // byte. Six characters of 3 bytes make 18: byte 16 lies inside the sixth, the cut falls to 15
    // and five remain.
    size_t end = kDisplayNameBytes;
    while (end > 0 && continuesACharacter(end)) --end;
    return whole.substr(0, end);
}

GameServer GameServer::from(const Value& record) {
    std::string folder = record["dir"].text();
    std::replace(folder.begin(), folder.end(), '\\', '/');
    std::erase(folder, ' ');
    return {.server_id = record["server_id"],
            .server_name = record["server_name"].text(),
            .url = fmt::format("http://{}:{}/{}", record["host"].text(), record["port"].text(), folder),
            .listed = record["state"].number() > 0,
            .isNew = record["new"].number() > 0};
}

void LoginData::loadAccounts() {
    cur_userIndex = store().getInt(kAccountIndexKey);
    saveUsers = StrToTable(store().getString(kAccountsKey, "{}")).map(fromStored);
}

const SavedAccount* LoginData::current() const {
    return holds(saveUsers, cur_userIndex) ? &saveUsers[cur_userIndex - 1] : nullptr;
}

void LoginData::makeCurrent(const SavedAccount& account) {
    if (!indexOf(saveUsers, account.uuid)) saveUsers.push_back(account);
    cur_userIndex = indexOf(saveUsers, account.uuid);
    // Not flushed here; update() does that when it stores the accounts.
    store().setInt(kAccountIndexKey, cur_userIndex);
    update(account);
}

void LoginData::update(const SavedAccount& account) {
    // A match is replaced whole, so a complete account takes the place of an incomplete record
    // with the same uuid. An unknown uuid leaves the list unchanged.
    if (const int index = indexOf(saveUsers, account.uuid)) saveUsers[index - 1] = account;
    storeAccounts(saveUsers);
}

void LoginData::remove(int index) {
    if (!holds(saveUsers, index)) return;
    saveUsers.erase(saveUsers.begin() + index - 1);
    // With account 3 current, removing 1 makes it 2, removing 5 leaves it at 3, and removing 3
    // selects the first, or 0 if none is left.
    if (index == cur_userIndex)
        cur_userIndex = saveUsers.empty() ? 0 : 1;
    else if (index < cur_userIndex)
        --cur_userIndex;
    store().setInt(kAccountIndexKey, cur_userIndex);
    storeAccounts(saveUsers);
}

int LoginData::rememberedServer() const {
    // A stored value below 1 counts as the first entry. The result is 0 when the list has neither
    // the stored entry nor a listed one.
    const int stored = std::max(1, store().getInt(kServerIndexKey));
    if (holds(gameServerList, stored)) return stored;
    return indexWhere(gameServerList, [](const GameServer& server) { return server.listed; });
}

const GameServer& LoginData::chooseServer(int index) {
    // at() throws for an index outside the list, 0 included, before anything is changed.
    const GameServer& server = gameServerList.at(index - 1);
    cur_serverIndex = index;
    GameServerUrl = server.url;
    store().setInt(kServerIndexKey, index);
    store().flush();
    return server;
}

}  // namespace tess
