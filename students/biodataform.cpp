/*
 * Builds the student biodata dialog over three stacked pages and keeps a Binding of column and
 * kind for each bound control in bindings_. load fills every binding from one v_mahasiswa row and
 * saves that row as the snapshot Print reads. saveParams turns the same bindings back into
 * statement parameters named by biodataParam, and fitsColumns checks the editable text fields
 * against t_mahasiswa. start picks the path: a new student takes department, programme and intake
 * from the student list's selectors, while an existing one takes the list's current row. Read-only
 * mode leaves out the pickers, the save button and some rows, and disables the pages.
 */
#include "students/biodataform.h"

#include "database/datamodule.h"
#include "database/dialogs.h"
#include "database/errors.h"
#include "database/formatting.h"
#include "selectors/codetables.h"
#include "selectors/filterbar.h"
#include "selectors/unitLibrary.h"
#include "database/loginstate.h"
#include "platform/clock.h"
#include "platform/columnchecks.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/datepicker.h"
#include "platform/photobox.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/registration.h"
#include "students/studentlist.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Null widgets are skipped, which is how rows drop a button that picker() did not make in
// read-only mode; the trailing stretch keeps the widgets packed to the left.
QWidget *rowOf(QWidget *parent, std::initializer_list<QWidget *> widgets, bool stretch = true)
{
    auto *w = new QWidget(parent);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget *x : widgets)
        if (x)
            h->addWidget(x);
    if (stretch)
        h->addStretch();
    return w;
}

} // namespace

QString biodataParam(const QString &column)
{
    // Drops the first two characters of the column: f_nim gives nim and f_tglmasuk gives tglmasuk.
    return column.mid(2);
}

TBiodataForm::TBiodataForm(TStudentList *list, bool readOnly, const char *instance, const QString &caption)
    : QDialog(list), list_(list), readOnly_(readOnly), mode_(EditMode)
{
    setObjectName(QString::fromLatin1(instance));
    setWindowTitle(caption);

    auto *outer = new QVBoxLayout(this);
    auto *body = new QHBoxLayout;
    auto *bar = new QVBoxLayout;
    auto *title = new QLabel(QStringLiteral("BIODATA"), this);
    title->setAlignment(Qt::AlignCenter);
    bar->addWidget(title);
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The buttons are listed PRIBADI, KELUARGA, VEVUZOVA, but the pages are built in the order
    // PRIBADI, VEVUZOVA, KELUARGA, hence the indexes 0, 2, 1.
    const std::pair<const char *, int> sections[] = {{"PRIBADI", 0}, {"KELUARGA", 2}, {"VEVUZOVA", 1}};
    for (const auto &[text, page] : sections) {
        auto *b = makeButton(this, text, QString::fromLatin1(text));
        b->setObjectName(QStringLiteral("btn") + QString::fromLatin1(text));
        connect(b, &QPushButton::clicked, this, [this, p = page] { showPage(p); });
        bar->addWidget(b);
    }
    bar->addStretch();
    body->addLayout(bar);
    body->addWidget(PageControl1, 1);
    outer->addLayout(body, 1);

    QFormLayout *forms[3];
    const char *sheets[] = {"TabSheet1", "TabSheet2", "TabSheet3"};
    for (int i = 0; i < 3; ++i) {
        auto *page = new QWidget(PageControl1);
        page->setObjectName(QString::fromLatin1(sheets[i]));
        forms[i] = new QFormLayout(page);
        PageControl1->addWidget(page);
    }
    // All three pages must be built before the label scan below. labelForField finds labels only
    // for controls added to a form directly; a control inside a rowOf row has none, and a refusal
    // then falls back to its object name.
    buildPribadi(forms[0]);
    buildVevuzova(forms[1]);
    buildKeluarga(forms[2]);
    // The labels name the combos in the message of a save they stop.
    for (const Binding &b : std::as_const(bindings_))
        for (QFormLayout *form : forms)
            if (auto *label = qobject_cast<QLabel *>(form->labelForField(b.control)))
                labels_.insert(b.control, label->text());

    auto *bottom = new QHBoxLayout;
    btnUpdate = makeButton(this, "btnUpdate", QStringLiteral("&Simpan"));
    btnBatal = makeButton(this, "btnBatal", QStringLiteral("&Batal"));
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    // Printing stays off until load has filled a row and saved its snapshot.
    btnCetak->setEnabled(false);
    bottom->addStretch();
    for (QPushButton *b : {btnUpdate, btnBatal, btnCetak})
        bottom->addWidget(b);
    outer->addLayout(bottom);
    connect(btnBatal, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCetak, &QPushButton::clicked, this, [this] { Print(); });
    // Read-only hides the save and disables the pages; Batal still closes the dialog.
    if (readOnly_) {
        btnUpdate->setVisible(false);
        PageControl1->setEnabled(false);
    }
    // start runs last, after every control and binding exists.
    start();
}

