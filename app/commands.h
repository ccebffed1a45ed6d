#pragma once
// The main window's command vocabulary: one entry per command handler ("MN9_7_2Click"),
// telling which window it opens, how it shows it and what it presets first. Menu items
// and handlers bound to no item are looked up here by handler name; the windows
// themselves come from the factories their window libraries register (platform/mdi.h), and a
// class nobody registered yet opens as a plain placeholder with its name and caption.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

enum class OpenKind {
    Mdi,       // working window: once per name, maximised MDI child
    Modal,     // dialog: new each time, centred, shown modally
    Modeless,  // normal window outside the MDI frame, new each time
    CodeTable, // the generic code-table editor, modal, with the table's name and title
    Action,    // a main-window action of its own (tile, cascade, help)
};

enum class ShellAction { None, Tile, Cascade, Help };

struct ComboPreset {
    QString combo; // objectName of the selector in the new window
    int item = 0;  // position to select
};

struct Command {
    QString handler;
    QString windowClass; // "TfrmJurusan"; "TfrmTabelKopertis" for the code tables
    QString instance;    // "frmJurusan"
    QString menuCaption; // caption of the menu item (empty for handlers without one)
    OpenKind kind = OpenKind::Mdi;
    ShellAction action = ShellAction::None;

    // Hand-over values, set before the opening check (they change also when the
    // window is already open).
    int callerCodeValue = -1;
    int editModeValue = -1;
    QString codeTableName;
    QString codeTableTitle;
    int codeMaxLength = 0; // 0: the editor keeps its own

    // Presets of a newly created window only. A real window receives them as follows:
    // the caption through setWindowTitle; a selector found by objectName (a QComboBox, or
    // a widget with a "currentIndex"/"itemIndex" property) set to its position; the change
    // handler called by name, so it must be a slot or Q_INVOKABLE; the code length as the
    // property "CodeMaxLength" (a Q_PROPERTY of the code-table editor).
    QString captionPreset;
    QList<ComboPreset> combos;
    QString changeHandler; // e.g. "edtNomorChange"

    bool switchesTimer1Off = false;
    bool lecturerOnlyCheck = false;
    bool borderlessWindow = false;
    bool maximisedWindow = false;

    // Builders for the table.
    Command &callerCode(int code) { callerCodeValue = code; return *this; }
    Command &editMode(int mode) { editModeValue = mode; return *this; }
    Command &caption(const QString &text) { captionPreset = text; return *this; }
    Command &comboItem(const QString &combo, int item) { combos.append({combo, item}); return *this; }
    Command &then(const QString &handlerName) { changeHandler = handlerName; return *this; }
    Command &timer1Off() { switchesTimer1Off = true; return *this; }
    Command &lecturerOnly() { lecturerOnlyCheck = true; return *this; }
    Command &borderless() { borderlessWindow = true; return *this; }
    Command &maximised() { maximisedWindow = true; return *this; }
    Command &codeLength(int n) { codeMaxLength = n; return *this; }
};

// Every command handler of the main window, bound or not.
const QList<Command> &commandTable();
const Command *findCommand(const QString &handler);

// The message of a lecturer-only command chosen by another group.
inline const QString LecturerOnlyMessage = QStringLiteral("HANYA DOSEN YANG BERHAK MENGISI NILAI");

// Runs commands against a main window.
class CommandDispatcher {
public:
    explicit CommandDispatcher(QWidget *mainWindow) : main_(mainWindow) {}

    // Runs the handler's command. Returns the MDI child or normal window shown (the open
    // one when it was open already), nullptr for dialogs (freed when they close), refused
    // commands and actions. An unknown handler name is a programming error and throws.
    QWidget *run(const QString &handler);
    QWidget *run(const Command &cmd);

    // Carries out tile, cascade and help for the main window.
    std::function<void(ShellAction)> onAction;

    // Whether the command's window is a real class (false: it opens as a placeholder).
    static bool isBuilt(const Command &cmd);
    // The handlers whose window is not built yet, in table order.
    static QStringList notYetBuilt();

private:
    QWidget *createWindow(const Command &cmd, QWidget *parent) const;
    void applyPresets(const Command &cmd, QWidget *w) const;

    QWidget *main_;
};

// What a placeholder window says.
inline const QString PlaceholderNotice = QStringLiteral("Jendela ini belum dibuat dalam versi program ini.");

// The property a placeholder window carries, with its class name as value.
inline constexpr const char *PlaceholderProperty = "tarveloPlaceholderClass";

// The placeholder of a class handed over to by name (not through a command): shaped as
// the command that opens that class, else as a modal dialog.
QWidget *makeStandInWindow(const QString &className, QWidget *parent);
