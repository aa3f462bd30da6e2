// ScriptedRun: the sweeps and every run's entries are read first; the
// output then is written run by run.
#include "scriptedrun.h"

#include "inorder.h"

#include "comparetexts.h"
#include "texttools.h"

#include <algorithm>
#include <charconv>

namespace {

// Reads a grid of runs from the sweeps and writes their output in order. The constructor takes the
// sweeps, the thread count and then every run's entries, and stops at the first failure, whose
// line stays in error_. That pass also gathers the notices, the headers and the items common to
// all runs, since the head must be known before any row. Write then sends the head and hands the
// runs from first_ up to end_ to RunInOrder, where RunOutput builds each run's entries afresh
// through RunEntries.
std::string Joined(const std::vector<std::string>& cells, char separator)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += separator;
        line += cells[i];
    }
    return line;
}

// The word chosen of a choice that picks one.
std::string ChosenWord(const ChoiceEntry& choice, const std::vector<bool>& on)
{
    // With no flag set, find gives the end, so chosen is past the last word and the result is
    // empty.
    const auto chosen = static_cast<std::size_t>(std::find(on.begin(), on.end(), true) - on.begin());
    return chosen < choice.words.size() ? std::string(choice.words[chosen]) : std::string();
}

// A run's # items: its parameters, then each labelled choice ("unit years").
std::vector<std::string> RunItems(const ProgramEntries& program, const EntryState& state)
{
    std::vector<std::string> items = ParameterItems(program, state);
    for (std::size_t c = 0; c < program.choices.size(); ++c) {
        const ChoiceEntry& choice = program.choices[c];
        if (choice.kind == ChoiceEntry::Kind::OneOf && !choice.label.empty())
            items.push_back(std::string(choice.label) + " " + ChosenWord(choice, state.choices[c]));
    }
    return items;
}

} // namespace

ScriptedRun::ScriptedRun(const ProgramCommands& program, ScriptedRequest request)
    : program_(program)
    , request_(std::move(request))
{
    // The order matters: ReadRuns needs sweeps_ and runs_, and && skips it once an earlier step
    // has failed.
    if (ReadSweeps() && ReadThreads())
        ReadRuns();
}

void ScriptedRun::Fail(std::string line)
{
    if (error_.empty())
        error_ = std::move(line);
}

bool ScriptedRun::ReadSweeps()
{
    const ProgramEntries& entries = *program_.entries;
    for (const std::string& text : request_.sweeps) {
        auto parsed = ParseSweep(text, kMostRuns);
        if (auto* error = std::get_if<std::string>(&parsed)) {
            Fail(Dashed(option::Sweep) + ": " + *error);
            return false;
        }
        Sweep sweep = std::get<Sweep>(std::move(parsed));
        const NumberEntry* entry = entries.NumberOf(sweep.name);
        const ChoiceEntry* choice = entries.ChoiceOf(sweep.name);
        const std::string name = QuotedValue(sweep.name);
        // A row of fields or a set of switches takes a list as its single value, so only one-field
        // numbers and OneOf choices can be swept.
        if ((entry && entry->fields > 1) || (choice && choice->kind != ChoiceEntry::Kind::OneOf)) {
            Fail(Dashed(option::Sweep) + ": " + name + " cannot be swept; it takes a list of values");
            return false;
        }
        if (!entry && !choice) {
            Fail(Dashed(option::Sweep) + ": " + name + " is not an option of " + std::string(entries.name) +
                 " that can be swept");
            return false;
        }
        // RunEntries stores values by option name, so a second sweep of the same name would
        // overwrite the first while still multiplying the runs.
        for (const Sweep& earlier : sweeps_) {
            if (earlier.name == sweep.name) {
                Fail(Dashed(option::Sweep) + ": " + name + " is swept twice");
                return false;
            }
        }
        // The swept value would silently replace the one given in RunEntries.
        if (request_.values.count(sweep.name) != 0) {
            Fail(Dashed(option::Sweep) + ": " + name + " is also given as " + Dashed(sweep.name));
            return false;
        }
        sweeps_.push_back(std::move(sweep));
    }
    // Each sweep may keep within kMostRuns by itself while their product does not, so the whole
    // grid is checked as well.
    runs_ = GridSize(sweeps_, kMostRuns);
    if (runs_ > kMostRuns) {
        Fail(Dashed(option::Sweep) + ": more than " + std::to_string(kMostRuns) + " runs in all");
        return false;
    }
    // The share is half open, from first_ up to but not including end_. It narrows only what Write
    // puts out; runs_ stays the size of the whole grid.
    first_ = 0;
    end_ = runs_;
    if (request_.part) {
        const auto share = PartShare(*request_.part, runs_);
        if (!share) {
            Fail(Dashed(option::Part) + ": " + QuotedValue(*request_.part) +
                 " is not a share: give K/N, K from 1 to N");
            return false;
        }
        first_ = share->first;
        end_ = share->end;
    }
    return true;
}