TBiodataForm::~TBiodataForm() = default;

// A null column binds nothing, for fields whose caller adds its own Binding with other flags.
QLineEdit *TBiodataForm::edit(const char *name, const char *column, int maxLength, bool upper)
{
    QLineEdit *e = makeEdit(this, name, maxLength, upper);
    if (column)
        bindings_ << Binding{e, QString::fromLatin1(column), Kind::Edit};
    return e;
}

// The combo is filled from the code table and bound as a Combo, so a save with nothing chosen in
// it is refused.
TColumnComboBox *TBiodataForm::codeCombo(const char *name, const char *table, const char *column)
{
    auto *c = new TColumnComboBox(this, QString::fromLatin1(name));
    FillCodeCombo(c, QString::fromLatin1(table));
    bindings_ << Binding{c, QString::fromLatin1(column), Kind::Combo};
    return c;
}

QWidget *TBiodataForm::date(const char *name, const char *column)
{
    auto *d = new TDatePicker(this, QString::fromLatin1(name));
    // A null date leaves the picker empty until load sets it.
    d->setValue(QDate());
    bindings_ << Binding{d, QString::fromLatin1(column), Kind::Date};
    return d;
}

QLabel *TBiodataForm::staticText(const char *name)
{
    // The minimum width keeps room for the name a lookup fills in.
    auto *l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setMinimumWidth(180);
    return l;
}

QToolButton *TBiodataForm::picker(const char *name, int lookup, int code)
{
    // In read-only mode no button is made, and rowOf skips the null.
    if (readOnly_)
        return nullptr;
    auto *b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral(".."));
    connect(b, &QToolButton::clicked, this, [lookup, code] { OpenLookupDialog(LookupDialog(lookup), quint8(code)); });
    return b;
}

// The name beside a code follows the code as it is typed; the typed code is a parameter.
void TBiodataForm::nameLookup(QLineEdit *e, QLabel *text, const char *function)
{
    // The caller fixes the function name; only the typed code is bound. The query runs on every
    // text change, including the setText calls of load.
    const QString sql = QStringLiteral("select %1(:kode)").arg(QString::fromLatin1(function));
    connect(e, &QLineEdit::textChanged, this, [text, sql](const QString &code) {
        guarded([&] { text->setText(nativeValue(sql, {{QStringLiteral("kode"), code}})); });
    });
}

