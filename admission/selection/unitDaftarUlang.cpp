/*
 * Builds the re-registration desk. A test number, together with the chosen year, study group,
 * entry route and registration location, finds one applicant who passed, meaning an accepted
 * programme and a class are both set. Three stacked pages share that find: the search page shows
 * the result and the action buttons, the entry page edits the biodata SaveBiodata writes, and the
 * acceptance page edits choices, placement, class and status. The acceptance edits go through a
 * guarded update that checks each column against the value read at load. The applicant id lives in
 * edtNama's tooltip; actions return early when it is empty, and ClearReregistrationForm empties it
 * whenever the search inputs change.
 */
#include "admission/selection/unitDaftarUlang.h"

#include "admission/registration/returndesk.h"
#include "admission/selection/reregistrationscan.h"
#include "database/datamodule.h"
#include "database/formatting.h"
#include "database/guardedwrite.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/admissionheader.h"
#include "platform/columnchecks.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/scrollbody.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "reference/registration.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <span>
#include <string>

namespace {

// A biodata edit of page "entri": its control, the parameter of the save, its column.
struct DaftarUlangField {
    // The edit's object name, by which biodataEdit finds it again when reading or writing.
    const char *control;
    const char *caption;
    // Given to addEdit as the edit's length limit.
    int maxLength;
    // Both the save's parameter name and, with "f_" before it, the t_camaru column the find reads.
    const char *param;
};

// In screen order; the column of each is "f_" + its parameter.
const DaftarUlangField DaftarUlangKtpFields[] = {
    {"lblNamaKTP", "Nama Ijazah ", 50, "namaijazah"},
    {"lblAlamatKTP", "Alamat ", 50, "alamatktp"},
    {"lblAlamatNoKTP", "No ", 4, "norumahktp"},
    {"lblAlamatRTKTP", "RT", 2, "kodertktp"},
    {"lblAlamatRWKTP", "RW ", 2, "koderwktp"},
    {"lblKodeTempatKTP", "Kode Tempat ", 5, "kodetempatktp"},
    {"lblKodeposKTP", "Kodepos ", 5, "kodeposktp"},
    {"lblNoTelepon1KTP", "Telepon ", 4, "teleponareaktp"},
    {"lblNoTelepon2KTP", "- ", 15, "noteleponktp"},
    {"txtAnakKeKTP", "Anak Ke ", 4, "anakke"},
    {"txtAdikKTP", "Jumlah  Adik", 2, "jumlahadik"},
    {"txtKakakKTP", "Jumlah Kakak ", 2, "jumlahkakak"},
};
// Same layout as the identity-card list, for the school and parent group.
const DaftarUlangField DaftarUlangOrtuFields[] = {
    {"txtSekolahAsalKTP", "Sekolah Asal ", 50, "namasekolahasal"},
    {"edtNamaOrtu", "Nama Ortu ", 50, "namaortu"},
    {"txtAlamatOrtu", "Alamat ", 50, "namajalanortu"},
    {"txtNoRumahOrtu", "No ", 4, "norumahortu"},
    {"txtNoRtOrtu", "RT", 2, "kodertortu"},
    {"txtNoRWOrtu", "RW ", 2, "koderwortu"},
    {"txtKodetempatOrtu", "Kode Tempat ", 5, "kodetempatortu"},
    {"txtKodeposOrtu", "Kodepos ", 5, "kodeposortu"},
    {"txtNoTeleponRumahArea", "Telepon Rumah", 4, "teleponareaortu"},
    {"txtNoTeleponRumah", "- ", 15, "noteleponortu"},
    {"txtNoTeleponAreaOrtu", "Telepon Kantor ", 4, "teleponareakantorortu"},
    {"txtNoteleponKantorOrtu", "- ", 15, "noteleponkantorortu"},
};

// The biodata save: every field, the re-registration made valid and the audit stamp.
const char DaftarUlangSaveSql[] =
    " UPDATE t_camaru set  f_namaijazah =  :namaijazah , f_alamatktp =  :alamatktp , f_norumahktp =  :norumahktp , "
    "f_kodertktp =  :kodertktp , f_koderwktp =  :koderwktp , f_kodetempatktp =  :kodetempatktp , f_kodeposktp =  "
    ":kodeposktp , f_teleponareaktp =  :teleponareaktp , f_noteleponktp =  :noteleponktp , f_golongandarah =  "
    ":golongandarah , f_anakke =  :anakke , f_jumlahadik =  :jumlahadik , f_jumlahkakak =  :jumlahkakak , "
    "f_namasekolahasal =  :namasekolahasal , f_namaortu =  :namaortu , f_namajalanortu =  :namajalanortu , "
    "f_norumahortu =  :norumahortu , f_kodertortu =  :kodertortu , f_koderwortu =  :koderwortu , f_kodetempatortu =  "
    ":kodetempatortu , f_kodeposortu =  :kodeposortu , f_statusortu =  :statusortu , f_tgllahirortu = "
    ":tgllahirortu ,  f_teleponareaortu =  :teleponareaortu , f_noteleponortu =  :noteleponortu "
    ", f_jabatanortu =  :jabatanortu , f_teleponareakantorortu =  :teleponareakantorortu , f_noteleponkantorortu =  "
    ":noteleponkantorortu , f_statusdaftarulang = 1 , f_komputer =:komputer ,  f_username =:username ,  "
    "f_tanggalupdate =now()  WHERE f_camaru_id = :id ";

// Empties every biodata column the save writes and sets the status back to 0, still stamping who
// did it and when.
const char DaftarUlangResetSql[] =
    " UPDATE t_camaru set  f_namaijazah =  null , f_alamatktp =  null , f_norumahktp =  null , f_kodertktp =  null , "
    "f_koderwktp =  null , f_kodetempatktp =  null , f_kodeposktp =  null , f_teleponareaktp =  null , "
    "f_noteleponktp =  null , f_golongandarah =  null , f_anakke =  null , f_jumlahadik =  null , f_jumlahkakak =  "
    "null , f_namasekolahasal =  null , f_namaortu =  null , f_namajalanortu =  null , f_norumahortu =  null , "
    "f_kodertortu =  null , f_koderwortu =  null , f_kodetempatortu =  null , f_kodeposortu =  null , f_statusortu =  "
    "null , f_tgllahirortu = null ,  f_teleponareaortu =  null , f_noteleponortu =  null , f_jabatanortu =  null , "
    "f_teleponareakantorortu =  null , f_noteleponkantorortu =  null , f_statusdaftarulang = 0 , f_komputer "
    "=:komputer ,  f_username =:username ,  f_tanggalupdate =now()  WHERE f_camaru_id = :id ";

// The code combos of the biodata: control, parameter, code table.
struct DaftarUlangCombo {
    // A pointer to member, so one table can fill, clear, select and read each combo of this
    // window.
    TColumnComboBox *TfrmDaftarUlang::*member;
    const char *param;
    const char *table;
};
const DaftarUlangCombo DaftarUlangCombos[] = {
    {&TfrmDaftarUlang::cmbGolonganDarahKTP, "golongandarah", "k_golongandarah"},
    {&TfrmDaftarUlang::cmbStatusOrtu, "statusortu", "k_statusortu"},
    {&TfrmDaftarUlang::cmbJabatanOrtu, "jabatanortu", "k_jabatanortu"},
};

QLineEdit *daftarUlangReadOnly(QWidget *parent, const char *name)
{
    QLineEdit *e = makeEdit(parent, name);
    e->setReadOnly(true);
    return e;
}

// The columns of the acceptance page, in the order of acceptanceEdited.
const char *const AcceptanceColumns[] = {"f_statusdaftarulang", "f_progditerima", "f_kelas",       "f_progdi_id",
                                         "f_pilihan_satu",      "f_pilihan_dua",  "f_pilihan_tiga"};

// The parameters every write on t_camaru here ends with: the login computer, the login user and
// the row id.
StatementParams daftarUlangStamp(const QString &id)
{
    return {{QStringLiteral("komputer"), LoginComputer.str()},
            {QStringLiteral("username"), LoginUserName.str()},
            {QStringLiteral("id"), id}};
}

} // namespace

