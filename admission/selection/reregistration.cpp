/*
 * Builds the pieces that the re-registration windows share: a four-item status filter on a
 * selection bar, the SQL condition behind each filter item, the programme combo's query, and the
 * grid's headers together with the field-to-column map that fills them. The same telephone flag
 * must go to reregistrationColumns, reregistrationHeaders and reregistrationFill (and so to
 * showReregistrationRows). Only together do they add the telephone select expression, the NO
 * TELEPON header and its column-12 mapping. reregistrationStatusClause reads the filter by item
 * index, so its cases must follow the order in which addReregistrationFilter adds the items.
 */
#include "admission/selection/reregistration.h"

#include "admission/selection/acceptance.h"
#include "admission/selection/selectionbar.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "selectors/unitLibrary.h"

TColumnComboBox *addReregistrationFilter(TSelectionBar *bar)
{
    auto *cmb = new TColumnComboBox(bar, QStringLiteral("cmbFilter"));
    cmb->addColumn(150, Qt::AlignLeft);
    // The item order here is the index order that reregistrationStatusClause switches on, so items
    // cannot be reordered or inserted without changing its cases.
    for (const char *s : {"ALL RECORD", "DAFTAR ULANG", "BELUM DAFTAR ULANG", "GUGUR"})
        cmb->addRow({QString::fromLatin1(s)});
    // Starts on "ALL RECORD", so a fresh filter gives the default clause.
    cmb->setItemIndex(0);
    bar->addLabelled(QStringLiteral("FILTER"), cmb);
    return cmb;
}

QString reregistrationStatusClause(const TColumnComboBox *filter, bool withNotAccepted)
{
    // Index 1 maps to state 1, index 2 to state 0 and index 3 to state 2. Index 0, and any index
    // not listed, falls to the default. Every clause starts with " and ", so it must follow a
    // where condition the caller already has.
    switch (filter->ItemIndex()) {
    case 1:
        return QStringLiteral(" and f_statusdaftarulang = 1 ");
    case 2:
        return QStringLiteral(" and f_statusdaftarulang = 0 ");
    case 3:
        return QStringLiteral(" and f_statusdaftarulang = 2 ");
    default:
        // With withNotAccepted the default also lists state 3. For example, "ALL RECORD" gives "in
        // (0,1,2,3)" rather than "in (0,1,2)".
        return withNotAccepted ? QStringLiteral(" and f_statusdaftarulang in (0,1,2,3)")
                               : QStringLiteral(" and f_statusdaftarulang in (0,1,2)");
    }
}

void fillReregistrationProgrammes(TColumnComboBox *cmbProgdi, const QString &kelompok, const QString &kodepmb)
{
    // The group and admission code are bound as named parameters, not pasted into the text. The
    // programme's display text is its name joined with the lecture time and campus location
    // returned by the two database functions.
    FillColumnCombo5(cmbProgdi,
                     QStringLiteral("select f_progdi_id, f_kodeprogdi, (f_namaprogdi || ' ' || "
                                    "fn_waktukuliah(f_waktukuliah_id) ||  ' ' || fn_lokasikampus(f_lokasikampus_id)) , "
                                    "f_kodepmb, f_lokasikampus_id  from v_progdi where f_kelompokstudi= :kelompok and "
                                    "f_kodepmb = :kodepmb   order by f_waktukuliah_id, f_lokasikampus_id, f_kodeprogdi, "
                                    "f_kodepmb"),
                     {{QStringLiteral("kelompok"), kelompok}, {QStringLiteral("kodepmb"), kodepmb}});
}

QStringList reregistrationHeaders(bool telephone)
{
    QStringList h{QStringLiteral("No"),          QStringLiteral("ID"),
                  QStringLiteral("CHECK"),       QStringLiteral("NO UJIAN"),
                  QStringLiteral("N A M A"),     QStringLiteral("RANGKING"),
                  QStringLiteral("STATUS"),      QStringLiteral(" >>> DITERIMA DI <<<"),
                  QStringLiteral("PROGRAM STUDI"), QStringLiteral("PROGDITERIMA"),
                  QStringLiteral("A S A L"),     QStringLiteral("KELAS A S A L")};
    // The telephone header lands at index 12, the column that reregistrationFill maps "telepon"
    // to.
    if (telephone)
        h << QStringLiteral("NO TELEPON");
    return h;
}

GridFill reregistrationFill(bool telephone)
{
    GridFill fill;
    fill.idField = QStringLiteral("f_camaru_id");
    // The numbers are grid columns matching reregistrationHeaders. Columns 0 (No) and 1 (ID) are
    // not in this map; idField names the id field separately.
    fill.fields = {{QStringLiteral("f_noujian"), 3},
                   {QStringLiteral("f_nama"), 4},
                   {QStringLiteral("rangking"), 5},
                   {QStringLiteral("fn_statusdaftarulang"), 6},
                   {QStringLiteral("fn_progditerima"), 7},
                   {QStringLiteral("fn_namaprogdi_camaru"), 8},
                   {QStringLiteral("f_progditerima"), 9},
                   {QStringLiteral("fn_progditerima_original"), 10},
                   {QStringLiteral("f_kelas_original"), 11}};
    if (telephone)
        fill.fields.append({QStringLiteral("telepon"), 12});
    // Column 2 is the CHECK header.
    fill.checkColumn = 2;
    fill.margin = 10;
    return fill;
}

void showReregistrationRows(TStringGrid *grid, const Dataset &rows, bool telephone, bool hideCheck)
{
    grid->Fill(reregistrationHeaders(telephone), rows, reregistrationFill(telephone));
    // A width of 0 hides ID, PROGDITERIMA and KELAS A S A L on screen while their cells still hold
    // the values.
    for (int col : {1, 9, 11})
        grid->setColWidth(col, 0);
    if (hideCheck)
        grid->setColWidth(2, 0);
}

QString reregistrationColumns(bool telephone)
{
    // The statement ends at "from t_camaru ", so the caller appends its own where clause before
    // any reregistrationStatusClause text. The telephone expression wraps the area code in
    // brackets before the number, aliased "telepon". The rank expression from choiceRankSql is
    // aliased "rangking", the name reregistrationFill maps to column 5.
    return QStringLiteral("select fn_namaprogdi_camaru(f_camaru_id), ") +
           (telephone ? QStringLiteral("( '(' || f_teleponarea || ')' ||  f_telepon ) as telepon , ") : QString()) +
           QStringLiteral("f_camaru_id, f_nama, f_noujian,  fn_progditerima(f_camaru_id),"
                          "fn_progditerima_original(f_camaru_id) ,f_kelas_original,f_progditerima,"
                          "fn_statusdaftarulang(f_statusdaftarulang), ") +
           choiceRankSql() + QStringLiteral(" as rangking  from t_camaru ");
}
