#pragma once
// A bare main window installed as the program's main shell while the object lives: menus
// and MDI children go into it; it has no pictures and its idle lock stays off.

#include "platform/mdi.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QPixmap>

class TestShell : public MainShell {
public:
    enum class Area { None, Mdi };
    explicit TestShell(Area area = Area::Mdi)
    {
        if (area == Area::Mdi) {
            area_ = new QMdiArea(&main);
            main.setCentralWidget(area_);
        }
        setMainShell(this);
    }
    ~TestShell() override { setMainShell(nullptr); }
    TestShell(const TestShell &) = delete;
    TestShell &operator=(const TestShell &) = delete;

    QMainWindow main;

    QWidget *mainWidget() override { return &main; }
    QMdiArea *mdiArea() override { return area_; }
    QPixmap logo() const override { return {}; }
    QPixmap banner() const override { return {}; }
    QPixmap placeholderPhoto() const override { return {}; }
    void setTimer1Enabled(bool) override {}
    bool timer1Enabled() const override { return false; }

private:
    QMdiArea *area_ = nullptr;
};
