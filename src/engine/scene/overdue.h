#pragma once

namespace tess {

// While a timer or a timed step fires: how long ago, in game seconds, it was due; 0 at other times. A tick
// seldom ends just when a step is due, so what a firing starts counts from then, and a chain of steps that
// each start the next keeps time as a repeating timer does.
double overdue();

// Marks a firing for its lifetime; firings nest.
class Firing {
public:
    explicit Firing(double overdue);
    ~Firing();
    Firing(const Firing&) = delete;
    Firing& operator=(const Firing&) = delete;

private:
    double outer_;
};

}  // namespace tess
