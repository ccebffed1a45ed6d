#include "reference/unitMatakuliah1.h"

#include "database/datamodule.h"
#include "selectors/unitLibrary.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/registration.h"
#include "reference/unitMatakuliah.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

QSpinBox *counter(QWidget *parent, const char *name, int max)
{
    auto *s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, max);
    return s;
}

TColumnComboBox *matakuliah1CodeCombo(QWidget *parent, const char *name, const char *table)
{
    auto *c = new TColumnComboBox(parent, QString::fromLatin1(name));
    FillColumnCombo(c, QStringLiteral("select f_kode, f_nama from %1 order by f_kode").arg(QLatin1String(table)));
    return c;
}

QCheckBox *check(QWidget *parent, const char *name, const char *caption)
{
    auto *c = new QCheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QString yt(const QCheckBox *c) { return c->isChecked() ? QStringLiteral("Y") : QStringLiteral("T"); }

} // namespace

TfrmMatakuliah1::TfrmMatakuliah1(TfrmMatakuliah *list) : TRecordDialog(list->Grid, list), list_(list)
{
    setObjectName(QStringLiteral("frmMatakuliah1"));
    setWindowTitle(QStringLiteral("Edit Matakuliah"));
    btnSimpan()->setText(QStringLiteral("OK"));
    btnTutup()->setObjectName(QStringLiteral("btnBatal"));
    btnTutup()->setText(QStringLiteral("Batal"));

    cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
    cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
    cmbKurikulum = new QComboBox(this);
    cmbKurikulum->setObjectName(QStringLiteral("cmbKurikulum"));
    edtKodeMK = makeEdit(this, "edtKodeMK", 10, true);
    edtNamamk = makeEdit(this, "edtNamamk", 100);
    edtSubjectName = makeEdit(this, "edtSubjectName", 100);
    edtSKS = counter(this, "edtSKS", 100);
    edtSKSTatapMuka = counter(this, "edtSKSTatapMuka", 100);
    edtSKSPraktikum = counter(this, "edtSKSPraktikum", 100);
    edtSksPraktek = counter(this, "edtSksPraktek", 100);
    edtJPS = counter(this, "edtJPS", 999);
    cmbSemester = new QComboBox(this);
    cmbSemester->setObjectName(QStringLiteral("cmbSemester"));
    for (int i = 1; i <= 16; ++i)
        cmbSemester->addItem(QString::number(i));
    cmbSemesterBorang = new QComboBox(this);
    cmbSemesterBorang->setObjectName(QStringLiteral("cmbSemesterBorang"));
    for (int i = 1; i <= 12; ++i)
        cmbSemesterBorang->addItem(QString::number(i));
    cmbSemesterBorang->addItem(QString());
    cmbKelompokMK = matakuliah1CodeCombo(this, "cmbKelompokMK", "k_kelompokmatakuliah");
    cmbJenisKurikulum = matakuliah1CodeCombo(this, "cmbJenisKurikulum", "k_jeniskurikulum");
    cmbJenisMatakuliah = matakuliah1CodeCombo(this, "cmbJenisMatakuliah", "k_jenismatakuliah");
    cmbIKW = matakuliah1CodeCombo(this, "cmbIKW", "k_kelompokmatakuliah_ikw");
    cmbStatusAktif = matakuliah1CodeCombo(this, "cmbStatusAktif", "k_statusaktifmatakuliah");
    edtDosen = makeEdit(this, "edtDosen");
    edtDosen->setReadOnly(true);
    edtDosen->setToolTip(QStringLiteral("0"));
    btnSearch = new QToolButton(this);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setText(QStringLiteral(".."));
    cekSilabus = check(this, "cekSilabus", "SILABUS");
    cekSAP = check(this, "cekSAP", "SAP");
    cekBahanAjar = check(this, "cekBahanAjar", "BAHAN AJAR");
    cekDiktat = check(this, "cekDiktat", "DIKTAT");

    auto *f = form();
    f->addRow(QStringLiteral("JURUSAN"), cmbJurusan);
    f->addRow(QStringLiteral("PROGRAM STUDI "), cmbProgdi);
    f->addRow(QStringLiteral("KURIKULUM"), cmbKurikulum);
    f->addRow(QStringLiteral("KODE MATAKULIAH"), edtKodeMK);
    f->addRow(QStringLiteral("NAMA MATAKULIAH"), edtNamamk);
    f->addRow(QStringLiteral("SUBJECT NAME "), edtSubjectName);
    f->addRow(QStringLiteral("SKS "), edtSKS);
    f->addRow(QStringLiteral("SKS TATAPMUKA"), edtSKSTatapMuka);
    f->addRow(QStringLiteral("SKS PRAKTIKUM"), edtSKSPraktikum);
    f->addRow(QStringLiteral("SKS PRAKTEK"), edtSksPraktek);
    f->addRow(QStringLiteral("JAM PER SEMESTER (JPS)"), edtJPS);
    f->addRow(QStringLiteral("SEMESTER"), cmbSemester);
    f->addRow(QStringLiteral("SEMESTER BORANG"), cmbSemesterBorang);
    f->addRow(QStringLiteral("KELOMPOK"), cmbKelompokMK);
    f->addRow(QStringLiteral("JENIS KURIKULUM"), cmbJenisKurikulum);
    f->addRow(QStringLiteral("JENIS MATAKULIAH"), cmbJenisMatakuliah);
    auto *dosen = new QHBoxLayout;
    dosen->addWidget(edtDosen, 1);
    dosen->addWidget(btnSearch);
    f->addRow(QStringLiteral("DOSEN PENGAMPU "), dosen);
    auto *checks = new QHBoxLayout;
    for (QCheckBox *c : {cekSilabus, cekSAP, cekBahanAjar, cekDiktat})
        checks->addWidget(c);
    f->addRow(QString(), checks);
    f->addRow(QStringLiteral("KELOMPOK MK IKW"), cmbIKW);
    f->addRow(QStringLiteral("STATUS"), cmbStatusAktif);

    requireFilled(edtKodeMK, QStringLiteral("Kode Matakuliah Harus DiMasukkan"));

    // The face-to-face credits follow the credits (and a change of the hours).
    auto couple = [this] { edtSKSTatapMuka->setValue(edtSKS->value()); };
    connect(edtSKS, &QSpinBox::valueChanged, this, couple);
    connect(edtJPS, &QSpinBox::valueChanged, this, couple);
    connect(btnSearch, &QToolButton::clicked, this, [] { OpenLookupDialog(LookupDialog::Pegawai, 9, true); });
    enterMovesFocus({edtKodeMK, edtNamamk, edtSubjectName, cmbSemester,
                     cmbSemesterBorang, cmbKelompokMK, cmbJenisKurikulum,
                     cmbJenisMatakuliah, cmbIKW, cmbStatusAktif, edtDosen,
                     cekSilabus, cekSAP, cekBahanAjar, cekDiktat});

    FillKurikulumCombo(cmbKurikulum);
    cmbKurikulum->setCurrentIndex(list->cmbKurikulum->currentIndex());
    FillJurusanCombo(cmbJurusan);
    cmbJurusan->setItemIndex(list->cmbJurusan->ItemIndex());
    FillProgdiOfJurusan(cmbProgdi, cmbJurusan->selectedText(0));
    cmbProgdi->setItemIndex(list->cmbProgdi->ItemIndex());
    for (QWidget *w : std::initializer_list<QWidget *>{cmbKurikulum, cmbJurusan, cmbProgdi})
        w->setEnabled(false);

    reloadOpener = [this] {
        QApplication::processEvents();
        if (isNew())
            list_->btnBrowse->click();
        else
            list_->RefreshRow(list_->Grid->Row());
    };
}

