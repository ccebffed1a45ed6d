#pragma once
// A thread that watches a test case while it lives, to end a wait the case would otherwise
// never come out of, so the case fails in seconds, named, instead of hanging until the
// runner gives up. `watch` runs on that thread, waits between its looks with endedWithin(),
// and returns whether it had to act; end() (or the destructor) wakes it and joins it.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class CaseWatch {
public:
    explicit CaseWatch(std::function<bool(CaseWatch &)> watch)
        : thread_([this, watch = std::move(watch)] { acted_ = watch(*this); })
    {
    }
    ~CaseWatch() { end(); }
    CaseWatch(const CaseWatch &) = delete;
    CaseWatch &operator=(const CaseWatch &) = delete;

    // Stops the watch; true when it had to act.
    bool end()
    {
        {
            const std::lock_guard lock(mutex_);
            ended_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return acted_;
    }

    // On the watching thread: waits `time` at most; true when the case ended meanwhile.
    bool endedWithin(std::chrono::milliseconds time)
    {
        std::unique_lock lock(mutex_);
        return wake_.wait_for(lock, time, [this] { return ended_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool ended_ = false;
    bool acted_ = false; // written by the watching thread, read once it has ended
    std::thread thread_; // last: starts once the members it uses are made
};