bool ScriptedRun::ReadThreads()
{
    threads_ = UsableProcessors();
    if (!request_.jobs)
        return true;
    const std::string jobs = TrimValue(*request_.jobs);
    unsigned count = 0;
    const auto [end, error] = std::from_chars(jobs.data(), jobs.data() + jobs.size(), count);
    // from_chars stops at the first character it cannot use, so "8x" would read as 8 without the
    // test of end. A minus sign or an overflow comes back as an error.
    if (jobs.empty() || error != std::errc() || end != jobs.data() + jobs.size() || count < 1 || count > 4096) {
        Fail(Dashed(option::Jobs) + ": " + QuotedValue(*request_.jobs) + " is not a number of threads: give 1 to 4096");
        return false;
    }
    threads_ = count;
    return true;
}

std::optional<EntryState> ScriptedRun::RunEntries(std::size_t run, TableOutcome* outcome) const
{
    // A copy for this run alone: request_ stays as given, and calls for different runs do not
    // disturb each other.
    OptionValues values = request_.values;
    const std::vector<std::size_t> place = GridPlace(sweeps_, run);
    for (std::size_t i = 0; i < sweeps_.size(); ++i)
        values[sweeps_[i].name] = sweeps_[i].values[place[i]];
    // A sweep of the count of a row of fields takes the first of a longer
    // list for each run.
    bool longerLists = false;
    for (const NumberEntry& entry : program_.entries->numbers) {
        // An entry without a counter has countedBy -1, for which EntryOf finds nothing, hence the
        // null test below.
        const NumberEntry* counter = program_.entries->EntryOf(entry.countedBy);
        for (const Sweep& sweep : sweeps_)
            longerLists = longerLists || (entry.fields > 1 && counter && counter->option == sweep.name);
    }
    OptionReader reader(values);
    auto state = TableEntries(*program_.entries, reader, longerLists);
    // Finish comes after TableEntries has used the reader, so the outcome covers this run's
    // reading. RunOutput passes null because ReadRuns has already collected the notices.
    if (outcome)
        *outcome = reader.Finish({});
    return state;
}

bool ScriptedRun::ReadRuns()
{
    std::vector<std::string> shared;
    // Goes over the whole grid even when only a part is written, so each part gets the same
    // headers and shared items. An error in a run outside the part also fails here.
    for (std::size_t run = 0; run < runs_; ++run) {
        TableOutcome outcome;
        const auto state = RunEntries(run, &outcome);
        for (std::string& notice : outcome.notices) {
            // A notice that many runs repeat is kept once. Notices are taken before the state is
            // tested, so those of a failing run are kept too.
            if (std::find(notices_.begin(), notices_.end(), notice) == notices_.end())
                notices_.push_back(std::move(notice));
        }
        if (!state) {
            Fail(outcome.error);
            return false;
        }
        if (!request_.summary) {
            std::vector<std::string> headers = program_.headers(*state, request_.choice);
            // The longest header list wins, and the earliest among equals: lengths 3, 5, 5 keep
            // the second run's.
            if (headers.size() > headers_.size())
                headers_ = std::move(headers);
        }
        // The items that every run has, in the first run's order.
        const std::vector<std::string> items = RunItems(*program_.entries, *state);
        if (run == 0) {
            shared = items;
        } else {
            // Drops what this run lacks: "demes 2", "f 0.01" against "demes 3", "f 0.01" leaves "f
            // 0.01". A swept entry falls out this way unless its values all read the same.
            shared.erase(std::remove_if(shared.begin(), shared.end(),
                                        [&](const std::string& item) {
                                            return std::find(items.begin(), items.end(), item) == items.end();
                                        }),
                         shared.end());
        }
    }
    shared_ = std::move(shared);
    return true;
}

