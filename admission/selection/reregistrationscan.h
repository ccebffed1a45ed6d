#pragma once
// The two scanned pages of the re-registration form. Each press takes the last line of the
// re-registration scan file, checks its length, lets the database verify it against the
// applicant on the desk and store its fields. A refused line empties the file, so the
// next press finds nothing to send again; an accepted line stays.

#include <QString>

struct ReregistrationScanContext {
    QString angkatan;   // the desk's cohort
    QString kelompok;   // its study group code
    QString jalurmasuk; // its track code
    QString noujian;    // the loaded applicant's test number
    QString lokasi;     // its registration location code
};

// page 1 takes exactly 152 characters, page 2 at least 162. True after a conversion.
bool ImportReregistrationScan(int page, const ReregistrationScanContext &ctx);
