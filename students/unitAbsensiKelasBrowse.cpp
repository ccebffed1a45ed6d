/*
 * Sets up a TAttendanceDayWindow under its own object name and title, with both flags true.
 */
#include "students/unitAbsensiKelasBrowse.h"

TfrmAbsensiKelasBrowse::TfrmAbsensiKelasBrowse(QWidget *parent)
    : TAttendanceDayWindow(parent, "frmAbsensiKelasBrowse", QStringLiteral("Browse Absensi Mahasiswa Harian"), true,
                           true)
{
}
