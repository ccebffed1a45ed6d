#pragma once
// The student lookup by NIM that every finance window working on one student starts
// with: the window's select on v_mahasiswa by exact NIM, the name into the window's name
// control with the student id in its hint, the photo copied from the database into
// PathFoto + NIM + ".jpg" and shown, and the window's information values. The windows
// differ only in their select, the parameters it names, the values shown and the grid
// they fill afterwards; those differences are the rows of studentLookupMembers().
//
// The student id in the name control's hint is the window's whole notion of "a student
// is loaded": empty means none, and every action that needs a student then does nothing.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
class TPhotoBox;
class TStringGrid;

// One value of the lookup's row shown by the window: in column 2 of a row of its
// information grid, or in a named control of the window. Several fields are joined
// with " / "; an amount goes through FormatAmount.
struct LookupValue {
    int infoRow = 0;          // the information grid's row; 0 when the value goes to a control
    const char *control = ""; // objectName of that control
    QStringList fields;
    bool amount = false;
};

// What the window fills once the student is loaded.
enum class LookupFollowUp {
    AllPeriods,             // every bill line, then the host-to-host bills and payments
    AllPeriodsBillsOnly,    // every bill line, then the host-to-host bills
    ChosenPeriod,           // the bill lines of the chosen period
    ChosenPeriodFirstMode,  // the bill lines of the chosen period, teaching mode 1
    FeeTypes,               // the window's fee-type grid
};

struct StudentLookupMember {
    const char *windowClass;
    int callerCode;             // the student picker's code for this window
    QString select;             // names :nim and the period parameters it binds
    QStringList periodParams;   // "thakad", "semester", "perkuliahan": from the window's selectors
    QList<LookupValue> values;
    QString nameControl;        // "txtNama" or "edtNama"
    QString enables;            // a control enabled by a successful lookup, if any
    LookupFollowUp followUp;
};

const QList<StudentLookupMember> &studentLookupMembers();
// The member of a window class; throws TarveloError for a class that has none.
const StudentLookupMember &studentLookupMember(const char *windowClass);

// The window's controls the lookup reads and writes. A period selector the window lacks
// is null: its parameter travels as NULL.
struct StudentLookupControls {
    QWidget *window = nullptr; // where named controls are found
    QLineEdit *edtNIM = nullptr;
    QWidget *nameControl = nullptr;
    TPhotoBox *fotoMhs = nullptr;
    TStringGrid *GridInformasi = nullptr;
    QComboBox *cmbThakad = nullptr;
    QComboBox *cmbSemester = nullptr;
    QComboBox *cmbPerkuliahan = nullptr;
};

// Empties the name control and the student id in its hint.
void clearLoadedStudent(QWidget *nameControl);
// The loaded student's id; empty when none is loaded.
QString loadedStudentId(const QWidget *nameControl);

// Shows the shell's placeholder photo (an empty box without a shell).
void showPlaceholderPhoto(TPhotoBox *box);

// The lookup, up to the window's own grid: true when the student was found. A NIM that no
// student has is said as a warning and leaves the window without a student. A photo
// folder that cannot take the file stops the lookup with TarveloError after the name and
// id are filled. The information grid's values (column 2) are emptied first.
bool LoadStudentByNim(const StudentLookupMember &member, const StudentLookupControls &controls);

// The number edit of a window that loads one student: Enter on a number runs `load`, Enter
// on nothing opens the student picker (with the window's caller code), and any change of
// the number runs `clear`, so the rows shown always belong to the number last loaded.
void connectStudentNumber(QWidget *window, QLineEdit *edtNIM, QPushButton *btnCariMhs, int callerCode,
                          std::function<void()> load, std::function<void()> clear);
