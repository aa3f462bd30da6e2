// The runs a user keeps to compare with later ones: at most four, numbered
// 1 to 4 in the order kept; keeping a fifth forgets the oldest, and the
// others are numbered again from 1. They live in memory only, until
// forgotten or the program ends.
#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

// A kept run and the number it goes by, for the texts that name it.
template <class Record>
struct KeptRunOf {
    std::size_t number;
    const Record* record;
};

template <class Record>
class KeptRuns {
public:
    static constexpr std::size_t kMostKept = 4;

    void Keep(Record record)
    {
        if (runs_.size() == kMostKept)
            runs_.pop_front();
        runs_.push_back(std::move(record));
    }
    void ForgetAll() { runs_.clear(); }

    bool Empty() const { return runs_.empty(); }
    // All of them with their numbers, the oldest first.
    std::vector<KeptRunOf<Record>> List() const
    {
        std::vector<KeptRunOf<Record>> list;
        for (std::size_t n = 1; n <= runs_.size(); ++n)
            list.push_back({n, &runs_[n - 1]});
        return list;
    }

private:
    std::deque<Record> runs_;
};
