#pragma once
// The biodata of one student on three pages ("PRIBADI", "VEVUZOVA", "KELUARGA") chosen
// from a side bar: the editor and its read-only twin are this form. Every saved control
// is bound to its column of t_mahasiswa (the parameter is the column without "f_"), so
// loading, saving and an unchanged save that writes every value back follow one table.
//
// A record is read through v_mahasiswa; the department and programme shown are the
// student's own, so saving a student found by a search never moves him.

#include "database/dataset.h"
#include "database/photos.h"
#include "database/statements.h"
#include "platform/report/snapshotprint.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TColumnComboBox;
class TDatePicker;
class TPhotoBox;
class TStudentList;

class TBiodataForm : public QDialog {
    Q_OBJECT
public:
    ~TBiodataForm() override;

    bool isNew() const { return mode_ == 0; }
    const QString &studentId() const { return id_; }
    // Shows one page of the three, as its side-bar button does.
    void showPage(int index);
    void Print(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
               const QString &exportPath = QString());
    void done(int result) override;

    QStackedWidget *PageControl1;
    QPushButton *btnUpdate;
    QPushButton *btnBatal;
    QPushButton *btnCetak;
    QLineEdit *edtNIM;
    QLineEdit *edtNama;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QComboBox *cmbKurikulum;
    TColumnComboBox *cmbJalurMasuk;
    TColumnComboBox *cmkelompokTagihan = nullptr;
    QLineEdit *edtAngkatan;
    QLineEdit *edtBatasStudi;
    TPhotoBox *fotoMhs;
    Dataset cdsClient;
    TfrReport frReport1;

protected:
    // readOnly: the view (pages disabled, no save, no pickers, fewer fields).
    TBiodataForm(TStudentList *list, bool readOnly, const char *instance, const QString &caption);

    enum class Kind { Edit, Combo, Date, ReadText };
    struct Binding {
        QWidget *control;
        QString column;
        Kind kind;
        bool saved = true;
        bool insertOnly = false;
    };
    // The parameters of a save, from every saved control; a column combo on no item
    // stops the save (TarveloError naming its label) before any statement is sent.
    StatementParams saveParams(bool insert) const;
    // Whether every typed field fits its column of t_mahasiswa; the first that does not is
    // said as a warning naming the field, its page shown and the focus put on it.
    bool fitsColumns() const;

    TStudentList *list_;
    bool readOnly_;
    quint8 mode_;
    QString id_;
    StudentPhoto photo_;

private:
    QLineEdit *edit(const char *name, const char *column, int maxLength = 0, bool upper = false);
    TColumnComboBox *codeCombo(const char *name, const char *table, const char *column);
    QWidget *date(const char *name, const char *column);
    QLabel *staticText(const char *name);
    QToolButton *picker(const char *name, int lookup, int code);
    void nameLookup(QLineEdit *edit, QLabel *text, const char *function);
    void buildPribadi(QFormLayout *f);
    void buildVevuzova(QFormLayout *f);
    void buildKeluarga(QFormLayout *f);
    void fillProgdi();
    void start();
    void load();
    void openPhoto();

    QList<Binding> bindings_;
    QHash<QWidget *, QString> labels_;
};

QString biodataParam(const QString &column);
