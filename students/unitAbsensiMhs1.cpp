/*
 * A modal dialog for one meeting of one schedule row. When built, it copies the schedule id from
 * the open TfrmAbsensiMhs window, and it throws if that window is not found. Choosing a meeting
 * number reads that meeting's date and material columns from t_jadwal, then each lecturer's status
 * and hours for the shown date. "&UPDATE ABSEN" writes the date and material, calls
 * fn_prosesabsensidosen once per lecturer row, then reloads the lecturers. Status cells offer only
 * the codes of k_statuskehadirandosen, which are also listed beside the grid; hours take 0 to 99.
 */
#include "students/unitAbsensiMhs1.h"

#include "database/errors.h"
#include "database/statements.h"
#include "platform/clock.h"
#include "platform/datepicker.h"
#include "platform/gridcells.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/lookupwriteback.h"
#include "students/attendancematrix.h"
#include "students/unitAbsensiMhs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList AbsensiMhs1Headers = {QStringLiteral("NO"),           QStringLiteral("ID"),
                                        QStringLiteral("NIP"),          QStringLiteral("DOSEN"),
                                        QStringLiteral("STATUS HADIR"), QStringLiteral("JUMLAH JAM")};
constexpr int MateriLength = 500;

// The columns of meeting n. Their names are made from the meeting number alone, never
// from text, so a statement names only columns the table has.
QString dateColumn(int n)
{
    // For example, meeting 5 gives f_tglpertemuan_5. n always comes from pertemuan(), which keeps
    // it within 1 to MeetingCount.
    return QStringLiteral("f_tglpertemuan_") + QString::number(n);
}

QString materiColumn(int n)
{
    return QStringLiteral("f_silabus_") + QString::number(n);
}

} // namespace

