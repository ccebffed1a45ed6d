/*
 * Reads a PDF's text and page count by running pdftotext and pdfinfo as child processes, and
 * compares text with a golden file. runProgram is the shared path. A timeout, a crash or a
 * non-zero exit fails the test and yields an empty string, so pdfText then gives a lone newline
 * and pdfPages gives -1.
 */
#include "tests/support/pdftext.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

QString runProgram(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // The wait is bounded at 60 s, and the program's stderr goes into the failure message.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << args.join(u' ').toStdString() << " failed: "
                      << p.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString &pdfPath)
{
    const QString raw = runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    QStringList out;
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    for (QString line : raw.split(u'\n')) {
        // Form feeds are dropped and runs of spaces or tabs become one space, so "A \t  B\f"
        // becomes "A B". Blank lines are then skipped, so the result does not depend on layout
        // spacing or page breaks.
        line = line.replace(u'\f', QString()).replace(blanks, QStringLiteral(" ")).trimmed();
        if (!line.isEmpty())
            out << line;
    }
    return out.join(u'\n') + u'\n';
}

int pdfPages(const QString &pdfPath)
{
    const QString info = runProgram(QStringLiteral("pdfinfo"), {pdfPath});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // Gives -1 when the output has no "Pages:" line, as after a failed run.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

void expectGoldenFile(const QString &path, const QString &actual)
{
    // With TARVELO_UPDATE_GOLDEN set to 1, the actual text overwrites the golden file and nothing
    // is compared.
    if (qEnvironmentVariable("TARVELO_UPDATE_GOLDEN") == u"1") {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(actual.toUtf8());
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "expected file missing: " << path.toStdString();
    EXPECT_EQ(actual.toStdString(), QString::fromUtf8(f.readAll()).toStdString()) << "golden: " << path.toStdString();
}
