#pragma once
// Printed output read back as text, and text compared with a golden file.

#include <QString>
#include <QStringList>

// Runs a program; returns its standard output (fails the test on a non-zero exit).
QString runProgram(const QString &program, const QStringList &args);
// pdftotext -layout of a PDF, blanks collapsed, empty lines dropped.
QString pdfText(const QString &pdfPath);
int pdfPages(const QString &pdfPath);
// Compares text with the golden file at path; a missing file fails, and with
// TARVELO_UPDATE_GOLDEN=1 in the environment the file is written instead.
void expectGoldenFile(const QString &path, const QString &actual);