void TfrmMatakuliah1::loadRecord()
{
    DM->ZQueryRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral(
        "select *, fn_namapegawai(f_dosenpengampu) from t_matakuliah where f_matakuliah_id = :matakuliah_id"));
    DM->ZQueryRs->ParamByName(QStringLiteral("matakuliah_id")).setAsInteger(recordId().toLongLong());
    DM->ZQueryRs->Open();
    if (!DM->ZQueryRs->Eof()) {
        auto text = [](const char *field) { return DM->ZQueryRs->FieldByName(QString::fromLatin1(field)).asString(); };
        edtKodeMK->setText(text("f_kodemk"));
        edtNamamk->setText(text("f_namamk"));
        edtSubjectName->setText(text("f_namamk_eng"));
        cmbKurikulum->setCurrentText(text("f_kurikulum"));
        edtSKS->setValue(text("f_sks").toInt());
        edtSKSTatapMuka->setValue(text("f_skstatapmuka").toInt());
        edtSKSPraktikum->setValue(text("f_skspraktikum").toInt());
        edtSksPraktek->setValue(text("f_skspraktek").toInt());
        // Setting the hours couples the face-to-face credits; the stored value wins.
        edtJPS->setValue(text("f_jps").toInt());
        edtSKSTatapMuka->setValue(text("f_skstatapmuka").toInt());
        cmbSemester->setCurrentIndex(text("f_semester").toInt() - 1);
        const QString borang = text("f_semesterborang").trimmed();
        cmbSemesterBorang->setCurrentIndex(borang.isEmpty() ? -1 : borang.toInt() - 1);
        SelectColumnComboByKey(cmbKelompokMK, text("f_kelompokmk"));
        SelectColumnComboByKey(cmbJenisKurikulum, text("f_jeniskurikulum"));
        SelectColumnComboByKey(cmbJenisMatakuliah, text("f_jenismatakuliah"));
        SelectColumnComboByKey(cmbIKW, text("f_kelompokmatakuliah_ikw"));
        SelectColumnComboByKey(cmbStatusAktif, text("f_statusaktif"));
        cekSilabus->setChecked(text("f_silabus") == QLatin1String("Y"));
        cekSAP->setChecked(text("f_sap") == QLatin1String("Y"));
        cekBahanAjar->setChecked(text("f_bahanajar") == QLatin1String("Y"));
        cekDiktat->setChecked(text("f_diktat") == QLatin1String("Y"));
        edtDosen->setText(text("fn_namapegawai"));
        const QString dosen = text("f_dosenpengampu");
        edtDosen->setToolTip(dosen.isEmpty() ? QStringLiteral("0") : dosen);
    }
    DM->ZQueryRs->Close();
    QApplication::processEvents();
}

