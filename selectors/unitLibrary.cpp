/*
 * Fills the combo boxes the screens share: fixed period lists (semesters, terms, academic years,
 * years, days, numbers), whose chosen item comes from the active period globals, and combos built
 * from query rows. Every query filler goes through eachRow, which closes DM->ZQueryRx, binds the
 * named parameters, opens the query and closes it again when done. Column combos go through
 * fillColumns, which rebuilds the columns before adding rows. Year lists end at the year of
 * GetServerTime, and some fillers add to what the combo already holds instead of clearing it
 * first.
 */
#include "selectors/unitLibrary.h"

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"

#include <QComboBox>

#include <functional>

namespace {

int serverYear()
{
    return GetServerTime().date().year();
}

// Any index outside 0..count-1 leaves no item chosen, such as findText's -1 for a missing text or
// an active number past the end of the list.
void selectIndex(QComboBox *cmb, int index)
{
    cmb->setCurrentIndex(index >= 0 && index < cmb->count() ? index : -1);
}

// Runs the SQL on ZQueryRx and hands every row to add; the query is closed afterwards,
// also when a row fails, and what was added before a failure stays.
template <typename Add>
void eachRow(const QString &sql, Add add, const StatementParams &params = {})
{
    // The query is closed first, so a query left open by an earlier use is reset before its SQL
    // changes.
    TZQuery *q = DM->ZQueryRx;
    q->Close();
    q->setSQL(sql);
    for (const auto &[name, value] : params)
        q->ParamByName(name).setValue(value);
    q->Open();
    // The guard is built only after Open has returned, so it closes the query on leaving the loop,
    // also when add throws.
    struct Closer {
        TZQuery *q;
        ~Closer() { q->Close(); }
    } closer{q};
    const Dataset &rows = q->rows();
    for (int r = 0; r < rows.RecordCount(); ++r)
        add(rows, r);
}

void fillColumns(TColumnComboBox *cmb, const QString &sql, const QList<ComboColumn> &columns, int dropDownWidth,
                 const StatementParams &params = {})
{
    cmb->clearColumns();
    for (const ComboColumn &c : columns)
        cmb->addColumn(c.width, c.alignment);
    cmb->setDropDownWidth(dropDownWidth);
    const int n = int(columns.size());
    eachRow(sql, [&](const Dataset &rows, int r) {
        QStringList texts;
        for (int c = 0; c < n; ++c)
            texts << (c < rows.fieldCount() ? rows.cell(r, c).asString() : QString());
        cmb->addRow(texts);
    }, params);
    cmb->setItemIndex(0);
}

constexpr Qt::Alignment Left = Qt::AlignLeft;
constexpr Qt::Alignment Centre = Qt::AlignHCenter;
constexpr Qt::Alignment Right = Qt::AlignRight;

} // namespace

QString ThakadText(int firstYear)
{
    return QStringLiteral("%1/%2").arg(firstYear).arg(firstYear + 1);
}

void FillSemesterCombo(QComboBox *cmb)
{
    cmb->clear();
    cmb->addItems({QStringLiteral("Ganjil"), QStringLiteral("Genap")});
    // ActiveSemesterA counts from 1: 1 chooses Ganjil, 2 chooses Genap, and any other value
    // chooses none.
    selectIndex(cmb, ActiveSemesterA - 1);
}

void FillSemesterCawuCombo(QComboBox *cmb)
{
    cmb->clear();
    cmb->addItems({QStringLiteral("Ganjil / Cawu I"), QStringLiteral("Genap / Cawu II"), QStringLiteral("Cawu III")});
    selectIndex(cmb, ActiveSemesterA - 1);
}

void FillSemesterComboByProgramme(QComboBox *cmb, const QString &programmeType)
{
    cmb->clear();
    if (programmeType == QLatin1String("A")) {
        cmb->addItems({QStringLiteral("Semester Ganjil"), QStringLiteral("Semester Genap")});
        selectIndex(cmb, ActiveSemesterA - 1);
    } else {
        cmb->addItems({QStringLiteral("Cawu I"), QStringLiteral("Cawu II"), QStringLiteral("Cawu III")});
        selectIndex(cmb, ActiveSemesterB - 1);
    }
}

