#pragma once
// Writes that fail as they do on an operator's workstation, made for a test: a file size
// no write may pass (as a full disk), and a thread on which a folder's permissions hold
// even when the tests run as root.

#include <functional>
#include <thread>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, no file of this process grows past `bytes`, as on a full disk. What a
// write past it does is the program's own: its start-up ignores SIGXFSZ (the suites' main()
// starts as the program's does), so the write fails (EFBIG) and the process goes on.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        const rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit old_{};
};

// Runs `work` on a thread of its own that holds none of the capabilities that let root
// past permissions (on Linux each thread holds its own), so a folder without write
// permission refuses a new file there as it does to an operator. `work` must not throw.
inline void withoutPermissionOverride(const std::function<void()> &work)
{
    std::thread worker([&work] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, data);
        for (auto &d : data)
            d.effective = 0;
        syscall(SYS_capset, &header, data);
        work();
    });
    worker.join();
}
