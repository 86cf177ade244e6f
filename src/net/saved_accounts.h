#pragma once

#include "data/value.h"

namespace tess {

// An account that has logged in on this device.
struct SavedAccount {
    std::string uuid, name, token;
    // A stored record that lacks one of the three. It is written back as it was, and not offered.
    Value incomplete;

    // From the `accountDB` of a reply.
    static SavedAccount ofReply(const Value& accountDB);
    // The name, or else the uuid: as many whole characters as fit in 16 bytes.
    std::string displayName() const;
    bool canBeBound() const { return token.empty(); }
    bool canBeDeleted() const { return name == uuid; }
};

// One entry of the login server's list.
struct GameServer {
    Value server_id;
    std::string server_name;
    std::string url;
    bool listed = false, isNew = false;

    static GameServer from(const Value& record);
};

// The device's accounts and the servers that they may enter. Indices count from 1, and 0 is none.
struct LoginData {
    std::vector<SavedAccount> saveUsers;
    int cur_userIndex = 0;
    std::vector<GameServer> gameServerList;
    int cur_serverIndex = 0;

    void loadAccounts();
    // Null when there is none.
    const SavedAccount* current() const;

    // Each of these stores the accounts and the current index.
    void makeCurrent(const SavedAccount& account);
    void remove(int index);
    // Stores the accounts only.
    void update(const SavedAccount& account);

    // The one chosen last time or, when the list has no such entry, the first that is listed.
    int rememberedServer() const;
    // Remembers the choice and points the game endpoint at it.
    const GameServer& chooseServer(int index);
};

inline LoginData UserInfo;

}  // namespace tess