// The pages are added as search, entry and acceptance; Otorisasi, Entri and EditData switch
// between them by index.
TfrmDaftarUlang::TfrmDaftarUlang(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmDaftarUlang", QStringLiteral("Daftar Ulang Camaru"));
    setAutoFillBackground(true);
    buildSelectors(layout);
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setAutoFillBackground(true);
    layout->addWidget(Notebook1, 1);
    Notebook1->addWidget(buildSearchPage());
    QList<QWidget *> entries;
    Notebook1->addWidget(buildEntryPage(entries));
    Notebook1->addWidget(buildAcceptancePage());
    lblFilename = new QLabel(this);
    lblFilename->setObjectName(QStringLiteral("lblFilename"));
    layout->addWidget(lblFilename);

    // start runs once every page exists, since it fills combos on the entry page and focuses the
    // search edit.
    start();
    // Each biodata edit, combo and the date picker is registered separately for moving on with
    // Enter.
    for (QWidget *w : entries)
        enterMovesFocus({w});
    // Handlers are connected last, so filling the combos and the year in start triggers none of
    // them.
    connectHandlers();
    setAttribute(Qt::WA_DeleteOnClose);
}

void TfrmDaftarUlang::buildSelectors(QVBoxLayout *layout)
{
    Header = new TAdmissionHeader(this);
    // The header's own year edit, so the year shown there is what the find sends as :angkatan.
    txtAngkatan = Header->txtAngkatan;
    layout->addWidget(Header);

    auto *top = new QGridLayout;
    cmbKelompokStudi = new TColumnComboBox(this, QStringLiteral("cmbKelompokStudi"));
    cmbJalurMasuk = new TColumnComboBox(this, QStringLiteral("cmbJalurMasuk"));
    cmbLokasi = new TColumnComboBox(this, QStringLiteral("cmbLokasi"));
    top->addWidget(new QLabel(QStringLiteral("BIDANG STUDI"), this), 0, 0);
    top->addWidget(cmbKelompokStudi, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("JALUR MASUK"), this), 1, 0);
    top->addWidget(cmbJalurMasuk, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("LOKASI PENDAFTARAN"), this), 2, 0);
    top->addWidget(cmbLokasi, 2, 1);
    txtJamServer = new QLabel(this);
    txtJamServer->setObjectName(QStringLiteral("txtJamServer"));
    top->addWidget(txtJamServer, 0, 2);
    layout->addLayout(top);
}

