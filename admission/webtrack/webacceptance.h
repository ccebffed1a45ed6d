#pragma once
// The acceptance windows of the web tracks (JSP, BidikMisi, cooperation): an intake year
// and a programme chosen above a list of applicants, each with a "DITERIMA" box in column
// 2. "Simpan Status Penerimaan" writes every listed row, in grid order: a ticked row is
// accepted into the programme its hidden programme column holds, an unticked one is
// withdrawn; then the list is reloaded. A database error stops the walk with the rows
// before it written.

#include "database/dataset.h"
#include "database/statements.h"
#include "platform/report/frreport.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QPushButton;
class TColumnComboBox;
class TStringGrid;
struct GridFill;

class TWebAcceptance : public QWidget {
    Q_OBJECT
public:
    // "&Browse".
    void LoadList();
    // "Simpan Status Penerimaan".
    void SaveAcceptance();

    QComboBox *cmbAngkatan;
    TColumnComboBox *cmbProgdi;
    QCheckBox *cekAll;
    QPushButton *btnBrowse;
    QPushButton *BitBtn2;
    QPushButton *btnCetak;
    QPushButton *btnCari;
    QPushButton *btnTutup;
    TStringGrid *Grid;

protected:
    struct Design {
        const char *instance;
        QString caption;
        QStringList headers;
        QList<int> leftColumns;
        int programmeColumn;   // hidden: the programme a tick accepts into
        QString acceptSql;     // :progditerima, :mahasiswabaru_id
        QString withdrawSql;   // :mahasiswabaru_id
        QString listCds = {};  // where the list's rows are kept as a snapshot; none when empty
    };
    TWebAcceptance(QWidget *parent, Design design);

    // The row of selections, where a window adds its own before the buttons.
    QHBoxLayout *selectionRow() const { return row_; }
    // Adds the buttons after the selections; call once the selections are in.
    void finishSelectionRow();
    // The list select with its parameters, and how its fields go into the grid.
    virtual void listSelect(QString &sql, StatementParams &params, GridFill &fill) const = 0;
    // :angkatan and :pilihan.
    StatementParams selection() const;
    QString programmeName() const;

    Dataset cdsClient;
    TfrReport frReport1;

private:
    Design design_;
    QHBoxLayout *row_;
};
