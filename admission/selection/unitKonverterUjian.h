#pragma once
// The answer-sheet import of a study group and location: every line of the scanner's file
// goes whole to the database, which scores it; the lines it refuses are listed. The same
// window lists the stored results per question.

#include <QStringList>
#include <QWidget>

class QPushButton;
class TSelectionBar;
class TStringGrid;

class TfrmKonverterUjian : public QWidget {
    Q_OBJECT
public:
    explicit TfrmKonverterUjian(QWidget *parent = nullptr);

    void LoadTestResults();
    // Imports the file; returns the refusal list as the message window shows it (empty
    // when every line was taken). A database error ends the import and is thrown, saying
    // from which line on nothing was stored.
    QStringList ImportAnswerSheets(const QString &path);
    void btnSimpanClick();

    TSelectionBar *Bar;
    TStringGrid *Grid;
    QPushButton *btnBrowse;
    QPushButton *btnSimpan;
    QPushButton *Button2;
    QPushButton *btnBatal;
};
