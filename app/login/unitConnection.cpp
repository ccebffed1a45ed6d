/*
 * Builds the connection manager dialog and keeps its six edits in step with one profile section of
 * setting.ini. Each profile is an ini section whose keys "1" to "6" hold Base64 text; the keys are
 * matched by index to the edits and to both default lists. Every change reads the whole file,
 * alters one section or key, and writes it back, and it stops at once when the read or the save
 * fails. The default profile name is kept in environment.ini and shown in txtProfile, which also
 * guards that profile against deletion. OK ends the program, so the new settings apply at the next
 * start.
 */
#include "app/login/unitConnection.h"

#include "app/login/session.h"
#include "app/startup.h"
#include "database/dialogs.h"
#include "platform/base64.h"
#include "platform/handlers.h"
#include "platform/inifile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Index i pairs with MissingDefaults[i], NewProfilePlaceholders()[i] and the i-th edit of
// LoadProfile and btnSaveClick, so all of these must keep the same six-entry order.
const char *const Keys[] = {"1", "2", "3", "4", "5", "6"};

// What the edits show for a key the profile lacks.
const char *const MissingDefaults[] = {"127.0.0.1", "username", "rahasia", "db", "127.0.0.1", "5432"};

void plainMessage(const QString &text)
{
    dialogs().message(text, QCoreApplication::applicationName(), MessageIcon::None);
}

QLineEdit *edit(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QPushButton *button(QWidget *parent, const char *name, const char *caption)
{
    auto *b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    // Not auto-default, so pressing Return in an edit does not press one of these buttons.
    b->setAutoDefault(false);
    return b;
}

} // namespace

QStringList NewProfilePlaceholders()
{
    // A new profile is written with these values and then loaded back from disk, so its edits show
    // these values and not MissingDefaults.
    return {QStringLiteral("127.0.0.1"), QStringLiteral("username"), QStringLiteral("katasandi"),
            QStringLiteral("database"), QStringLiteral("127.0.0.1"), QStringLiteral("5432")};
}

