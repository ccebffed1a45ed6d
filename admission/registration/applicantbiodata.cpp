/*
 * Shared helpers of the applicant pages work on one ApplicantBiodata set of edits. They turn the
 * edits into statement parameters, check each edit against its t_camaru column, fill the edits
 * from a row, and look up the name of a code. In the applicant panel's Save, biodataFits runs
 * before biodataParams, so no parameter is bound while a field fails its check. showBiodata maps
 * the same fourteen text edits in the opposite direction, and also fills the birth date.
 */
#include "admission/registration/applicantbiodata.h"

#include "database/dataset.h"
#include "database/loginstate.h"
#include "platform/columnchecks.h"
#include "platform/widgets.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include <tuple>

namespace {

// A blank or spaces-only field binds a null QVariant. Any other text is passed untrimmed, spaces
// included.
QVariant biodataTextOrNull(const QLineEdit *e)
{
    return e->text().trimmed().isEmpty() ? QVariant() : QVariant(e->text());
}

} // namespace

StatementParams biodataParams(const ApplicantBiodata &b)
{
    // optionalDate gives the edit's date, or an empty date when none is set, and sqlDate binds it.
    const QDate birth = optionalDate(b.tgllahir);
    return {{QStringLiteral("nama"), b.nama->text()},
            {QStringLiteral("alamat"), b.alamat->text()},
            {QStringLiteral("norumah"), b.norumah->text()},
            {QStringLiteral("kodert"), b.kodert->text()},
            {QStringLiteral("koderw"), b.koderw->text()},
            {QStringLiteral("kodetempat"), b.kodetempat->text()},
            {QStringLiteral("kodepos"), b.kodepos->text()},
            {QStringLiteral("teleponarea"), b.teleponarea->text()},
            {QStringLiteral("telepon"), b.telepon->text()},
            {QStringLiteral("kodesmu"), b.kodesmu->text()},
            {QStringLiteral("nilaisttb"), biodataTextOrNull(b.nilaisttb)},
            {QStringLiteral("jumlahsttb"), biodataTextOrNull(b.jumlahsttb)},
            {QStringLiteral("thnsttb"), b.thnsttb->text()},
            {QStringLiteral("kodettl"), b.kodettl->text()},
            {QStringLiteral("tgllahir"), sqlDate(birth)},
            {QStringLiteral("komputer"), QString(LoginComputer)},
            {QStringLiteral("username"), QString(LoginUserName)}};
}

bool biodataFits(const ApplicantBiodata &b)
{
    // Each entry pairs an edit with the caption its warning uses and the t_camaru column it is
    // measured against. Both phone edits share the caption "Telepon".
    const std::tuple<QLineEdit *, const char *, const char *> fields[] = {
        {b.nama, "Nama", "f_nama"},
        {b.alamat, "Alamat", "f_alamat"},
        {b.norumah, "No", "f_norumah"},
        {b.kodert, "RT", "f_kodert"},
        {b.koderw, "RW", "f_koderw"},
        {b.kodetempat, "Kode Tempat", "f_kodetempat"},
        {b.kodepos, "Kodepos", "f_kodepos"},
        {b.teleponarea, "Telepon", "f_teleponarea"},
        {b.telepon, "Telepon", "f_telepon"},
        {b.kodesmu, "Asal SMU", "f_kodesmu"},
        {b.nilaisttb, "Nilai STTB", "f_nilaisttb"},
        {b.jumlahsttb, "Jum. MP", "f_jumlahsttb"},
        {b.thnsttb, "Tahun", "f_thnsttb"},
        {b.kodettl, "Tempat Lahir", "f_kodettl"},
    };
    // Every field is added first, and pass() then gives one result for the whole list.
    TColumnChecks checks;
    for (const auto &[edit, caption, column] : fields)
        checks.add(edit, QString::fromLatin1(caption), QStringLiteral("t_camaru"), QString::fromLatin1(column));
    return checks.pass();
}

void showBiodata(const ApplicantBiodata &b, const Dataset &row)
{
    // These are the same fourteen edits that biodataFits checks, here filled from the columns they
    // are saved to.
    const std::pair<QLineEdit *, const char *> texts[] = {
        {b.nama, "f_nama"},           {b.alamat, "f_alamat"},         {b.norumah, "f_norumah"},
        {b.kodert, "f_kodert"},       {b.koderw, "f_koderw"},         {b.kodetempat, "f_kodetempat"},
        {b.kodepos, "f_kodepos"},     {b.teleponarea, "f_teleponarea"}, {b.telepon, "f_telepon"},
        {b.kodesmu, "f_kodesmu"},     {b.nilaisttb, "f_nilaisttb"},   {b.jumlahsttb, "f_jumlahsttb"},
        {b.thnsttb, "f_thnsttb"},     {b.kodettl, "f_kodettl"}};
    for (const auto &[edit, column] : texts)
        edit->setText(row.FieldByName(QString::fromLatin1(column)).asString());
    const Field birth = row.FieldByName(QStringLiteral("f_tgllahir"));
    // A NULL birth date becomes an empty QDate, so setOptionalDate shows the field as unset
    // instead of converting the NULL.
    setOptionalDate(b.tgllahir, birth.isNull() ? QDate() : birth.asDate());
}

void showCodeName(const QLineEdit *code, QLabel *name, const char *function)
{
    // The function name comes from the caller as a literal and is spliced into the SQL text. Only
    // the code is bound.
    name->setText(nativeValue(QStringLiteral("select ") + QLatin1String(function) + QStringLiteral("(:kode)"),
                              {{QStringLiteral("kode"), code->text()}}));
}
