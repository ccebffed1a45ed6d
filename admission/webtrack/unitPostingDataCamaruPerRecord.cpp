/*
 * Finds one re-registered applicant of the chosen programme by test number and sets that
 * applicant's temporary number. The number comes from the database's numbering function, is
 * cleared, or is typed by hand and stored only if no other applicant or student holds it.
 * FindApplicant fills both the automatic and the manual panel and keeps the applicant's id in
 * edtNama's hint. Each action reads that id back through applicant(), changes the database, then
 * calls FindApplicant again so the panels show what was stored. Editing the search text clears the
 * automatic panel and the hint, so the actions do nothing until a new find succeeds.
 */
#include "admission/webtrack/unitPostingDataCamaruPerRecord.h"

#include "admission/registration/radiogroup.h"
#include "admission/webtrack/webtrackbar.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/handlers.h"
#include "platform/widgets.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace {

// A typed temporary number: digits and the capitals X, Y and Z; small x, y and z are
// taken as capitals, any other character is refused (typed or pasted).
class TemporaryNumberValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Works on the text in place: each x, y or z is raised to a capital before the check. So
    // "12x4" becomes "12X4" and is Acceptable, while "12a4" is Invalid at the a and the edit is
    // refused.
    State validate(QString &input, int &) const override
    {
        for (QChar &c : input) {
            if (c == u'x' || c == u'y' || c == u'z')
                c = c.toUpper();
            if (!c.isDigit() && c != u'X' && c != u'Y' && c != u'Z')
                return Invalid;
        }
        return Acceptable;
    }
};

QLineEdit *readOnlyEdit(QWidget *owner, const char *name)
{
    QLineEdit *e = makeEdit(owner, name);
    e->setReadOnly(true);
    return e;
}

} // namespace