TfrmConnection::TfrmConnection(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConnection"));
    setWindowTitle(QStringLiteral("Connection Manager"));

    cmbProfile = new QComboBox(this);
    cmbProfile->setObjectName(QStringLiteral("cmbProfile"));
    // The filter reloads the shown profile when the box loses focus, in addition to the activated
    // signal below.
    cmbProfile->installEventFilter(this);
    // Choosing a profile loads it at once, so Save never writes one profile's values
    // into another.
    onSignal(cmbProfile, &QComboBox::activated, this, [this] { LoadProfile(); });

    edtIPServer = edit(this, "edtIPServer");
    edtUsername = edit(this, "edtUsername");
    edtPassword = edit(this, "edtPassword");
    edtPassword->setEchoMode(QLineEdit::Password);
    edtDatabase = edit(this, "edtDatabase");
    edtFTP = edit(this, "edtFTP");
    edtPort = edit(this, "edtPort");

    btnNew = button(this, "btnNew", "New");
    btnDelete = button(this, "btnDelete", "Delete");
    btnSave = button(this, "btnSave", "Save");
    Button1 = button(this, "Button1", "set default");
    btnOK = button(this, "btnOK", "OK");
    txtProfile = new QLabel(this);
    txtProfile->setObjectName(QStringLiteral("txtProfile"));

    auto *top = new QFormLayout;
    top->addRow(QStringLiteral("Profile"), cmbProfile);
    auto *parameter = new QGroupBox(QStringLiteral("Parameter"), this);
    auto *form = new QFormLayout(parameter);
    form->addRow(QStringLiteral("IP Server"), edtIPServer);
    form->addRow(QStringLiteral("Username"), edtUsername);
    form->addRow(QStringLiteral("Password"), edtPassword);
    form->addRow(QStringLiteral("Database"), edtDatabase);
    form->addRow(QStringLiteral("IP FTP Patcher"), edtFTP);
    form->addRow(QStringLiteral("Port DB"), edtPort);
    auto *defaults = new QGroupBox(QStringLiteral("Default Profile"), this);
    auto *defaultRow = new QHBoxLayout(defaults);
    defaultRow->addWidget(txtProfile, 1);
    defaultRow->addWidget(Button1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnNew);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnSave);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(parameter);
    layout->addWidget(defaults);
    layout->addLayout(buttons);

    onSignal(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    onSignal(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    onSignal(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    onSignal(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    onSignal(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });

    // Only a warning: the read below runs either way, and a missing key leaves the label showing
    // "default".
    CheckSettingsFile(QStringLiteral("environment.ini"));
    const IniFile environment = ReadSettingsFile(environmentFile());
    txtProfile->setText(environment.ReadString(QStringLiteral("setting"), QStringLiteral("profile"),
                                               QStringLiteral("default")));
    CheckSettingsFile(QStringLiteral("setting.ini"));
    // Must come after txtProfile is set, because fillProfiles selects the entry whose text matches
    // the label.
    fillProfiles();
}

QString TfrmConnection::settingFile() const { return SettingsFolder() + QStringLiteral("setting.ini"); }
QString TfrmConnection::environmentFile() const { return SettingsFolder() + QStringLiteral("environment.ini"); }

bool TfrmConnection::eventFilter(QObject *watched, QEvent *event)
{
    // The event is not consumed; after the reload it still goes on to QDialog.
    if (watched == cmbProfile && event->type() == QEvent::FocusOut)
        LoadProfile();
    return QDialog::eventFilter(watched, event);
}

void TfrmConnection::fillProfiles()
{
    const IniFile settings = ReadSettingsFile(settingFile());
    // Clearing first keeps the sections from appearing twice when the list is refilled after New
    // or Delete.
    cmbProfile->clear();
    cmbProfile->addItems(settings.ReadSections());
    // The default profile is chosen; a name the list lacks leaves nothing chosen.
    cmbProfile->setCurrentIndex(cmbProfile->findText(txtProfile->text()));
}

void TfrmConnection::LoadProfile()
{
    const QString name = cmbProfile->currentText();
    // With nothing chosen, for example when the default name is no section, the edits keep what
    // they show.
    if (name.isEmpty())
        return;
    CheckSettingsFile(QStringLiteral("setting.ini"));
    const IniFile settings = ReadSettingsFile(settingFile());
    QLineEdit *edits[] = {edtIPServer, edtUsername, edtPassword, edtDatabase, edtFTP, edtPort};
    // Each key is read through ReadBase64Setting with its index-matched fallback; for example, a
    // profile without key "6" shows "5432" in edtPort.
    for (int i = 0; i < 6; ++i)
        edits[i]->setText(ReadBase64Setting(settings, name, QLatin1String(Keys[i]), QLatin1String(MissingDefaults[i])));
}

void TfrmConnection::btnNewClick()
{
    const auto name = dialogs().input(QStringLiteral("Nama Profile"), QStringLiteral("Ketik Nama Profile"),
                                      QString());
    // A name of blanks only would be a section the file cannot name.
    const QString profile = name ? name->trimmed() : QString();
    // A cancelled prompt and a name made only of blanks both end here without any change.
    if (profile.isEmpty())
        return;
    bool readable = false;
    // The readable flag keeps the code from saving over a file that failed to load.
    IniFile settings = ReadSettingsFile(settingFile(), &readable);
    // An existing name is refused without a message, so New never overwrites a profile's values.
    if (!readable || settings.SectionExists(profile))
        return;
    const QStringList values = NewProfilePlaceholders();
    // Values are stored Base64-encoded, the same form that LoadProfile decodes.
    for (int i = 0; i < 6; ++i)
        settings.WriteString(profile, QLatin1String(Keys[i]), EncodeBase64(values[i]));
    if (!SaveSettingsFile(settings, settingFile()))
        return;
    // Refill the list, select the new name, then load it: the load reads the placeholders back
    // from disk into the edits.
    fillProfiles();
    cmbProfile->setCurrentIndex(cmbProfile->findText(profile));
    LoadProfile();
}

void TfrmConnection::btnSaveClick()
{
    const QString name = cmbProfile->currentText();
    if (name.isEmpty())
        return;
    bool readable = false;
    IniFile settings = ReadSettingsFile(settingFile(), &readable);
    // Only an existing section is updated; Save never creates a profile.
    if (!readable || !settings.SectionExists(name))
        return;
    const QLineEdit *edits[] = {edtIPServer, edtUsername, edtPassword, edtDatabase, edtFTP, edtPort};
    // All six keys are rewritten from the edits, including any keys the section lacked before.
    for (int i = 0; i < 6; ++i)
        settings.WriteString(name, QLatin1String(Keys[i]), EncodeBase64(edits[i]->text()));
    if (!SaveSettingsFile(settings, settingFile()))
        return;
    plainMessage(QStringLiteral("Data berhasil diupdate"));
}

void TfrmConnection::Button1Click()
{
    const QString name = cmbProfile->currentText();
    if (name.isEmpty())
        return;
    CheckSettingsFile(QStringLiteral("environment.ini"));
    bool readable = false;
    IniFile environment = ReadSettingsFile(environmentFile(), &readable);
    if (!readable)
        return;
    // Only environment.ini changes; the label follows only after the save succeeds, so it always
    // names the saved default.
    environment.WriteString(QStringLiteral("setting"), QStringLiteral("profile"), name);
    if (SaveSettingsFile(environment, environmentFile()))
        txtProfile->setText(name);
}

void TfrmConnection::btnDeleteClick()
{
    const QString name = cmbProfile->currentText();
    // This comparison comes before the empty check, so an empty choice next to an empty label also
    // gets this message.
    if (name == txtProfile->text()) {
        plainMessage(QStringLiteral("Default Profile tidak Dapat dihapus"));
        return;
    }
    if (name.isEmpty())
        return;
    bool readable = false;
    IniFile settings = ReadSettingsFile(settingFile(), &readable);
    if (!readable || !settings.SectionExists(name))
        return;
    // Removes the whole section with all six keys.
    settings.EraseSection(name);
    if (!SaveSettingsFile(settings, settingFile()))
        return;
    plainMessage(QStringLiteral("Profile berhasil dihapus"));
    // The refill selects the default profile again, and LoadProfile then shows its values.
    fillProfiles();
    LoadProfile();
}

void TfrmConnection::btnOKClick()
{
    plainMessage(QStringLiteral("Aplikasi Akan Kami tutup karena perubahan koneksi data"));
    // Goes through the shared handler, so a test handler can keep the program running; accept then
    // still closes the dialog.
    TerminateApplication();
    accept();
}
