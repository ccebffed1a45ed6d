#pragma once
// The code tables (k_*, t_kelompokstudi, ...) all have the same two columns, f_kode and
// f_nama; one filler puts such a table into a column combo.

#include <QString>

class TColumnComboBox;

// Fills cmb with "select f_kode, f_nama from <table> order by f_kode": the code column
// codeWidth wide, the name nameWidth wide, the first row chosen. The table is a name fixed
// in code; one that is not a plain identifier is refused (TarveloError) before any SQL runs.
void FillCodeCombo(TColumnComboBox *cmb, const QString &table, int codeWidth = 50, int nameWidth = 150);

// A plain SQL identifier: a letter or "_", then letters, digits or "_".
bool IsPlainIdentifier(const QString &name);