TfrmAbsensiMhs1::TfrmAbsensiMhs1(QWidget *parent) : QDialog(parent)
{
    // The opener is found by object name. The id is copied once, so moving the cursor in the list
    // afterwards does not change this dialog.
    auto *opener = qobject_cast<TfrmAbsensiMhs *>(findOpener(QStringLiteral("frmAbsensiMhs")));
    if (!opener)
        throw TarveloError(QStringLiteral("Jendela Absensi Mengajar Dosen tidak terbuka"));
    jadwalId_ = opener->currentJadwalId();

    setObjectName(QStringLiteral("frmAbsensiMhs1"));
    setWindowTitle(QStringLiteral("Absensi Mengajar Dosen"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    cmbPertemuan = new QComboBox(this);
    cmbPertemuan->setObjectName(QStringLiteral("cmbPertemuan"));
    // Combo index i holds meeting i + 1, which pertemuan() relies on.
    for (int n = 1; n <= MeetingCount; ++n)
        cmbPertemuan->addItem(QString::number(n));
    edtTanggal = new TDatePicker(this, QStringLiteral("edtTanggal"));
    edtTanggal->setCalendarPopup(true);
    edtMateri = new QPlainTextEdit(this);
    edtMateri->setObjectName(QStringLiteral("edtMateri"));
    // The material is cut to what the column holds as it is typed.
    connect(edtMateri, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = edtMateri->toPlainText();
        // setPlainText raises textChanged again, but the text is then at most 500 characters, so
        // the second pass changes nothing.
        if (text.size() > MateriLength)
            edtMateri->setPlainText(text.left(MateriLength));
    });
    form->addRow(QStringLiteral("PERTEMUAN KE"), cmbPertemuan);
    form->addRow(QStringLiteral("TANGGAL "), edtTanggal);
    form->addRow(QStringLiteral("MATERI PERKULIAHAN"), edtMateri);
    layout->addLayout(form);

    layout->addWidget(new QLabel(QStringLiteral("DOSEN PENGAJAR"), this));
    auto *team = new QHBoxLayout;
    Grids = new TStringGrid(this, QStringLiteral("Grids"));
    Grids->setSortOnClick(false);
    Grids->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    memoMap = new QPlainTextEdit(this);
    memoMap->setObjectName(QStringLiteral("memoMap"));
    memoMap->setReadOnly(true);
    // memoMap is only a legend of the status codes: read-only, disabled, and narrow.
    memoMap->setEnabled(false);
    memoMap->setMaximumWidth(160);
    team->addWidget(Grids, 1);
    team->addWidget(memoMap);
    layout->addLayout(team, 1);
    auto *buttons = new QHBoxLayout;
    Label4 = new QLabel(QStringLiteral("hanya diisi bila hadir"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    btnSimpan = makeButton(this, "btnSimpan", QStringLiteral("&UPDATE ABSEN"));
    // Stays disabled until LoadPertemuan runs, which happens at the end of this constructor.
    btnSimpan->setEnabled(false);
    btnBatal = makeButton(this, "btnBatal", QStringLiteral("&TUTUP"));
    buttons->addWidget(Label4);
    buttons->addStretch();
    buttons->addWidget(btnSimpan);
    buttons->addWidget(btnBatal);
    layout->addLayout(buttons);
    resize(720, 520);

    Grids->ResetGrid(AbsensiMhs1Headers);
    // Ordering by f_kode keeps the editor's code list and the legend in the same order. The codes
    // are read once per dialog.
    const Dataset codes = nativeRows(QStringLiteral("select * from k_statuskehadirandosen order by f_kode"));
    QStringList list;
    QStringList legend;
    for (int r = 0; r < codes.RecordCount(); ++r) {
        const QString kode = codes.cell(r, codes.fieldIndex(QStringLiteral("f_kode"))).asString();
        list << kode;
        legend << QStringLiteral(" ") + kode + QStringLiteral("\t: ") +
                      codes.cell(r, codes.fieldIndex(QStringLiteral("f_nama"))).asString();
    }
    memoMap->setPlainText(legend.join(u'\n'));
    Grids->setCodeEditor(ColStatus, list);
    useNumberEditor(*Grids, ColJam, {.spin = true, .min = 0, .max = 99});

    onSignal(cmbPertemuan, &QComboBox::activated, this, [this] { LoadPertemuan(); });
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { Simpan(); });
    connect(btnBatal, &QPushButton::clicked, this, &QDialog::reject);
    // The combo's first item is current after filling, so the dialog opens on meeting 1.
    LoadPertemuan();
}

int TfrmAbsensiMhs1::pertemuan() const
{
    // With no current item the index is -1; the clamp turns the resulting 0 into 1. Index 37 gives
    // meeting 38.
    return std::clamp(cmbPertemuan->currentIndex() + 1, 1, MeetingCount);
}

// A meeting without a date (none stored, or the empty date of 1899) opens on today.
void TfrmAbsensiMhs1::LoadPertemuan()
{
    const int n = pertemuan();
    // Only the column names come from the meeting number; the schedule id is bound as a parameter.
    const Dataset rs = readNativeRow(QStringLiteral("select ") + dateColumn(n) + u',' + materiColumn(n) +
                                         QStringLiteral(" from t_jadwal where f_jadwal_id = :jadwal_id"),
                                     {{QStringLiteral("jadwal_id"), jadwalId_.toInt()}});
    // No row, or a null date, leaves stored invalid and falls to the today branch.
    const QDate stored = rs.IsEmpty() ? QDate() : rs.cell(0, 0).asDate();
    if (stored.isValid() && stored.year() != 1899) {
        edtTanggal->setValue(stored);
        edtMateri->setPlainText(rs.cell(0, 1).asString());
    } else {
        edtTanggal->setValue(Now().date());
        edtMateri->clear();
    }
    // Once enabled here, the button stays enabled for the rest of the dialog.
    btnSimpan->setEnabled(true);
    LoadDosen();
}

void TfrmAbsensiMhs1::LoadDosen()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_pegawai_id");
    fill.fields = {{QStringLiteral("f_nip"), 2},
                   {QStringLiteral("f_namapegawai"), 3},
                   {QStringLiteral("hadir"), ColStatus},
                   {QStringLiteral("jam"), ColJam}};
    fillNative(Grids, AbsensiMhs1Headers,
               QStringLiteral("select  * , fn_statushadirdosen(f_jadwal_id, f_pegawai_id, :tanggal_pertemuan_ke , "
                              "cint2(:pertemuan_ke)) as hadir,    fn_jumlahjamhadirdosen(f_jadwal_id, f_pegawai_id, "
                              ":tanggal_pertemuan_ke , cint2(:pertemuan_ke)) as jam from v_jadwaldosen where "
                              "f_jadwal_id = :jadwal_id order by f_urutandosen"),
               {{QStringLiteral("tanggal_pertemuan_ke"), edtTanggal->date().toString(QStringLiteral("dd/MM/yyyy"))},
                {QStringLiteral("pertemuan_ke"), QString::number(pertemuan())},
                {QStringLiteral("jadwal_id"), jadwalId_.toInt()}},
               fill);
}

// The meeting first, then every lecturer as the grid shows them: an empty status clears
// the lecturer's meeting, empty hours are 0.
void TfrmAbsensiMhs1::Simpan()
{
    // n is read once, so the meeting update and every lecturer call use the same meeting.
    const int n = pertemuan();
    // The date and material are written even when unchanged, replacing the stored values for that
    // meeting.
    execNative(QStringLiteral("update t_jadwal set ") + dateColumn(n) + QStringLiteral(" = :tanggal , ") +
                   materiColumn(n) + QStringLiteral(" = :silabus where f_jadwal_id = :jadwal_id"),
               {{QStringLiteral("tanggal"), sqlDate(edtTanggal->date())},
                {QStringLiteral("silabus"), edtMateri->toPlainText()},
                {QStringLiteral("jadwal_id"), jadwalId_.toInt()}});
    // Row 0 is the header. Rows with no lecturer id are skipped.
    for (int r = 1; r < Grids->RowCount(); ++r) {
        if (Grids->Cells(ColId, r).isEmpty())
            continue;
        // The grid then shows the 0 that is sent, instead of a blank.
        if (Grids->Cells(ColJam, r).trimmed().isEmpty())
            Grids->setCell(ColJam, r, QStringLiteral("0"));
        // The status goes as typed, so an empty status is passed as an empty string.
        readOdbcRow(QStringLiteral("select fn_prosesabsensidosen(cint(:jadwal_id),cint(:dosen), cint2(:pertemuan_ke), "
                                   ":hadir, cint2(:jam))"),
                    {{QStringLiteral("jadwal_id"), jadwalId_.toInt()},
                     {QStringLiteral("dosen"), Grids->Cells(ColId, r).toInt()},
                     {QStringLiteral("pertemuan_ke"), QString::number(n)},
                     {QStringLiteral("hadir"), Grids->Cells(ColStatus, r)},
                     {QStringLiteral("jam"), Grids->Cells(ColJam, r).toInt()}});
    }
    // The reload shows what the database now returns for the same date and meeting.
    LoadDosen();
}
