// The sweeps of a run without a window: the values that one --sweep gives
// an option, counted in decimal on the digits given, the grid that several
// make, and the share of its runs that --part asks for.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One option's sweep: its name, the sweep as given after the name, and the
// value texts, in order.
struct Sweep {
    std::string name;
    std::string given;
    std::vector<std::string> values;
};

// "NAME=FROM:TO:STEP" gives FROM + k STEP for k = 0, 1, ... while it is at
// most TO, computed on the decimal digits given, so that 0:0.3:0.1 gives
// 0, 0.1, 0.2 and 0.3 exactly; "NAME=A,B,C" (or A;B;C) gives those values.
// The error of a sweep that gives none (no name, a part that is no number,
// a step of zero or less, TO below FROM), or more than most values, as the
// message's text after "--sweep: ".
std::variant<Sweep, std::string> ParseSweep(std::string_view text, std::size_t most);

// The values of a range as decimal texts; none when a bound is no number or
// has too many digits to count on.
std::optional<std::vector<std::string>> DecimalRange(std::string_view from, std::string_view to, std::string_view step,
                                                    std::size_t most, std::string* error);

// Run k of a grid of sweeps: the index into each sweep's values, the first
// sweep varying slowest.
std::vector<std::size_t> GridPlace(const std::vector<Sweep>& sweeps, std::size_t run);
// The number of runs of the grid; more than most counts as most + 1.
std::size_t GridSize(const std::vector<Sweep>& sweeps, std::size_t most);

// "K/N": the runs of the K-th of N shares of runs, from first to end - 1:
// runs floor((K - 1) runs / N) to floor(K runs / N) - 1, counted from 0.
struct Share {
    std::size_t first;
    std::size_t end;
};
std::optional<Share> PartShare(std::string_view text, std::size_t runs);
