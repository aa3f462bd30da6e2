// A run without a window as the command line asks for it: one run's table
// or its summary, or a sweep of runs (several sweeps make a grid) written as
// one long table or one summary line a run, on a pool of threads, in the
// sweep's order, or a share of them for a job of a job array. Every error
// is found before anything is written.
#pragma once

#include "commandline.h"
#include "sweep.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct ScriptedRequest {
    OptionValues values;             // the entry options given, the last value of each
    std::vector<std::string> sweeps; // every --sweep, as given, in order
    bool summary = false;            // --summary, else --table
    OutputChoice choice;
    std::optional<std::string> jobs;
    std::optional<std::string> part;
};

class ScriptedRun {
public:
    // At most this many runs in all.
    static constexpr std::size_t kMostRuns = 100000;

    // Reads the request and the entries of every run it asks for.
    ScriptedRun(const ProgramCommands& program, ScriptedRequest request);

    // The first error, as one line; empty when there is none.
    const std::string& Error() const { return error_; }
    // The notices of bounded and unused values, each once.
    const std::vector<std::string>& Notices() const { return notices_; }

    // Writes the output piece by piece; false (at once) when write fails.
    bool Write(const std::function<bool(const std::string&)>& write) const;

private:
    bool ReadSweeps();
    bool ReadThreads();
    bool ReadRuns();
    // The entries of run k (k counted over the whole grid); none on an error.
    std::optional<EntryState> RunEntries(std::size_t run, TableOutcome* outcome) const;
    // The swept values of a run as the # line writes them, each after a tab.
    std::string SweptValues(const EntryState& state) const;
    std::string SharedLine() const;
    std::string RunOutput(std::size_t run) const;
    void Fail(std::string line);

    const ProgramCommands& program_;
    ScriptedRequest request_;
    std::vector<Sweep> sweeps_;
    std::size_t runs_ = 1;
    std::size_t first_ = 0; // the share written: runs first_ to end_ - 1
    std::size_t end_ = 1;
    unsigned threads_ = 1;
    std::vector<std::string> shared_; // the # items that every run has
    std::vector<std::string> headers_; // the widest run's columns
    std::vector<std::string> notices_;
    std::string error_;
};
