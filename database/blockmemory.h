#pragma once
// Growable memory for a dataset's cell table and cell bytes.
//
// Touching fresh memory costs far more than filling it: a fetch of a million rows writes
// some 200 MB, and faulting that in page by page on every fetch costs more than reading the
// rows off the wire. So a large block lives in a mapping of its own on huge-page
// boundaries and asks for huge pages, grows by moving its pages instead of copying them,
// and when it is freed waits in a small pool for the next large block, still mapped.
// Pooled memory is marked free to the kernel, which takes it back when it runs short.

#include <cstddef>

class ByteBlock {
public:
    ByteBlock() = default;
    ByteBlock(const ByteBlock &) = delete;
    ByteBlock &operator=(const ByteBlock &) = delete;
    ByteBlock(ByteBlock &&other) noexcept;
    ByteBlock &operator=(ByteBlock &&other) noexcept;
    ~ByteBlock() { release(); }

    char *data() const { return p_; }
    size_t capacity() const { return cap_; }
    // Room for at least `bytes`, growing geometrically; the first `keep` bytes stay as they
    // are. Throws std::bad_alloc.
    void reserve(size_t bytes, size_t keep);
    void release();

private:
    char *p_ = nullptr;
    size_t cap_ = 0;
    bool mapped_ = false;
};
