// Many runs on a pool of threads, their outputs written in the runs' order,
// so that the output is the same byte for byte whatever the number of
// threads, and with only a few outputs held at a time, so that memory stays
// bounded whatever the number of runs.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The processors that this process may run on (its affinity mask, as nproc
// counts them), at least 1.
unsigned UsableProcessors();

// Runs job(0) to job(count - 1) on threads threads, handing each output to
// write in order as soon as it and those before it are done. A false from
// write stops the runs (no further output is written) and is returned.
bool RunInOrder(std::size_t count, unsigned threads, const std::function<std::string(std::size_t)>& job,
                const std::function<bool(const std::string&)>& write);
