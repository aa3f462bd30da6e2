// Texts of a recorded life-table run.
#include "runtexts.h"

#include "celltext.h"
#include "comparetexts.h"
#include "entryrules.h"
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

// A minus zero (typed as -0) is written 0, as the tables write it.
std::string Number(double value)
{
    return NumberText(value == 0 ? 0.0 : value, '.');
}

// The run that kept runs are compared with: the current one, or else the
// most recent kept run.
const RunInputs* Reference(const RunRecord& record, const KeptRunList& kept)
{
    if (record.Holds())
        return &record.Inputs();
    return kept.empty() ? nullptr : &kept.back().record->Inputs();
}

} // namespace

std::string_view CurveName(int curve)
{
    static constexpr std::array<std::string_view, kCurveCount> names = {"Wild", "Wild with t genes",
                                                                        "Captive with t genes",
                                                                        "Mortality rate due to t genes"};
    return names.at(static_cast<std::size_t>(curve));
}

namespace {

DataColumns ColumnsOf(const RunRecord& record, const std::string& prefix)
{
    DataColumns columns;
    for (int curve = 0; curve < kCurveCount; ++curve) {
        if (record.Curves()[static_cast<std::size_t>(curve)])
            columns.headers.push_back(prefix + std::string(CurveName(curve)));
    }
    columns.rows.reserve(record.Steps().size());
    for (const StepValues& step : record.Steps()) {
        std::vector<std::string> row;
        row.reserve(columns.headers.size());
        for (std::size_t curve = 0; curve < step.values.size(); ++curve) {
            if (record.Curves()[curve])
                row.push_back(TableValue(step.values[curve]));
        }
        columns.rows.push_back(std::move(row));
    }
    return columns;
}

// " Wild 0.0006, Wild with t genes 0.0000": the curves the run showed, as a
// description reads them.
std::string SpokenCurveValues(const RunRecord& record, const StepValues& step)
{
    std::string text;
    for (int curve = 0; curve < kCurveCount; ++curve) {
        const auto c = static_cast<std::size_t>(curve);
        if (!record.Curves()[c])
            continue;
        text += text.empty() ? " " : ", ";
        text += CurveName(curve);
        text += ' ';
        text += SpokenValue(step.values[c], 4);
    }
    return text;
}

} // namespace

std::vector<std::string> ParameterItems(const RunInputs& inputs)
{
    const Parameters& p = inputs.values;
    return {"wild mortality " + Number(p.wildMortality), "captive mortality " + Number(p.captiveMortality),
            "t genes " + NumberText(p.tGeneCount), "mutation rate " + Number(p.mutationRate),
            "length " + NumberText(p.simulationLength)};
}

std::string KeptRunLabel(const KeptRun& kept, const RunInputs& reference)
{
    return KeptRunName(kept.number,
                       DifferingParameters(ParameterItems(kept.record->Inputs()), ParameterItems(reference)));
}

std::string OnePercentLine(const RunRecord& record, std::string_view unit)
{
    const Parameters& parameters = record.Values();
    const double t = OnePercentTime(parameters.wildMortality);
    if (std::isfinite(t) && t <= parameters.simulationLength)
        return "# wild survivors reach 1% " + AtTime(SpokenValue(t, 4), unit);
    return "# wild survivors do not reach 1% within the run";
}

std::string RunDataText(const RunRecord& record, std::string_view unit, const KeptRunList& kept)
{
    std::vector<DataColumns> sets;
    std::string text;
    if (record.Holds()) {
        text = "# BRISEL: " + JoinParameters(ParameterItems(record.Inputs())) + ", unit " + std::string(unit) + "\n";
        if (record.Curves()[0])
            text += OnePercentLine(record, unit) + "\n";
        sets.push_back(ColumnsOf(record, ""));
    }
    for (const KeptRun& run : kept) {
        if (sets.empty())
            text = "# BRISEL: kept runs\n";
        const std::string number = std::to_string(run.number);
        const std::string_view keptUnit = TimeUnitWord(run.record->Inputs().timeUnit).value_or(kUndefinedUnit);
        text += "# " + number + ": " + JoinParameters(ParameterItems(run.record->Inputs())) + ", unit " +
            std::string(keptUnit) + "\n";
        sets.push_back(ColumnsOf(*run.record, number + ": "));
    }
    if (sets.empty())
        return {};
    return text + MergedTable("Time", sets);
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

namespace {

// The current run's part of the description; empty without one.
std::string CurrentDescription(const RunRecord& record, std::string_view unit)
{
    if (!record.Holds())
        return {};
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

} // namespace

std::string ReadoutText(const RunRecord& record, std::int16_t step, std::string_view unit, const KeptRunList& kept)
{
    std::string text;
    if (record.Holds() && step >= 1 && static_cast<std::size_t>(step) <= record.Steps().size()) {
        text = ReadoutText(record, static_cast<std::size_t>(step - 1), unit);
    } else {
        text = "Time " + NumberText(step);
        if (unit != kUndefinedUnit) {
            text += ' ';
            text += unit;
        }
    }
    const RunInputs* reference = Reference(record, kept);
    for (const KeptRun& run : kept) {
        const auto& steps = run.record->Steps();
        if (step < 1 || static_cast<std::size_t>(step) > steps.size())
            continue;
        // The kept run's name, then its curves a line each, indented: one
        // line for all four would make the readout wider than the window.
        text += '\n';
        text += KeptRunLabel(run, *reference);
        const StepValues& values = steps[static_cast<std::size_t>(step - 1)];
        for (int curve = 0; curve < kCurveCount; ++curve) {
            const auto c = static_cast<std::size_t>(curve);
            if (!run.record->Curves()[c])
                continue;
            text += "\n  ";
            text += CurveName(curve);
            text += ": ";
            text += TableValue(values.values[c]);
        }
    }
    return text;
}

std::string PlotDescription(const RunRecord& record, std::string_view unit, const KeptRunList& kept)
{
    std::string text = CurrentDescription(record, unit);
    const RunInputs* reference = Reference(record, kept);
    for (const KeptRun& run : kept) {
        if (!run.record->Holds())
            continue;
        if (!text.empty())
            text += ' ';
        text += "Kept run " + KeptRunLabel(run, *reference) + " ends at " +
            (unit == kUndefinedUnit ? "time " + NumberText(run.record->Steps().back().step)
                                    : NumberText(run.record->Steps().back().step) + " " + std::string(unit)) +
            ":" + SpokenCurveValues(*run.record, run.record->Steps().back()) + ".";
    }
    return text.empty() ? "Empty" : text;
}

} // namespace lifetable
