/*
 * Lists the graduate predicate bands by lower grade bound and edits one band at a time. The list
 * and the dialog both show each bound through boundText, so a bound saved as 3.50 shows again as
 * 3.50. The dialog checks a bound in layers: the validator limits what can be typed, requireFilled
 * and addCheck refuse an empty or negative bound, and checkColumn checks it against its column.
 * Insert and update both send the bound texts unparsed, from the same params().
 */
#include "reference/unitGelarLulusan.h"

#include "database/loginstate.h"
#include "database/textroutines.h"
#include "platform/stringgrid.h"
#include "reference/lookupfields.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Column 1 receives f_predikat_id; columns 2 to 4 the lower bound, the upper bound and the
// predicate.
const QStringList GelarLulusanHeaders = {QStringLiteral("No"), QStringLiteral("ID"), QStringLiteral("Batas Bawah IPK"),
                             QStringLiteral("Batas Atas IPK"), QStringLiteral("Predikat")};

// A bound takes digits and the decimal point; a comma is dropped like any other key. A sign
// stays, for the save to refuse instead of keeping another bound.
void boundOnly(QLineEdit *edit)
{
    // Five characters hold a bound such as 3.75 with room for a sign; the pattern also accepts an
    // empty edit, which requireFilled refuses on save.
    edit->setMaxLength(5);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.]*")), edit));
}

// A bound as stored ("4.00"), not as a number without its trailing zeros.
QString boundText(const Field &field)
{
    return QString::fromUtf8(field.asBytes());
}

} // namespace

TfrmGelarLulusan::TfrmGelarLulusan(QWidget *parent)
    : TListWindow(parent, "frmGelarLulusan", QStringLiteral("Setup Predikat Lulusan"), GelarLulusanHeaders,
                  QStringLiteral("Setup Predikat Lulusan"))
{
    resize(560, 420);
    // The predicate reads left-aligned.
    Grid->setColAlignment(4, Qt::AlignLeft | Qt::AlignVCenter);
    LoadList();
}

void TfrmGelarLulusan::LoadList()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_predikat_id");
    fill.fields = {{QStringLiteral("f_batasipkbawah"), 2},
                   {QStringLiteral("f_batasipkatas"), 3},
                   {QStringLiteral("f_predikat"), 4}};
    // Both bound columns go through boundText, so 2.00 keeps its zeros in the list just as in the
    // dialog.
    fill.format = [](int column, const Field &field) {
        return column == 2 || column == 3 ? boundText(field) : QString();
    };
    // Sorted ascending by lower bound, so bands read from lowest to highest.
    fillOdbc(Grid, headers(), QStringLiteral("select * from t_predikatlulusan order by f_batasipkbawah asc"), {}, fill);
}

void TfrmGelarLulusan::OpenRecord(const RecordKey &key)
{
    openRecord(new TfrmGelarLulusan1(key, this));
}

void TfrmGelarLulusan::DeleteRecord(const QString &id)
{
    execOdbc(QStringLiteral("delete from t_predikatlulusan where f_predikat_id = :kode"),
             {{QStringLiteral("kode"), TextToInt(id)}});
}