// Page "otoriasasi": the test number searched and the applicant found.
QWidget *TfrmDaftarUlang::buildSearchPage()
{
    auto *page0 = new QWidget(Notebook1);
    auto *p0 = new QVBoxLayout(page0);
    auto *search = new QHBoxLayout;
    edtNomor = makeEdit(page0, "edtNomor", 6);
    btnCari = makeButton(page0, "btnCari", QStringLiteral("&ENTER "));
    btnBatal = makeButton(page0, "btnBatal", QStringLiteral("&TUTUP"));
    search->addWidget(new QLabel(QStringLiteral("NOMOR UJIAN"), page0));
    search->addWidget(edtNomor);
    search->addWidget(btnCari);
    search->addWidget(btnBatal);
    search->addStretch();
    p0->addLayout(search);
    auto *group = new QGroupBox(QStringLiteral("DATA CAMARU"), page0);
    auto *form = new QFormLayout(group);
    const std::pair<QLineEdit **, std::pair<const char *, const char *>> found[] = {
        {&edtAngkatan, {"edtAngkatan", "Angkatan"}},
        {&edtNamaCamaru, {"edtNamaCamaru", "Nama"}},
        {&edtNomorKwitansi, {"edtNomorKwitansi", "Nomor Kwitansi"}},
        {&edtBidangStudi, {"edtBidangStudi", "Bidang Studi"}},
        {&edtDiterimadi, {"edtDiterimadi", "Status Terima"}},
        {&edtProgdiTerima, {"edtProgdiTerima", "Program Studi"}},
        {&edtStatusDaftarUlang, {"edtStatusDaftarUlang", "STATUS DAFTAR ULANG"}}};
    // Each read-only edit is created straight into its member through the pointer; the hint about
    // an empty status follows only the acceptance row.
    for (const auto &[member, names] : found) {
        *member = daftarUlangReadOnly(group, names.first);
        form->addRow(QString::fromLatin1(names.second), *member);
        if (*member == edtDiterimadi)
            form->addRow(QString(), new QLabel(QStringLiteral("*bila kosong maka camaru tidak lolos"), group));
    }
    p0->addWidget(group);
    auto *actions = new QHBoxLayout;
    btnEntri = makeButton(page0, "btnEntri", QStringLiteral("&Edit Biodata Camaru"));
    btnDaftarUlang = makeButton(page0, "btnDaftarUlang", QStringLiteral("DAFTAR ULANG"));
    btnReset = makeButton(page0, "btnReset", QStringLiteral("&Reset Daftar Ulang"));
    btnPenerimaan = makeButton(page0, "btnPenerimaan", QStringLiteral("Edit Penerimaan"));
    // All four actions stay hidden until a find succeeds.
    for (QPushButton *b : {btnEntri, btnDaftarUlang, btnReset, btnPenerimaan}) {
        actions->addWidget(b);
        b->setVisible(false);
    }
    actions->addStretch();
    p0->addLayout(actions);
    p0->addStretch();
    return page0;
}

// Page "entri": the biodata by the identity card and of the school and parents; entries
// collects the fields Enter moves on from.
QWidget *TfrmDaftarUlang::buildEntryPage(QList<QWidget *> &entries)
{
    auto *page1 = new QWidget(Notebook1);
    auto *p1 = new QVBoxLayout(page1);
    p1->addWidget(new QLabel(QStringLiteral("*PASTIKAN SEMUA DATA  TELAH TERISI DENGAN BENAR DAN LENGKAP"), page1));
    auto *who = new QFormLayout;
    edtNama = daftarUlangReadOnly(page1, "edtNama");
    lblUjian = daftarUlangReadOnly(page1, "lblUjian");
    who->addRow(QStringLiteral("Nama Anda Saat Pendaftaran "), edtNama);
    who->addRow(QStringLiteral("No Test "), lblUjian);
    p1->addLayout(who);
    auto *groups = new QHBoxLayout;
    auto *ktp = new QGroupBox(QStringLiteral("BIODATA CAMARU SESUAI KTP && TAMBAHAN"), page1);
    // A group title takes "&" as a mnemonic: both titles show theirs as text.
    auto *ortu = new QGroupBox(QStringLiteral("BIODATA SEKOLAH && ORANG TUA"), page1);
    auto *ktpForm = new QFormLayout(ktp);
    auto *ortuForm = new QFormLayout(ortu);
    // Each edit turns red while its trimmed text is empty and white otherwise. The colour follows
    // loads and clears too, since setText and clear also emit textChanged.
    auto addFields = [&](QGroupBox *box, QFormLayout *f, const auto &fields) {
        for (const DaftarUlangField &d : fields) {
            QLineEdit *e = addEdit(f, box, d.control, QString::fromLatin1(d.caption), d.maxLength, true);
            e->setAutoFillBackground(true);
            entries << e;
            onSignal(e, &QLineEdit::textChanged, this, [e] {
                QPalette p = e->palette();
                p.setColor(QPalette::Base, e->text().trimmed().isEmpty() ? QColor(Qt::red) : QColor(Qt::white));
                e->setPalette(p);
            });
        }
    };
    addFields(ktp, ktpForm, DaftarUlangKtpFields);
    addFields(ortu, ortuForm, DaftarUlangOrtuFields);
    // Found again by object name, because addEdit created them inside the loop; the identity-card
    // place code drives the live place-name lookup.
    lblKodeTempatKTP = biodataEdit("lblKodeTempatKTP");
    txtKodetempatOrtu = biodataEdit("txtKodetempatOrtu");
    txtKodeTempatKTP = daftarUlangReadOnly(ktp, "txtKodeTempatKTP");
    btnKodeTempat = makeButton(ktp, "btnKodeTempat", QStringLiteral(".."));
    ktpForm->addRow(btnKodeTempat, txtKodeTempatKTP);
    lblKodeTempatOrtu = daftarUlangReadOnly(ortu, "lblKodeTempatOrtu");
    btnSearch = makeButton(ortu, "btnSearch", QStringLiteral(".."));
    ortuForm->addRow(btnSearch, lblKodeTempatOrtu);
    cmbGolonganDarahKTP = new TColumnComboBox(ktp, QStringLiteral("cmbGolonganDarahKTP"));
    ktpForm->addRow(QStringLiteral("Gol Darah"), cmbGolonganDarahKTP);
    cmbStatusOrtu = new TColumnComboBox(ortu, QStringLiteral("cmbStatusOrtu"));
    ortuForm->addRow(QStringLiteral("Status Orangtua"), cmbStatusOrtu);
    cmbJabatanOrtu = new TColumnComboBox(ortu, QStringLiteral("cmbJabatanOrtu"));
    ortuForm->addRow(QStringLiteral("Jabatan"), cmbJabatanOrtu);
    lblTglLahirOrtu = new TDatePicker(ortu, QStringLiteral("lblTglLahirOrtu"));
    ortuForm->addRow(QStringLiteral("Tanggal Lahir"), lblTglLahirOrtu);
    entries << cmbGolonganDarahKTP << cmbStatusOrtu << cmbJabatanOrtu << lblTglLahirOrtu;
    groups->addWidget(ktp);
    groups->addWidget(ortu);
    p1->addLayout(groups);
    auto *entryButtons = new QHBoxLayout;
    btnSimpan = makeButton(page1, "btnSimpan", QStringLiteral("&Simpan"));
    btnKembali = makeButton(page1, "btnKembali", QStringLiteral(" < &Kembali"));
    btnTutup = makeButton(page1, "btnTutup", QStringLiteral("&Tutup"));
    btnScanFile1 = makeButton(page1, "btnScanFile1", QStringLiteral("Scan Page &1"));
    btnScanFile2 = makeButton(page1, "btnScanFile2", QStringLiteral("Scan Page &2"));
    Button1 = makeButton(page1, "Button1", QStringLiteral("Ubah Sumber Data"));
    for (QPushButton *b : {btnScanFile1, btnScanFile2, Button1})
        entryButtons->addWidget(b);
    entryButtons->addStretch();
    for (QPushButton *b : {btnSimpan, btnKembali, btnTutup})
        entryButtons->addWidget(b);
    p1->addLayout(entryButtons);
    // The two groups are taller than a laptop's window leaves them: they scroll, and the
    // buttons stay in view under them.
    scrollAboveButtons(p1);
    return page1;
}

