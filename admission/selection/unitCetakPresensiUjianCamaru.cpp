/*
 * Builds one room's attendance-sheet dialog from the RoomSheet handed in. LoadRoomApplicants
 * queries the room's applicants by year, study group, registration location '2' and test-number
 * range. It saves them to a cds file, fills the grid, and writes each applicant's photo so the
 * photo's size and file name can be shown. Selecting a row loads that photo file into the side
 * box. btnCetakClick previews the sheet from the saved file, with variables from the RoomSheet and
 * the group's schedule, so LoadRoomApplicants must have run first.
 */
#include "admission/selection/unitCetakPresensiUjianCamaru.h"

#include "admission/selection/testrooms.h"
#include "database/dialogs.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/handlers.h"
#include "platform/photobox.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString SheetCds = QStringLiteral("dpmkujiancamaru.cds");
// The column order must match SheetCol below; column 0, "NO", has no entry there.
const QStringList &sheetHeaders()
{
    static const QStringList h = {QStringLiteral("NO"),       QStringLiteral("ID"),
                                  QStringLiteral("NO UJIAN"), QStringLiteral("NAMA"),
                                  QStringLiteral("NO REGISTRASI"), QStringLiteral("IMAGE SIZE"),
                                  QStringLiteral("FILENAME")};
    return h;
}
// Indexes into sheetHeaders, used both to fill cells and to choose each column's alignment.
enum SheetCol { Id = 1, NoUjian = 2, Nama = 3, NoRegistrasi = 4, ImageSize = 5, FileName = 6 };
} // namespace

