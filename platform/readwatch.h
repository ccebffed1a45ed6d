#pragma once
// A long read of an outside file, watched from the window that started it: how far the
// reader has come, and the operator's cancel. The reader runs on a thread of its own and
// looks at its watch as it goes (the workbook reader at its budget's charges); the window's
// thread shows how far it came and may cancel it at any time.

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>

// What a read throws at its next look once its watch is cancelled: the operator's own
// choice, no refusal of the file.
class ReadCancelled : public std::exception {
public:
    const char *what() const noexcept override { return "read cancelled"; }
};

class ReadWatch {
public:
    // The operator's cancel, from any thread: the reader stops at its next look.
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    // How far the read has come, in thousandths (any thread).
    int permille() const { return permille_.load(std::memory_order_relaxed); }

    // The reader's look, on its own thread: records how far it came (never less than
    // before), calls onLook, and throws ReadCancelled once the read is cancelled.
    void look(int permille)
    {
        permille = std::clamp(permille, 0, 1000);
        if (permille > permille_.load(std::memory_order_relaxed))
            permille_.store(permille, std::memory_order_relaxed);
        if (onLook)
            onLook(*this);
        if (cancelled())
            throw ReadCancelled();
    }
    // Called on the reader's thread at each look, before the cancel is looked at (a test
    // holds a read there). Set before the read starts.
    std::function<void(ReadWatch &)> onLook;

private:
    std::atomic<bool> cancelled_{false};
    std::atomic<int> permille_{0};
};

namespace readwatch_detail {
inline thread_local ReadWatch *current = nullptr;
}

// The watch of the read running on this thread, if any: the one a ReadWatchScope set.
inline ReadWatch *currentReadWatch()
{
    return readwatch_detail::current;
}

// Sets the watch the reads on this thread look at, for the scope's life.
class ReadWatchScope {
public:
    explicit ReadWatchScope(ReadWatch *watch) : previous_(readwatch_detail::current)
    {
        readwatch_detail::current = watch;
    }
    ~ReadWatchScope() { readwatch_detail::current = previous_; }
    ReadWatchScope(const ReadWatchScope &) = delete;
    ReadWatchScope &operator=(const ReadWatchScope &) = delete;

private:
    ReadWatch *previous_;
};
