// AppendTable: one pass over the rows, every cell appended in place.
#include "datatable.h"

#include "celltext.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Writes sets of columns side by side into the caller's buffer, after whatever it already holds.
// Header and rows walk the sets and columns in the same order, which keeps each cell under its
// header. One run's columns can also be put in the order of a given header list first, and then
// pass through the same row writer.
void AppendTable(std::string& out, std::string_view stepHeader, const std::vector<ColumnSet>& sets,
                 std::string_view headerPrefix, std::string_view rowPrefix)
{
    out += headerPrefix;
    out += stepHeader;
    for (const ColumnSet& set : sets) {
        for (const NumberColumn& column : set.columns) {
            out += '\t';
            out += column.header;
        }
    }
    out += '\n';
    AppendRows(out, sets, rowPrefix);
}

void AppendRows(std::string& out, const std::vector<ColumnSet>& sets, std::string_view rowPrefix)
{
    std::size_t longest = 0;
    std::size_t columns = 0;
    for (const ColumnSet& set : sets) {
        longest = std::max(longest, set.rows);
        columns += set.columns.size();
    }
    // Steps are 16-bit counts: no run is longer than that.
    longest = std::min<std::size_t>(longest, std::numeric_limits<std::int16_t>::max());
    // Only an estimate to spare reallocations: 100 rows of 3 columns without a prefix reserve 4800
    // more characters, and longer text still fits.
    out.reserve(out.size() + longest * (rowPrefix.size() + 6 + 14 * columns));
    for (std::size_t row = 0; row < longest; ++row) {
        out += rowPrefix;
        // Rows count from 0 and steps from 1; the cap above keeps row + 1 within 16 bits.
        AppendStep(out, static_cast<std::int16_t>(row + 1));
        for (const ColumnSet& set : sets) {
            const bool holds = row < set.rows;
            for (const NumberColumn& column : set.columns) {
                // The tab comes even before a blank cell, or later columns would shift left.
                out += '\t';
                // A value is asked for only within its own set's rows, and an empty function is
                // not called, since that would throw.
                if (holds && column.value)
                    AppendCell(out, column.value(row));
            }
        }
        out += '\n';
    }
}

std::string TableRows(std::vector<NumberColumn> columns, std::size_t rows, const std::vector<std::string>& headers,
                      std::string_view rowPrefix)
{
    ColumnSet placed{{}, rows};
    for (const std::string& header : headers) {
        const auto found = std::find_if(columns.begin(), columns.end(),
                                        [&](const NumberColumn& column) { return column.header == header; });
        // Headers a, b, c with columns c, a give a, a blank b, then c; a column whose header is
        // not listed is left out.
        placed.columns.push_back(found == columns.end() ? NumberColumn{header, {}} : std::move(*found));
    }
    std::string out;
    AppendRows(out, {std::move(placed)}, rowPrefix);
    return out;
}
