/*
 * Reads and writes test files with QFile and renders one-colour pictures into memory; a failed
 * write fails the running test.
 */
#include "tests/support/files.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // The open and a write of the full length must both succeed, so a short write also fails.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size()) << path.toStdString();
    return path;
}

QByteArray imageBytes(QSize size, Qt::GlobalColor colour, const char *format)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return bytes;
}
