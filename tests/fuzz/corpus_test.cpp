// The fuzz targets over their committed corpus: inputs that once broke a parser and
// seeds of each format. A crash, a sanitizer report or a broken property fails the test.
#include "tests/fuzz/targets.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class FuzzCorpus : public ::testing::TestWithParam<const char *> {};

TEST_P(FuzzCorpus, EveryInputRunsAndKeepsItsProperties)
{
    const fuzz::Target *t = fuzz::target(GetParam());
    ASSERT_NE(t, nullptr);
    const QDir dir(QStringLiteral(FUZZ_CORPUS "/") + QString::fromLatin1(t->name));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no corpus in " << dir.path().toStdString();
    for (const QString &name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = f.readAll();
        fuzz::setFailureHandler([&](const char *what) { ADD_FAILURE() << name.toStdString() << ": " << what; });
        t->run(bytes);
    }
    fuzz::setFailureHandler({});
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus,
                         ::testing::Values("reportexpr", "snapshot", "textroutines", "ini", "base64", "xlsx", "xls",
                                           "resultlines", "answerlines"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
