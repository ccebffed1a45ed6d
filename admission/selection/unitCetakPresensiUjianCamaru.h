#pragma once
// The attendance sheet of one test room: the room's applicants registered at location 2,
// their photos written to the photo folder and shown per row, the sheet's print, and the
// unlocking of an applicant's web biodata.

#include "database/dataset.h"
#include "platform/report/frreport.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class TPhotoBox;
class TStringGrid;

// What the room list hands over: its selection and the room's row.
struct RoomSheet {
    QString angkatan;
    QString kelompok;     // study-group code
    QString kelompokNama; // its name
    bool withPhotos = true;
    QString nomorAwal;
    QString nomorAkhir;
    QString ruang;        // "RUANG / GEDUNG"
    QString peserta;      // the participant count
};

class TfrmCetakPresensiUjianCamaru : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCetakPresensiUjianCamaru(RoomSheet sheet, QWidget *parent = nullptr);

    void LoadRoomApplicants();
    void GridsSelectCell(int row);
    bool btnCetakClick();
    void Button1Click(); // "UNLOCK"

    // The template the room list's photo box chooses.
    QString reportFile() const;
    QList<std::pair<QString, QString>> variables() const;

    TStringGrid *Grids;
    TPhotoBox *Image1;
    QPushButton *btnCetak;
    QLineEdit *edtNoRegistrasi;
    QPushButton *Button1;
    QPushButton *btnTutup;
    Dataset cdsClient;
    TfrReport frReport1;

private:
    RoomSheet sheet_;
};
