/*
 * Holds three windows for registrations made on the web. The browse lists web_registrasi by
 * registration date, in full or by name. Each browse saves the rows to a snapshot file, which the
 * print reads, and writes every listed photo to a file by id, which the row under the cursor
 * shows. Ticked, unlocked rows can be deleted one confirmation at a time, and a double click opens
 * the read-only detail. The migration dialog runs two server functions: one imports the photos,
 * the other copies registrations into applicant data and reports every one it left out. The detail
 * is built from a table of fields, fills them from v_web_registrasi, and shows the web photo file
 * beside the applicant's stored photo, which Ganti Foto replaces.
 */
#include "admission/registration/unitCamaruWeb.h"

#include "database/dialogs.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/photos.h"
#include "database/statements.h"
#include "platform/admissionheader.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/photobox.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"
#include "database/textroutines.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QTabWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The accounts' passwords are never selected, so they reach neither the grid (nor its
// find and screen captures) nor the printed list's snapshot.
const QStringList WebHeaders = {
    QStringLiteral("NO"),     QStringLiteral("ID"),          QStringLiteral("DELETE"),
    QStringLiteral("TANGGAL DAFTAR"), QStringLiteral("EMAIL"), QStringLiteral("TGL LAHIR"),
    QStringLiteral("KELOMPOK JURUSAN"), QStringLiteral("STATUS ACCOUNT"), QStringLiteral("NAMA"),
    QStringLiteral("FOTO"),   QStringLiteral("LOCK")};
// These match the positions in WebHeaders: ID 1, DELETE 2, LOCK 10.
enum { ColId = 1, ColDelete = 2, ColLock = 10 };

// Browse writes this file under PathCds and Print hands it to the report, so a print shows the
// last browse.
const QString WebCds = QStringLiteral("daftarcamaruweb.cds");

// Ends in a space so a where clause or the order can follow. In PostgreSQL the unnamed
// fn_ipaips(jurusan) column takes the function's name, which is the field name the fill maps.
const QString WebSelect =
    QStringLiteral("select id, f_tgldaftarweb, email, tgllahir, fn_ipaips(jurusan), f_nama, aktif, f_foto, "
                   "f_lock, f_fotopath from web_registrasi ");

} // namespace

