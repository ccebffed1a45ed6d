#include "database/blockmemory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#define TARVELO_MAPPED_BLOCKS 1
#endif

namespace {

// Blocks from this size on are mapped; smaller ones come from malloc.
constexpr size_t kMapFrom = size_t(4) << 20;

size_t grownCapacity(size_t cap, size_t bytes)
{
    if (bytes > (std::numeric_limits<size_t>::max() / 4))
        throw std::bad_alloc();
    return std::max(bytes, cap + cap / 2);
}

#ifdef TARVELO_MAPPED_BLOCKS

constexpr size_t kHuge = size_t(2) << 20;
// What the pool keeps at most; blocks beyond it are returned to the system at once.
constexpr size_t kPoolBytes = size_t(768) << 20;
constexpr size_t kPoolBlocks = 6;

size_t roundToHuge(size_t n)
{
    return (n + kHuge - 1) & ~(kHuge - 1);
}

char *alignToHuge(char *p)
{
    return reinterpret_cast<char *>((reinterpret_cast<std::uintptr_t>(p) + kHuge - 1) & ~std::uintptr_t(kHuge - 1));
}

// An address range of `size` bytes on a huge-page boundary, held by an inaccessible
// placeholder; the caller maps over it. Null when the address space is exhausted.
char *placeholder(size_t size)
{
    void *p = mmap(nullptr, size + kHuge, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    char *start = static_cast<char *>(p);
    char *aligned = alignToHuge(start);
    if (aligned > start)
        munmap(start, size_t(aligned - start));
    const size_t tail = size_t(start + size + kHuge - (aligned + size));
    if (tail)
        munmap(aligned + size, tail);
    return aligned;
}

char *mapFresh(size_t size)
{
    char *at = placeholder(size);
    if (!at)
        throw std::bad_alloc();
    void *p = mmap(at, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (p == MAP_FAILED) {
        munmap(at, size);
        throw std::bad_alloc();
    }
#ifdef MADV_HUGEPAGE
    madvise(p, size, MADV_HUGEPAGE);
#endif
    return static_cast<char *>(p);
}

// Grows a mapped block to `size`, keeping its pages: in place when the addresses after it
// are free, else moved to a new range. Null when it cannot (the caller copies instead).
char *remapGrown(char *p, size_t cap, size_t size)
{
    void *q = mremap(p, cap, size, 0);
    if (q != MAP_FAILED)
        return static_cast<char *>(q);
    char *at = placeholder(size);
    if (!at)
        return nullptr;
    q = mremap(p, cap, size, MREMAP_MAYMOVE | MREMAP_FIXED, at);
    if (q == MAP_FAILED) {
        munmap(at, size);
        return nullptr;
    }
    return static_cast<char *>(q);
}

class Pool {
public:
    // A pooled block of at least `size` bytes if one is there: the smallest that fits, else
    // the largest, which the caller grows.
    std::pair<char *, size_t> take(size_t size)
    {
        std::lock_guard lock(mutex_);
        if (blocks_.empty())
            return {nullptr, 0};
        auto fitting = blocks_.end(), largest = blocks_.end();
        for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
            if (it->second >= size && (fitting == blocks_.end() || it->second < fitting->second))
                fitting = it;
            if (largest == blocks_.end() || it->second > largest->second)
                largest = it;
        }
        const auto best = fitting != blocks_.end() ? fitting : largest;
        const auto block = *best;
        blocks_.erase(best);
        bytes_ -= block.second;
        return block;
    }

    void put(char *p, size_t cap)
    {
#ifdef MADV_FREE
        madvise(p, cap, MADV_FREE);
#endif
        std::vector<std::pair<char *, size_t>> dropped;
        {
            std::lock_guard lock(mutex_);
            blocks_.emplace_back(p, cap);
            bytes_ += cap;
            while (!blocks_.empty() && (bytes_ > kPoolBytes || blocks_.size() > kPoolBlocks)) {
                dropped.push_back(blocks_.front());
                bytes_ -= blocks_.front().second;
                blocks_.erase(blocks_.begin());
            }
        }
        for (const auto &[q, n] : dropped)
            munmap(q, n);
    }

private:
    std::mutex mutex_;
    std::vector<std::pair<char *, size_t>> blocks_; // oldest first
    size_t bytes_ = 0;
};

// Never destroyed: datasets that outlive static destruction still give their blocks back.
Pool &pool()
{
    static Pool *p = new Pool;
    return *p;
}

#endif

} // namespace

ByteBlock::ByteBlock(ByteBlock &&other) noexcept
    : p_(std::exchange(other.p_, nullptr)), cap_(std::exchange(other.cap_, 0)), mapped_(std::exchange(other.mapped_, false))
{
}

ByteBlock &ByteBlock::operator=(ByteBlock &&other) noexcept
{
    if (this != &other) {
        release();
        p_ = std::exchange(other.p_, nullptr);
        cap_ = std::exchange(other.cap_, 0);
        mapped_ = std::exchange(other.mapped_, false);
    }
    return *this;
}

void ByteBlock::reserve(size_t bytes, size_t keep)
{
    if (bytes <= cap_)
        return;
    size_t cap = grownCapacity(cap_, bytes);
#ifdef TARVELO_MAPPED_BLOCKS
    if (cap >= kMapFrom) {
        cap = roundToHuge(cap);
        if (mapped_) {
            if (char *grown = remapGrown(p_, cap_, cap)) {
                p_ = grown;
                cap_ = cap;
                return;
            }
        }
        auto [q, n] = pool().take(cap);
        if (q && n < cap) {
            char *grown = remapGrown(q, n, cap);
            if (!grown) {
                munmap(q, n);
                q = nullptr;
            } else {
                q = grown;
                n = cap;
            }
        }
        if (!q) {
            q = mapFresh(cap);
            n = cap;
        }
        if (keep)
            std::memcpy(q, p_, keep);
        release();
        p_ = q;
        cap_ = n;
        mapped_ = true;
        return;
    }
#endif
    auto *q = static_cast<char *>(std::realloc(p_, cap));
    if (!q)
        throw std::bad_alloc();
    p_ = q;
    cap_ = cap;
}

void ByteBlock::release()
{
    if (!p_)
        return;
#ifdef TARVELO_MAPPED_BLOCKS
    if (mapped_)
        pool().put(p_, cap_);
    else
#endif
        std::free(p_);
    p_ = nullptr;
    cap_ = 0;
    mapped_ = false;
}
