#include "selectors/codetables.h"

#include "database/errors.h"
#include "selectors/unitLibrary.h"

bool IsPlainIdentifier(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (!(letter || (i > 0 && digit)))
            return false;
    }
    return true;
}

void FillCodeCombo(TColumnComboBox *cmb, const QString &table, int codeWidth, int nameWidth)
{
    // A table name cannot be a bound parameter; it is checked instead, so nothing but a
    // name ever stands where the SQL expects one.
    if (!IsPlainIdentifier(table))
        throw TarveloError(QStringLiteral("Nama tabel kode tidak sah: ") + table);
    FillColumnComboWidths(cmb,
                          QStringLiteral("select f_kode, f_nama from ") + table + QStringLiteral(" order by f_kode"),
                          codeWidth, nameWidth);
}
