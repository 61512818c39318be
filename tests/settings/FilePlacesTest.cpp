#include "settings/FilePlaces.h"

#include "TestSupport.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pinsync {
namespace {

// A folder that takes files keeps everything beside the executable (portable use).
TEST(FilePlaces, AWritableExecutableFolderKeepsEverythingBesideIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString executableFolder = QDir::toNativeSeparators(folder.path()) + QDir::separator();
    const FilePlaces places = FilePlacesFor(executableFolder);
    EXPECT_EQ(places.outputFolder, executableFolder);
    EXPECT_EQ(places.optionsPath, executableFolder + QStringLiteral("options.ini"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList())
        << "the probe leaves nothing behind";
}

// A folder that cannot take a file (here one inside a regular file, which even the
// superuser cannot write) sends the options and the outputs to the user's folders.
TEST(FilePlaces, AnExecutableFolderThatTakesNoFilesUsesTheUsersFolders)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("bin"));
    test::WriteBytes(file, "not a folder");
    const FilePlaces places = FilePlacesFor(QDir::toNativeSeparators(file) + QDir::separator());
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    EXPECT_EQ(places.outputFolder, QDir::toNativeSeparators(data) + QDir::separator());
    EXPECT_EQ(places.optionsPath,
              QDir::toNativeSeparators(config) + QDir::separator() + QStringLiteral("options.ini"));
    EXPECT_TRUE(QDir(data).exists());
    EXPECT_TRUE(QDir(config).exists());
    EXPECT_FALSE(places.outputFolder.startsWith(QDir::toNativeSeparators(folder.path())));
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace
} // namespace pinsync
