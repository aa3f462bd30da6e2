// The data that leave a window or a run without one, as tab-separated
// text: columns of numbers written straight into one buffer, each cell as
// the tables show it, with no text of its own per cell.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A column of numbers: its header and the value of each row, from 0. A
// column without values is blank (in a sweep, a column that another run
// has and this one has not).
struct NumberColumn {
    std::string header;
    std::function<double(std::size_t row)> value;
};

// One run's columns, all as long.
struct ColumnSet {
    std::vector<NumberColumn> columns;
    std::size_t rows = 0;
};

// The header line (stepHeader, then every set's headers) and one line per
// step from 1 to the longest set, the step's number first; a set without
// that step has blank cells. Fields are separated by tabs, lines ended by
// LF. headerPrefix goes before the header line, rowPrefix before every row
// (in a sweep, the values it varies, each followed by a tab).
void AppendTable(std::string& out, std::string_view stepHeader, const std::vector<ColumnSet>& sets,
                 std::string_view headerPrefix = {}, std::string_view rowPrefix = {});
// The rows alone.
void AppendRows(std::string& out, const std::vector<ColumnSet>& sets, std::string_view rowPrefix = {});

// A run's rows alone, its columns placed under the headers given: a header
// that the run has not gets blank cells (in a sweep, the header is the
// widest run's).
std::string TableRows(std::vector<NumberColumn> columns, std::size_t rows, const std::vector<std::string>& headers,
                      std::string_view rowPrefix);
