/*
 * Helpers the scholarship windows share: renaming a base's button, a non-empty check for an edit,
 * the scholarship selector filled from t_beasiswa, and the chosen id as a parameter.
 */
#include "finance/scholarships.h"

#include "platform/columncombo.h"
#include "platform/recorddialog.h"
#include "selectors/unitLibrary.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

QPushButton *renameButton(QPushButton *button, const char *name, const QString &caption)
{
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    return button;
}

void requireText(TRecordDialog *dialog, QLineEdit *edit, const QString &message)
{
    dialog->addCheck(edit, [edit] { return !edit->text().isEmpty(); }, message);
}

void FillBeasiswaCombo(TColumnComboBox *cmb, int nameWidth)
{
    FillColumnComboWidths(cmb,
                          QStringLiteral("select f_beasiswa_id, (trim(f_kodebeasiswa) || ' - ' ||trim(f_namabeasiswa)) "
                                         "from  t_beasiswa  order by f_kodebeasiswa"),
                          0, nameWidth);
}

QVariant chosenId(const TColumnComboBox *cmb)
{
    const QString id = cmb->selectedText(0);
    // The id sits in hidden column 0; an empty text gives a null QVariant, any other text its
    // toInt value.
    return id.isEmpty() ? QVariant() : QVariant(id.toInt());
}