TfrmPostingCamaruRecord::TfrmPostingCamaruRecord(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPostingCamaruRecord"));
    setWindowTitle(QStringLiteral("NIM Generator"));
    auto *layout = new QVBoxLayout(this);
    auto *notice = new QLabel(QStringLiteral("MENU INI DIGUNAKAN UNTUK MENDAPATKAN NIM BAGI CAMARU YANG TERAKHIR / "
                                             "TERLAMBAT DIMASUKKAN PADA SYSTEM VEVUZOVA"),
                              this);
    notice->setWordWrap(true);
    layout->addWidget(notice);
    // The department and the programme each in a row of their own, where their names read whole.
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    auto *programmeRow = new QHBoxLayout;
    layout->addLayout(programmeRow);
    Programme = new TProgrammeChoice(this, row, programmeRow);

    auto *search = new QHBoxLayout;
    layout->addLayout(search);
    edtSearch = makeEdit(this, "edtSearch", 6);
    edtSearch->setToolTip(QStringLiteral("Ketik No Ujian & Tekan Enter"));
    btnEnter = makeButton(this, "btnEnter", QStringLiteral("&ENTER"));
    addLabelled(search, QStringLiteral("NO UJIAN "), edtSearch);
    search->addWidget(btnEnter);
    // Index 0 (Otomatis) matches the panels' starting state: grpOtomatis is shown and grpManual is
    // hidden further down.
    rbGroup = new TRadioGroup(this, "rbGroup", {QStringLiteral("Otomatis"), QStringLiteral("Manual")}, 2);
    rbGroup->setTitle(QStringLiteral("Mode"));
    rbGroup->setItemIndex(0);
    search->addWidget(rbGroup);

    grpOtomatis = new QGroupBox(QStringLiteral("GENERATE NIM OTOMATIS"), this);
    grpOtomatis->setObjectName(QStringLiteral("grpOtomatis"));
    auto *auto_ = new QFormLayout(grpOtomatis);
    edtNama = readOnlyEdit(grpOtomatis, "edtNama");
    edtNoUjian = readOnlyEdit(grpOtomatis, "edtNoUjian");
    edtNIM = readOnlyEdit(grpOtomatis, "edtNIM");
    auto_->addRow(QStringLiteral("N A M A"), edtNama);
    auto_->addRow(QStringLiteral("NO UJIAN"), edtNoUjian);
    auto_->addRow(QStringLiteral("N I M"), edtNIM);
    btnPosting = makeButton(grpOtomatis, "btnPosting", QStringLiteral("Generate NIM"));
    btnReset = makeButton(grpOtomatis, "btnReset", QStringLiteral("Reset NIM"));
    auto_->addRow(btnPosting, btnReset);
    layout->addWidget(grpOtomatis);

    grpManual = new QGroupBox(QStringLiteral("GENERATE NIM MANUAL"), this);
    grpManual->setObjectName(QStringLiteral("grpManual"));
    auto *manual = new QFormLayout(grpManual);
    edtNama1 = readOnlyEdit(grpManual, "edtNama1");
    edtNoUjian1 = readOnlyEdit(grpManual, "edtNoUjian1");
    edtNIM1 = makeEdit(grpManual, "edtNIM1", 10);
    edtNIM1->setValidator(new TemporaryNumberValidator(edtNIM1));
    manual->addRow(QStringLiteral("N A M A"), edtNama1);
    manual->addRow(QStringLiteral("NO UJIAN"), edtNoUjian1);
    manual->addRow(QStringLiteral("N I M"), edtNIM1);
    btnPosting1 = makeButton(grpManual, "btnPosting1", QStringLiteral("Update NIM Sementara"));
    manual->addRow(btnPosting1);
    layout->addWidget(grpManual);
    grpManual->hide();

    btnBatal = makeButton(this, "btnBatal", QStringLiteral("BATAL"));
    layout->addWidget(btnBatal, 0, Qt::AlignRight);
    // Every action button starts disabled; only a successful FindApplicant enables them.
    for (QPushButton *b : {btnPosting, btnReset, btnPosting1})
        b->setEnabled(false);

    connect(rbGroup, &TRadioGroup::clicked, this, [this](int index) {
        grpOtomatis->setVisible(index == 0);
        grpManual->setVisible(index == 1);
    });
    connect(edtSearch, &QLineEdit::textChanged, this, [this] { forgetApplicant(); });
    // Enter in the search box goes through btnEnter's click, so both paths reach the same handler.
    connect(edtSearch, &QLineEdit::returnPressed, btnEnter, &QPushButton::click);
    connect(btnBatal, &QPushButton::clicked, this, &QDialog::reject);
    onSignal(btnEnter, &QPushButton::clicked, this, [this] { FindApplicant(); });
    onSignal(btnPosting, &QPushButton::clicked, this, [this] { GenerateNumber(); });
    onSignal(btnReset, &QPushButton::clicked, this, [this] { ResetNumber(); });
    onSignal(btnPosting1, &QPushButton::clicked, this, [this] { StoreTypedNumber(); });
}

// Returns the found applicant's f_camaru_id as text, empty when none is loaded. Callers turn it
// into the integer :camaru_id.
QString TfrmPostingCamaruRecord::applicant() const
{
    return edtNama->toolTip();
}

void TfrmPostingCamaruRecord::forgetApplicant()
{
    // Clears only the automatic panel and the hint. The manual panel keeps its text and
    // btnPosting1 stays enabled; StoreTypedNumber's empty-applicant check is what keeps it from
    // acting.
    for (QLineEdit *e : {edtNama, edtNIM, edtNoUjian})
        e->clear();
    edtNama->setToolTip(QString());
    btnPosting->setEnabled(false);
    btnReset->setEnabled(false);
}

