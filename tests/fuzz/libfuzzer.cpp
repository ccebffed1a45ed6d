// The libFuzzer entry of one target, chosen when the fuzzer is built (scripts/fuzz).
#include "tests/fuzz/targets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const fuzz::Target *t = fuzz::target(FUZZ_TARGET);
    t->run(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