// Page "edit data": the acceptance changed by hand.
QWidget *TfrmDaftarUlang::buildAcceptancePage()
{
    auto *page2 = new QWidget(Notebook1);
    auto *p2 = new QFormLayout(page2);
    txtNama = daftarUlangReadOnly(page2, "txtNama");
    txtKelompok = daftarUlangReadOnly(page2, "txtKelompok");
    txtKwitansi = daftarUlangReadOnly(page2, "txtKwitansi");
    txtNoUjian = daftarUlangReadOnly(page2, "txtNoUjian");
    p2->addRow(QStringLiteral("NAMA"), txtNama);
    p2->addRow(QStringLiteral("KELOMPOK"), txtKelompok);
    p2->addRow(QStringLiteral("KWITANSI"), txtKwitansi);
    p2->addRow(QStringLiteral("NO UJIAN"), txtNoUjian);
    cmbProgdi1 = new TColumnComboBox(page2, QStringLiteral("cmbProgdi1"));
    cmbProgdi2 = new TColumnComboBox(page2, QStringLiteral("cmbProgdi2"));
    cmbProgdi3 = new TColumnComboBox(page2, QStringLiteral("cmbProgdi3"));
    setNull2 = new QCheckBox(QStringLiteral("NULL"), page2);
    setNull2->setObjectName(QStringLiteral("setNull2"));
    setNull3 = new QCheckBox(QStringLiteral("NULL"), page2);
    setNull3->setObjectName(QStringLiteral("setNull3"));
    p2->addRow(QStringLiteral("PILIHAN KE 1"), cmbProgdi1);
    auto withNull = [page2](TColumnComboBox *cmb, QCheckBox *box) {
        auto *row = new QWidget(page2);
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(cmb, 1);
        h->addWidget(box);
        return row;
    };
    p2->addRow(QStringLiteral("PILIHAN KE 2"), withNull(cmbProgdi2, setNull2));
    p2->addRow(QStringLiteral("PILIHAN KE 3"), withNull(cmbProgdi3, setNull3));
    cmbDaftarUlang = new TColumnComboBox(page2, QStringLiteral("cmbDaftarUlang"));
    cmbDiterima = new TColumnComboBox(page2, QStringLiteral("cmbDiterima"));
    cmbKelas = new TColumnComboBox(page2, QStringLiteral("cmbKelas"));
    // Two columns, code and name; loadAcceptance matches the code in column 0, and
    // acceptanceEdited sends it.
    cmbKelas->addColumn(30);
    cmbKelas->addColumn(200);
    for (const auto &[kode, nama] : {std::pair{"A", "KELAS PAGI"}, {"B", "KELAS SORE"}, {"C", "CADANGAN SORE"},
                                     {"D", "NON REGULER"}, {"E", "CADANGAN NON REGULER"}})
        cmbKelas->addRow({QString::fromLatin1(kode), QString::fromLatin1(nama)});
    p2->addRow(QStringLiteral("DAFTAR ULANG"), cmbDaftarUlang);
    p2->addRow(QStringLiteral("DITERIMA DI"), cmbDiterima);
    p2->addRow(QString(), cmbKelas);
    btnDiterima = makeButton(page2, "btnDiterima", QStringLiteral("&SIMPAN"));
    BitBtn1 = makeButton(page2, "BitBtn1", QStringLiteral("&BACK"));
    auto *editButtons = new QHBoxLayout;
    editButtons->addWidget(btnDiterima);
    editButtons->addWidget(BitBtn1);
    editButtons->addStretch();
    p2->addRow(editButtons);
    return page2;
}

// The selections and code lists filled, the server's time shown, the search page first.
void TfrmDaftarUlang::start()
{
    showFileLine();
    FillCodeCombo(cmbKelompokStudi, QStringLiteral("t_kelompokstudi"));
    FillCodeCombo(cmbJalurMasuk, QStringLiteral("k_jalurmasuk"));
    FillCodeCombo(cmbLokasi, QStringLiteral("k_lokasipendaftaran"));
    for (const DaftarUlangCombo &c : DaftarUlangCombos)
        FillCodeCombo(this->*c.member, QLatin1String(c.table));
    // Shows the server's clock, not the local one.
    txtJamServer->setText(FormatDateTime(ServerDateFormat, GetServerTime()));
    setTextColour(txtJamServer, Qt::blue);
    txtAngkatan->setText(AdmissionYear());
    Notebook1->setCurrentIndex(Otorisasi);
    btnEntri->setVisible(false);
    // The desk opens on the test number, what the operator types first.
    edtNomor->setFocus();
}

