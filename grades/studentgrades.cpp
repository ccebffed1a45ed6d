/*
 * Two layout helpers: one puts a caption, its value and a close button above a read-only grid in a
 * dialog; the other makes a mark-entry grid with a letter drop-down.
 */
#include "grades/studentgrades.h"

#include "platform/markentrygrid.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void layoutStudentGrades(QDialog *dialog, const QString &caption, QLabel *value, QPushButton *close, TStringGrid *grid)
{
    auto *layout = new QVBoxLayout(dialog);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(caption, dialog));
    top->addWidget(value);
    top->addStretch();
    top->addWidget(close);
    layout->addLayout(top);
    grid->setIdColumnHidden(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(grid, 1);
    // Close accepts the dialog, so an exec() call on it returns QDialog::Accepted.
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    // Starts at 720 by 420 pixels; the grid takes the stretch below the top line.
    dialog->resize(720, 420);
}

TMarkEntryGrid *makeLetterGrid(QWidget *parent, int letterColumn)
{
    auto *grid = new TMarkEntryGrid(parent);
    grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setChoiceEditor(letterColumn, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                         QStringLiteral("D"), QStringLiteral("E"), QString()});
    grid->setEnterMove(true, letterColumn, letterColumn);
    return grid;
}
