// Texts of a recorded life-table run.
#include "runtexts.h"

#include "celltext.h"
#include "nearestpoint.h"
#include "numbertext.h"

#include <array>
#include <cmath>

namespace lifetable {

namespace {

constexpr std::string_view kUndefinedUnit = "undefined";

// As the table shows a value, whatever the locale's separator.
std::string TableValue(double value)
{
    return CellText(value, '.');
}

// A value with a few decimals, to be read out.
std::string SpokenValue(double value, int decimals)
{
    return FormatFixed(value, decimals, '.');
}

// "70 years"; "70 units of time" for an undefined unit.
std::string Duration(const std::string& amount, std::string_view unit)
{
    return amount + " " + std::string(unit == kUndefinedUnit ? std::string_view("units of time") : unit);
}

// "at 43.7 years"; "at time 43.7" for an undefined unit.
std::string AtTime(const std::string& time, std::string_view unit)
{
    return unit == kUndefinedUnit ? "at time " + time : "at " + time + " " + std::string(unit);
}

} // namespace

std::string_view CurveName(int curve)
{
    static constexpr std::array<std::string_view, kCurveCount> names = {"Wild", "Wild with t genes",
                                                                        "Captive with t genes",
                                                                        "Mortality rate due to t genes"};
    return names.at(static_cast<std::size_t>(curve));
}

std::string RunDataText(const RunRecord& record, std::string_view unit)
{
    if (!record.Holds())
        return {};
    const ParameterTexts& texts = record.Texts();
    std::string text = "# BRISEL: wild mortality " + texts[0] + ", captive mortality " + texts[1] + ", t genes " +
        texts[2] + ", mutation rate " + texts[3] + ", length " + texts[4] + ", unit " + std::string(unit) + "\nTime";
    for (int curve = 0; curve < kCurveCount; ++curve) {
        if (record.Curves()[static_cast<std::size_t>(curve)]) {
            text += '\t';
            text += CurveName(curve);
        }
    }
    text += '\n';
    text.reserve(text.size() + record.Steps().size() * 54);
    for (const StepValues& step : record.Steps()) {
        text += NumberText(step.step);
        for (std::size_t curve = 0; curve < step.values.size(); ++curve) {
            if (!record.Curves()[curve])
                continue;
            text += '\t';
            text += TableValue(step.values[curve]);
        }
        text += '\n';
    }
    return text;
}

std::optional<std::size_t> NearestStep(const RunRecord& record, float x, float w)
{
    if (!record.Holds())
        return std::nullopt;
    const auto& steps = record.Steps();
    const std::int16_t length = record.Values().simulationLength;
    return NearestPoint(steps.size(), x, [&](std::size_t i) { return StepX(steps[i].step, length, w); });
}

std::string ReadoutText(const RunRecord& record, std::size_t index, std::string_view unit)
{
    const StepValues& step = record.Steps().at(index);
    std::string text = "Time " + NumberText(step.step);
    if (unit != kUndefinedUnit) {
        text += ' ';
        text += unit;
    }
    for (int curve = 0; curve < kCurveCount; ++curve) {
        const auto c = static_cast<std::size_t>(curve);
        if (!record.Curves()[c])
            continue;
        text += '\n';
        text += CurveName(curve);
        text += ": ";
        text += TableValue(step.values[c]);
    }
    return text;
}

std::string PlotDescription(const RunRecord& record, std::string_view unit)
{
    if (!record.Holds())
        return "Empty";
    const Parameters& parameters = record.Values();
    std::string text = "Survivor curves over " + Duration(NumberText(parameters.simulationLength), unit);
    const StepValues& last = record.Steps().back();
    bool first = true;
    for (int curve = 0; curve < kCurveCount; ++curve) {
        const auto c = static_cast<std::size_t>(curve);
        if (!record.Curves()[c])
            continue;
        // Curves 1 to 3 are shares that start at 1; Curve 4, a rate, at 0.
        const double start = curve == 3 ? 0.0 : 1.0;
        std::string name(CurveName(curve));
        if (!first)
            name[0] = static_cast<char>(name[0] - 'A' + 'a');
        text += first ? ". " : "; ";
        text += name + " from " + SpokenValue(start, 4) + " to " + SpokenValue(last.values[c], 4);
        first = false;
    }
    if (first)
        return text + ": no curve shown.";
    text += ".";
    // The 1% mark belongs to Curve 1.
    if (record.Curves()[0]) {
        const double t = OnePercentTime(parameters.wildMortality);
        if (std::isfinite(t) && t <= parameters.simulationLength)
            text += " The wild survivors reach 1% " + AtTime(SpokenValue(t, 1), unit) + ".";
        else
            text += " The wild survivors do not fall to 1% within the run.";
    }
    return text;
}

} // namespace lifetable