void TfrmDaftarUlang::connectHandlers()
{
    // textChanged also fires on clear and setText, so clearing the number after a save or reset
    // runs this too.
    onSignal(edtNomor, &QLineEdit::textChanged, this, [this] { edtNomorChange(); });
    // Enter goes through the button, so both take the same clear-then-find path.
    onSignal(edtNomor, &QLineEdit::returnPressed, this, [this] { btnCari->click(); });
    onSignal(cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] { edtNomorChange(); });
    onSignal(cmbJalurMasuk, &TColumnComboBox::chosen, this, [this] { edtNomorChange(); });
    // Clears first, so a failed find leaves nothing of the previous applicant.
    onSignal(btnCari, &QPushButton::clicked, this, [this] {
        ClearReregistrationForm();
        FindReregistrationApplicant();
    });
    onSignal(btnEntri, &QPushButton::clicked, this, [this] { Notebook1->setCurrentIndex(Entri); });
    onSignal(btnPenerimaan, &QPushButton::clicked, this, [this] { OpenAcceptance(); });
    for (QPushButton *back : {btnKembali, BitBtn1})
        onSignal(back, &QPushButton::clicked, this, [this] { Notebook1->setCurrentIndex(Otorisasi); });
    for (QPushButton *close : {btnTutup, btnBatal})
        connect(close, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { SaveBiodata(); });
    onSignal(btnDaftarUlang, &QPushButton::clicked, this, [this] { MarkReregistered(); });
    onSignal(btnReset, &QPushButton::clicked, this, [this] { ResetReregistration(); });
    onSignal(btnDiterima, &QPushButton::clicked, this, [this] { SaveAcceptanceByHand(); });
    onSignal(btnKodeTempat, &QPushButton::clicked, this, [] { OpenLookupDialog(LookupDialog::Wilayah, 3); });
    onSignal(btnSearch, &QPushButton::clicked, this, [] { OpenLookupDialog(LookupDialog::Wilayah, 4); });
    // Only the applicant's own place names itself as it is typed.
    onSignal(lblKodeTempatKTP, &QLineEdit::textChanged, this, [this] {
        txtKodeTempatKTP->setText(
            nativeValue(QStringLiteral("select fn_namatempat(:kode)"), {{QStringLiteral("kode"), lblKodeTempatKTP->text()}}));
    });
    // Blood group and parent's position are marked again on every change.
    for (TColumnComboBox *cmb : {cmbGolonganDarahKTP, cmbJabatanOrtu})
        onSignal(cmb, &TColumnComboBox::changed, this, [cmb] { MarkUnselectedColumnCombo(cmb); });
    onSignal(btnScanFile1, &QPushButton::clicked, this, [this] { scanPage(1); });
    onSignal(btnScanFile2, &QPushButton::clicked, this, [this] { scanPage(2); });
    // Opens the registered TfrmOMR window modally, then redraws the data-file line from
    // OmrFileDaftarUlang.
    onSignal(Button1, &QPushButton::clicked, this, [this] {
        QWidget *dlg = createRegisteredWindow(QStringLiteral("TfrmOMR"));
        centreOnScreen(dlg);
        showModalAndFree(dlg);
        showFileLine();
    });
}

// Returns null when no child has the name; every name in the two field tables is created by
// buildEntryPage.
QLineEdit *TfrmDaftarUlang::biodataEdit(const char *name) const
{
    return findChild<QLineEdit *>(QString::fromLatin1(name));
}

// Set by FindReregistrationApplicant and emptied by ClearReregistrationForm, so an empty value
// means no applicant.
QString TfrmDaftarUlang::camaruId() const
{
    return edtNama->toolTip();
}

void TfrmDaftarUlang::showFileLine()
{
    lblFilename->setText(QStringLiteral("FILE DATA : ") + OmrFileDaftarUlang);
}

void TfrmDaftarUlang::edtNomorChange()
{
    showFileLine();
    ClearReregistrationForm();
    QPalette p = Notebook1->palette();
    // The page colour tells the groups apart: item position 1 is orange (255,128,64), and any
    // other position is blue.
    p.setColor(QPalette::Window, cmbKelompokStudi->ItemIndex() == 1 ? QColor(255, 128, 64) : QColor(128, 128, 255));
    Notebook1->setPalette(p);
    // Locking both selectors keeps the find on the group and route the number was typed for.
    cmbKelompokStudi->setEnabled(false);
    cmbJalurMasuk->setEnabled(false);
}

void TfrmDaftarUlang::ClearReregistrationForm()
{
    setTextColour(txtJamServer, Qt::blue);
    for (QPushButton *b : {btnEntri, btnReset, btnPenerimaan})
        b->setVisible(false);
    Notebook1->setCurrentIndex(Otorisasi);
    for (QLineEdit *e : {edtAngkatan, edtNamaCamaru, edtNomorKwitansi, edtBidangStudi, edtDiterimadi, edtProgdiTerima,
                         edtStatusDaftarUlang, edtNama, lblUjian, txtKodeTempatKTP, lblKodeTempatOrtu})
        e->clear();
    // Clearing fires each edit's colour handler, so every biodata edit turns red.
    for (const auto &fields : {std::span<const DaftarUlangField>(DaftarUlangKtpFields),
                               std::span<const DaftarUlangField>(DaftarUlangOrtuFields)})
        for (const DaftarUlangField &d : fields)
            biodataEdit(d.control)->clear();
    // Position 0 is the first entry of each code list.
    for (const DaftarUlangCombo &c : DaftarUlangCombos)
        (this->*c.member)->setItemIndex(0);
    // An unknown birth date stays unknown: the picker is empty, not today.
    lblTglLahirOrtu->setValue(QDate());
    // With the id empty, every save and edit action returns early.
    edtNama->setToolTip(QString());
    edtBidangStudi->setToolTip(QString());
}