TfrmCamaruWeb::TfrmCamaruWeb(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *layout = beginWorkingWindow(this, "frmCamaruWeb", QStringLiteral("Browse Pendaftaran Camaru Via Web"));
    Header = new TAdmissionHeader(this);
    layout->addWidget(Header);
    auto *filters = new QHBoxLayout;
    layout->addLayout(filters);
    filters->addWidget(new QLabel(QStringLiteral("FILTER"), this));
    cmbFilter = new QComboBox(this);
    cmbFilter->setObjectName(QStringLiteral("cmbFilter"));
    // The items' positions are the indexes compared with PerTanggal and NamaCamaru in
    // showFilterField, BrowseWebRegistrations and Print.
    cmbFilter->addItems({QStringLiteral("PER TANGGAL DAFTAR"), QStringLiteral("SELURUHNYA"), QStringLiteral("NAMA CAMARU")});
    filters->addWidget(cmbFilter);
    edtTanggal = new TDatePicker(this, QStringLiteral("edtTanggal"));
    // Opens on today's registrations.
    edtTanggal->setDate(Now().date());
    // Holds the name text of the NamaCamaru filter.
    edtID = makeEdit(this, "edtID", 20);
    // The filter's field takes one place, as wide as the wider of the two and kept while
    // they are hidden: the buttons after it stay where they are whichever filter is chosen,
    // so a click aimed at one never lands on its neighbour.
    auto *field = new QGridLayout;
    for (QWidget *w : {static_cast<QWidget *>(edtTanggal), static_cast<QWidget *>(edtID)}) {
        QSizePolicy keep = w->sizePolicy();
        keep.setHorizontalPolicy(QSizePolicy::Preferred);
        // With both fields hidden, as for SELURUHNYA, the cell still keeps its width.
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
        field->addWidget(w, 0, 0, Qt::AlignLeft);
    }
    filters->addLayout(field);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("&Cari"));
    btnHapus = makeButton(this, "btnHapus", QStringLiteral("&Hapus"));
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    for (QPushButton *b : {btnBrowse, btnCari, btnHapus, btnCetak, btnTutup})
        filters->addWidget(b);
    filters->addStretch();
    fotoMhs = new TPhotoBox(this);
    fotoMhs->setFixedSize(90, 110);
    filters->addWidget(fotoMhs);

    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    for (int col = 0; col < WebHeaders.size(); ++col)
        Grid->setColAlignment(col, col == 4 || col == 8 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    // Editable so the DELETE ticks can be set by hand.
    Grid->setColEditable(ColDelete, true);
    // A locked registration shows red.
    Grid->setColorHook([this](int col, int row, const QString &) {
        // The header row and the number column keep their colour. Only a lock of exactly "1"
        // paints red, while DeleteChecked refuses any lock other than "0".
        return col > 0 && row > 0 && Grid->Cells(ColLock, row) == QLatin1String("1") ? QColor(Qt::red) : QColor();
    });
    Grid->ResetGrid(WebHeaders);
    layout->addWidget(Grid, 1);

    // Run once before the connection so the field matches the first filter on opening.
    showFilterField();
    connect(cmbFilter, &QComboBox::currentIndexChanged, this, [this] { showFilterField(); });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { BrowseWebRegistrations(); });
    onSignal(btnCari, &QPushButton::clicked, this, [this] { Grid->ShowFindDialog(); });
    onSignal(btnHapus, &QPushButton::clicked, this, [this] { DeleteChecked(); });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { Print(); });
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) { openDetail(row); });
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // The selection model counts rows from the first data row and the grid counts from
                // its header, hence the + 1.
                if (current.isValid())
                    showPhotoOf(current.row() + 1);
            });
    guarded([this] { Header->setYear(AdmissionYear()); });
}

void TfrmCamaruWeb::showFilterField()
{
    // At most one field shows; for SELURUHNYA neither does.
    edtTanggal->setVisible(cmbFilter->currentIndex() == PerTanggal);
    edtID->setVisible(cmbFilter->currentIndex() == NamaCamaru);
}

void TfrmCamaruWeb::BrowseWebRegistrations()
{
    // Cleared before the query, so if the query fails the previous list is not left on screen.
    Grid->ResetGrid(WebHeaders);
    QString sql = WebSelect;
    StatementParams params;
    switch (cmbFilter->currentIndex()) {
    case PerTanggal:
        // Casting the timestamp to a date matches every registration made on that day.
        sql += QStringLiteral("where f_tgldaftarweb::date = :tanggal ");
        params = {{QStringLiteral("tanggal"), sqlDate(edtTanggal->date())}};
        break;
    case NamaCamaru:
        // The typed text anywhere in the name, whatever its case.
        sql += QStringLiteral("where upper(f_nama) LIKE :nama ");
        // Typing "ani", for example, sends "%ANI%", which an upper-cased name containing ANI
        // matches.
        params = {{QStringLiteral("nama"), QString(u'%' + edtID->text().toUpper() + u'%')}};
        break;
    default:
        break;
    }
    const Dataset rows = nativeRows(sql + QStringLiteral("order by f_tgldaftarweb, id"), params);
    // Saved before the grid is filled; Print depends on this file.
    rows.SaveToFile(PathCds + WebCds);
    // Every listed photo file first, as the database holds it now.
    const int id = rows.fieldIndex(QStringLiteral("id"));
    const int foto = rows.fieldIndex(QStringLiteral("f_foto"));
    // showPhotoOf and the detail later read these files by the row's id.
    for (int r = 0; r < rows.RecordCount(); ++r)
        writePhotoFile(rows.cell(r, id).asString(), rows.cell(r, foto).asBytes());

    GridFill fill;
    fill.idField = QStringLiteral("id");
    fill.checkColumn = ColDelete;
    // Each field goes to its header's position, with f_fotopath shown under FOTO and f_lock under
    // LOCK, where the colour hook and DeleteChecked read it.
    fill.fields = {{QStringLiteral("f_tgldaftarweb"), 3}, {QStringLiteral("email"), 4},
                   {QStringLiteral("tgllahir"), 5},       {QStringLiteral("fn_ipaips"), 6},
                   {QStringLiteral("aktif"), 7},          {QStringLiteral("f_nama"), 8},
                   {QStringLiteral("f_fotopath"), 9},     {QStringLiteral("f_lock"), ColLock}};
    fill.margin = 10;
    // Columns 3 and 5 are dates, shown empty when null. In column 7 only "Y" reads AKTIF, and
    // anything else, an empty value included, reads BELUM AKTIF.
    fill.format = [](int column, const Field &f) {
        if (column == 3 || column == 5)
            return f.isNull() ? QString() : FormatDateTime(QStringLiteral("dd mmm yyyy"), f.value().toDateTime());
        if (column == 7)
            return f.asString() == QLatin1String("Y") ? QStringLiteral("AKTIF") : QStringLiteral("BELUM AKTIF");
        return f.asString();
    };
    Grid->Fill(WebHeaders, rows, fill);
}

