// The end of a browse row: the window's own controls stay in front, the buttons follow a
// stretch in the order they stand, and the focus moves through them in that order.

#include "platform/widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// What stands in the row, a stretch as "|".
QStringList browseRowItems(QHBoxLayout *row)
{
    // Each layout item is read in order; a stretch is an item with no widget, so it shows as "|".
    // For example, the plain row reads Label1, edtFilter, |, btnBrowse, btnKeluar.
    QStringList out;
    for (int i = 0; i < row->count(); ++i) {
        QWidget *w = row->itemAt(i)->widget();
        out << (w ? w->objectName() : QStringLiteral("|"));
    }
    return out;
}

TEST(BrowseRow, TheButtonsFollowTheWindowsControlsInTheOrderTheFocusTakes)
{
    // In each case's items, the first three entries are the window's own label, its filter and the
    // stretch, and the buttons follow in the order they must stand.
    const struct {
        const char *name;
        bool withExtras;
        QStringList items;
    } cases[] = {
        {"plain", false, {"Label1", "edtFilter", "|", "btnBrowse", "btnKeluar"}},
        {"with extras", true, {"Label1", "edtFilter", "|", "btnBrowse", "btnCetak", "BitBtn1", "btnKeluar"}},
    };
    // Each case builds a new window, so neither the row nor the focus chain carries over from the
    // case before.
    for (const auto &c : cases) {
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        auto *hint = new QLabel(QStringLiteral("Klik Ganda"), &window);
        hint->setObjectName(QStringLiteral("Label1"));
        auto *filter = new QLineEdit(&window);
        filter->setObjectName(QStringLiteral("edtFilter"));
        row->addWidget(hint);
        row->addWidget(filter);
        // The pointers start null, so the ASSERT_NE checks below show that addBrowseButtons set
        // them.
        QPushButton *btnBrowse = nullptr;
        QPushButton *btnKeluar = nullptr;
        QPushButton *btnCetak = nullptr;
        QPushButton *BitBtn1 = nullptr;
        // Each extra is given as where to store the button, its object name and its text; the
        // expected row places the extras between btnBrowse and btnKeluar in the order listed.
        if (c.withExtras)
            addBrowseButtons(&window, row, btnBrowse, btnKeluar,
                             {{&btnCetak, "btnCetak", QStringLiteral("&Cetak")},
                              {&BitBtn1, "BitBtn1", QStringLiteral("Cari")}});
        else
            addBrowseButtons(&window, row, btnBrowse, btnKeluar);
        EXPECT_EQ(browseRowItems(row), c.items) << c.name;
        ASSERT_NE(btnBrowse, nullptr);
        ASSERT_NE(btnKeluar, nullptr);
        EXPECT_EQ(btnBrowse->text(), "&Browse");
        EXPECT_EQ(btnKeluar->text(), "&Keluar");
        EXPECT_FALSE(btnKeluar->autoDefault());

        // Walks the focus chain from the widget after the filter until it comes round to the
        // filter again, keeping only widgets that take focus; QLabel and plain QWidget default to
        // Qt::NoFocus, so the hint and the window drop out.
        QStringList focus;
        for (QWidget *w = filter->nextInFocusChain(); w != filter; w = w->nextInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus)
                focus << w->objectName();
        // Dropping Label1, edtFilter and "|" leaves the buttons in row order, so the focus must
        // visit them in the same order they stand.
        QStringList buttons = c.items.mid(3);
        EXPECT_EQ(focus, buttons) << c.name;
        // The extras keep the texts they were given, mnemonic marker included.
        if (c.withExtras) {
            ASSERT_NE(btnCetak, nullptr);
            EXPECT_EQ(btnCetak->text(), "&Cetak");
            EXPECT_EQ(BitBtn1->text(), "Cari");
        }
    }
}

} // namespace