void TfrmDaftarUlang::fillProgrammeCombos()
{
    // Columns: 0 id, 1 code, 2 name with lecture time and campus, 3 admission code, 4 lecture-time
    // id. loadAcceptance and selectPlacement match on columns 0, 3 and 4.
    const QString sql = QStringLiteral(
        "select f_progdi_id, f_kodeprogdi, (f_namaprogdi || ' ' || fn_waktukuliah(f_waktukuliah_id) ||  ' ' || "
        "fn_lokasikampus(f_lokasikampus_id)) , f_kodepmb, f_waktukuliah_id  from v_progdi where f_kelompokstudi= "
        ":kelompok  and (f_kodepmb is not null AND trim(f_kodepmb) <> '') order by f_lokasikampus_id, "
        "f_kodepmb,f_waktukuliah_id, f_kodeprogdi ");
    // Lists only programmes of the chosen group that have a non-blank admission code.
    const StatementParams group{{QStringLiteral("kelompok"), cmbKelompokStudi->selectedText(0)}};
    for (TColumnComboBox *cmb : {cmbProgdi1, cmbProgdi2, cmbProgdi3, cmbDiterima})
        FillColumnCombo5(cmb, sql, group);
    FillColumnCombo(cmbDaftarUlang, QStringLiteral("select * from k_daftarulang"));
}

void TfrmDaftarUlang::FindReregistrationApplicant()
{
    txtJamServer->setText(FormatDateTime(ServerDateFormat, GetServerTime()));
    if (edtNomor->text().isEmpty()) {
        ShowMsg(QStringLiteral("Masukkan No Ujian "), 0);
        edtNomor->setFocus();
        return;
    }
    // Numbers of one to five characters are refused.
    if (edtNomor->text().size() <= 5) {
        ShowMsg(QStringLiteral("Panjang No Ujian 6 Karakter"), 0);
        edtNomor->setFocus();
        return;
    }
    // Requires an accepted programme and a class, so an applicant who did not pass is not found.
    const Dataset row = readNativeRow(
        QStringLiteral(" select fn_statusdaftarulang(f_statusdaftarulang), fn_namaprogdi_camaru(f_camaru_id), *, "
                       "fn_kelompokstudi(f_kelompokstudi), fn_progditerima(f_camaru_id) from t_camaru where  "
                       "(f_angkatan, f_kelompokstudi, f_jalurmasuk, f_noujian) = (:angkatan, :kelompok, :jalurmasuk, "
                       ":nomor)  and f_lokasipendaftaran = :lokasipendaftaran and f_progditerima is not null and "
                       "f_kelas is not null "),
        {{QStringLiteral("angkatan"), txtAngkatan->text()},
         {QStringLiteral("kelompok"), cmbKelompokStudi->selectedText(0)},
         {QStringLiteral("jalurmasuk"), cmbJalurMasuk->selectedText(0)},
         {QStringLiteral("nomor"), edtNomor->text()},
         {QStringLiteral("lokasipendaftaran"), cmbLokasi->selectedText(0)}});
    if (row.IsEmpty()) {
        ShowMsg(QStringLiteral("Nomor Ujian Tidak Ada Dalam Daftar Camaru Yang Lolos Ujian"), 0);
        return;
    }
    auto text = [&row](const char *name) { return row.FieldByName(QString::fromLatin1(name)).asString(); };
    edtAngkatan->setText(text("f_angkatan"));
    edtNamaCamaru->setText(text("f_nama"));
    edtNomorKwitansi->setText(text("f_nomorkwitansi"));
    edtBidangStudi->setText(text("fn_kelompokstudi"));
    // The group code is kept in the tooltip beside its shown name.
    edtBidangStudi->setToolTip(text("f_kelompokstudi"));
    edtDiterimadi->setText(text("fn_progditerima"));
    edtProgdiTerima->setText(text("fn_namaprogdi_camaru"));
    edtStatusDaftarUlang->setText(text("fn_statusdaftarulang"));
    edtNama->setText(text("f_nama"));
    // The id goes into the tooltip that camaruId reads.
    edtNama->setToolTip(text("f_camaru_id"));
    lblUjian->setText(text("f_noujian"));
    // Each edit reads the column "f_" plus its parameter, e.g. namaijazah reads f_namaijazah.
    // Setting the identity-card place code also fires its name lookup.
    for (const auto &fields : {std::span<const DaftarUlangField>(DaftarUlangKtpFields),
                               std::span<const DaftarUlangField>(DaftarUlangOrtuFields)})
        for (const DaftarUlangField &d : fields)
            biodataEdit(d.control)->setText(text((std::string("f_") + d.param).c_str()));
    // The parents' place name is looked up once here, since its code edit has no live lookup.
    lblKodeTempatOrtu->setText(nativeValue(QStringLiteral("select fn_namatempat(:kode)"),
                                           {{QStringLiteral("kode"), txtKodetempatOrtu->text()}}));
    for (const DaftarUlangCombo &c : DaftarUlangCombos)
        SelectColumnComboByKey(this->*c.member, text((std::string("f_") + c.param).c_str()));
    const Field born = row.FieldByName(QStringLiteral("f_tgllahirortu"));
    lblTglLahirOrtu->setValue(born.isNull() ? QDate() : born.asDate());

    for (QPushButton *b : {btnEntri, btnReset, btnPenerimaan})
        b->setVisible(true);
    // The re-registration button is shown only for an accepted applicant whose status reads "T";
    // without an acceptance its visibility is left as it was.
    if (!edtDiterimadi->text().isEmpty())
        btnDaftarUlang->setVisible(edtStatusDaftarUlang->text() == QStringLiteral("T"));

    // The programme lists are refilled for the found group before loadAcceptance selects in them.
    fillProgrammeCombos();
    txtNama->setText(edtNamaCamaru->text());
    txtKelompok->setText(edtBidangStudi->text());
    txtKwitansi->setText(edtNomorKwitansi->text());
    txtNoUjian->setText(lblUjian->text());
    loadAcceptance(row);
}

