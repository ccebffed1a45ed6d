#pragma once
// An import run: the lines of a file (or the rows of a grid) handed one by one to a step
// that reads the line and sends it to the database, with the status-bar progress and the
// hourglass cursor. A step refuses its line by throwing: LineFileError or ConversionError
// for what the line holds, DatabaseError when the server refuses it. The run collects the
// refusals with their line numbers and goes on with the next line.
//
// Two ways to keep the work:
//  - OneTransaction: the whole file in one NativeTransaction, committed only when no line
//    was refused; a single refusal keeps nothing. Each line runs under a savepoint, so a
//    line the server refuses does not hide the refusals of the lines after it.
//  - PerLine: each line stands alone, as a step that sends one statement (one stored
//    function call per line) does; the lines the server refused are listed and the others
//    stay written.
// A fault that is no refusal of a line (a lost connection under a savepoint, say) stops
// the run and is thrown: in OneTransaction mode nothing is then kept.

#include "platform/linefile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ProgressSink;
class TStringGrid;
class TfrmMessage;
class QWidget;

struct ImportRefusal {
    int line = 0;
    QString reason;    // the server's message or the line's fault
    QString sqlState;  // set when the database refused the line
};

struct ImportReport {
    QString source;
    int walked = 0;     // lines handed to the step
    int kept = 0;       // lines whose work stays in the database
    bool committed = false;
    QList<ImportRefusal> refusals;
    int passed = 0;     // of the kept lines, those the step passed over (nothing to record)
    int stoppedAt = 0;  // the line where a fault ended the run: neither it nor a line after
                        // it is stored (the counts are of the lines before it); 0: none
    QString stopReason;

    // The run's report as the message window lists it: one line per refusal (a message
    // of several lines joined into one), then the counts, then where the run stopped.
    QStringList messageLines() const;
};

struct ImportRun {
    enum Mode { OneTransaction, PerLine };
    Mode mode = OneTransaction;
    QString waitText;            // shown per line in the progress sink
    bool skipEmptyLines = true;  // empty (or blank) lines are not handed to the step
    int progressMax = -1;        // the progress maximum; -1: the number of lines

    // line is 1-based; text is the line as read.
    using LineStep = std::function<void(int line, const QString &text)>;
    ImportReport run(const LineFile &file, const LineStep &step) const;
    ImportReport run(const LineFile &file, const LineStep &step, ProgressSink &progress) const;

    // Every data row of the grid (its row number standing for the line), the grid disabled
    // meanwhile as in a batch walk.
    ImportReport runRows(TStringGrid &grid, const std::function<void(int row)> &step) const;
};

// Shows the report in the message window (not modal, deleted when closed) and returns it.
TfrmMessage *showImportReport(const ImportReport &report, QWidget *parent = nullptr);
