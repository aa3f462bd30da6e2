// Comparison texts of kept runs.
#include "comparetexts.h"

#include "numbertext.h"

#include <algorithm>
#include <cstdint>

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

std::string MergedTable(std::string_view stepHeader, const std::vector<DataColumns>& sets)
{
    std::string text(stepHeader);
    std::size_t longest = 0;
    for (const DataColumns& set : sets) {
        for (const std::string& header : set.headers) {
            text += '\t';
            text += header;
        }
        longest = std::max(longest, set.rows.size());
    }
    text += '\n';
    // Steps are 16-bit counts: no run is longer than that.
    longest = std::min<std::size_t>(longest, INT16_MAX);
    for (std::size_t row = 0; row < longest; ++row) {
        text += NumberText(static_cast<std::int16_t>(row + 1));
        for (const DataColumns& set : sets) {
            for (std::size_t column = 0; column < set.headers.size(); ++column) {
                text += '\t';
                if (row < set.rows.size() && column < set.rows[row].size())
                    text += set.rows[row][column];
            }
        }
        text += '\n';
    }
    return text;
}

std::string CopiedData(std::string_view program, std::string_view stepHeader, std::optional<RunData> current,
                       std::vector<std::pair<std::size_t, RunData>> kept)
{
    std::vector<DataColumns> sets;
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
        DataColumns columns = std::move(run.columns);
        for (std::string& header : columns.headers)
            header.insert(0, prefix);
        sets.push_back(std::move(columns));
    }
    if (sets.empty())
        return {};
    return text + MergedTable(stepHeader, sets);
}