void TBiodataForm::buildPribadi(QFormLayout *f)
{
    QWidget *page = f->parentWidget();
    edtNIM = edit("edtNIM", "f_nim", 20);
    edtNama = edit("edtNama", "f_nama", 100);
    f->addRow(QStringLiteral("N I M"), rowOf(page, {edtNIM}));
    f->addRow(QStringLiteral("N A M A LENGKAP"), edtNama);

    QLineEdit *kotaLahir = edit("edtKotaLahir", "f_kodettl", 10);
    QLabel *txtKotaLahir = staticText("txtKotaLahir");
    nameLookup(kotaLahir, txtKotaLahir, "fn_namatempat");
    // Read-only shows a shorter caption and, further down, leaves out the typed city name and
    // handphone rows.
    f->addRow(readOnly_ ? QStringLiteral("KOTA / TANGGAL LAHIR") : QStringLiteral("KODE KOTA LAHIR  / TANGGAL LAHIR"),
              rowOf(page, {kotaLahir, picker("btnKotaLahir", int(LookupDialog::Wilayah), 9), txtKotaLahir,
                           date("edtTglLahir", "f_tgllahir")}));
    if (!readOnly_)
        f->addRow(QStringLiteral("NAMA KOTA LAHIR"), edit("edtNamaKotaLahir", "f_namakotalahir", 50));
    f->addRow(QStringLiteral("ALAMAT"), edit("edtAlamat", "f_alamat", 200));
    f->addRow(QStringLiteral("NO"),
              rowOf(page, {edit("edtNoRumah", "f_norumah", 4), new QLabel(QStringLiteral("RT"), page),
                           edit("edtRT", "f_kodert", 4), new QLabel(QStringLiteral("RW"), page),
                           edit("edtRw", "f_koderw", 4), new QLabel(QStringLiteral("KODEPOS"), page),
                           edit("edtKodepos", "f_kodepos", 5)}));
    QLineEdit *kotaTinggal = edit("edtKotaTinggal", "f_kodetempat", 10);
    QLabel *txtKotaTinggal = staticText("txtKotaTinggal");
    nameLookup(kotaTinggal, txtKotaTinggal, "fn_namatempat");
    f->addRow(QStringLiteral("KODE KOTA TINGGAL"),
              rowOf(page, {kotaTinggal, picker("SpeedButton1", int(LookupDialog::Wilayah), 10), txtKotaTinggal}));
    f->addRow(QStringLiteral("AGAMA"), codeCombo("cmbAgama", "k_agama", "f_agama"));
    f->addRow(QStringLiteral("JENIS KELAMIN"), codeCombo("cmbKelamin", "k_jeniskelamin", "f_jeniskelamin"));
    f->addRow(QStringLiteral("NO TELEPON"), rowOf(page, {edit("edtKodeAreaTelepon", "f_teleponarea", 5),
                                                         edit("edtNoTelepon", "f_notelepon", 16)}));
    if (!readOnly_)
        f->addRow(QStringLiteral("No Handphone "), edit("edtHP", "f_hp", 15));
    f->addRow(QStringLiteral("GOL. DARAH"), codeCombo("cmbGolonganDarah", "k_golongandarah", "f_golongandarah"));
    QLineEdit *asalSmu = edit("edtAsalSMU", "f_kodesmu", 8);
    QLabel *txtAsalSMU = staticText("txtAsalSMU");
    nameLookup(asalSmu, txtAsalSMU, "fn_namasmu");
    f->addRow(QStringLiteral("ASAL SMU "),
              rowOf(page, {asalSmu, picker("btnAsalSMU", int(LookupDialog::SMU), 4), txtAsalSMU}));
    auto *note = new QLabel(QStringLiteral("diisi jika kode asal smu tidak ada"), page);
    note->setStyleSheet(QStringLiteral("color: red"));
    f->addRow(QStringLiteral("NAMA SMU ASAL "), rowOf(page, {edit("edtNamaSMUAsal", "f_namasekolahasal", 100), note}));
    f->addRow(QStringLiteral("JURUSAN SMU"), codeCombo("cmbJurusanSMU", "k_jurusansmu", "f_jurusansmu"));
    f->addRow(QStringLiteral("Nilai STTB"),
              rowOf(page, {edit("edtNilaiSTTB", "f_nilaisttb", 4, true), new QLabel(QStringLiteral("Jum. MP"), page),
                           edit("edtJumSTTB", "f_jumlahsttb", 2, true), new QLabel(QStringLiteral("Tahun"), page),
                           edit("edtTahunSTTB", "f_thnsttb", 2, true)}));
    // The photo box is fixed at 120 by 160; start hides it for a new student.
    fotoMhs = new TPhotoBox(page);
    fotoMhs->setFixedSize(120, 160);
    f->addRow(QString(), fotoMhs);
}

