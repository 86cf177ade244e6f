/*
 * Fills the shared state from the system table at the start of a run and puts it back at the end.
 * The values in resetRunState repeat the initialisers in the headers, so a variable added there
 * needs its line here too.
 */
#include "core/run_state.h"

#include <vector>

#include "core/clock.h"
#include "data/numbers.h"
#include "data/tables.h"

namespace tess {
namespace {

bool runtimeSettingsLoaded = false;

std::vector<void (*)()>& furtherResets() {
    // Local to the function, as other source files add to it while statics are still being
    // initialised.
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void loadRuntimeSettings() {
    // The flag is set before anything is read, so a load that throws halfway is not tried again
    // until resetRunState clears it.
    if (std::exchange(runtimeSettingsLoaded, true)) return;
    ChatServerOnOff = toInt(systemPar("ChatServerOnOff"));
    NetConnectMaxNum = toInt(systemPar("NetConnectMaxNum"));
    TownEyeshot = systemPar("RangeOfNoHappen");
    BeatbackValue1 = systemPar("beatbackValue1");
    BeatbackValue2 = systemPar("beatbackValue2");
    BeatbackMax = systemPar("beatbackMax");
    SysTime = GetTime();
}

void resetRunState() {
    // Registered resets run first and still see the old run's shared values. Their order across
    // source files is not fixed, so none may rely on another.
    for (const auto reset : furtherResets()) reset();

    for (std::string* text : {&LoginServerUrl, &GameServerUrl, &UpdateServerUrl, &ChatServerUrl, &GameWeb, &app_key,
                              &cur_UUID, &LoginToken, &LogContent, &BattleLogContent})
        text->clear();
    ClientVer = 1;
    NetRetryTimes = FixClientConfig = 0;

    // These pointers are weak: resetting them forgets the objects but destroys nothing.
    App.reset();
    NowRunScene.reset();
    Panel_System.reset();
    GameState = GAME_STATE_START;
    BattleType = BATTLE_TYPE_PVE;
    InformationData.clear();

    runtimeSettingsLoaded = false;
    ChatServerOnOff = NetConnectMaxNum = 0;
    TownEyeshot = BeatbackValue1 = BeatbackValue2 = BeatbackMax = 0;
    SysTime = ServerSysTimeFix = 0;
}

bool resetWithRunState(void (*reset)()) {
    furtherResets().push_back(reset);
    return true;
}

}  // namespace tess
