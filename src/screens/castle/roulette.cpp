/*
 * Chooses which defenders are drawn and scrolls a strip of repeated heads to each in turn. The
 * result is settled before the spin, which only displays it. `chooseAction` scrolls, `awaitStop`
 * polls until the strip has arrived, reports the pick and starts the next after a rest.
 */
#include "screens/castle/roulette.h"

#include <numeric>

#include "base/random.h"
#include "data/constants/layouts.h"
#include "engine/ui/list_view.h"
#include "panels/figure_heads.h"
#include "rules/records/rival_record.h"
#include "widgets/layout_widget.h"

namespace tess {
namespace {

constexpr double kHeadSide = 168;
constexpr int kHeadsInView = 8;
constexpr double kSpinSeconds = 2, kPollSeconds = 0.5, kRestSeconds = 1.5;
// In percent of the strip.
constexpr double kCloseEnough = 0.05;

std::vector<int> randomList(int count) {
    std::vector<int> places(count);
    std::iota(places.begin(), places.end(), 1);
    // Places are only swapped, so each stays in the list exactly once and no defender is drawn
    // twice.
    for (int& place : places) std::swap(place, places[dice().between(1, count) - 1]);
    return places;
}

std::vector<int> findIndexOfSelect(const std::vector<int>& ids, const std::vector<HeroRecord>& heroes) {
    std::vector<int> places;
    for (const int id : ids) {
        const auto found = std::ranges::find(heroes, id, &HeroRecord::id);
        // An id that matches no record is left out, so the draw can be shorter than the server's
        // list.
        if (found != heroes.end()) places.push_back(static_cast<int>(found - heroes.begin()) + 1);
    }
    return places;
}

}  // namespace

std::vector<int> drawOrder(const RivalRecord& rival) {
    std::vector<int> places = rival.selectHeros ? findIndexOfSelect(*rival.selectHeros, rival.allPcDB)
                                                : randomList(static_cast<int>(rival.allPcDB.size()));
    if (places.size() > kTeamSlots) places.resize(kTeamSlots);
    return places;
}

// Pick p stops in round p + 1 of the strip. With 10 heroes and 4 picks the strip has 60 heads, 8
// in view, so 52 can be scrolled. Pick 1 at place 3 needs 2 + 0 + 3 + 3.5 = 8.5 heads, or about
// 16.3 percent, which centres the 13th head: the third of the second round.
double rouletteTarget(int heroes, int picks, int pick, int place) {
    const int inView = std::min(heroes, kHeadsInView), lead = heroes - inView;
    const double toCentre = inView / 2.0 - 0.5;
    const double percentPerHead = 100.0 / ((picks + 1) * heroes + lead);
    return std::min(100.0, percentPerHead * (lead + (pick - 1) * heroes + place + toCentre));
}

Roulette::Roulette(ListView& strip, const Figures& heros, std::vector<int> chooseList)
    : strip_(strip), heroCount_(static_cast<int>(heros.size())), chooseList_(std::move(chooseList)) {
    setListView(heros);
    strip_.onMoved(guard([this] { listScrollEffect(); }));
    listScrollEffect();
}

void Roulette::setListView(const Figures& heros) {
    // One round more on either side of those in which picks stop keeps heads around the middle
    // one. `rouletteTarget` counts on this number of rounds.
    for (size_t round = 0; round < chooseList_.size() + 2; ++round) {
        for (const auto& hero : heros) {
            const auto head = loadLayoutWidget(RES.HeroHead);
            head->setAnchor({0.5, 0});
            setHeroHeadPanel(*hero, strip_.pushItem(head), Size{kHeadSide, kHeadSide});
        }
    }
    // No wider than one round, so a short list isn't seen twice at once.
    const double round = heroCount_ * kHeadSide + std::max(0, heroCount_ - 1) * strip_.itemMargin();
    strip_.setSize({std::min(strip_.width(), round), strip_.height()});
    strip_.layOutItems();
}

// Heads grow from half their size at the edges to the whole of it in the middle.
void Roulette::listScrollEffect() {
    const double half = strip_.width() / 2;
    for (const auto& head : strip_.items()) {
        // The head's anchor is its middle, so `x` is measured from there. Halfway to an edge the
        // scale is 0.75.
        const double fromMiddle = std::abs(head->x() - strip_.offset() - half);
        head->setScale(std::max(0.51, 1 - 0.5 * fromMiddle / half));
    }
}

void Roulette::spin(Listener listener) {
    listener_ = std::move(listener);
    chooseAction(1);
}

void Roulette::chooseAction(int pick) {
    const int picks = static_cast<int>(chooseList_.size());
    // Happens only when the list is empty; otherwise `awaitStop` ends the draw after its last
    // pick.
    if (pick > picks) return listener_.onEnd();
    target_ = rouletteTarget(heroCount_, picks, pick, chooseList_[pick - 1]);
    strip_.scrollToPercent(target_, kSpinSeconds);
    awaitStop(pick);
}

void Roulette::awaitStop(int pick) {
    strip_.after(kPollSeconds, guard([this, pick] {
                     // A strip that has stopped counts as arrived even if it's short of the
                     // target, so the draw can't wait forever.
                     if (strip_.scrolling() && std::abs(strip_.percent() - target_) > kCloseEnough)
                         return awaitStop(pick);
                     listener_.onPick(pick, chooseList_[pick - 1]);
                     if (pick == std::ssize(chooseList_)) return listener_.onEnd();
                     strip_.after(kRestSeconds, guard([this, pick] { chooseAction(pick + 1); }));
                 }));
}

}  // namespace tess