void TBiodataForm::buildVevuzova(QFormLayout *f)
{
    // The department is shown but never chosen here: it starts disabled and load disables it
    // again.
    cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
    cmbJurusan->setEnabled(false);
    bindings_ << Binding{cmbJurusan, QStringLiteral("f_jurusan_id"), Kind::Combo, true, true};
    cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
    bindings_ << Binding{cmbProgdi, QStringLiteral("f_progdi_id"), Kind::Combo};
    cmbKurikulum = new QComboBox(this);
    cmbKurikulum->setObjectName(QStringLiteral("cmbKurikulum"));
    // Kurikulum is editable only in read-only mode, so load can show a stored text the list lacks.
    cmbKurikulum->setEditable(readOnly_);
    bindings_ << Binding{cmbKurikulum, QStringLiteral("f_kurikulum"), Kind::ReadText};
    // Intake and study limit are read-only and filled by start or load; their bindings are added
    // separately so they can carry their own flags.
    edtAngkatan = edit("edtAngkatan", nullptr, 0, true);
    edtAngkatan->setReadOnly(true);
    bindings_ << Binding{edtAngkatan, QStringLiteral("f_angkatan"), Kind::Edit, true, true};
    edtBatasStudi = edit("edtBatasStudi", nullptr, 0, true);
    edtBatasStudi->setReadOnly(true);
    bindings_ << Binding{edtBatasStudi, QStringLiteral("f_batasstudi"), Kind::Edit, true, true};
    QLineEdit *beban = edit("edtBebanSKS", nullptr);
    beban->setReadOnly(true);
    bindings_ << Binding{beban, QStringLiteral("f_bebansks"), Kind::Edit, false};
    QLineEdit *lokasi = edit("edtLokasikampus", nullptr);
    lokasi->setReadOnly(true);
    bindings_ << Binding{lokasi, QStringLiteral("fn_lokasikampus"), Kind::Edit, false};

    f->addRow(QStringLiteral("JURUSAN"), cmbJurusan);
    f->addRow(QStringLiteral("PROGRAM STUDI / KONSENTRASI"), cmbProgdi);
    f->addRow(QStringLiteral("KURIKULUM"), cmbKurikulum);
    f->addRow(QStringLiteral("ANGKATAN "), edtAngkatan);
    f->addRow(QStringLiteral("BATAS STUDI "), edtBatasStudi);
    f->addRow(QStringLiteral("BEBAN SKS "), beban);
    f->addRow(QStringLiteral("LOKASI KAMPUS "), lokasi);
    cmbJalurMasuk = codeCombo("cmbJalurMasuk", "k_jalurmasuk", "f_jalurmasuk");
    f->addRow(QStringLiteral("JALUR MASUK"), cmbJalurMasuk);
    // In read-only mode the entry date is a text field that load formats. Otherwise it is a date
    // picker, plus the fee group combo, both bound for saving.
    if (readOnly_) {
        // The view shows the entry date as text with the month in full.
        QLineEdit *tgl = edit("edtTglMasuk", nullptr, 50, true);
        tgl->setReadOnly(true);
        bindings_ << Binding{tgl, QStringLiteral("f_tglmasuk"), Kind::Edit, false};
        f->addRow(QStringLiteral("TANGGAL MASUK "), tgl);
    } else {
        f->addRow(QStringLiteral("TANGGAL MASUK"), date("edtTglMasuk", "f_tglmasuk"));
        cmkelompokTagihan = new TColumnComboBox(this, QStringLiteral("cmkelompokTagihan"));
        FillColumnCombo(cmkelompokTagihan, QStringLiteral("SELECT f_kelompokpembayaranmhs_id, f_nama FROM "
                                                          "t_kelompokpembayaranmhs order by f_kelompokpembayaranmhs_id"));
        bindings_ << Binding{cmkelompokTagihan, QStringLiteral("f_kelompokpembayaranmhs_id"), Kind::Combo};
        f->addRow(QStringLiteral("KELOMPOK BIAYA KULIAH"), cmkelompokTagihan);
    }
    // Choosing a department refills the programmes. The fills below run in this order because the
    // programme list is keyed by the chosen department.
    connect(cmbJurusan, &TColumnComboBox::chosen, this, [this] { fillProgdi(); });
    FillKurikulumCombo(cmbKurikulum);
    FillJurusanCombo(cmbJurusan);
    fillProgdi();
}

