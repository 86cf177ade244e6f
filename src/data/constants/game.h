#pragma once

#include "data/constants/family.h"

namespace tess {

TESS_FAMILY(GameMode,
    GAME_STATE_START = 0,  // before the world map first runs
    GAME_STATE_MAIN,       // world map or town
    GAME_STATE_BATTLE,
    GAME_STATE_STORY);
TESS_FAMILY(BattleKind, BATTLE_TYPE_PVP = 1, BATTLE_TYPE_PVE);
TESS_FAMILY(AccountPlatform, Platform_QQ = 1, Platform_WX);

// The curves of the Levelup_config table.
TESS_FAMILY(LevelType, LEVELTYPE_TEAM = 0, LEVELTYPE_HERO, LEVELTYPE_LOYALALUES);

// Codes of replies.
TESS_CONSTANTS(FixedText, Server_Code_Success = "success", EmptyDB = "Empty_db");

// The content version assumed until an update has stored one.
TESS_CONSTANTS(int, InitVer = 4300);

// In characters.
TESS_CONSTANTS(int, MIN_USERNAME_LENGTH = 2, MAX_USERNAME_LENGTH = 12);
TESS_CONSTANTS(int, MIN_PASSWORD_LENGTH = 6, MAX_PASSWORD_LENGTH = 12);

TESS_CONSTANTS(int,
    HelpTxtNum = 13,             // loading tips
    RewardInfoTxtNum = 5,        // texts of information rewards
    ChatMessageShowCount = 50);  // messages in the chat window

// 1 from a tap on the login screen's repair button until the update scene has repaired the content.
inline int FixClientConfig = 0;

}  // namespace tess