std::string ScriptedRun::SweptValues(const EntryState& state) const
{
    const ProgramEntries& entries = *program_.entries;
    const auto read = ReadValues(entries, state);
    const auto* values = std::get_if<std::vector<double>>(&read);
    std::string text;
    for (const Sweep& sweep : sweeps_) {
        if (const NumberEntry* entry = entries.NumberOf(sweep.name)) {
            // A field out of use leaves its cell empty, but the tab below is still added, so the
            // columns stay in line.
            if (values && entries.InUse(state, entry->field))
                text += ParameterValueText(*entry, (*values)[static_cast<std::size_t>(entry->field)]);
        } else if (const ChoiceEntry* choice = entries.ChoiceOf(sweep.name)) {
            // The pointer leads into entries.choices, so its distance from the start is the index
            // that state.choices shares.
            text += ChosenWord(*choice, state.choices[static_cast<std::size_t>(choice - entries.choices.data())]);
        }
        text += '\t';
    }
    return text;
}

std::string ScriptedRun::SharedLine() const
{
    std::vector<std::string> items = shared_;
    for (const Sweep& sweep : sweeps_)
        items.push_back("sweep " + sweep.name + "=" + sweep.given);
    return "# " + std::string(program_.entries->name) + ": " + JoinParameters(items) + "\n";
}

std::string ScriptedRun::RunOutput(std::size_t run) const
{
    const std::optional<EntryState> state = RunEntries(run, nullptr);
    // Only a guard: ReadRuns has read every run already, and Write asks for none after an error.
    if (!state)
        return {};
    if (request_.summary) {
        std::vector<std::string> cells = SummaryInputCells(*program_.entries, *state);
        for (std::string& cell : program_.summary(*state))
            cells.push_back(std::move(cell));
        return Joined(cells, '\t') + "\n";
    }
    // Without a sweep the table comes whole from the program, and Write adds no head. With one,
    // only rows are asked for, each run getting the common headers_ and its swept values.
    if (sweeps_.empty())
        return program_.table(*state, request_.choice);
    return program_.rows(*state, request_.choice, headers_, SweptValues(*state));
}

bool ScriptedRun::Write(const std::function<bool(const std::string&)>& write) const
{
    // Nothing is written, yet this is true: false is kept for output that fails, and the error
    // itself is in error_.
    if (!error_.empty())
        return true;
    std::string head;
    if (request_.summary) {
        head = Joined(SummaryColumns(program_), '\t') + "\n";
    } else if (!sweeps_.empty()) {
        head = SharedLine();
        // One label and one tab for each sweep, in the order in which SweptValues writes the
        // cells.
        for (const Sweep& sweep : sweeps_) {
            if (const NumberEntry* entry = program_.entries->NumberOf(sweep.name))
                head += std::string(entry->label) + "\t";
            else if (const ChoiceEntry* choice = program_.entries->ChoiceOf(sweep.name))
                head += std::string(choice->label) + "\t";
        }
        head += std::string(program_.entries->step.column);
        for (const std::string& header : headers_) {
            head += '\t';
            head += header;
        }
        head += "\n";
    }
    // A head that cannot be written ends it before any run is worked out.
    if (!head.empty() && !write(head))
        return false;
    // k counts from 0 within the share: with first_ 4 and end_ 8, k from 0 to 3 gives runs 4 to 7.
    return RunInOrder(
        end_ - first_, threads_, [&](std::size_t k) { return RunOutput(first_ + k); }, write);
}