void TfrmPostingCamaruRecord::FindApplicant()
{
    // The search is bounded by the chosen year and programme as well as the test number, so the
    // same test number under another programme finds nothing.
    StatementParams params = Programme->params();
    params.append({QStringLiteral("noujian"), edtSearch->text()});
    // A written-test applicant's record holds one name, the one on his form.
    const Dataset rs = readNativeRow(
        QStringLiteral("select fn_namaprogdi_camaru(f_camaru_id), fn_jalurmasuk(f_jalurmasuk), f_camaru_id, f_nama, "
                       "f_noujian, f_nimsementara, f_jalurmasuk  from t_camaru                           "
                       "where  f_noujian = :noujian and f_angkatan = :angkatan  and       f_progdi_id = :progdi_id and "
                       "f_statusdaftarulang = 1   order by f_jalurmasuk desc , f_nama asc"),
        params);
    // When nothing is found, the panels are left untouched. If the search text was edited since
    // the last find, textChanged has already cleared them.
    if (rs.IsEmpty())
        return;
    const QString nama = rs.FieldByName(QStringLiteral("f_nama")).asString();
    const QString noujian = rs.FieldByName(QStringLiteral("f_noujian")).asString();
    const QString nim = rs.FieldByName(QStringLiteral("f_nimsementara")).asString();
    edtNama->setText(nama);
    // The id is kept as the hint text; applicant() reads it back, and every action needs it to be
    // non-empty.
    edtNama->setToolTip(rs.FieldByName(QStringLiteral("f_camaru_id")).asString());
    edtNoUjian->setText(noujian);
    edtNIM->setText(nim);
    // The manual panel gets the same values, so either mode shows the current applicant and
    // number.
    edtNama1->setText(nama);
    edtNoUjian1->setText(noujian);
    edtNIM1->setText(nim);
    for (QPushButton *b : {btnPosting, btnReset, btnPosting1})
        b->setEnabled(true);
}

void TfrmPostingCamaruRecord::GenerateNumber()
{
    if (applicant().isEmpty())
        return;
    StatementParams params = Programme->params();
    params.append({QStringLiteral("camaru_id"), applicant().toInt()});
    // The numbering function gets the applicant id together with :angkatan and :progdi_id from the
    // current choice. Its result is not read here; the FindApplicant that follows shows the number
    // it stored.
    nativeValue(QStringLiteral("select fn_prosespemberiannimcamaru(:camaru_id,  :angkatan, :progdi_id)"), params);
    FindApplicant();
}

void TfrmPostingCamaruRecord::ResetNumber()
{
    if (applicant().isEmpty())
        return;
    // Sets the number to null, which FindApplicant then shows as an empty N I M.
    execNative(QStringLiteral("update t_camaru set f_nimsementara = null where f_camaru_id = :camaru_id"),
               {{QStringLiteral("camaru_id"), applicant().toInt()}});
    FindApplicant();
}

void TfrmPostingCamaruRecord::StoreTypedNumber()
{
    if (applicant().isEmpty())
        return;
    const QString nim = edtNIM1->text();
    // A number another applicant or a student holds is refused: posting under it would
    // merge two people into one student.
    const int stored = execNative(
        QStringLiteral("update t_camaru set f_nimsementara = :nim where f_camaru_id = :camaru_id and (:nim = '' or not "
                       "exists (select 1 from t_camaru c where c.f_nimsementara = :nim and c.f_camaru_id <> :camaru_id) "
                       "and not exists (select 1 from t_mahasiswabaru m where m.f_nimsementara = :nim) and not exists "
                       "(select 1 from t_mahasiswa s where s.f_nim = :nim))"),
        {{QStringLiteral("nim"), nim}, {QStringLiteral("camaru_id"), applicant().toInt()}});
    // No row changed means the number is already held (by another t_camaru row, a t_mahasiswabaru
    // temporary number or a t_mahasiswa f_nim), or the id matched no row. For example, typing 12X4
    // while another applicant holds 12X4 leaves the row as it was and shows this message.
    if (stored == 0)
        ShowMsg(QStringLiteral("NIM Sementara ") + nim + QStringLiteral(" Sudah Dipakai"), 0);
    // Reading again shows the number actually stored, which is the old one when the update was
    // refused.
    FindApplicant();
}
