#pragma once

#include "engine/scene/node.h"
#include "rules/records/guild_records.h"

namespace tess {

class ListView;

// A popup that lists people, one of whom can be chosen. Whoever opens it wires its three buttons.
class UnionPeople : public Node {
public:
    // `name` is the field that the rows show as the name.
    UnionPeople(std::vector<GuildPerson> people, std::string GuildPerson::*name);

    bool empty() const { return people_.empty(); }
    // Nothing, and the player is asked to choose, until a row has been tapped.
    std::optional<GuildPerson> demandChoice() const;
    void remove(const std::string& uuid);
    void removeAll();

private:
    void showRows();
    void choose(const std::string& uuid);

    ListView& list_;
    std::vector<GuildPerson> people_;
    std::string GuildPerson::*name_;
    std::string chosen_;
};

}  // namespace tess
