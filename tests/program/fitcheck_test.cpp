// The fit check itself: each kind of cut it names is found in a small window that has it,
// and a window laid out whole shows none.
#include "platform/stringgrid.h"
#include "tests/program/fitcheck.h"
#include "tests/support/printto.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

struct CutCase {
    const char *name;
    std::function<void(QWidget *window)> build;
    const char *fault; // a part of the fault's text; empty: the window shows no fault
};

QLabel *label(QWidget *parent, const char *text)
{
    return new QLabel(QString::fromUtf8(text), parent);
}

const CutCase CutCases[] = {
    {"a window laid out whole",
     [](QWidget *w) {
         auto *l = new QVBoxLayout(w);
         l->addWidget(label(w, "NAMA MAHASISWA"));
         auto *grid = new TStringGrid(w);
         grid->ResetGrid({QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("KETERANGAN")});
         grid->setCell(2, 1, QStringLiteral("TEKNIK SIPIL"));
         grid->AutoSizeColumns(10);
         l->addWidget(grid);
     },
     ""},
    {"two labels on one place",
     [](QWidget *w) {
         label(w, "SALDO KEUANGAN")->move(10, 10);
         label(w, "STATUS VEVUZOVA")->move(20, 12);
     },
     "lie on each other"},
    {"a label beyond its box",
     [](QWidget *w) {
         auto *box = new QWidget(w);
         box->setGeometry(0, 0, 100, 40);
         label(box, "PROGRAM STUDI")->move(80, 10);
     },
     "lies outside"},
    {"a grid header narrower than its text",
     [](QWidget *w) {
         auto *grid = new TStringGrid(w);
         grid->ResetGrid({QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("TANGGAL UPDATE")});
         grid->setColWidth(2, 40);
         grid->setGeometry(0, 0, 300, 100);
     },
     "header of column 2"},
    {"a grid cell narrower than its text",
     [](QWidget *w) {
         auto *grid = new TStringGrid(w);
         grid->ResetGrid({QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("INFORMASI")});
         grid->setCell(2, 1, QStringLiteral("SALDO KEUANGAN MAHASISWA"));
         grid->setRowHeight(1, 25);
         grid->setGeometry(0, 0, 300, 100);
     },
     "cell 2,1 cuts \"SALDO KEUANGAN MAHASISWA\""},
    {"a tab narrower than its text",
     [](QWidget *w) {
         auto *tabs = new QTabWidget(w);
         tabs->setElideMode(Qt::ElideRight);
         tabs->setUsesScrollButtons(false);
         tabs->addTab(new QWidget, QStringLiteral("Tagihan H2H Mandiri"));
         tabs->addTab(new QWidget, QStringLiteral("Pembayaran H2H Mandiri"));
         tabs->setGeometry(0, 0, 120, 80);
     },
     "tab 0 cuts"},
    {"a picture larger than its box",
     [](QWidget *w) {
         auto *photo = new QLabel(w);
         QPixmap picture(120, 160);
         picture.fill(Qt::gray);
         photo->setPixmap(picture);
         photo->setGeometry(0, 0, 120, 100);
     },
     "cuts its picture"},
};

class FitCheck : public ::testing::TestWithParam<CutCase> {};

TEST_P(FitCheck, NamesWhatIsCut)
{
    const CutCase &c = GetParam();
    auto window = std::make_unique<QWidget>();
    window->setGeometry(QRect(LaptopMainWindow.topLeft(), QSize(400, 300)));
    c.build(window.get());
    window->show();
    QApplication::processEvents();
    const QStringList faults = fitFaults(window.get(), LaptopScreen);
    if (*c.fault == 0) {
        EXPECT_EQ(faults, QStringList());
        return;
    }
    EXPECT_TRUE(faults.filter(QString::fromUtf8(c.fault)).size() == 1) << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(, FitCheck, ::testing::ValuesIn(CutCases), [](const ::testing::TestParamInfo<CutCase> &info) {
    QString name = QString::fromUtf8(info.param.name);
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name.toStdString();
});

// A window judged by its place: its client area and its title bar within the room the
// desktop leaves to windows, as large as the main window's client area at most.
TEST(FitPlace, AWindowFitsTheRoomUnderItsTitleBar)
{
    const struct {
        QRect geometry;
        const char *fault;
    } cases[] = {
        {QRect(LaptopWorkArea.topLeft(), LaptopMainWindow.size()), ""},
        {QRect(0, LaptopWorkArea.top(), 800, 700), "larger than a window's room"},
        {QRect(0, 0, 800, 400), "lies off the screen's room"},
        {QRect(0, LaptopScreen.bottom() - 400, 800, 400), "lies off the screen's room"},
    };
    for (const auto &c : cases) {
        QWidget w;
        w.setGeometry(c.geometry);
        const QStringList faults = placeFaults(&w);
        if (*c.fault == 0)
            EXPECT_EQ(faults, QStringList());
        else
            EXPECT_EQ(faults.filter(QString::fromUtf8(c.fault)).size(), 1) << faults.join(u'\n').toStdString();
    }
}

// Shown, a window has the window system's frame round it and its title bar on top: a
// client as wide as the screen, or as tall as the main window's client area, puts the frame
// past the room's edge.
TEST(FitPlace, AShownWindowIsMeasuredWithItsFrameAndTitleBar)
{
    const struct {
        QSize client;
        const char *fault;
    } cases[] = {
        {QSize(1362, 694), ""},
        {QSize(1366, 600), "lies off the screen's room"},
        {QSize(800, 696), "lies off the screen's room"},
    };
    for (const auto &c : cases) {
        QWidget w;
        w.resize(c.client);
        w.move(LaptopWorkArea.topLeft());
        w.show();
        QApplication::processEvents();
        const QStringList faults = placeFaults(&w);
        if (*c.fault == 0)
            EXPECT_EQ(faults, QStringList());
        else
            EXPECT_EQ(faults.filter(QString::fromUtf8(c.fault)).size(), 1) << faults.join(u'\n').toStdString();
    }
}

} // namespace
