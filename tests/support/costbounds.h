#pragma once
// Bounds on what a piece of work may cost, as a test states them. Under AddressSanitizer a
// run takes several times as long and freed memory waits in quarantine, so there a bound on
// time or memory is widened by these factors; elsewhere it stands as written.

#if defined(__SANITIZE_ADDRESS__)
inline constexpr long kTimeBoundFactor = 8;
inline constexpr long kMemoryBoundFactor = 16;
#else
inline constexpr long kTimeBoundFactor = 1;
inline constexpr long kMemoryBoundFactor = 1;
#endif

// A bound in milliseconds or megabytes, as the build at hand can keep it.
inline constexpr long boundMs(long ms) { return ms * kTimeBoundFactor; }
inline constexpr long boundMb(long mb) { return mb * kMemoryBoundFactor; }
