#pragma once
// The student register: students of a department by programme, intake and admission
// track, or found by NIM or name; the biodata editor for a new or a listed student, the
// delete of the checked students, the list print, the photo cache and the intake list
// for the bank.

#include "platform/report/snapshotprint.h"
#include "students/studentlist.h"

class QCheckBox;
class QMenu;

class TfrmMahasiswa : public TStudentList {
    Q_OBJECT
public:
    explicit TfrmMahasiswa(QWidget *parent = nullptr);

    enum { ColKelompokBiaya = 13 };

    void DeleteChecked();
    void PrintDaftarMahasiswa(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
                              const QString &exportPath = QString());
    void PrintBankList(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
                       const QString &exportPath = QString());

    TColumnComboBox *cmbJalurMasuk;
    QCheckBox *cekFoto;
    QPushButton *btnTambah;
    QPushButton *btnHapus;
    QPushButton *btnCetak;
    QPushButton *BitBtn1;
    QMenu *PopupMenu1;
    QAction *DataMahasiswaBankMandiri1;
    Dataset cdsClient;
    TfrReport frReport1;

protected:
    QStringList headers() const override;
    QString selectList(bool search) const override;
    QString extraCondition() const override;
    StatementParams extraParams() const override;
    bool withPhotos() const override;
    void completeRow(int gridRow, const Dataset &rows, int dataRow) override;
    QDialog *makeBiodata() override;
};
