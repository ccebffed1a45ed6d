#pragma once
// File contents read back, and pictures made, for checks on what windows store.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <Qt>

// The bytes of a file; "<missing>" when it cannot be read, so that a missing file never
// passes for an empty one.
QByteArray fileBytes(const QString &path);
// Writes a file of exactly these bytes (an earlier file of a test, a file from outside);
// a file that cannot be written fails the running test. Returns the path.
QString writeFileBytes(const QString &path, const QByteArray &bytes);
// A picture of one colour in the given format ("PNG", "JPG").
QByteArray imageBytes(QSize size, Qt::GlobalColor colour, const char *format);
