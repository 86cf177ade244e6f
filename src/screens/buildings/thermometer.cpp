/*
 * Shows a temperature as a number, a coloured band and a column, treating degrees as percent of
 * the column. With a previous value the column starts there and moves by timed steps; without one
 * it jumps straight to the new value.
 */
#include "screens/buildings/thermometer.h"

#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/loading_bar.h"
#include "widgets/floating_label.h"

namespace tess {
namespace {

constexpr double kSecondsADegree = 0.02;

struct Band {
    const char* key;
    Colour colour;
};

// Each limit belongs to the band above it: 23.9 is still the first, 24 the second and 89 the last.
Band bandOf(double temperature) {
    if (temperature < 24) return {"Txt_di", kWhite};
    if (temperature < 49) return {"Txt_zhongdeng", kGainColour};
    if (temperature < 89) return {"Txt_gao", {80, 160, 255}};
    return {"Txt_jigao", kLossColour};
}

// Each step adds to the column's current percent, so from 40 a change of -3 passes 39 and 38 and
// ends at 37 after 0.06 seconds.
void moveColumn(LoadingBar& column, double from, double change) {
    column.setPercent(from);
    const auto step = [&column, degree = change > 0 ? 1 : -1] { column.setPercent(column.percent() + degree); };
    const int degrees = toInt(std::abs(change));
    if (degrees > 0) column.run(act::repeat(act::sequence({act::delay(kSecondsADegree), act::call(step)}), degrees));
}

}  // namespace

void showThermometer(Node& recipePanel, double temperature, std::optional<double> previous) {
    const Band band = bandOf(temperature);
    recipePanel.at<Text>("curretV").setText(numberText(temperature));
    recipePanel.at<Text>("webdu_type").setText(L(band.key));
    recipePanel.at<Text>("webdu_type").setTextColour(band.colour);

    auto& column = recipePanel.at<LoadingBar>("wenduBar_1");
    // A movement still running from an earlier call would go on adding its steps to the new one.
    column.stopAllActions();
    if (!previous) return column.setPercent(temperature);
    const double change = Round(temperature - *previous, 1);
    moveColumn(column, *previous, change);
    floatLabel(column, {column.width() / 2, column.height()},
               L("Txt_tempAddText") + (change >= 0 ? "+" : "") + numberText(change),
               change >= 0 ? kGainColour : kLossColour, 100);
}

}  // namespace tess
