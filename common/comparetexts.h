// Texts that compare kept runs with the current one, the same in both
// programs: a run's parameters as named items ("f 0.01"), the items in which
// one run differs from another, the name a kept run goes by, and the copied
// table that sets runs side by side, aligned by step.
#pragma once

#include "datatable.h"
#include "keptruns.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// "demes 2, f 0.01, ...".
std::string JoinParameters(const std::vector<std::string>& items);

// The items of run that reference does not hold, in run's order.
std::vector<std::string> DifferingParameters(const std::vector<std::string>& run,
                                             const std::vector<std::string>& reference);

// "1 (f 0.1)", or "1" for a run that differs in nothing.
std::string KeptRunName(std::size_t number, const std::vector<std::string>& differences);

// One run's part of copied data: its parameters as its # line names them,
// further # lines of its own (without "# "), and its columns.
struct RunData {
    std::string parameters;
    std::vector<std::string> notes;
    ColumnSet columns;
};

// What Copy data copies: "# PROGRAM: " and the current run's parameters with
// its notes, then for each kept run "# n: " and its parameters (after
// "# PROGRAM: kept runs" without a current run), then the merged table, the
// kept runs' headers prefixed "n: ". Empty without any run.
std::string CopiedData(std::string_view program, std::string_view stepHeader, std::optional<RunData> current,
                       std::vector<std::pair<std::size_t, RunData>> kept);

// The run that kept runs are compared with: the current one while it holds a
// run, or else the most recent kept run; none without either.
template <class Record>
const Record* ComparedRun(const Record& current, bool currentHolds, const std::vector<KeptRunOf<Record>>& kept)
{
    if (currentHolds)
        return &current;
    return kept.empty() ? nullptr : kept.back().record;
}
