// RunInOrder: workers take the next run while it lies within a window of
// runs beyond the one written next; the writer waits for that one.
#include "inorder.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Counts the processors a process may use, and runs numbered jobs on worker threads while the
// calling thread writes their outputs in order. Workers and writer share the ring of outputs and
// the counters under one mutex, and a single condition variable wakes both.
unsigned UsableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0)
            return static_cast<unsigned>(count);
    }
    return std::max(1U, std::thread::hardware_concurrency());
}

bool RunInOrder(std::size_t count, unsigned threads, const std::function<std::string(std::size_t)>& job,
                const std::function<bool(const std::string&)>& write)
{
    threads = std::max(1U, threads);
    // No thread is started here; a false from write ends the loop before the next job.
    if (threads == 1 || count <= 1) {
        for (std::size_t run = 0; run < count; ++run) {
            if (!write(job(run)))
                return false;
        }
        return true;
    }
    // Outputs done and not yet written, in a ring over the window's runs.
    const std::size_t window = 4 * static_cast<std::size_t>(threads);
    std::vector<std::optional<std::string>> done(window);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;    // the next run a worker takes
    std::size_t written = 0; // runs written so far
    bool stopped = false;

    const auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            // Keeps two outputs from sharing a slot. With 2 threads the window is 8: run 8 uses
            // slot 0 again, so it waits until run 0 is written.
            changed.wait(lock, [&] { return stopped || next >= count || next < written + window; });
            if (stopped || next >= count)
                return;
            const std::size_t run = next++;
            // Jobs run unlocked, or they would run one at a time.
            lock.unlock();
            std::string output = job(run);
            lock.lock();
            done[run % window] = std::move(output);
            changed.notify_all();
        }
    };
    std::vector<std::thread> pool;
    const unsigned workers = static_cast<unsigned>(std::min<std::size_t>(threads, count));
    for (unsigned i = 0; i < workers; ++i)
        pool.emplace_back(work);

    bool ok = true;
    {
        std::unique_lock lock(mutex);
        while (written < count) {
            changed.wait(lock, [&] { return done[written % window].has_value(); });
            std::string output = std::move(*done[written % window]);
            done[written % window].reset();
            // Writing is unlocked too, so workers can store outputs meanwhile. The slot is already
            // empty, but it is not taken again until written grows.
            lock.unlock();
            ok = write(output);
            lock.lock();
            ++written;
            if (!ok) {
                stopped = true;
                break;
            }
            changed.notify_all();
        }
        // Wakes the workers still waiting, so that they see the end or the stop and join can
        // return.
        changed.notify_all();
    }
    for (std::thread& thread : pool)
        thread.join();
    return ok;
}
