/*
 * Builds the department, programme and NIM controls of a transcript window and runs the student
 * look-up against them. The constructor makes the controls and wires them: a department choice
 * refills the programmes, Enter or "&Browse" runs lookUp, and every edit of the NIM calls forget.
 * lookUp sends the NIM and the programme id to the select, keeps the found student's id in
 * edtNama's hint and then calls the window's hooks. As a result, studentId stays empty until a
 * look-up succeeds and becomes empty again after any edit.
 */
#include "grades/nimlookup.h"

#include "database/messages.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/widgets.h"
#include "reference/lookupwriteback.h"
#include "reference/registration.h"
#include "selectors/unitLibrary.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString TNimLookup::shortSelect()
{
    // Gives exactly the two columns lookUp reads, f_mahasiswa_id and f_nama.
    return QStringLiteral("select f_mahasiswa_id, f_nama from t_mahasiswa where f_nim = :nim and f_progdi_id = "
                          ":progdi_id");
}

TNimLookup::TNimLookup(QWidget *window, int callerCode, QString select)
    : QObject(window), window_(window), select_(std::move(select))
{
    cmbJurusan = new TColumnComboBox(window, QStringLiteral("cmbJurusan"));
    cmbProgdi = new TColumnComboBox(window, QStringLiteral("cmbProgdi"));
    edtNIM = makeEdit(window, "edtNIM", 11, true);
    highlightWhileFocused(edtNIM);
    SpeedButton1 = makeButton(window, "SpeedButton1", QStringLiteral(".."));
    edtNama = makeEdit(window, "edtNama");
    edtNama->setReadOnly(true);
    btnBrowse = makeButton(window, "btnBrowse", QStringLiteral("&Browse"));

    form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("JURUSAN"), window), 0, 0);
    form->addWidget(cmbJurusan, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("PROGRAM STUDI / KONSENTRASI"), window), 1, 0);
    form->addWidget(cmbProgdi, 1, 1);
    auto *nim = new QHBoxLayout;
    nim->addWidget(edtNIM);
    nim->addWidget(SpeedButton1);
    nim->addStretch();
    form->addWidget(new QLabel(QStringLiteral("NIM"), window), 2, 0);
    form->addLayout(nim, 2, 1);
    form->addWidget(new QLabel(QStringLiteral("NAMA MAHASISWA"), window), 3, 0);
    form->addWidget(edtNama, 3, 1);
    form->setColumnStretch(1, 1);

    // Only the department combo is wired here: choosing another programme does not forget the
    // student, and the next look-up simply uses the new programme.
    onSignal(cmbJurusan, &TColumnComboBox::chosen, window, [this] { departmentChosen(); });
    onSignal(btnBrowse, &QPushButton::clicked, window, [this] { lookUp(); });
    onSignal(edtNIM, &QLineEdit::returnPressed, window, [this] { lookUp(); });
    // Any edit, even retyping the same NIM, clears the name and the hint, so the hint does not
    // outlive the NIM it was found for.
    onSignal(edtNIM, &QLineEdit::textChanged, window, [this] { forget(); });
    // The caller code is narrowed to quint8, so only its low eight bits reach the picker.
    onSignal(SpeedButton1, &QPushButton::clicked, window,
             [callerCode] { OpenLookupDialog(LookupDialog::Mahasiswa, quint8(callerCode)); });
}

QLabel *TNimLookup::addHeader(QVBoxLayout *layout, const QList<QPushButton *> &buttons, const QString &hint)
{
    auto *top = new QHBoxLayout;
    top->addLayout(form, 1);
    auto *column = new QVBoxLayout;
    column->addWidget(btnBrowse);
    for (QPushButton *b : buttons)
        column->addWidget(b);
    column->addStretch();
    top->addLayout(column);
    top->addStretch();
    layout->addLayout(top);
    auto *label = new QLabel(hint, window_);
    label->setObjectName(QStringLiteral("Label4"));
    layout->addWidget(label);
    return label;
}

void TNimLookup::fill()
{
    FillJurusanCombo(cmbJurusan);
    // Called directly, so the first department's programmes are filled and departmentChanged runs
    // once at start.
    departmentChosen();
}

void TNimLookup::departmentChosen()
{
    FillColumnCombo3(cmbProgdi,
                     QStringLiteral("select f_progdi_id, f_kodeprogdi, f_namaprogdi from t_progdi where f_jurusan_id = "
                                    ":jurusan_id order by f_kodeprogdi"),
                     {{QStringLiteral("jurusan_id"), jurusanId().toInt()}});
    if (departmentChanged)
        departmentChanged();
}

bool TNimLookup::lookUp()
{
    // An empty programme selection is sent as 0, since QString::toInt gives 0 for text that is not
    // a number.
    const Dataset row = readNativeRow(select_, {{QStringLiteral("nim"), edtNIM->text()},
                                                {QStringLiteral("progdi_id"), progdiId().toInt()}});
    const bool ok = !row.IsEmpty();
    if (ok) {
        edtNama->setText(row.FieldByName(QStringLiteral("f_nama")).asString());
        setControlHint(edtNama, row.FieldByName(QStringLiteral("f_mahasiswa_id")).asString());
        if (found)
            found(row);
    } else {
        ShowMsg(QStringLiteral("TIDAK DIKETEMUKAN MAHASISWA DENGAN NIM ") + edtNIM->text() +
                    QStringLiteral(" PADA PROGRAM STUDI TERPILIH"),
                0);
    }
    // looked runs on both branches, after found, so the window reloads from whatever studentId
    // holds at that moment.
    if (looked)
        looked();
    return ok;
}

void TNimLookup::forget()
{
    edtNama->clear();
    setControlHint(edtNama, QString());
    if (forgotten)
        forgotten();
}

// Trimmed, so a hint of blanks counts as no student.
QString TNimLookup::studentId() const { return controlHint(edtNama).trimmed(); }
QString TNimLookup::jurusanId() const { return cmbJurusan->selectedText(0); }
QString TNimLookup::progdiId() const { return cmbProgdi->selectedText(0); }
QString TNimLookup::programmeType() const { return cmbJurusan->selectedText(5); }
