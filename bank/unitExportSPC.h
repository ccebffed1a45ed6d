#pragma once
// The SPC bill file for BNI: the prepared bills of a programme type, period and intake
// years up to the chosen one, listed as the file holds them and written to the folder of
// the setting ExportRoot (platform/exportroot.h; the file's layout: bank/spcfile.h).

#include <QWidget>

#include <memory>

class QPushButton;
class TSpcSelection;
class TStringGrid;

class TfrmExportSPC : public QWidget {
    Q_OBJECT
public:
    explicit TfrmExportSPC(QWidget *parent = nullptr);
    ~TfrmExportSPC() override;

    void btnBrowseClick();
    // Lists again, writes the file and returns its path.
    QString btnExportClick();
    QString fileName() const;

    std::unique_ptr<TSpcSelection> selection;
    QPushButton *btnBrowse;
    QPushButton *btnExport;
    QPushButton *btnCari;
    QPushButton *btnKeluar;
    TStringGrid *SPCGrid;
};
