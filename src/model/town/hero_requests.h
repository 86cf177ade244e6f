#pragma once

// What a hero asks the server on arriving somewhere. While one of its requests is in flight, the others do nothing.
namespace tess {

class _character;

void sendServerHeroSleep(_character& hero);
void sendServerHeroPlay(_character& hero);
void sendServerHeroTrain(_character& hero);
void sendServerHeroEnterPotHouse(_character& hero);

}  // namespace tess
