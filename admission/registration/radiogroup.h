#pragma once
// A framed group of radio buttons chosen by position, laid out in columns.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(QWidget *parent, const char *name, const QStringList &items, int columns = 1);

    int ItemIndex() const;
    // Chooses an item without emitting clicked.
    void setItemIndex(int index);
    void setItemText(int index, const QString &text);
    QRadioButton *button(int index) const;

Q_SIGNALS:
    // The operator chose an item.
    void clicked(int index);

private:
    QButtonGroup *group_;
};