void TBiodataForm::buildKeluarga(QFormLayout *f)
{
    QWidget *page = f->parentWidget();
    f->addRow(QStringLiteral("Nama Ortu "), edit("edtNamaOrtu", "f_namaortu", 50, true));
    f->addRow(QStringLiteral("Status Ortu"), codeCombo("cmbStatusOrtu", "k_statusortu", "f_statusortu"));
    f->addRow(QStringLiteral("Alamat "), edit("edtAlamatOrtu", "f_namajalanortu", 50, true));
    f->addRow(QStringLiteral("No "),
              rowOf(page, {edit("edtNoRumahOrtu", "f_norumahortu", 4), new QLabel(QStringLiteral("RT"), page),
                           edit("edtNoRtOrtu", "f_kodertortu", 2), new QLabel(QStringLiteral("RW "), page),
                           edit("edtNoRWOrtu", "f_koderwortu", 2), new QLabel(QStringLiteral("Kodepos "), page),
                           edit("edtKodeposOrtu", "f_kodeposortu", 5)}));
    QLineEdit *tempat = edit("edtKodetempatOrtu", "f_kodetempatortu", 5);
    QLabel *txt = staticText("txtKodeTempatOrtu");
    nameLookup(tempat, txt, "fn_namatempat");
    f->addRow(QStringLiteral("Kode Tempat "),
              rowOf(page, {tempat, picker("btnSearch", int(LookupDialog::Wilayah), 11), txt}));
    f->addRow(QStringLiteral("Tgl Lahir"), date("edtTglLahirOrtu", "f_tgllahirortu"));
    f->addRow(QStringLiteral("Telepon Rumah"),
              rowOf(page, {edit("edtNoTeleponRumahArea", "f_teleponareaortu", 4), new QLabel(QStringLiteral("- "), page),
                           edit("edtNoTeleponRumahOrtu", "f_noteleponortu", 15)}));
    f->addRow(QStringLiteral("Jabatan"), codeCombo("cmbJabatanOrtu", "k_jabatanortu", "f_jabatanortu"));
    f->addRow(QStringLiteral("Telp Kantor "),
              rowOf(page, {edit("edtNoTeleponAreaKantorOrtu", "f_teleponareakantorortu", 4),
                           new QLabel(QStringLiteral("- "), page),
                           edit("edtNoteleponKantorOrtu", "f_noteleponkantorortu", 15)}));
    f->addRow(QStringLiteral("Job Ortu"), codeCombo("cmbPekerjaanOrtu", "k_pekerjaanortu", "f_pekerjaanortu"));
    f->addRow(QStringLiteral("Penghasilan"), codeCombo("cmbPenghasilanOrtu", "k_penghasilan", "f_penghasilanortu"));
    f->addRow(QStringLiteral("Pendidikan Ayah"), codeCombo("cmbPendidikanAyah", "k_pendidikanortu", "f_pendidikanayah"));
    f->addRow(QStringLiteral("Pendidikan Ibu"), codeCombo("cmbpendidikanIbu", "k_pendidikanortu", "f_pendidikanibu"));
    f->addRow(QStringLiteral("Anak Ke "),
              rowOf(page, {edit("edtAnakKe", "f_anakke", 2, true), new QLabel(QStringLiteral("Jumlah Kakak "), page),
                           edit("edtJumlahKakak", "f_jumlahkakak", 2, true),
                           new QLabel(QStringLiteral("Jumlah  Adik"), page), edit("edtJumlahAdik", "f_jumlahadik", 2, true)}));
}