void TfrmMatakuliah1::exec(const QString &sql)
{
    TZQuery *q = DM->ZQueryRs;
    q->Close();
    q->setSQL(sql);
    auto set = [q](const char *name, const QString &value) { q->ParamByName(QString::fromLatin1(name)).setAsString(value); };
    set("kodemk", edtKodeMK->text());
    set("namamk", edtNamamk->text());
    set("namamk_eng", edtSubjectName->text());
    set("sks", QString::number(edtSKS->value()));
    set("skstatapmuka", QString::number(edtSKSTatapMuka->value()));
    set("skspraktikum", QString::number(edtSKSPraktikum->value()));
    set("skspraktek", QString::number(edtSksPraktek->value()));
    set("jps", QString::number(edtJPS->value()));
    set("semester", cmbSemester->currentText());
    // No accreditation semester is stored as empty text, not as NULL.
    set("semesterborang", cmbSemesterBorang->currentText().isNull() ? QStringLiteral("") : cmbSemesterBorang->currentText());
    set("kurikulum", cmbKurikulum->currentText());
    set("kelompokmk", cmbKelompokMK->selectedText(0));
    set("jeniskurikulum", cmbJenisKurikulum->selectedText(0));
    set("jenismatakuliah", cmbJenisMatakuliah->selectedText(0));
    set("statusaktif", cmbStatusAktif->selectedText(0));
    set("kelompokmatakuliah_ikw", cmbIKW->selectedText(0));
    set("dosenpengampu", edtDosen->toolTip().isEmpty() ? QStringLiteral("0") : edtDosen->toolTip());
    set("silabus", yt(cekSilabus));
    set("sap", yt(cekSAP));
    set("bahanajar", yt(cekBahanAjar));
    set("diktat", yt(cekDiktat));
    if (isNew()) {
        set("jurusan_id", cmbJurusan->selectedText(0));
        set("progdi_id", cmbProgdi->selectedText(0));
    } else {
        set("matakuliah_id", recordId());
    }
    q->ExecSQL();
    q->Close();
}

bool TfrmMatakuliah1::insertRecord()
{
    exec(QStringLiteral(
        " insert into t_matakuliah (   f_kodemk        , f_namamk        , f_namamk_eng    , f_jurusan_id    , "
        "f_progdi_id     , f_sks           , f_skstatapmuka  , f_skspraktikum  , f_skspraktek    , f_semester      , "
        "f_semesterborang      , f_kelompokmk    , f_jeniskurikulum, f_kurikulum     , f_jenismatakuliah, "
        "f_dosenpengampu , f_silabus       , f_sap           , f_bahanajar     , f_diktat        , f_statusaktif   , "
        "f_jps   , f_kelompokmatakuliah_ikw    ) values (   :kodemk        , :namamk        , :namamk_eng    , "
        ":jurusan_id    , :progdi_id     , :sks           , :skstatapmuka  , :skspraktikum  , :skspraktek    , "
        ":semester      , :semesterborang      , :kelompokmk    , :jeniskurikulum, :kurikulum     , :jenismatakuliah, "
        ":dosenpengampu , :silabus       , :sap           , :bahanajar     , :diktat        , :statusaktif   , :jps   "
        ", :kelompokmatakuliah_ikw    ) "));
    return true;
}

bool TfrmMatakuliah1::updateRecord()
{
    exec(QStringLiteral(
        " update t_matakuliah set     f_kodemk=:kodemk,  f_namamk=:namamk,  f_namamk_eng=:namamk_eng,  f_sks=:sks,  "
        "f_skstatapmuka=:skstatapmuka,  f_skspraktikum=:skspraktikum,  f_skspraktek=:skspraktek,  f_semester=:semester,  "
        "f_semesterborang=:semesterborang,  f_kelompokmk=:kelompokmk,  f_jeniskurikulum=:jeniskurikulum,  "
        "f_kurikulum=:kurikulum,  f_jenismatakuliah=:jenismatakuliah,  f_dosenpengampu=:dosenpengampu,  "
        "f_silabus=:silabus,  f_sap=:sap,  f_bahanajar=:bahanajar,  f_diktat=:diktat,  f_statusaktif=:statusaktif,  "
        "f_jps = :jps,   f_kelompokmatakuliah_ikw = :kelompokmatakuliah_ikw    where f_matakuliah_id = :matakuliah_id "));
    return true;
}
