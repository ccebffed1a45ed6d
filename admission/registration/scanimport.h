#pragma once
// The imports of scanned registration forms. Each reads a scanner file, checks the line
// length, asks the database's check function for its verdict and converts the line with
// the conversion function; what a line holds is known only to those functions.

#include <QString>
#include <optional>

class QWidget;

struct ScanContext {
    QString angkatan; // the admission year
    QString kelompok; // the study group code
    int shownApplicant = 0; // the applicant on screen where the scan is started; 0 for none
};

// Every conversion stamps the applicant it writes with the operator and the workstation,
// and as written by the scanner: a later scan of the receipt replaces him without asking.

// The form-return desk's scan: the last line of OmrFileDaftar, exactly 161 characters.
// Returns the converted form's receipt number; nothing when the import stopped.
// A fault of the line, or an applicant an operator has entered under its receipt (whose
// data the scan would replace), is named in one OK/Cancel question; Cancel changes nothing.
std::optional<QString> ImportRegistrationScan(const ScanContext &ctx);
// The JSP desk's scan: the last line of OmrFileDaftar, 158 characters or more, asking as
// the form-return desk's does. True after a conversion.
bool ImportJspDeskScan(const ScanContext &ctx);
// The applicant editor's scan: the last line of OmrFileDaftar, exactly 158 characters. A
// verdict only warns and converts nothing; a missing file is reported and the scanner
// file settings open. A line whose receipt names another applicant than the one shown
// asks first, naming both; Cancel converts nothing. True after a conversion.
bool ImportEditorScan(const ScanContext &ctx);
// Every line of a file chosen in a dialog that opens in the data folder, each exactly 132
// characters, converted in order without a check; the run stops at the first line of
// another length or that the database refuses, the earlier ones stay converted. The end
// says how many lines were converted and, where the run stopped, at which line and why.
void BatchImportRegistrationScan(const ScanContext &ctx);
