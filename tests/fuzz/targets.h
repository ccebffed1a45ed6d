#pragma once
// The parsers that read what the program does not control (report templates, snapshot
// files, settings files, Base64 values, texts typed or stored), each as a function of
// arbitrary bytes. The corpus test runs them over tests/fuzz/corpus/<name>/; scripts/fuzz
// builds each one with libFuzzer for longer runs.

#include <QByteArrayView>
#include <functional>

namespace fuzz {

struct Target {
    const char *name;
    void (*run)(QByteArrayView data);
};

// Every target, in a fixed order.
const Target *targets(int *count);
const Target *target(const char *name);

// A broken property of a target (a crash needs no call): the corpus test reports it as a
// failure, libFuzzer stops on it.
void setFailureHandler(std::function<void(const char *what)> handler);

} // namespace fuzz
