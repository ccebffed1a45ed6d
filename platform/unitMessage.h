#pragma once
// The message memo: a long job lists the problems it met, and the operator may keep the
// list as a text file in the data folder.

#include <QDialog>

class Dataset;

class QPlainTextEdit;
class QPushButton;

class TfrmMessage : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMessage(QWidget *parent = nullptr);

    QPushButton *btnClose;
    QPushButton *btnSimpan;
    QPlainTextEdit *Memo;

    // Adds one line to the memo.
    void addLine(const QString &line);
    // A list under its heading and its column line; nothing for an empty list.
    void addSection(const QString &heading, const QString &columns, const QStringList &lines);
    QStringList lines() const;

    // "Simpan": writes the lines to PathData + "EC_VOVU_ImportFile_<stamp>.txt" and
    // reports where. A file that cannot be written raises the error for the default
    // error box; the memo keeps its lines.
    void btnSimpanClick();

    // The memo opens wide enough for its widest line where the screen has the room, so a
    // section's heading is read whole; it is never made narrower than its maker sized it.
    void setVisible(bool visible) override;

protected:
    // The memo opens at its first line and its left edge, so a long line (a file's path)
    // is read from its start.
    void showEvent(QShowEvent *event) override;
};

// Each row of a list as one memo line: the fields named, joined by " | ", a line break
// inside a field read as a space.
QStringList memoLines(Dataset rows, const QStringList &fields);

// The file name "Simpan" writes at that moment.
QString MessageMemoFileName(const QDateTime &when);