void FillCohortSemesterCombo(QComboBox *cmb, const QString &programmeType, const QString &intakeYear,
                             const QString &thakad)
{
    const bool semesters = programmeType == QLatin1String("A");
    const int perYear = semesters ? 2 : 3;
    // d is the number of academic years between the intake and the chosen academic year. For
    // intake "2008", academic year "2010/2011" and type "A": d = 2, first = 5, and the items are
    // "Semester 5" and "Semester 6". Any other type gives "Cawu 7" to "Cawu 9". A text toInt can't
    // read counts as 0.
    const int d = thakad.left(4).toInt() - intakeYear.trimmed().toInt();
    // An academic year before the intake starts the count at 1.
    const int first = d < 0 ? 1 : d * perYear + 1;
    cmb->clear();
    for (int i = 0; i < perYear; ++i)
        cmb->addItem((semesters ? QStringLiteral("Semester ") : QStringLiteral("Cawu ")) + QString::number(first + i));
    selectIndex(cmb, 0);
}

void FillCohortYearCombo(QComboBox *cmb)
{
    // Appends the years from 1998 up to the server's year without clearing, and chooses the last
    // one.
    const int last = serverYear();
    for (int y = 1998; y <= last; ++y)
        cmb->addItem(QString::number(y));
    selectIndex(cmb, cmb->count() - 1);
}

void FillYearComboFrom(QComboBox *cmb, int firstYear)
{
    // One year past the server's year is offered and chosen; a firstYear after that adds nothing
    // and chooses none.
    const int last = serverYear() + 1;
    for (int y = firstYear; y <= last; ++y)
        cmb->addItem(QString::number(y));
    selectIndex(cmb, cmb->count() - 1);
}

void FillYearComboAround(QComboBox *cmb, int year)
{
    cmb->clear();
    // Sixteen years, from five before to ten after; e.g. 2010 gives 2005 to 2020, with 2020
    // chosen.
    for (int y = year - 5; y <= year + 10; ++y)
        cmb->addItem(QString::number(y));
    selectIndex(cmb, cmb->count() - 1);
}

namespace {
void addThakads(QComboBox *cmb, int firstYear)
{
    const int last = serverYear();
    // One academic year per starting year up to the server's year; e.g. first 2008 and server year
    // 2010 give "2008/2009", "2009/2010" and "2010/2011".
    for (int y = firstYear; y <= last; ++y)
        cmb->addItem(ThakadText(y));
}
} // namespace

void FillThakadCombo(QComboBox *cmb)
{
    cmb->clear();
    addThakads(cmb, 1998);
    // An active academic year that is not in the list chooses none.
    selectIndex(cmb, cmb->findText(ActiveThakadA));
}

void FillThakadComboFrom(QComboBox *cmb, int firstYear)
{
    addThakads(cmb, firstYear);
    selectIndex(cmb, cmb->findText(ActiveThakadA));
}

void FillThakadComboFirst(QComboBox *cmb, int firstYear)
{
    addThakads(cmb, firstYear);
    selectIndex(cmb, 0);
}

void FillThakadComboByProgramme(QComboBox *cmb, const QString &programmeType)
{
    const bool a = programmeType == QLatin1String("A");
    cmb->clear();
    // Type "A" lists from 1998 and chooses ActiveThakadA; any other type lists from 2004 and
    // chooses ActiveThakadB.
    addThakads(cmb, a ? 1998 : 2004);
    selectIndex(cmb, cmb->findText(a ? ActiveThakadA : ActiveThakadB));
}

void FillNumberCombo(QComboBox *cmb)
{
    cmb->clear();
    for (int i = 1; i <= 14; ++i)
        cmb->addItem(QString::number(i));
    selectIndex(cmb, 0);
}

void FillDayCombo(QComboBox *cmb)
{
    cmb->addItems({QStringLiteral("1-Senin"), QStringLiteral("2-Selasa"), QStringLiteral("3-Rabu"),
                   QStringLiteral("4-Kamis"), QStringLiteral("5-Jumat"), QStringLiteral("6-Sabtu"),
                   QStringLiteral("7-Minggu")});
    selectIndex(cmb, 0);
}

void FillPerkuliahanCombo(QComboBox *cmb)
{
    cmb->clear();
    cmb->addItem(QStringLiteral("Reguler"));
    selectIndex(cmb, 0);
}

void FillComboFromSQL(QComboBox *cmb, const QString &sql, const StatementParams &params)
{
    cmb->clear();
    // The typed text is blanked too, so an editable combo whose query returns no rows shows
    // nothing from before.
    if (cmb->isEditable())
        cmb->setEditText(QString());
    // Only the first field of each row is shown.
    eachRow(sql, [&](const Dataset &rows, int r) { cmb->addItem(rows.cell(r, 0).asString()); }, params);
    selectIndex(cmb, 0);
}

