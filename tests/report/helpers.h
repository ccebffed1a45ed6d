#pragma once
// Shared pieces of the report tests: fixture paths, the small datasets, PDF text and the
// golden-file comparison.

#include "database/dataset.h"
#include "tests/support/pdftext.h"
#include "tests/support/printto.h"

#include <QString>
#include <QStringList>

namespace rt {

QString fixture(const QString &name);
QString tempPath(const QString &name);    // in the suite's temporary folder

using ::pdfPages;
using ::pdfText;
// Runs a program; returns its standard output (fails the test on a non-zero exit).
QString run(const QString &program, const QStringList &args);

// Compares text with tests/report/expected/<name>; a missing file fails, and with
// TARVELO_UPDATE_GOLDEN=1 in the environment the file is written instead.
void expectGolden(const QString &name, const QString &actual);

// Eight students over two semesters (with an apostrophe in one name).
Dataset students();
// The rows of a dataset again and again, times over, in one new dataset.
Dataset repeated(const Dataset &ds, int times);
// Three students and their courses, for master-detail.
Dataset marksheetMaster();
Dataset marksheetDetail();

} // namespace rt
