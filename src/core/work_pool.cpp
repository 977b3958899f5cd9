/*
 * Runs `count` numbered items on a few threads. Each thread claims the next index from a shared
 * atomic counter until the items run out or `cancel` is set, and `workersLeft_` counts the threads
 * still running. The destructor cancels before it joins.
 */
#include "core/work_pool.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

namespace vk2 {

int DefaultWorkers() {
    constexpr int kMostWorkers = 1024;
    if (const char* text = std::getenv("VELLUMARK2_WORKERS"); text != nullptr) {
        const std::string_view value(text);
        int workers = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), workers);
        // "8" gives 8 threads; "8x", "0" or "2000" fall back to one per core.
        if (error == std::errc() && end == value.data() + value.size() && workers >= 1 &&
            workers <= kMostWorkers)
            return workers;
    }
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void WorkPool::start(std::size_t count, int workers, std::function<void(std::size_t)> work) {
    count_ = count;
    work_ = std::move(work);
    // Workers 8 with 3 items gives 3 threads; a count of 0 still starts one, which stops at once.
    const std::size_t threads = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(workers, 1)), 1,
                                                        std::max<std::size_t>(count, 1));
    workersLeft_ = threads;
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { run(); });
}

WorkPool::~WorkPool() {
    cancel();
    wait();
}

void WorkPool::wait() {
    for (std::thread& thread : threads_)
        if (thread.joinable()) thread.join();
}

void WorkPool::run() {
    while (!cancelled_) {
        // `fetch_add` gives each index to exactly one thread.
        const std::size_t item = next_.fetch_add(1);
        if (item >= count_) break;
        work_(item);
    }
    --workersLeft_;
}

} // namespace vk2
