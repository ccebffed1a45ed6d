// The photo box's copy of its picture to a file the operator names: written whole beside the
// target and put in its place only when complete, so a write that fails midway leaves an
// earlier file of that name as it was and nothing beside it.
#include "platform/photobox.h"
#include "tests/support/filelimits.h"
#include "tests/support/files.h"
#include "tests/support/scripteddialogs.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PhotoCopy, AFailedCopyLeavesTheEarlierFileWholeAndNothingBesideIt)
{
    QTemporaryDir dir;
    const QString path = writeFileBytes(dir.filePath(QStringLiteral("salinan.jpg")), "foto sebelumnya");
    // A picture larger than a file may grow while the copy is written.
    QByteArray picture = imageBytes(QSize(8, 8), Qt::green, "JPG");
    picture += QByteArray(256 * 1024 - picture.size(), '\0');
    TPhotoBox box;
    box.setCopyMenu(true);
    box.setBytes(picture);
    testDialogs().reset();
    testDialogs().fileAnswers.push_back(path);
    {
        const FileSizeLimit limit(64 * 1024);
        box.copyMenu()->actions()[1]->trigger();
    }
    ASSERT_EQ(testDialogs().shown.size(), 2); // the save dialog, then the refusal
    EXPECT_EQ(testDialogs().shown[1].kind, QStringLiteral("error"));
    EXPECT_EQ(testDialogs().shown[1].text,
              QStringLiteral("File tidak dapat ditulis: %1 (file melebihi ukuran terbesar yang diizinkan)").arg(path));
    EXPECT_EQ(fileBytes(path), "foto sebelumnya");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"salinan.jpg"});

    // Without the limit the copy takes the earlier file's place, whole.
    testDialogs().reset();
    testDialogs().fileAnswers.push_back(path);
    box.copyMenu()->actions()[1]->trigger();
    EXPECT_EQ(fileBytes(path), picture);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"salinan.jpg"});
}

} // namespace
