/*
 * Builds a framed set of radio buttons whose button-group ids are their positions, so ItemIndex,
 * setItemIndex, setItemText and button all address a button by index.
 */
#include "admission/registration/radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget *parent, const char *name, const QStringList &items, int columns)
    : QGroupBox(parent), group_(new QButtonGroup(this))
{
    setObjectName(QString::fromLatin1(name));
    auto *grid = new QGridLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items[i], this);
        b->setObjectName(objectName() + QString::number(i));
        group_->addButton(b, i);
        // Buttons fill each row left to right: with two columns, item 3 goes to row 1, column 1.
        grid->addWidget(b, i / columns, i % columns);
    }
    // Checking the first item here does not emit clicked, which follows only operator clicks.
    if (!items.isEmpty())
        group_->button(0)->setChecked(true);
    connect(group_, &QButtonGroup::idClicked, this, &TRadioGroup::clicked);
}

int TRadioGroup::ItemIndex() const
{
    // Yields -1 only when nothing is checked, as with an empty item list.
    return group_->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    // An index with no button is ignored.
    if (QAbstractButton *b = group_->button(index))
        b->setChecked(true);
}

void TRadioGroup::setItemText(int index, const QString &text)
{
    if (QAbstractButton *b = group_->button(index))
        b->setText(text);
}

QRadioButton *TRadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton *>(group_->button(index));
}
