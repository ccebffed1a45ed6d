#include "bank/resultimport.h"

#include "database/dialogs.h"
#include "database/statements.h"
#include "finance/reportpanel.h"
#include "platform/resultlines.h"
#include "platform/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TResultFileImport::TResultFileImport(QWidget *window, QVBoxLayout *layout, QWidget *covered) : covered_(covered)
{
    memoProses = new QLineEdit(window);
    memoProses->setObjectName(QStringLiteral("memoProses"));
    memoProses->setReadOnly(true);
    setTextColour(memoProses, Qt::red);
    memo = new QPlainTextEdit(window);
    memo->setObjectName(QStringLiteral("memo"));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(memoProses);
    layout->addWidget(memo, 1);
    showLists(false);
}

QString TResultFileImport::fileFilter()
{
    return QStringLiteral("CSV Files|*.csv|Text Files|*.txt|All Files|*.*");
}

bool TResultFileImport::importChosenFile(const QString &statement)
{
    const QString path = dialogs().openFile(QString(), QString(), fileFilter());
    if (path.isEmpty())
        return false;
    importFile(path, statement);
    return true;
}

int TResultFileImport::importFile(const QString &path, const QString &statement)
{
    WaitCursor wait;
    // The whole file is read (and a file that is no text refused) before anything is sent.
    const ResultLines file = ResultLines::read(path);
    showLists(true);
    memo->setPlainText(file.lines.join(u'\n'));
    int sent = 0;
    for (const QString &line : file.lines) {
        memoProses->setText(line);
        QApplication::processEvents();
        // An empty line goes as empty text, never as NULL.
        execNative(statement, {{QStringLiteral("data"), line.isNull() ? QStringLiteral("") : line}});
        ++sent;
    }
    memo->clear();
    memoProses->clear();
    showLists(false);
    return sent;
}

void TResultFileImport::showLists(bool on)
{
    memo->setVisible(on);
    memoProses->setVisible(on);
    if (covered_)
        covered_->setVisible(!on);
}