void FillKurikulumCombo(QComboBox *cmb)
{
    cmb->clear();
    if (cmb->isEditable())
        cmb->setEditText(QString());
    // Field 0 gives the shown text and field 1 a flag. The last row whose flag is "1" is chosen,
    // or the first row when none is flagged.
    int chosen = 0;
    eachRow(QStringLiteral("select * from t_kurikulum order by f_kurikulum asc "), [&](const Dataset &rows, int r) {
        cmb->addItem(rows.cell(r, 0).asString());
        if (rows.fieldCount() > 1 && rows.cell(r, 1).asString() == QLatin1String("1"))
            chosen = cmb->count() - 1;
    });
    selectIndex(cmb, chosen);
}

void FillColumnCombo(TColumnComboBox *cmb, const QString &sql, const StatementParams &params)
{
    fillColumns(cmb, sql, {{50, Left}, {150, Left}}, 250, params);
}

void FillColumnComboWidths(TColumnComboBox *cmb, const QString &sql, int width0, int width1,
                           const StatementParams &params)
{
    fillColumns(cmb, sql, {{width0, Left}, {width1, Left}}, 250, params);
}

void FillColumnCombo3(TColumnComboBox *cmb, const QString &sql, const StatementParams &params)
{
    fillColumns(cmb, sql, {{0, Left}, {50, Centre}, {150, Left}}, 250, params);
}

void FillColumnCombo4(TColumnComboBox *cmb, const QString &sql, const StatementParams &params)
{
    fillColumns(cmb, sql, {{0, Left}, {50, Centre}, {100, Left}, {100, Right}}, 300, params);
    cmb->fitColumnToLongest(2, 7);
}

void FillColumnCombo5(TColumnComboBox *cmb, const QString &sql, const StatementParams &params)
{
    fillColumns(cmb, sql, {{0, Left}, {50, Centre}, {150, Left}, {100, Left}, {100, Left}}, 400, params);
    cmb->fitColumnToLongest(2, 7);
}

void FillJurusanCombo(TColumnComboBox *cmb)
{
    // Only the account named "admin" sees every department; any other account sees the departments
    // linked to its staff id in t_pegawailokasikerja.
    const bool admin = LoginUserName.str() == QLatin1String("admin");
    // Both queries leave out code '00' and order the rows by campus, then by code.
    const QString sql = admin
        ? QStringLiteral("select f_jurusan_id, f_kodejurusan, f_namajurusan, fn_waktukuliah(f_waktukuliah_id), "
                         "fn_lokasikampus(f_lokasikampus_id),f_programpendidikan  from t_jurusan  where  "
                         "f_kodejurusan <> '00' order by  f_lokasikampus_id, f_kodejurusan ")
        : QStringLiteral("select f_jurusan_id, f_kodejurusan, f_namajurusan, fn_waktukuliah(f_waktukuliah_id), "
                         "fn_lokasikampus(f_lokasikampus_id), f_programpendidikan  from t_jurusan where "
                         "f_kodejurusan <> '00' and  exists (select * from t_pegawailokasikerja where "
                         "f_jurusan_id = t_jurusan.f_jurusan_id  and f_pegawai_id = :pegawai_id) order by "
                         "f_lokasikampus_id, f_kodejurusan");
    StatementParams params;
    if (!admin)
        // An account without a staff link binds NULL: no department, not a refused empty number.
        params = {{QStringLiteral("pegawai_id"), LoginUserId.isEmpty() ? QVariant() : QVariant(LoginUserId.str())}};
    fillColumns(cmb, sql, {{0, Left}, {30, Centre}, {60, Left}, {80, Left}, {100, Left}, {0, Left}}, 400, params);
    cmb->fitColumnToLongest(2, 5);
    cmb->fitColumnToLongest(3, 7);
}

void SelectColumnComboByKey(TColumnComboBox *cmb, const QString &key)
{
    cmb->selectByKey(key);
}

void SelectColumnComboByColumn(TColumnComboBox *cmb, int column, const QString &text)
{
    cmb->selectByColumn(column, text);
}

void MarkUnselectedColumnCombo(TColumnComboBox *cmb)
{
    cmb->MarkUnselected();
}
