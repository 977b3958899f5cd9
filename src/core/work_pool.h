// Threads that work through a numbered list of items, each item once, handed out in the list's
// order. The league plays its pairings on one; a search reads its pictures on one and takes them
// back in the folder's order (OrderedWork).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace vk2 {

// The threads long work uses when nobody says otherwise: VELLUMARK2_WORKERS when it holds a whole
// number from 1 to 1024, else one per core.
int DefaultWorkers();

class WorkPool {
  public:
    WorkPool() = default;
    // Cancels and waits: nothing the work uses may go before its threads.
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    // Starts `workers` threads (at least one, no more than there are items) that call work(i) for
    // the items 0 to count - 1; returns at once. A pool starts once. The pool is whole before its
    // threads run, so the work may ask it whether it was cancelled.
    void start(std::size_t count, int workers, std::function<void(std::size_t)> work);

    // No item starts from now on; those under way finish.
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }
    // Waits for every thread to finish or stop.
    void wait();
    // True once every thread has finished or stopped, and before the start.
    bool finished() const { return workersLeft_ == 0; }

  private:
    void run();

    std::size_t count_ = 0;
    std::function<void(std::size_t)> work_;
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> workersLeft_{0};
    std::atomic<bool> cancelled_{false};
    std::vector<std::thread> threads_;
};

// Makes a value for each of `count` items and hands them over in item order, each as soon as it
// is ready: the items are made on `workers` threads, or by take itself when `workers` is 0 (for
// work that must stay on the calling thread).
template <class T> class OrderedWork {
  public:
    OrderedWork(std::size_t count, int workers, std::function<T(std::size_t)> make)
        : make_(std::move(make)), made_(count), threaded_(workers > 0 && count > 0) {
        if (threaded_) pool_.start(count, workers, [this](std::size_t item) { keep(item, make_(item)); });
    }

    // The value of `item`, waiting for it when it is still being made; nothing once the work is
    // cancelled. Each item is taken once.
    std::optional<T> take(std::size_t item) {
        if (!threaded_) return cancelled_ ? std::nullopt : std::optional<T>(make_(item));
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return cancelled_ || made_[item].has_value(); });
        if (cancelled_) return std::nullopt;
        return std::move(made_[item]);
    }

    // Stops making items: those under way finish, the rest are never made, and take hands out
    // nothing more.
    void cancel() {
        {
            const std::lock_guard lock(mutex_);
            cancelled_ = true;
        }
        pool_.cancel();
        ready_.notify_all();
    }

  private:
    void keep(std::size_t item, T value) {
        {
            const std::lock_guard lock(mutex_);
            made_[item] = std::move(value);
        }
        ready_.notify_all();
    }

    std::function<T(std::size_t)> make_;
    std::vector<std::optional<T>> made_;
    std::mutex mutex_;
    std::condition_variable ready_;
    bool cancelled_ = false; // guarded by mutex_ while the pool runs
    bool threaded_;
    WorkPool pool_; // last: its threads stop before the rest goes
};

} // namespace vk2
