#pragma once
// The applicants of the admission year by study group, admission programme and track: the
// list, its print, the delete of ticked applicants and the applicant editor on a row. The
// window works by the track's position in the track list: position 0 is the written test
// (applicants who chose the programme, with the position of that choice); positions 1 to
// 3 list the applicants accepted into the programme; later positions have no list.
//
// The full browse and the read-only browse are one window; which one is fixed by
// CallerCode when the window is made (1: read-only).

#include "database/dataset.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

struct ApplicantEditorContext;
class QLabel;
class QPushButton;
class TAdmissionHeader;
class TColumnComboBox;
class TStringGrid;

// The admission programmes of a study group as the browse and the editor list them, so
// that the same position names the same programme in both. Columns: 0 programme id,
// 1 code, 2 name with lecture time and campus, 3 admission code, 4 campus.
void FillAdmissionProgrammes(TColumnComboBox *cmb, const QString &kelompok);

class TfrmEditCamaru : public QWidget {
    Q_OBJECT
public:
    explicit TfrmEditCamaru(QWidget *parent = nullptr);

    enum { ColNo, ColId, ColDelete, ColNama, ColPilihanKe, ColNoUjian, ColKwitansi, ColSMU, ColAlamat, ColKota,
           ColTelepon, ColUser, ColKomputer, ColTglEntri };
    // The last track position with a list.
    static constexpr int LastListedTrack = 3;

    void BrowseApplicants();
    void DeleteChecked();
    void OpenNewApplicant();
    void OpenRow(int row);
    void Print(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
               const QString &exportPath = QString());

    bool readOnly() const { return readOnly_; }
    int trackPosition() const;
    QString year() const;
    QString studyGroup() const;
    // The applicant of the grid's current row; 0 on a row without one.
    int currentApplicant() const;

    TAdmissionHeader *Header;
    TColumnComboBox *cmbKelompokStudi;
    TColumnComboBox *cmbProgdi;
    TColumnComboBox *cmbJalurMasuk;
    QPushButton *btnBrowse;
    QPushButton *BitBtn1;
    QPushButton *btnTambah;
    QPushButton *btnHapus;
    QPushButton *btnCetak;
    QPushButton *btnBatal;
    QLabel *lblInfo;
    TStringGrid *Grid;
    Dataset cdsClient;
    TfrReport frReport1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ApplicantEditorContext editorContext();
    void InitApplicantGrid();
    void filterChanged();

    bool readOnly_;
    QWidget *panel_;
};