void TfrmCamaruWeb::showPhotoOf(int row)
{
    QByteArray bytes;
    // A missing file, or one that is not a picture, clears the box instead of leaving the previous
    // row's photo.
    if (readPhotoFile(Grid->Cells(ColId, row), &bytes) == PhotoFileState::Picture)
        fotoMhs->setBytes(bytes);
    else
        fotoMhs->clearPicture();
}

void TfrmCamaruWeb::openDetail(int row)
{
    EditMode = 1;
    // Modal, so the list waits until the detail is closed.
    showModalAndFree(new TfrmCamaruWeb1(Grid->Cells(ColId, row), this));
}

void TfrmCamaruWeb::DeleteChecked()
{
    // Grid row 0 is the header, so the walk starts at row 1.
    if (!Grid->IsEmptyList())
        for (int row = 1; row < Grid->RowCount(); ++row) {
            // A locked registration is never deleted, ticked or not.
            if (Grid->Cells(ColId, row).isEmpty() || Grid->Cells(ColLock, row) != QLatin1String("0") ||
                !Grid->GetCheckBoxState(ColDelete, row))
                continue;
            // Each ticked row is asked about separately: three ticked, unlocked rows give three
            // questions, and a No spares only that row.
            if (dialogs().confirm(QStringLiteral("Anda Yakin Ingin Hapus Account ini ?"), QStringLiteral("Konfirmasi")))
                execNative(QStringLiteral("delete from web_registrasi where id = :id and f_lock = '0'"),
                           {{QStringLiteral("id"), Grid->Cells(ColId, row).toInt()}});
        }
    // Reloads even when nothing was deleted, so the grid, the snapshot and the photo files follow
    // the database.
    BrowseWebRegistrations();
}

void TfrmCamaruWeb::Print(SnapshotPrintJob::Output output, const QString &exportPath)
{
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptCamaruWeb.frf");
    job.cdsFile = WebCds;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    // Only the date filter names its date in the caption; every other filter gets the
    // all-registrants caption.
    job.variables = {{QStringLiteral("thakad"), Header->year()},
                     {QStringLiteral("kriteria"),
                      cmbFilter->currentIndex() == PerTanggal
                          ? QuotedStr(QStringLiteral("PENDAFTAR VIA INTERNET TANGGAL ") +
                                      edtTanggal->date().toString(QStringLiteral("dd/MM/yyyy")))
                          : QuotedStr(QStringLiteral("DATA SELURUH PENDAFTAR VIA INTERNET"))}};
    job.output = output;
    job.exportPath = exportPath;
    job.parent = this;
    SnapshotPrint(frReport1, job);
}