void TfrmDaftarUlang::loadAcceptance(const Dataset &row)
{
    auto text = [&row](const char *name) { return row.FieldByName(QString::fromLatin1(name)).asString(); };
    // The three choices are matched on column 3, the admission code, and the accepted programme on
    // column 0, its id.
    SelectColumnComboByColumn(cmbProgdi1, 3, text("f_pilihan_satu"));
    SelectColumnComboByColumn(cmbProgdi2, 3, text("f_pilihan_dua"));
    SelectColumnComboByColumn(cmbProgdi3, 3, text("f_pilihan_tiga"));
    SelectColumnComboByColumn(cmbDiterima, 0, text("f_progdi_id"));
    // With no matching programme id, a placement is derived from the accepted admission code and
    // the class.
    if (cmbDiterima->ItemIndex() < 0)
        selectPlacement(text("f_progditerima"), text("f_kelas"));
    SelectColumnComboByColumn(cmbDaftarUlang, 0, text("f_statusdaftarulang"));
    SelectColumnComboByColumn(cmbKelas, 0, text("f_kelas"));
    // The NULL boxes start unticked, so the loaded choices stand until the operator ticks one.
    for (QCheckBox *box : {setNull2, setNull3})
        box->setChecked(false);
    // Holds the loaded value of each AcceptanceColumns entry, in the same order;
    // SaveAcceptanceByHand passes these as the values read at load.
    acceptanceLoaded_.clear();
    for (const char *column : AcceptanceColumns)
        acceptanceLoaded_ << loadedValue(row.FieldByName(QString::fromLatin1(column)));
}

void TfrmDaftarUlang::OpenAcceptance()
{
    if (camaruId().isEmpty())
        return;
    // Reads the row again, so the values compared on save are current when the page opens.
    const Dataset row = readNativeRow(QStringLiteral("select * from t_camaru where f_camaru_id = :id"),
                                      {{QStringLiteral("id"), camaruId()}});
    if (row.IsEmpty()) {
        // Gone meanwhile: the find says what became of him.
        btnCari->click();
        return;
    }
    loadAcceptance(row);
    Notebook1->setCurrentIndex(EditData);
}

// Without a study programme stored, where he was accepted is shown as the acceptance run
// places him: the programme of his admission programme at his class's lecture time (the
// evening for classes B and C), on the first campus that has it.
void TfrmDaftarUlang::selectPlacement(const QString &kodepmb, const QString &kelas)
{
    // With no admission code there is no selection, and cmbDiterima keeps whatever loadAcceptance
    // left.
    if (kodepmb.trimmed().isEmpty())
        return;
    // Class B or C looks for lecture time "B", and any other class for "A". For example, code 21
    // with class C selects the first row whose column 3 is 21 and column 4 is B.
    const QString time = (kelas == u"B" || kelas == u"C") ? QStringLiteral("B") : QStringLiteral("A");
    // The list is ordered by campus first, so the first match is on the first campus that lists
    // the programme.
    for (int i = 0; i < cmbDiterima->ItemCount(); ++i) {
        if (cmbDiterima->columnText(i, 3) == kodepmb && cmbDiterima->columnText(i, 4) == time) {
            cmbDiterima->setItemIndex(i);
            return;
        }
    }
}

void TfrmDaftarUlang::SaveBiodata()
{
    if (camaruId().isEmpty())
        return;
    StatementParams params;
    for (const auto &fields : {std::span<const DaftarUlangField>(DaftarUlangKtpFields),
                               std::span<const DaftarUlangField>(DaftarUlangOrtuFields)})
        for (const DaftarUlangField &d : fields)
            params.append({QString::fromLatin1(d.param), biodataEdit(d.control)->text()});
    for (const DaftarUlangCombo &c : DaftarUlangCombos)
        params.append({QString::fromLatin1(c.param), (this->*c.member)->selectedText(0)});
    params.append({QStringLiteral("tgllahirortu"), sqlDate(lblTglLahirOrtu->value())});
    // The stamp supplies the komputer, username and id parameters.
    params.append(daftarUlangStamp(camaruId()));
    WaitCursor wait;
    execOdbc(QString::fromLatin1(DaftarUlangSaveSql), params);
    // The statement sets the status to 1, shown here as "Y" without reading the row again.
    edtStatusDaftarUlang->setText(QStringLiteral("Y"));
    // Answering no moves the focus first and then clears the number, whose change handler empties
    // the whole form.
    if (!Confirm(QStringLiteral("Data Camaru telah di Update ( Daftar Ulang Sah ) , Apakah Anda ingin mengubah Record "
                                "ini lagi ? "))) {
        focusField(edtNomor);
        edtNomor->clear();
    }
}

void TfrmDaftarUlang::MarkReregistered()
{
    // Only an applicant shown as not yet re-registered ("T") can be marked.
    if (edtStatusDaftarUlang->text() != QStringLiteral("T") || camaruId().isEmpty())
        return;
    // Marked without biodata, it still carries who marked it, where and when, as the
    // biodata save does.
    execOdbc(QStringLiteral(" UPDATE t_camaru set  f_statusdaftarulang = 1 , f_komputer =:komputer ,  f_username "
                            "=:username ,  f_tanggalupdate =now()  WHERE f_camaru_id = :id "),
             daftarUlangStamp(camaruId()));
    ShowMsg(QStringLiteral("CAMARU BERHASIL DAFTAR ULANG"), 1);
    // Updated locally, so another click does nothing and a reset can run.
    edtStatusDaftarUlang->setText(QStringLiteral("Y"));
}

