// Texts of a recorded life-table run.
#include "runtexts.h"

#include "modelrun.h"

#include "celltext.h"
#include "comparetexts.h"
#include "datatable.h"
#include "nearestpoint.h"
#include "numbertext.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lifetable {

namespace {

// Turns a recorded run and the runs kept beside it into copied data, readouts, descriptions and
// command results. The window's texts take the unit to show as an argument; the command functions
// start from entries, compute the run anew through Run and use the unit in its inputs. Columns,
// readouts and descriptions leave out curves that the run did not show, while the summary reads
// all four. Kept runs are named by how their parameters differ from those of a reference run.
constexpr std::string_view kUndefinedUnit = "undefined";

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

// The inputs that kept runs are compared with when they are named, or null when ComparedRun gives
// no run. The pointer leads into that run's own record, so it must not outlive it.
const RunInputs* Reference(const RunRecord& record, const KeptRunList& kept)
{
    const RunRecord* run = ComparedRun(record, record.Holds(), kept);
    return run ? &run->Inputs() : nullptr;
}

} // namespace

// A curve outside 0 to 3 makes at() throw. The view points into the table that Program() keeps, so
// it stays valid after the call.
std::string_view CurveName(int curve)
{
    return Program().series.at(static_cast<std::size_t>(curve));
}