TfrmMigrasiDataPendaftaran::TfrmMigrasiDataPendaftaran(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMigrasiDataPendaftaran"));
    setWindowTitle(QStringLiteral("Migrasi Data Pendaftaran Web"));
    auto *layout = new QVBoxLayout(this);
    Header = new TAdmissionHeader(this);
    layout->addWidget(Header);
    // The labels number the steps: photos first, then the copy. Nothing in the code enforces that
    // order.
    btnUpdateFoto = makeButton(this, "btnUpdateFoto", QStringLiteral("1. Update Foto Registrasi"));
    btnCopyData = makeButton(this, "btnCopyData", QStringLiteral("2. Copy Data Pendaftaran Web"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    for (QPushButton *b : {btnUpdateFoto, btnCopyData, btnTutup})
        layout->addWidget(b);
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);
    onSignal(btnUpdateFoto, &QPushButton::clicked, this, [this] { UpdatePhotos(); });
    onSignal(btnCopyData, &QPushButton::clicked, this, [this] { CopyRegistrations(); });
    guarded([this] { Header->setYear(AdmissionYear()); });
}

void TfrmMigrasiDataPendaftaran::UpdatePhotos()
{
    // The server reads only bare file names inside its upload folder (fn_importfotoregistrasi).
    nativeValue(QStringLiteral("select fn_importfotoregistrasi()"));
    // The grid and its photo files are written only by a browse, so the new photos show after the
    // next one.
    ShowMsg(QStringLiteral("Data Foto Sudah DiUpdate, Silahkan Browse Ulang"), 1);
}

// The server copies every registration it can and names each one it cannot with why and what
// to do (fn_konsolidasiregistrasiweb); the box gives the account: how many were copied, and
// each one that was not, by name and id. A registration left out is a warning.
void TfrmMigrasiDataPendaftaran::CopyRegistrations()
{
    // The hourglass covers only the server call and is released before the message box.
    WaitCursor hourglass;
    const Dataset rows = nativeRows(QStringLiteral("select id, nama, alasan from fn_konsolidasiregistrasiweb(:angkatan)"),
                                    {{QStringLiteral("angkatan"), Header->year()}});
    hourglass.release();
    int copied = 0;
    QStringList left;
    for (int r = 0; r < rows.RecordCount(); ++r) {
        // Columns are read by position in the select: 0 id, 1 nama, 2 alasan. An empty alasan
        // counts as copied.
        const QString why = rows.cell(r, 2).asString();
        if (why.isEmpty())
            ++copied;
        else
            left << QStringLiteral("- %1 (ID %2): %3").arg(rows.cell(r, 1).asString(), rows.cell(r, 0).asString(), why);
    }
    QString account = QStringLiteral("Importing Data Selesai\n%1 pendaftar web dicopy ke data calon mahasiswa").arg(copied);
    // Five rows with one reason, for example, give "4 pendaftar web dicopy" followed by "1
    // pendaftar web tidak dicopy:" and that row's line.
    if (!left.isEmpty())
        account += QStringLiteral("\n%1 pendaftar web tidak dicopy:\n").arg(left.size()) + left.join(u'\n');
    // Kind 1 when everything was copied, otherwise 0, which marks a warning.
    ShowMsg(account, left.isEmpty() ? 1 : 0);
}

namespace {

// The detail's fields page by page: label, then one or two controls beside it, each a
// control name and the view column it shows. A name starting with "cmb" is a combo of the
// code table named after the colon, one starting with "dtp" a date.
struct DetailField {
    int page;
    const char *label;
    const char *name;
    const char *column;
    // Null for a row with one control; the constructor skips it then.
    const char *name2 = nullptr;
    const char *column2 = nullptr;
};
// The table's order is the order of rows on each page.
const DetailField DetailFields[] = {
    {0, "Nama", "edtNama", "f_nama"},
    {0, "Angkatan", "edtAngkatan", "f_angkatan"},
    {0, "Jalur Masuk", "cmbJalurMasuk:k_jalurmasuk", "f_jalurmasuk"},
    {0, "Tempat Lahir", "edtKodeTTL", "f_kodettl", "edtTempatLahir", "fn_kodettl"},
    {0, "Kota Lahir", "edtKotaLahir", "f_namakotalahir"},
    {0, "Tanggal Lahir", "dtpTglLahir", "tgllahir"},
    {0, "Agama", "cmbAgama:k_agama", "f_agama"},
    {0, "Jenis Kelamin", "cmbKelamin:k_jeniskelamin", "f_jeniskelamin"},
    {0, "Golongan Darah", "cmbGolonganDarah:k_golongandarah", "f_golongandarah"},
    {0, "Alamat", "edtAlamat", "f_alamat"},
    {0, "No Rumah", "edtNoRumah", "f_norumah"},
    {0, "RT / RW", "edtRT", "f_kodert", "edtRW", "f_koderw"},
    {0, "Kode Pos", "edtKodePos", "f_kodepos"},
    {0, "Kota", "edtKodeTempat", "f_kodetempat", "edtKota", "fn_kodetempat"},
    {0, "Telepon", "edtTeleponArea", "f_teleponarea", "edtTelepon", "f_telepon"},
    {0, "HP", "edtHP", "f_hp"},
    {0, "Email", "edtEmail", "email"},
    {1, "Sekolah Asal", "edtSekolah", "f_namasekolahasal"},
    {1, "SMU", "edtKodeSMU", "f_kodesmu", "edtNamaSMU", "fn_kodesmu"},
    {1, "Jurusan SMU", "cmbJurusanSMU:k_jurusansmu", "f_jurusansmu"},
    {1, "Nilai STTB", "edtNilaiSTTB", "f_nilaisttb"},
    {1, "Jumlah STTB", "edtJumlahSTTB", "f_jumlahsttb"},
    {1, "Tahun STTB", "edtTahunSTTB", "f_thnsttb"},
    {1, "Nilai UN", "edtNilaiUN", "f_nilaiun"},
    {1, "Jumlah UN", "edtJumlahUN", "f_jumlahun"},
    {1, "Alamat KTP", "edtAlamatKTP", "f_alamatktp"},
    {1, "No Rumah KTP", "edtNoRumahKTP", "f_norumahktp"},
    {1, "RT / RW KTP", "edtRTKTP", "f_kodertktp", "edtRWKTP", "f_koderwktp"},
    {1, "Kode Pos KTP", "edtKodePosKTP", "f_kodeposktp"},
    {1, "Telepon KTP", "edtTeleponAreaKTP", "f_teleponareaktp", "edtTeleponKTP", "f_noteleponktp"},
    {1, "Kota KTP", "edtKodeTempatKTP", "f_kodetempatktp", "edtKotaKTP", "fn_kodetempatktp"},
    {2, "Anak Ke", "edtAnakKe", "f_anakke"},
    {2, "Jumlah Kakak", "edtKakak", "f_jumlahkakak"},
    {2, "Jumlah Adik", "edtAdik", "f_jumlahadik"},
    {2, "Nama Orang Tua", "edtNamaOrtu", "f_namaortu"},
    {2, "Status Orang Tua", "cmbStatusOrtu:k_statusortu", "f_statusortu"},
    {2, "Tanggal Lahir Orang Tua", "dtpTglLahirOrtu", "f_tgllahirortu"},
    {2, "Alamat Orang Tua", "edtAlamatOrtu", "f_namajalanortu"},
    {2, "No Rumah Orang Tua", "edtNoRumahOrtu", "f_norumahortu"},
    {2, "RT / RW Orang Tua", "edtRTOrtu", "f_kodertortu", "edtRWOrtu", "f_koderwortu"},
    {2, "Kode Pos Orang Tua", "edtKodePosOrtu", "f_kodeposortu"},
    {2, "Kota Orang Tua", "edtKodeTempatOrtu", "f_kodetempatortu", "edtKotaOrtu", "fn_kodetempatortu"},
    {2, "Pekerjaan", "cmbPekerjaanOrtu:k_pekerjaanortu", "f_pekerjaanortu"},
    {2, "Penghasilan", "cmbPenghasilanOrtu:k_penghasilan", "f_penghasilanortu"},
    {2, "Jabatan", "cmbJabatanOrtu:k_jabatanortu", "f_jabatanortu"},
    {2, "Pendidikan Ayah", "cmbPendidikanAyah:k_pendidikanortu", "f_pendidikanayah"},
    {2, "Pendidikan Ibu", "cmbpendidikanIbu:k_pendidikanortu", "f_pendidikanibu"},
    {2, "Telepon Kantor", "edtTeleponAreaKantor", "f_teleponareakantorortu", "edtTeleponKantor",
     "f_noteleponkantorortu"},
    {2, "Telepon Orang Tua", "edtTeleponAreaOrtu", "f_teleponareaortu", "edtTeleponOrtu", "f_noteleponortu"},
};

// A read-only control of the detail by its name's kind.
QWidget *detailControl(QWidget *parent, const QString &name)
{
    if (name.startsWith(QLatin1String("cmb"))) {
        // The text before the colon is the object name, and the text after it is the code table
        // that fills the combo.
        auto *cmb = new TColumnComboBox(parent, name.section(u':', 0, 0));
        FillCodeCombo(cmb, name.section(u':', 1));
        // Disabled rather than read-only, which keeps the detail from being edited.
        cmb->setEnabled(false);
        return cmb;
    }
    if (name.startsWith(QLatin1String("dtp"))) {
        // Optional, so a null date from the view can show as empty.
        QDateEdit *date = makeOptionalDateEdit(parent, name.toLatin1().constData());
        date->setReadOnly(true);
        return date;
    }
    // Any other name is a line edit, which is what the load's last branch assumes.
    auto *edit = makeEdit(parent, name.toLatin1().constData());
    edit->setReadOnly(true);
    return edit;
}

} // namespace

// Builds the three field pages from DetailFields, adds a fourth page of photos, and loads the
// registration with the given id.
TfrmCamaruWeb1::TfrmCamaruWeb1(const QString &id, QWidget *parent) : QDialog(parent), id_(id)
{
    setObjectName(QStringLiteral("frmCamaruWeb1"));
    setWindowTitle(QStringLiteral("Edit Data Camaru via Web"));
    auto *layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1);
    QFormLayout *pages[3];
    for (int p = 0; p < 3; ++p) {
        auto *page = new QWidget(PageControl1);
        pages[p] = new QFormLayout(page);
        // The pages are named PROFILE I, PROFILE II and PROFILE III.
        PageControl1->addTab(page, QStringLiteral("PROFILE %1").arg(QStringLiteral("I,II,III").split(u',')[p]));
    }
    for (const DetailField &f : DetailFields) {
        auto *row = new QHBoxLayout;
        for (const auto &[name, column] : {std::pair(f.name, f.column), std::pair(f.name2, f.column2)}) {
            // A one-control row has a null second name.
            if (!name)
                continue;
            QWidget *control = detailControl(this, QString::fromLatin1(name));
            row->addWidget(control, 1);
            // Every control is recorded with its view column, and this list is all the load walks.
            fields_.append({control, QString::fromLatin1(column)});
        }
        pages[f.page]->addRow(QString::fromLatin1(f.label), row);
    }
    // Found by object name, and null if no control has that name.
    edtNama = findChild<QLineEdit *>(QStringLiteral("edtNama"));

    // The web photo file on the left with its size and dimensions, and the applicant's stored
    // photo on the right with its change button.
    auto *page4 = new QWidget(PageControl1);
    auto *g = new QGridLayout(page4);
    fotoMhs = new TPhotoBox(page4);
    fotoMhs->setFixedSize(150, 190);
    fotocamaru = new TPhotoBox(page4, QStringLiteral("fotocamaru"));
    fotocamaru->setFixedSize(150, 190);
    lblUkuran = new QLabel(page4);
    lblUkuran->setObjectName(QStringLiteral("lblUkuran"));
    lblTinggi = new QLabel(page4);
    lblTinggi->setObjectName(QStringLiteral("lblTinggi"));
    lblLebar = new QLabel(page4);
    lblLebar->setObjectName(QStringLiteral("lblLebar"));
    btnGantiFoto = makeButton(page4, "btnGantiFoto", QStringLiteral("Ganti Foto"));
    g->addWidget(fotoMhs, 0, 0, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Ukuran Size"), page4), 0, 1);
    g->addWidget(lblUkuran, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Tinggi"), page4), 1, 1);
    g->addWidget(lblTinggi, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Lebar"), page4), 2, 1);
    g->addWidget(lblLebar, 2, 2);
    g->addWidget(fotocamaru, 0, 3, 4, 1);
    g->addWidget(btnGantiFoto, 4, 3);
    PageControl1->addTab(page4, QStringLiteral("PROFILE IV"));
    PageControl1->setCurrentIndex(0);

    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    layout->addWidget(btnTutup, 0, Qt::AlignRight);
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);
    onSignal(btnGantiFoto, &QPushButton::clicked, this, [this] { ChangePhoto(); });
    guarded([this] { LoadWebRegistrationDetail(); });
}

TfrmCamaruWeb1::~TfrmCamaruWeb1() = default;

QWidget *TfrmCamaruWeb1::fieldOf(const QString &column) const
{
    // The first control showing the column, or nullptr if none does.
    for (const auto &[control, name] : fields_)
        if (name == column)
            return control;
    return nullptr;
}

void TfrmCamaruWeb1::LoadWebRegistrationDetail()
{
    const Dataset rs = readNativeRow(QStringLiteral("select * from v_web_registrasi where id = :id"),
                                     {{QStringLiteral("id"), TextToIntDef0(id_)}});
    // The snapshot is written even when the view has no such id.
    rs.SaveToFile(PathCds + QStringLiteral("biodatacamaru.cds"));
    if (rs.IsEmpty())
        return;
    for (const auto &[control, column] : fields_) {
        const Field f = rs.FieldByName(column);
        // The control's kind decides the setter: a combo selects the entry by key, and a null date
        // shows as empty.
        if (auto *cmb = qobject_cast<TColumnComboBox *>(control))
            SelectColumnComboByKey(cmb, f.asString());
        else if (auto *date = qobject_cast<QDateEdit *>(control))
            setOptionalDate(date, f.isNull() ? QDate() : f.value().toDate());
        else
            static_cast<QLineEdit *>(control)->setText(f.asString());
    }
    // The photo file of this id under PathFoto. When there is no file, the labels stay empty and
    // the box stays unchanged.
    const QString file = PathFoto + id_ + QStringLiteral(".jpg");
    if (QFileInfo::exists(file)) {
        const QFileInfo info(file);
        // The size is in bytes, as QFileInfo gives it.
        lblUkuran->setText(QString::number(info.size()));
        QByteArray bytes;
        // An empty file, or one that is not a picture, clears the box and leaves the height and
        // width labels empty.
        if (info.size() < 1 || readPhotoFile(id_, &bytes) != PhotoFileState::Picture) {
            fotoMhs->clearPicture();
        } else {
            fotoMhs->setBytes(bytes);
            lblTinggi->setText(QString::number(fotoMhs->picture().height()));
            lblLebar->setText(QString::number(fotoMhs->picture().width()));
        }
    }
    // The applicant's photo of the same id, on a connection of its own.
    photo_ = std::make_unique<StudentPhoto>(PhotoOwner::Applicant);
    // Shown only when the applicant's photo could be opened.
    if (photo_->open(id_))
        fotocamaru->setBytes(photo_->bytes());
}

void TfrmCamaruWeb1::ChangePhoto()
{
    const QString path = pickPhotoFile();
    // Returns when no file was picked, when the load never created photo_, or when the applicant's
    // photo was not found.
    if (path.isEmpty() || !photo_ || !photo_->found())
        return;
    QByteArray bytes;
    // An empty refusal means the picked file was accepted and its bytes read.
    if (const QString refusal = readPickedPhoto(path, &bytes); !refusal.isEmpty()) {
        ShowMsg(refusal, 0);
        return;
    }
    // Stored first and then shown, so the box shows what was handed to the store.
    photo_->store(bytes);
    fotocamaru->setBytes(bytes);
}