void TBiodataForm::fillProgdi()
{
    // The key is the first column of the chosen department row.
    FillProgdiCombo(cmbProgdi, cmbJurusan->selectedText(0));
}

void TBiodataForm::showPage(int index)
{
    PageControl1->setCurrentIndex(index);
}

void TBiodataForm::start()
{
    showPage(0);
    // For a new student the department index is set first, then the programme list for it is
    // filled, then the programme index is set; both indexes are copied from the list's combos.
    if (isNew()) {
        cmbJurusan->setItemIndex(list_->cmbJurusan->ItemIndex());
        fillProgdi();
        cmbProgdi->setItemIndex(list_->cmbProgdi->ItemIndex());
        // The programme stays fixed at the list's choice.
        cmbProgdi->setEnabled(false);
        edtAngkatan->setText(list_->cmbAngkatan->currentText());
        // The programme id is the selector's; the intake is a parameter.
        edtBatasStudi->setText(nativeValue(QStringLiteral("select fn_batasstudi(cint(:progdi_id), :angkatan)"),
                                           {{QStringLiteral("progdi_id"), cmbProgdi->selectedText(0)},
                                            {QStringLiteral("angkatan"), edtAngkatan->text()}}));
        // Only the editable form has a picker with this name; the read-only form has a text field
        // there, so findChild returns null and the date is skipped.
        if (auto *tgl = findChild<TDatePicker *>(QStringLiteral("edtTglMasuk")))
            tgl->setValue(Now().date());
        fotoMhs->setVisible(false);
        // A new student has no row to load and no photo.
        return;
    }
    // For an existing student the id is the list grid's id cell on its current row. load must run
    // before openPhoto, which looks the photo up by the loaded NIM.
    id_ = list_->Grid->Cells(TStudentList::ColId, list_->Grid->Row());
    load();
    openPhoto();
}

void TBiodataForm::load()
{
    Dataset row = readNativeRow(QStringLiteral("select *  from v_mahasiswa where f_mahasiswa_id = :id"),
                              {{QStringLiteral("id"), id_.toLongLong()}});
    // The snapshot is written before the empty check, so Print reads the file of this lookup even
    // when it found no row.
    row.SaveToFile(PathCds + QStringLiteral("biodatamahasiswa.cds"));
    // With no row, every control keeps the state it was built with.
    if (row.IsEmpty())
        return;
    // The student's own department and programme.
    cmbJurusan->selectByKey(row.FieldByName(QStringLiteral("f_jurusan_id")).asString());
    // The programme list must be refilled for the student's department before the programme key
    // can be found in it.
    fillProgdi();
    cmbProgdi->selectByKey(row.FieldByName(QStringLiteral("f_progdi_id")).asString());
    for (const Binding &b : std::as_const(bindings_)) {
        // Both were set above.
        if (b.control == cmbJurusan || b.control == cmbProgdi)
            continue;
        const Field field = row.FieldByName(b.column);
        switch (b.kind) {
        case Kind::Edit:
            // Only the read-only form binds f_tglmasuk as a text field; it shows the date with the
            // month in full, upper-cased, or nothing when the field is null.
            if (b.column == u"f_tglmasuk")
                static_cast<QLineEdit *>(b.control)->setText(
                    field.isNull() ? QString() : FormatDateTime(QStringLiteral("DD MMMM YYYY"), field.asDate()).toUpper());
            else
                static_cast<QLineEdit *>(b.control)->setText(field.asString());
            break;
        case Kind::Combo:
            static_cast<TColumnComboBox *>(b.control)->selectByKey(field.asString());
            break;
        case Kind::Date:
            static_cast<TDatePicker *>(b.control)->setValue(field.isNull() ? QDate() : field.asDate());
            break;
        case Kind::ReadText: {
            auto *c = static_cast<QComboBox *>(b.control);
            // An editable combo shows the stored text even when its list lacks it; setCurrentIndex
            // then selects the matching item, or index -1 when findText finds none.
            if (c->isEditable())
                c->setEditText(field.asString());
            c->setCurrentIndex(c->findText(field.asString()));
            break;
        }
        }
    }
    // The place and school texts as the view gives them.
    const std::pair<const char *, const char *> texts[] = {{"txtKotaLahir", "fn_kodettl"},
                                                           {"txtKotaTinggal", "fn_kodetempat"},
                                                           {"txtAsalSMU", "fn_kodesmu"},
                                                           {"txtKodeTempatOrtu", "fn_kodetempatortu"}};
    // These run after the loop, so the view's texts replace whatever the code lookups set while
    // the codes were being filled in.
    for (const auto &[label, column] : texts)
        findChild<QLabel *>(QString::fromLatin1(label))
            ->setText(row.FieldByName(QString::fromLatin1(column)).asString());
    // Loading enables printing and the fields that a new student had locked, but the department
    // stays fixed.
    cmbJurusan->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{cmbProgdi, cmbJalurMasuk, cmbKurikulum, edtNIM, btnCetak})
        w->setEnabled(true);
}

