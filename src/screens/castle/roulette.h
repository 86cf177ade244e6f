#pragma once

#include <functional>

#include "model/figure/host_layer.h"

namespace tess {

class ListView;
struct RivalRecord;

// The places in `allPcDB`, counted from 1, of the castle's defenders in the order of their drawing: those that the
// server has named, or else any. There are at most four.
std::vector<int> drawOrder(const RivalRecord& rival);

// How far, in percent, a strip of so many heroes that is made for so many picks must scroll for a pick, counted from 1,
// to stop on the hero at that place.
double rouletteTarget(int heroes, int picks, int pick, int place);

// A strip of heads that spins to each drawn hero in turn.
class Roulette : public Owner {
public:
    Roulette(ListView& strip, const Figures& heros, std::vector<int> chooseList);

    struct Listener {
        // The pick and the hero's place, both counted from 1.
        std::function<void(int pick, int place)> onPick;
        std::function<void()> onEnd;
    };
    void spin(Listener listener);

private:
    void setListView(const Figures& heros);
    void listScrollEffect();
    void chooseAction(int pick);
    void awaitStop(int pick);

    ListView& strip_;
    int heroCount_;
    std::vector<int> chooseList_;
    Listener listener_;
    double target_ = 0;
};

}  // namespace tess