TfrmCetakPresensiUjianCamaru::TfrmCetakPresensiUjianCamaru(RoomSheet sheet, QWidget *parent)
    : QDialog(parent), sheet_(std::move(sheet))
{
    setObjectName(QStringLiteral("frmCetakPresensiUjianCamaru"));
    setWindowTitle(QStringLiteral("Cetak Presensi Ujian Camaru"));
    resize(900, 560);
    auto *layout = new QVBoxLayout(this);
    auto *body = new QHBoxLayout;
    layout->addLayout(body, 1);
    Grids = new TStringGrid(this);
    Grids->setObjectName(QStringLiteral("Grids"));
    Grids->setRowHeight(0, 40);
    Grids->setRowSelect(true);
    // Names are left-aligned, image sizes right-aligned, and every other column centred.
    for (int col = 0; col < sheetHeaders().size(); ++col)
        Grids->setColAlignment(col, col == Nama        ? Qt::AlignLeft | Qt::AlignVCenter
                                    : col == ImageSize ? Qt::AlignRight | Qt::AlignVCenter
                                                       : Qt::AlignCenter);
    Grids->ResetGrid(sheetHeaders());
    body->addWidget(Grids, 1);
    auto *side = new QVBoxLayout;
    body->addLayout(side);
    Image1 = new TPhotoBox(this, QStringLiteral("Image1"));
    Image1->setFixedSize(150, 200);
    side->addWidget(Image1);
    auto *unlock = new QGroupBox(QStringLiteral("UNLOCK BIODATA"), this);
    auto *unlockRow = new QVBoxLayout(unlock);
    unlockRow->addWidget(new QLabel(QStringLiteral("NO REGISTRASI"), unlock));
    edtNoRegistrasi = makeEdit(unlock, "edtNoRegistrasi", 7);
    unlockRow->addWidget(edtNoRegistrasi);
    Button1 = makeButton(unlock, "Button1", QStringLiteral("UNLOCK"));
    unlockRow->addWidget(Button1);
    side->addWidget(unlock);
    side->addStretch();
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("Cetak"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("Tutup"));
    buttons->addStretch();
    buttons->addWidget(btnCetak);
    buttons->addWidget(btnTutup);

    // The model row is one less than the grid row that GridsSelectCell expects, whose row 0 is the
    // header.
    connect(Grids->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { guarded([&] { GridsSelectCell(current.row() + 1); }); });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { btnCetakClick(); });
    onSignal(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCetakPresensiUjianCamaru::LoadRoomApplicants()
{
    Grids->ResetGrid(sheetHeaders());
    // Only applicants registered at location '2' whose test number lies in the room's range, both
    // ends included, ordered by number.
    const Dataset rows = nativeRows(
        QStringLiteral(" select f_camaru_id, f_nama, f_securitytext, f_foto, f_noujian, f_nomorkwitansi, f_kelompokstudi, "
                       "f_nomoridentitas, fn_jenisidentitas(f_jenisidentitas)  from t_camaru where (f_angkatan, "
                       "f_kelompokstudi, f_lokasipendaftaran) = (:angkatan, :kelompokstudi, '2')  and f_noujian between "
                       ":nomorawal AND :nomorakhir order by f_noujian "),
        {{QStringLiteral("angkatan"), sheet_.angkatan},
         {QStringLiteral("kelompokstudi"), sheet_.kelompok},
         {QStringLiteral("nomorawal"), sheet_.nomorAwal},
         {QStringLiteral("nomorakhir"), sheet_.nomorAkhir}});
    // Written before the grid is filled, because btnCetakClick prints from this file.
    rows.SaveToFile(PathCds + SheetCds);
    GridFill fill;
    fill.idField = QStringLiteral("f_camaru_id");
    fill.fields = {{QStringLiteral("f_noujian"), NoUjian},
                   {QStringLiteral("f_nama"), Nama},
                   {QStringLiteral("f_nomorkwitansi"), NoRegistrasi}};
    Grids->Fill(sheetHeaders(), rows, fill);
    // Column positions are looked up once, so each record's id and photo are read by index.
    const int idCol = rows.fieldIndex(QStringLiteral("f_camaru_id"));
    const int fotoCol = rows.fieldIndex(QStringLiteral("f_foto"));
    for (int i = 0; i < rows.RecordCount(); ++i) {
        const int row = i + 1;
        const int id = int(rows.cell(i, idCol).asInteger());
        // The photo is written first and the file checked afterwards; when no file exists after
        // the write, the size cell stays empty but the file name is still set.
        writeApplicantPhoto(id, rows.cell(i, fotoCol).asBytes());
        const QFileInfo file(applicantPhotoPath(id));
        if (file.exists())
            Grids->setCell(ImageSize, row, FormatAmount(file.size()));
        // The name is the id plus ".jpg", e.g. 1234.jpg; GridsSelectCell opens it under the photo
        // folder's camaru subfolder.
        Grids->setCell(FileName, row, QString::number(id) + QStringLiteral(".jpg"));
    }
    Grids->AutoSizeColumns(30);
}

void TfrmCetakPresensiUjianCamaru::GridsSelectCell(int row)
{
    // Ignores the header, rows out of range and rows without a file name.
    if (row < 1 || row >= Grids->RowCount())
        return;
    const QString name = Grids->Cells(FileName, row);
    if (name.isEmpty())
        return;
    QFile f(PathFoto + QStringLiteral("camaru/") + name);
    // A missing or unreadable file leaves the previous photo in the box.
    if (f.open(QIODevice::ReadOnly))
        Image1->setBytes(f.readAll());
}

QString TfrmCetakPresensiUjianCamaru::reportFile() const
{
    // withPhotos chooses between the template with photos and the one without.
    return sheet_.withPhotos ? QStringLiteral("rptDPMKCamaru.frf") : QStringLiteral("rptDPMKCamaru_NonFoto.frf");
}

QList<std::pair<QString, QString>> TfrmCetakPresensiUjianCamaru::variables() const
{
    // Stays empty when the group has no schedule row, so the sheet then prints an empty date.
    QString tanggal;
    const Dataset jadwal = readNativeRow(
        QStringLiteral("select * from t_camaru_jadwalujian where f_angkatan = :angkatan and f_kelompokstudi = :kelompok "),
        {{QStringLiteral("angkatan"), sheet_.angkatan}, {QStringLiteral("kelompok"), sheet_.kelompok}});
    if (!jadwal.IsEmpty())
        tanggal = jadwal.FieldByName(QStringLiteral("f_tanggalujian")).asDate().toString(QStringLiteral("dd/MM/yyyy")) +
                  QStringLiteral(" ") +
                  jadwal.FieldByName(QStringLiteral("f_jamujian")).asDateTime().time().toString(QStringLiteral("HH:mm")) +
                  QStringLiteral(" WIB");
    // Every value is quoted; the test-number range prints as first-last, e.g. 000101-000140.
    return {{QStringLiteral("kelompok"), QuotedStr(sheet_.kelompokNama.toUpper())},
            {QStringLiteral("angkatan"), QuotedStr(sheet_.angkatan)},
            {QStringLiteral("dayatampung"), QuotedStr(sheet_.peserta)},
            {QStringLiteral("ruang"), QuotedStr(sheet_.ruang)},
            {QStringLiteral("noujian"), QuotedStr(sheet_.nomorAwal + QStringLiteral("-") + sheet_.nomorAkhir)},
            {QStringLiteral("tanggal"), QuotedStr(tanggal)}};
}

bool TfrmCetakPresensiUjianCamaru::btnCetakClick()
{
    SnapshotPrintJob job;
    job.reportFile = reportFile();
    // Reads the file that LoadRoomApplicants saved.
    job.cdsFile = SheetCds;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    job.variables = variables();
    job.output = SnapshotPrintJob::Output::Preview;
    job.parent = this;
    return SnapshotPrint(frReport1, job);
}

void TfrmCetakPresensiUjianCamaru::Button1Click()
{
    // The trimmed text is checked and sent, while the question shows the text as typed.
    const QString nomor = edtNoRegistrasi->text().trimmed();
    if (nomor.isEmpty()) {
        ShowMsg(QStringLiteral("Nomor Registrasi Kosong"), 0);
        return;
    }
    if (!dialogs().question(QStringLiteral("Anda Yakin Ingin Unlock Biodata No Registrasi : ") + edtNoRegistrasi->text(),
                            QStringLiteral("Konfirmasi")))
        return;
    const StatementParams params = {{QStringLiteral("angkatan"), sheet_.angkatan},
                                    {QStringLiteral("noregistrasi"), nomor}};
    const QString sql = QStringLiteral("select fn_unlockbiodatacamaru(:angkatan, :noregistrasi)");
    // The text the function returns is shown as the message.
    ShowMsg(nativeValue(sql, params), 1);
    // Run a second time, as the unlock has always been; the function changes nothing then.
    nativeValue(sql, params);
}
