#pragma once

#include "model/figure/host_layer.h"

namespace tess {

// The town as heroes know it, wherever they stand: the place that they go back to.
class HomeTown : public Owner, public CharacterHostLayer {
public:
    // Stands the hero in the street, among the walkers.
    virtual void putInStreet(_character& hero, Vec2 position) = 0;
};

// That of the running world map, or null.
inline Weak<HomeTown> homeTown;

// The usual errand: the figure drops what it is doing and walks there, whoever controls it.
void walkTo(_character& figure, Vec2 point);
// The same, to one of the places where its host has people wait.
void walkToWaitPoint(_character& figure);

}  // namespace tess
