#pragma once

#include "data/fields.h"

namespace tess {

// Mail of any other type is personal.
constexpr int kSystemMail = 2;

enum class EnclosureType { Nothing = 1, Equipment, Item };

// A reward in a mail: a piece of an Equipments row, or so many of an item.
struct Enclosure {
    EnclosureType type = EnclosureType::Nothing;
    int id = 0, num = 1;
    TESS_FIELDS(type, id, num)
};

struct MailRecord {
    int id = 0, type = kSystemMail;
    // Plain text, or keys of the Text table.
    std::string title{}, content{};
    std::string create_time{};
    // 1 once it has been read and its rewards collected.
    int take = 0;
    std::vector<Enclosure> reward{};
    TESS_FIELDS(id, type, title, content, create_time, take, reward)

    bool taken() const { return take != 0; }
};

// An enclosure as it was given: `data` is an EquipmentRecord or an ItemCount.
struct TakenEnclosure {
    EnclosureType type = EnclosureType::Nothing;
    Value data{};
    TESS_FIELDS(type, data)
};

}  // namespace tess
