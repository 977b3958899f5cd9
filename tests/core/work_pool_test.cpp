#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "core/work_pool.h"

namespace vk2 {
namespace {

// Each item is made once, and the items come back in their order whichever worker made them.
TEST(OrderedWorkTest, HandsOutEveryItemOnceInItsOrder) {
    constexpr std::size_t kItems = 200;
    for (const int workers : {0, 1, 2, 4}) {
        SCOPED_TRACE(workers);
        std::vector<std::atomic<int>> made(kItems);
        OrderedWork<std::size_t> squares(kItems, workers, [&made](std::size_t item) {
            ++made[item];
            return item * item;
        });
        for (std::size_t item = 0; item < kItems; ++item) EXPECT_EQ(squares.take(item), item * item);
        for (std::size_t item = 0; item < kItems; ++item) EXPECT_EQ(made[item], 1);
    }
}

// Items that wait at a gate until the test opens it.
class Gate {
  public:
    void pass() {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    void waitFor(int waiting) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return waiting_ >= waiting; });
    }
    void open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int waiting_ = 0;
    bool open_ = false;
};

// Cancelled, the pool lets the items under way finish and starts no other.
TEST(WorkPoolTest, CancelStartsNoFurtherItem) {
    Gate gate;
    std::atomic<int> started{0};
    WorkPool pool;
    pool.start(100, 2, [&](std::size_t) {
        ++started;
        gate.pass();
    });
    gate.waitFor(2);
    pool.cancel();
    gate.open();
    pool.wait();
    EXPECT_TRUE(pool.finished());
    EXPECT_EQ(started, 2);
}

// A cancelled ordered work hands out nothing more, even an item a worker is still making.
TEST(OrderedWorkTest, CancelledWorkHandsOutNothing) {
    Gate gate;
    OrderedWork<int> work(10, 1, [&gate](std::size_t) {
        gate.pass();
        return 1;
    });
    gate.waitFor(1);
    work.cancel();
    EXPECT_EQ(work.take(0), std::nullopt);
    gate.open();
}

TEST(WorkPoolTest, DefaultWorkersFollowTheEnvironmentWhenItHoldsACount) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const struct {
        const char* value;
        int workers;
    } cases[] = {{"3", 3},       {"1024", 1024}, {"0", cores}, {"1025", cores},
                 {"two", cores}, {"2x", cores},  {"", cores}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        setenv("VELLUMARK2_WORKERS", c.value, 1);
        EXPECT_EQ(DefaultWorkers(), c.workers);
    }
    unsetenv("VELLUMARK2_WORKERS");
    EXPECT_EQ(DefaultWorkers(), cores);
}

} // namespace
} // namespace vk2
