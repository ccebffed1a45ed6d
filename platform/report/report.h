#pragma once
// The report: a template, the datasets and variables it reads, and the pages it prepares.
//
//   Report r;
//   r.LoadFromFile(PathFastReport + "rptDaftarOtoritas.frf");
//   r.setDataset("cdsClient", &cdsClient);
//   r.Variables["grup"] = QuotedStr(name.toUpper());
//   r.PrepareReport();
//   r.saveToPdf(path);   // or exportTo(...), or the preview of reportui
//
// Variables hold report-language values: 'quoted text' (QuotedStr), bare numbers, or
// bracketed expressions. Globals hold plain texts, printed as they are (receipts).

#include "platform/report/reportmodel.h"

#include "database/dataset.h"

#include <QMap>
#include <QString>


namespace report {

enum class ExportFormat { Csv, Html, Rtf, Xlsx, Xls, Pdf };

// A handle on a rich memo of the loaded template, found by name.
class RichMemo {
public:
    explicit RichMemo(ObjectSpec *o = nullptr) : o_(o) {}
    explicit operator bool() const { return o_ != nullptr; }
    void Clear();
    // Appends a run; `rise` raises its base line by that many points (3 = 60 twips).
    void append(const QString &text, const QString &family, double size, bool italic,
                double rise = 0, bool bold = false);
    int runCount() const;

private:
    ObjectSpec *o_;
};

class Report {
public:
    // Loads a template; throws ReportError on a missing file or folder or a template fault.
    void LoadFromFile(const QString &path);
    void loadFromXml(const QByteArray &xml, const QString &fileName, const QString &baseDir = QString());
    bool isLoaded() const { return loaded_; }
    const TemplateSpec &definition() const { return spec_; }
    const QString &fileName() const { return path_; }

    // Datasets the bands name; the first one given is the default of a master band.
    // The dataset is read, never moved: its cursor stays where the caller left it.
    void setDataset(const QString &name, const Dataset *ds);
    void clearDatasets() { datasets_.clear(); }

    QMap<QString, QString> Variables; // report-language values: 'TEXT', 12, [f_nama]
    QMap<QString, QString> Globals;   // plain texts (the receipts' global variables)

    RichMemo FindRichMemo(const QString &name);

    // Renders the template over the datasets into pages. Throws ReportError naming the
    // template position of an unknown name or a bad expression.
    void PrepareReport();
    PreparedReport &prepared() { return pages_; }
    const PreparedReport &prepared() const { return pages_; }
    // Forgets the prepared pages and the variables (the template stays loaded).
    void Clear();

    // Output of the prepared pages (PrepareReport first). Throws ReportError when a file
    // cannot be written. Printing on a QPrinter lives in the UI library (reportprint.h).
    void saveToPdf(const QString &path) const;
    // The print job's name (the title, else the template's file name) and the size in mm
    // of the first prepared page.
    QString documentName() const;
    QSizeF firstPageSize() const;

    // The page the loaded template sets. A change holds for this report until the next
    // load (the template file stays as it is) and shows once the report is prepared again.
    PageSetup pageSetup() const;
    void setPageSetup(const PageSetup &setup);
    void exportTo(ExportFormat format, const QString &path) const;

    const QList<std::pair<QString, const Dataset *>> &datasets() const { return datasets_; }

private:
    TemplateSpec spec_;
    QString path_;
    bool loaded_ = false;
    QList<std::pair<QString, const Dataset *>> datasets_;
    PreparedReport pages_;
};

} // namespace report
