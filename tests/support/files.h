#pragma once
// File contents read back, and pictures made, for checks on what windows store.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <Qt>

// The bytes of a file; "<missing>" when it cannot be read, so that a missing file never
// passes for an empty one.
QByteArray fileBytes(const QString &path);
// A picture of one colour in the given format ("PNG", "JPG").
QByteArray imageBytes(QSize size, Qt::GlobalColor colour, const char *format);