TfrmGelarLulusan1::TfrmGelarLulusan1(const RecordKey &key, QWidget *parent) : TRecordDialog(key, parent)
{
    setObjectName(QStringLiteral("frmGelarLulusan1"));
    setWindowTitle(QStringLiteral("Edit"));
    QFormLayout *f = form();
    // makeEdit rather than addEdit, since both bounds share the single form row built below.
    edtBatasBawahIPK = makeEdit(this, "edtBatasBawahIPK");
    boundOnly(edtBatasBawahIPK);
    edtBatasAtasIPK = makeEdit(this, "edtBatasAtasIPK");
    boundOnly(edtBatasAtasIPK);
    auto *range = new QHBoxLayout;
    range->addWidget(edtBatasBawahIPK);
    range->addWidget(new QLabel(QStringLiteral("s.d  "), this));
    range->addWidget(edtBatasAtasIPK);
    f->addRow(QStringLiteral("Range Indeks Prestasi Komulatif"), range);
    edtPredikat = addEdit(f, this, "edtPredikat", QStringLiteral("Predikat Lulusan "), 30, true);
    edtPredikat_Eng = addEdit(f, this, "edtPredikat_Eng", QStringLiteral("in english "), 30, true);

    // Enter moves on to the next field instead of saving.
    for (QLineEdit *e : {edtBatasBawahIPK, edtBatasAtasIPK, edtPredikat, edtPredikat_Eng})
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });

    // Each bound and the predicate must be filled before saving.
    requireFilled(edtBatasBawahIPK, QStringLiteral("Batas Bawah IPK Masih Kosong"));
    requireFilled(edtBatasAtasIPK, QStringLiteral("Batas Atas IPK Masih Kosong"));
    requireFilled(edtPredikat, QStringLiteral("Predikat Lulusan Masih Kosong"));
    // A bound is refused if its trimmed text starts with a minus: for example "-1" in the lower
    // bound gives "Batas Bawah IPK Tidak Boleh Negatif".
    for (auto [edit, name] : {std::pair{edtBatasBawahIPK, "Batas Bawah IPK"}, std::pair{edtBatasAtasIPK, "Batas Atas IPK"}})
        addCheck(edit, [edit] { return !edit->text().trimmed().startsWith(u'-'); },
                 QLatin1String(name) + QStringLiteral(" Tidak Boleh Negatif"));
    // The bounds take digits and points: "1..2" or "123" would reach a numeric(4,2) column.
    const QString table = QStringLiteral("t_predikatlulusan");
    checkColumn(edtBatasBawahIPK, table, QStringLiteral("f_batasipkbawah"), QStringLiteral("Batas Bawah IPK"));
    checkColumn(edtBatasAtasIPK, table, QStringLiteral("f_batasipkatas"), QStringLiteral("Batas Atas IPK"));
    checkColumn(edtPredikat, table, QStringLiteral("f_predikat"));
    checkColumn(edtPredikat_Eng, table, QStringLiteral("f_predikat_eng"));
}

void TfrmGelarLulusan1::loadRecord()
{
    const Dataset rs = readOdbcRow(QStringLiteral("select * from t_predikatlulusan where f_predikat_id = :kode"),
                                   {{QStringLiteral("kode"), TextToInt(recordId())}});
    if (rs.IsEmpty())
        return;
    // Bounds are set from their stored text rather than a number, keeping trailing zeros.
    edtBatasBawahIPK->setText(boundText(rs.FieldByName(QStringLiteral("f_batasipkbawah"))));
    edtBatasAtasIPK->setText(boundText(rs.FieldByName(QStringLiteral("f_batasipkatas"))));
    showFields(rs, {{edtPredikat, "f_predikat"}, {edtPredikat_Eng, "f_predikat_eng"}});
}

StatementParams TfrmGelarLulusan1::params() const
{
    // The bounds go as the typed text, unparsed.
    return {{QStringLiteral("batasipkbawah"), edtBatasBawahIPK->text()},
            {QStringLiteral("batasipkatas"), edtBatasAtasIPK->text()},
            {QStringLiteral("predikat"), edtPredikat->text()},
            {QStringLiteral("predikat_eng"), edtPredikat_Eng->text()}};
}

bool TfrmGelarLulusan1::insertRecord()
{
    // Returns true once the statement has run; unlike updateRecord it does not pass the result
    // through updated().
    execOdbc(QStringLiteral("insert into t_predikatlulusan (  f_batasipkbawah,  f_batasipkatas,  f_predikat,  "
                            "f_predikat_eng  ) VALUES (  :batasipkbawah ,  :batasipkatas,  :predikat,  :predikat_eng   ) "),
             params());
    return true;
}

bool TfrmGelarLulusan1::updateRecord()
{
    // The update reuses params() and appends the row id as :id, the only parameter it adds.
    auto p = params();
    p.append({QStringLiteral("id"), TextToInt(recordId())});
    return updated(execOdbc(QStringLiteral("update t_predikatlulusan set   f_batasipkbawah=:batasipkbawah,  "
                            "f_batasipkatas=:batasipkatas,  f_predikat=:predikat,  f_predikat_eng=:predikat_eng  WHERE   "
                            "f_predikat_id=:id"),
                            p));
}
