// Comparison texts of kept runs.
#include "comparetexts.h"

#include "numbertext.h"

#include <algorithm>
#include <cstdint>

// Turns runs' parameter items into short names and gathers several runs into one text for copying.
// A kept run is named by its number and the items that set it apart, joined by commas. Copied data
// writes the # lines while it collects each run's columns, so that a single table can follow them
// all.
std::string JoinParameters(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty())
            text += ", ";
        text += item;
    }
    return text;
}

std::vector<std::string> DifferingParameters(const std::vector<std::string>& run,
                                             const std::vector<std::string>& reference)
{
    std::vector<std::string> differences;
    for (const std::string& item : run) {
        // Items match only as whole texts, so "f 0.1" differs from "f 0.10". An item that only the
        // reference holds is not reported.
        if (std::find(reference.begin(), reference.end(), item) == reference.end())
            differences.push_back(item);
    }
    return differences;
}

std::string KeptRunName(std::size_t number, const std::vector<std::string>& differences)
{
    std::string name = std::to_string(number);
    if (!differences.empty())
        name += " (" + JoinParameters(differences) + ")";
    return name;
}

std::string CopiedData(std::string_view program, std::string_view stepHeader, std::optional<RunData> current,
                       std::vector<std::pair<std::size_t, RunData>> kept)
{
    std::vector<ColumnSet> sets;
    std::string text = "# ";
    text += program;
    text += ": ";
    if (current) {
        text += current->parameters + "\n";
        for (const std::string& note : current->notes)
            text += "# " + note + "\n";
        sets.push_back(std::move(current->columns));
    } else {
        text += "kept runs\n";
    }
    for (auto& [number, run] : kept) {
        const std::string prefix = std::to_string(number) + ": ";
        text += "# " + prefix + run.parameters + "\n";
        ColumnSet columns = std::move(run.columns);
        // The prefix keeps equal headers of different runs apart: "p" of run 2 becomes "2: p".
        for (NumberColumn& column : columns.columns)
            column.header.insert(0, prefix);
        sets.push_back(std::move(columns));
    }
    // Each run adds a set, even one without columns, so no sets means no runs, and the text begun
    // above is dropped.
    if (sets.empty())
        return {};
    AppendTable(text, stepHeader, sets);
    return text;
}
