/*
 * Builds the shared biodata form over the browse list with its flag true, and adds nothing else.
 */
#include "students/unitEditMahasiswaRead.h"

#include "students/unitBrowseMahasiswa.h"

TfrmEditMahasiswaRead::TfrmEditMahasiswaRead(TfrmBrowseMahasiswa *list)
    : TBiodataForm(list, true, "frmEditMahasiswaRead", QStringLiteral("Biodata Mahasiswa"))
{
}