namespace {

// The columns of the curves the run showed, named as the series.
ColumnSet ColumnsOf(const RunRecord& record)
{
    ColumnSet columns{{}, record.Steps().size()};
    for (int curve = 0; curve < kCurveCount; ++curve) {
        const auto c = static_cast<std::size_t>(curve);
        if (record.Curves()[c]) {
            // The function holds the record by reference and reads it only when a cell is asked
            // for, so the record must outlive the ColumnSet. The index c is copied because it ends
            // with this turn of the loop.
            columns.columns.push_back(
                {std::string(CurveName(curve)), [&record, c](std::size_t row) { return record.Steps()[row].values[c]; }});
        }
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
        // The first value gets a leading space too, because PlotDescription puts this text
        // straight after a colon. With no curve shown the text stays empty.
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
    // The leading :: reaches the shared function; without it the lookup would stop at this one,
    // which has the same name.
    return ::ParameterItems(Program(), EntriesOf(inputs.texts, inputs.curves, inputs.timeUnit));
}

std::string KeptRunLabel(const KeptRun& kept, const RunInputs& reference)
{
    // Both lists come from ParameterItems and so follow the same table, which lets them be
    // compared item by item.
    return KeptRunName(kept.number,
                       DifferingParameters(ParameterItems(kept.record->Inputs()), ParameterItems(reference)));
}

namespace {

// "wild survivors reach 1% at time 43.7087", or that they do not within the
// run.
std::string OnePercentNote(const RunRecord& record, std::string_view unit)
{
    const Parameters& parameters = record.Values();
    const double t = OnePercentTime(parameters.wildMortality);
    // A time equal to the length still counts as reached. A time of 43.7087 is within a run of 70
    // steps but not within one of 40.
    if (std::isfinite(t) && t <= parameters.simulationLength)
        return "wild survivors reach 1% " + AtTime(SpokenValue(t, 4), unit);
    return "wild survivors do not reach 1% within the run";
}

// The parameters and, after them, the unit: "..., length 70, unit years".
RunData DataOf(const RunRecord& record, std::string_view unit)
{
    // The notes start empty and are left to the caller. The columns refer to the record, so the
    // result is usable only while the record lives.
    return {JoinParameters(ParameterItems(record.Inputs())) + ", unit " + std::string(unit), {}, ColumnsOf(record)};
}

} // namespace

std::string OnePercentLine(const RunRecord& record, std::string_view unit)
{
    return "# " + OnePercentNote(record, unit);
}

std::string RunDataText(const RunRecord& record, std::string_view unit, const KeptRunList& kept)
{
    std::optional<RunData> current;
    if (record.Holds()) {
        current = DataOf(record, unit);
        // The 1% time is about Curve 1, so the note goes with that curve's column.
        if (record.Curves()[0])
            current->notes.push_back(OnePercentNote(record, unit));
    }
    std::vector<std::pair<std::size_t, RunData>> kepts;
    for (const KeptRun& run : kept) {
        // A kept run is written with the unit it was started with, whatever unit the window shows
        // now.
        const std::string_view keptUnit = TimeUnitWord(run.record->Inputs().timeUnit).value_or(kUndefinedUnit);
        kepts.emplace_back(run.number, DataOf(*run.record, keptUnit));
    }
    return CopiedData(Program().name, Program().step.column, std::move(current), std::move(kepts));
}

namespace {

// A series' name in a summary's column: "wild with t genes".
std::string Lower(std::string_view name)
{
    std::string lower(name);
    if (!lower.empty() && lower[0] >= 'A' && lower[0] <= 'Z')
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    return lower;
}

// The headings for SummaryCells, which has to push its cells in this same order: four final
// values, then eight more, twelve in all.
std::vector<std::string> SummaryColumns()
{
    std::vector<std::string> columns;
    for (int curve = 0; curve < kCurveCount; ++curve)
        columns.push_back("final " + Lower(CurveName(curve)));
    // Index 1 is Curve 2, so wild stands here for "wild with t genes" and not for the plain wild
    // curve.
    const std::string wild = Lower(CurveName(1));
    const std::string captive = Lower(CurveName(2));
    for (const std::string& name : {std::string("wild 1% time"), std::string("1% within the run"), wild + " at 0.01",
                                    captive + " at 0.01", wild + " at 0", captive + " at 0",
                                    "highest " + Lower(CurveName(3)), std::string("time of highest")})
        columns.push_back(name);
    return columns;
}

// The first step at which the curve is at most the value, from 1; empty if
// none.
std::string FirstAtMost(const std::vector<StepValues>& steps, std::size_t curve, double value)
{
    // With values 0.5, 0.02 and 0.009 at steps 1 to 3, a limit of 0.01 gives "3".
    const auto found =
        std::find_if(steps.begin(), steps.end(), [&](const StepValues& step) { return step.values[curve] <= value; });
    return found == steps.end() ? std::string() : NumberText(found->step);
}

std::vector<std::string> SummaryCells(const EntryState& state)
{
    // std::get throws if ReadInputs answered with a message, so the entries must be complete
    // before they come here.
    const RunRecord record = Run(std::get<RunInputs>(ReadInputs(state)));
    const auto& steps = record.Steps();
    // The last step and the highest value below need at least one step. The blank cells keep the
    // row as wide as its headings.
    if (steps.empty())
        return std::vector<std::string>(SummaryColumns().size());
    std::vector<std::string> cells;
    for (std::size_t c = 0; c < kCurveCount; ++c)
        cells.push_back(TableValue(steps.back().values[c]));
    const double t = OnePercentTime(record.Values().wildMortality);
    const bool finite = std::isfinite(t);
    cells.push_back(finite ? SpokenValue(t, 4) : std::string());
    // A time that is not finite leaves the cell before this one blank and gives "no" here.
    cells.emplace_back(finite && t <= record.Values().simulationLength ? "yes" : "no");
    // The limit is the outer loop, which gives both curves at 0.01 and then both at 0, as the
    // headings have them.
    for (const double value : {0.01, 0.0}) {
        cells.push_back(FirstAtMost(steps, 1, value));
        cells.push_back(FirstAtMost(steps, 2, value));
    }
    // max_element gives the first of equal values.
    const auto highest = std::max_element(steps.begin(), steps.end(), [](const StepValues& a, const StepValues& b) {
        return a.values[3] < b.values[3];
    });
    cells.push_back(TableValue(highest->values[3]));
    cells.push_back(NumberText(highest->step));
    return cells;
}

// Computes the whole run on each call and, like SummaryCells, throws when the entries do not make
// a run.
RunRecord RunOf(const EntryState& state)
{
    return Run(std::get<RunInputs>(ReadInputs(state)));
}

std::string UnitOf(const RunRecord& record)
{
    return std::string(TimeUnitWord(record.Inputs().timeUnit).value_or(kUndefinedUnit));
}

} // namespace

ProgramCommands Commands()
{
    ProgramCommands commands;
    commands.entries = &Program();
    commands.table = [](const EntryState& state, const OutputChoice&) {
        const RunRecord record = RunOf(state);
        return RunDataText(record, UnitOf(record));
    };
    commands.headers = [](const EntryState& state, const OutputChoice&) {
        std::vector<std::string> headers;
        for (int curve = 0; curve < kCurveCount; ++curve) {
            // The names come from the ticks alone, without computing a run, in the curve order
            // that ColumnsOf uses, so headers and columns agree.
            if (state.choices[choice::Curves][static_cast<std::size_t>(curve)])
                headers.emplace_back(CurveName(curve));
        }
        return headers;
    };
    commands.rows = [](const EntryState& state, const OutputChoice&, const std::vector<std::string>& headers,
                       std::string_view prefix) {
        const RunRecord record = RunOf(state);
        ColumnSet columns = ColumnsOf(record);
        // The columns read from the local record while the rows are made, so it must live until
        // TableRows returns. Moving the columns out leaves the row count untouched.
        return TableRows(std::move(columns.columns), columns.rows, headers, prefix);
    };
    commands.summaryColumns = SummaryColumns();
    commands.summary = SummaryCells;
    return commands;
}

std::optional<std::size_t> NearestStep(const RunRecord& record, float x, float w)
{
    if (!record.Holds())
        return std::nullopt;
    const auto& steps = record.Steps();
    const std::int16_t length = record.Values().simulationLength;
    // StepX places the steps as it does for the drawn curves, here for a plot of width w. The
    // result is an index from 0, one less than the step number.
    return NearestPoint(steps.size(), x, [&](std::size_t i) { return StepX(steps[i].step, length, w); });
}

std::string ReadoutText(const RunRecord& record, std::size_t index, std::string_view unit)
{
    // The index counts from 0, unlike the step in the overload with kept runs; an index past the
    // end makes at() throw.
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
        // The first name opens a sentence and keeps its capital; later ones follow a semicolon and
        // lose it, so "Captive with t genes" becomes "captive with t genes".
        if (!first)
            name[0] = static_cast<char>(name[0] - 'A' + 'a');
        text += first ? ". " : "; ";
        text += name + " from " + SpokenValue(start, 4) + " to " + SpokenValue(last.values[c], 4);
        first = false;
    }
    // Still true only when the loop skipped every curve, so there are no values to close with a
    // full stop and no 1% time to tell.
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
    // The lower bound is tested before the cast, which would turn a negative step into a huge
    // number. Run adds the steps from 1 without gaps, so step n is at index n - 1. Otherwise the
    // time line alone heads the kept runs' values.
    if (record.Holds() && step >= 1 && static_cast<std::size_t>(step) <= record.Steps().size()) {
        text = ReadoutText(record, static_cast<std::size_t>(step - 1), unit);
    } else {
        text = "Time " + NumberText(step);
        if (unit != kUndefinedUnit) {
            text += ' ';
            text += unit;
        }
    }
    // Dereferenced for each kept run below, so ComparedRun has to give a run whenever the list is
    // not empty.
    const RunInputs* reference = Reference(record, kept);
    for (const KeptRun& run : kept) {
        const auto& steps = run.record->Steps();
        // A kept run may be shorter than the current one: with 70 steps it has a value at step 70,
        // index 69, and adds nothing at step 100.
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
        // The end time and the final values below both need a last step.
        if (!run.record->Holds())
            continue;
        if (!text.empty())
            text += ' ';
        // The end is told in the unit passed in, as for the current run, so one description never
        // mixes units; RunDataText uses the kept run's own.
        text += "Kept run " + KeptRunLabel(run, *reference) + " ends at " +
            (unit == kUndefinedUnit ? "time " + NumberText(run.record->Steps().back().step)
                                    : NumberText(run.record->Steps().back().step) + " " + std::string(unit)) +
            ":" + SpokenCurveValues(*run.record, run.record->Steps().back()) + ".";
    }
    // Reached with no text when there is neither a current run nor a kept one that holds steps.
    return text.empty() ? "Empty" : text;
}

} // namespace lifetable
