#pragma once

#include <set>
#include <string>

#include "base/owner.h"
#include "data/constants/game.h"

// What the whole game shares for the length of a run. State whose type belongs to a higher folder (the player, the
// chat, the skeleton caches) is declared there.
namespace tess {

class AppBase;
class Node;
class ViewBase;

// --- Where the servers are: settings of the program ---

inline std::string LoginServerUrl;
// The login endpoint until the player has chosen a game server.
inline std::string GameServerUrl;
// A folder, ending in "/".
inline std::string UpdateServerUrl;
inline std::string ChatServerUrl;
inline std::string GameWeb;
// Shared with the server; never logged or shown.
inline std::string app_key;

// --- The account and its requests ---

// The version of the installed content.
inline int ClientVer = 1;
// Both are empty before login.
inline std::string cur_UUID;
inline std::string LoginToken;
// Failed exchanges in a row, of whatever requests.
inline int NetRetryTimes = 0;

// --- What is on screen ---

inline Weak<AppBase> App;
// Set by the scenes themselves as they enter; null between them. See core/view_base.h.
inline Weak<ViewBase> NowRunScene;
// The world map's overlay, which hosts popups, tips, guides and the letterbox; null in every other scene.
inline Weak<Node> Panel_System;

inline GameMode GameState = GAME_STATE_START;
inline BattleKind BattleType = BATTLE_TYPE_PVE;

// Sent with the next request for town events.
inline std::string LogContent;
// Shown with the result of a battle.
inline std::string BattleLogContent;
// The questions of the confirm box that the player does not want asked again in this run.
inline std::set<std::string, std::less<>> InformationData;

// --- Tuning parameters, read once by loadRuntimeSettings and not again after a content update ---

// The chat connects only when this is above 0.
inline int ChatServerOnOff = 0;
// Failures that the request layer tolerates before it gives up.
inline int NetConnectMaxNum = 0;
// Half the side of the fog-free square round the town, in map pixels.
inline double TownEyeshot = 0;
// The two terms of the knock-back formula, and its limit.
inline double BeatbackValue1 = 0, BeatbackValue2 = 0, BeatbackMax = 0;

// Reads the six above and samples the clock; only the first call of a run does anything. A parameter that the table
// lacks is a fault, and 0.
void loadRuntimeSettings();

// Back to how a run begins, with the clock, the music and the event bus; the endpoints and the key are emptied.
void resetRunState();

// Has resetRunState also reset state that is declared in a higher folder:
//     const bool resets = resetWithRunState([] { User = nullptr; });
bool resetWithRunState(void (*reset)());

}  // namespace tess