void TBiodataForm::openPhoto()
{
    // Only the editable form hints that the photo can be changed.
    if (!readOnly_)
        fotoMhs->setToolTip(QStringLiteral("Klik ganda untuk menganti foto"));
    try {
        // The photo is looked up by the NIM that load filled in; a TarveloError goes to an error
        // box instead of leaving this method.
        photo_.open(edtNIM->text());
        fotoMhs->setBytes(photo_.bytes());
    } catch (const TarveloError &e) {
        // The dialog opens without its photo.
        dialogs().errorBox(e.message());
    }
}

StatementParams TBiodataForm::saveParams(bool insert) const
{
    // insert decides the set: true adds the insert-only bindings, and false leaves them out.
    StatementParams params;
    for (const Binding &b : bindings_) {
        // A binding that is not saved never becomes a parameter, and an insert-only one goes only
        // with an insert.
        if (!b.saved || (b.insertOnly && !insert))
            continue;
        QVariant value;
        switch (b.kind) {
        case Kind::Edit:
            value = static_cast<QLineEdit *>(b.control)->text();
            break;
        case Kind::Combo: {
            auto *c = static_cast<TColumnComboBox *>(b.control);
            // No selection stops the whole save with a TarveloError naming the combo's label, or
            // its object name when labels_ has none for it.
            if (c->ItemIndex() < 0)
                throw TarveloError(QStringLiteral("%1 BELUM DIPILIH").arg(labels_.value(c, c->objectName())));
            value = c->selectedText(0);
            break;
        }
        case Kind::Date: {
            value = sqlDate(static_cast<TDatePicker *>(b.control)->value());
            break;
        }
        case Kind::ReadText:
            // The kurikulum goes as its shown text, not as a key.
            value = static_cast<QComboBox *>(b.control)->currentText();
            break;
        }
        params << std::pair{biodataParam(b.column), value};
    }
    // Every save also carries the login user and computer names.
    params << std::pair{QStringLiteral("username"), QVariant(LoginUserName.str())}
           << std::pair{QStringLiteral("komputer"), QVariant(LoginComputer.str())};
    return params;
}