void TfrmDaftarUlang::ResetReregistration()
{
    // A reset needs status "Y", then asks before wiping, and only then checks for an applicant.
    if (edtStatusDaftarUlang->text() != QStringLiteral("Y"))
        return;
    if (!Confirm(QStringLiteral("Apakah Anda yakin ingin Menghapus Status Daftar Ulang Camaru ini Menjadi Belum Daftar "
                                "Ulang (Semua Data Yg Telah DiEntri Akan dihapus) ? ")) ||
        camaruId().isEmpty())
        return;
    execOdbc(QString::fromLatin1(DaftarUlangResetSql), daftarUlangStamp(camaruId()));
    ShowMsg(QStringLiteral("Data Daftar Ulang Camaru telah di Reset ( Belum Daftar Ulang ) "), 1);
    // Its button goes with the applicant: the focus goes on to the next test number first.
    focusField(edtNomor);
    // Clearing a non-empty number already triggers edtNomorChange; the call after it clears the
    // form even when the number was empty.
    edtNomor->clear();
    ClearReregistrationForm();
}

void TfrmDaftarUlang::SaveAcceptanceByHand()
{
    if (camaruId().isEmpty())
        return;
    // The accepted programme is required, since both its id and its admission code come from it.
    if (cmbDiterima->ItemIndex() < 0) {
        ShowMsg(QStringLiteral("DITERIMA DI Belum Dipilih"), 0);
        focusField(cmbDiterima);
        return;
    }
    // Keyed on f_camaru_id with the applicant's id; the text names the record.
    GuardedUpdate update(QStringLiteral("t_camaru"), QStringLiteral("f_camaru_id"), camaruId(),
                         QStringLiteral("Data penerimaan camaru ") + txtNama->text());
    // One entry per AcceptanceColumns position; an empty optional means that combo has no
    // selection.
    const QList<std::optional<QVariant>> edited = acceptanceEdited();
    for (int i = 0; i < edited.size(); ++i) {
        const QString column = QString::fromLatin1(AcceptanceColumns[i]);
        // A chosen value goes to change together with its loaded value; a column with no choice
        // goes to expect with its loaded value only.
        if (edited[i])
            update.change(column, acceptanceLoaded_.value(i), *edited[i]);
        else
            update.expect(column, acceptanceLoaded_.value(i));
    }
    // A changed acceptance takes back the temporary student number given on the old one.
    update.stamp(QStringLiteral("f_nimsementara = null")).stampOperator();
    // Read before the run, so the message tells whether there was anything to change.
    const bool changes = update.changes();
    if (runOrSayChanged(update))
        ShowMsg(changes ? QStringLiteral("DATA TELAH DIUBAH SECARA MANUAL")
                        : QStringLiteral("Tidak Ada Data Yang Diubah"),
                1);
    // The operator goes on with the next test number. The focus goes there before the
    // reload hides this page, which would hand it on along the chain, to another window
    // maybe; so it does after the biodata is saved and after a reset.
    focusField(edtNomor);
    // Runs the find again, which reloads the page values and the loaded list.
    btnCari->click();
    // Selecting the number lets the next one be typed over it.
    edtNomor->selectAll();
}

// The state is stored as the chosen row's position: k_daftarulang lists its codes from 0
// in order, so the position is the code. A ticked "NULL" box stores an empty choice.
QList<std::optional<QVariant>> TfrmDaftarUlang::acceptanceEdited() const
{
    auto chosen = [](const TColumnComboBox *cmb, int column) -> std::optional<QVariant> {
        if (cmb->ItemIndex() < 0)
            return std::nullopt;
        return QVariant(cmb->selectedText(column));
    };
    auto choice = [&chosen](const TColumnComboBox *cmb, const QCheckBox *none) -> std::optional<QVariant> {
        // A ticked box yields an empty string; an unticked one yields the choice's admission code.
        return none->isChecked() ? std::optional<QVariant>(QString()) : chosen(cmb, 3);
    };
    // The order must match AcceptanceColumns: status position, accepted admission code, class
    // code, programme id, then the three choices. For example, the third row of k_daftarulang
    // stores 2.
    return {cmbDaftarUlang->ItemIndex() < 0 ? std::nullopt : std::optional<QVariant>(cmbDaftarUlang->ItemIndex()),
            chosen(cmbDiterima, 3),
            chosen(cmbKelas, 0),
            chosen(cmbDiterima, 0),
            chosen(cmbProgdi1, 3),
            choice(cmbProgdi2, setNull2),
            choice(cmbProgdi3, setNull3)};
}

void TfrmDaftarUlang::ImportReregistrationScanPage1()
{
    // The key of the scanned sheet: year, group, route, the found test number and the location.
    ImportReregistrationScan(1, {txtAngkatan->text(), cmbKelompokStudi->selectedText(0), cmbJalurMasuk->selectedText(0),
                                 lblUjian->text(), cmbLokasi->selectedText(0)});
}

void TfrmDaftarUlang::ImportReregistrationScanPage2()
{
    ImportReregistrationScan(2, {txtAngkatan->text(), cmbKelompokStudi->selectedText(0), cmbJalurMasuk->selectedText(0),
                                 lblUjian->text(), cmbLokasi->selectedText(0)});
}

void TfrmDaftarUlang::scanPage(int page)
{
    showFileLine();
    showPending();
    if (page == 1)
        ImportReregistrationScanPage1();
    else
        ImportReregistrationScanPage2();
    // After the import the applicant is found again, so the pages show what the scan wrote.
    FindReregistrationApplicant();
}
