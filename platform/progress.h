#pragma once
// Where long walks report how far they are. The main window's status bar implements it
// (progress bar and waiting text); without one installed nothing is shown.

#include <QString>

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    // Position 0 of max, percentage shown.
    virtual void start(int max) = 0;
    // Shows the waiting text and advances by one.
    virtual void step(const QString &text) = 0;
    // Clears the text, sets the position back to 0 and hides the percentage.
    virtual void finish() = 0;
};

class NullProgress : public ProgressSink {
public:
    void start(int) override {}
    void step(const QString &) override {}
    void finish() override {}
};

namespace progress_detail {
inline ProgressSink *installed = nullptr;
}

// The installed sink, or one that does nothing.
inline ProgressSink &progressSink()
{
    static NullProgress none;
    return progress_detail::installed ? *progress_detail::installed : none;
}

// Installs a sink (not owned); nullptr restores the silent one.
inline void setProgressSink(ProgressSink *sink)
{
    progress_detail::installed = sink;
}