bool TBiodataForm::fitsColumns() const
{
    // The names the fields go by in a refusal: most stand in a row under another's label.
    static const QHash<QString, QString> captions =
        {{QStringLiteral("edtNIM"), QStringLiteral("NIM")},
         {QStringLiteral("edtNama"), QStringLiteral("Nama Lengkap")},
         {QStringLiteral("edtKotaLahir"), QStringLiteral("Kode Kota Lahir")},
         {QStringLiteral("edtNamaKotaLahir"), QStringLiteral("Nama Kota Lahir")},
         {QStringLiteral("edtAlamat"), QStringLiteral("Alamat")},
         {QStringLiteral("edtNoRumah"), QStringLiteral("No")},
         {QStringLiteral("edtRT"), QStringLiteral("RT")},
         {QStringLiteral("edtRw"), QStringLiteral("RW")},
         {QStringLiteral("edtKodepos"), QStringLiteral("Kodepos")},
         {QStringLiteral("edtKotaTinggal"), QStringLiteral("Kode Kota Tinggal")},
         {QStringLiteral("edtKodeAreaTelepon"), QStringLiteral("Kode Area Telepon")},
         {QStringLiteral("edtNoTelepon"), QStringLiteral("No Telepon")},
         {QStringLiteral("edtHP"), QStringLiteral("No Handphone")},
         {QStringLiteral("edtAsalSMU"), QStringLiteral("Asal SMU")},
         {QStringLiteral("edtNamaSMUAsal"), QStringLiteral("Nama SMU Asal")},
         {QStringLiteral("edtNilaiSTTB"), QStringLiteral("Nilai STTB")},
         {QStringLiteral("edtJumSTTB"), QStringLiteral("Jum. MP")},
         {QStringLiteral("edtTahunSTTB"), QStringLiteral("Tahun STTB")},
         {QStringLiteral("edtNamaOrtu"), QStringLiteral("Nama Ortu")},
         {QStringLiteral("edtAlamatOrtu"), QStringLiteral("Alamat Ortu")},
         {QStringLiteral("edtNoRumahOrtu"), QStringLiteral("No Rumah Ortu")},
         {QStringLiteral("edtNoRtOrtu"), QStringLiteral("RT Ortu")},
         {QStringLiteral("edtNoRWOrtu"), QStringLiteral("RW Ortu")},
         {QStringLiteral("edtKodeposOrtu"), QStringLiteral("Kodepos Ortu")},
         {QStringLiteral("edtKodetempatOrtu"), QStringLiteral("Kode Tempat Ortu")},
         {QStringLiteral("edtNoTeleponRumahArea"), QStringLiteral("Kode Area Telepon Rumah")},
         {QStringLiteral("edtNoTeleponRumahOrtu"), QStringLiteral("Telepon Rumah")},
         {QStringLiteral("edtNoTeleponAreaKantorOrtu"), QStringLiteral("Kode Area Telp Kantor")},
         {QStringLiteral("edtNoteleponKantorOrtu"), QStringLiteral("Telp Kantor")},
         {QStringLiteral("edtAnakKe"), QStringLiteral("Anak Ke")},
         {QStringLiteral("edtJumlahKakak"), QStringLiteral("Jumlah Kakak")},
         {QStringLiteral("edtJumlahAdik"), QStringLiteral("Jumlah Adik")}};
    // Only saved, editable line edits are checked, each with its caption and its t_mahasiswa
    // column; the result is what pass() reports.
    TColumnChecks checks;
    for (const Binding &b : bindings_) {
        const auto *e = qobject_cast<const QLineEdit *>(b.control);
        // What the program fills (the intake, the study limit) is not the operator's to fit.
        if (b.kind != Kind::Edit || !b.saved || !e || e->isReadOnly())
            continue;
        // A field missing from captions gets an empty caption from QHash::value.
        checks.add(b.control, captions.value(b.control->objectName()), QStringLiteral("t_mahasiswa"), b.column);
    }
    return checks.pass();
}

void TBiodataForm::Print(SnapshotPrintJob::Output output, const QString &exportPath)
{
    // The report reads the biodatamahasiswa.cds snapshot that load wrote; ReportFile and CdsFile
    // are set to the same names as the job.
    SnapshotPrintJob job;
    job.reportFile = ReportFile = QStringLiteral("rptBiodataMhs.frf");
    job.cdsFile = CdsFile = QStringLiteral("biodatamahasiswa.cds");
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    job.parent = this;
    job.output = output;
    job.exportPath = exportPath;
    SnapshotPrint(frReport1, job);
}

void TBiodataForm::done(int result)
{
    // The photo is closed on every close that goes through done, Batal included, before the dialog
    // ends.
    photo_.close();
    QDialog::done(result);
}
