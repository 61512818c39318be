// Every writer of the program, with a disk that fails when the file is opened, written or
// put in place: the failure reaches the user with its text and the file that was there
// keeps its bytes.
#include "settings/IniFile.h"

#include "core/Backup.h"
#include "core/Sinks.h"
#include "core/TableColumns.h"
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/blockfile/BdfFile.h"
#include "formats/constraints/ConstraintFile.h"
#include "formats/qsf/QsfAssignments.h"
#include "formats/qsf/QsfReplacement.h"
#include "formats/tlb/TableFile.h"
#include "formats/xdc/XdcWriter.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <QDir>

#include <functional>
#include <memory>

namespace pinsync {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// The step that fails; the steps before it are done by the real file, so each value leaves the
// disk in a different state.
enum class FailingStep { Open, Write, Commit };

// Each failing step reports this same text, so a test can expect the whole error message without
// asking which step failed.
const QString kDiskFull = QStringLiteral("No space left on device");

// A real atomic file that cannot be created, or writes half its bytes and then fails, or
// writes them all and fails to replace the target.
class FailingSaveTarget : public SaveTarget {
public:
    // The real target is made directly and not through the installed factory, which would lead
    // back to this constructor.
    FailingSaveTarget(const QString& path, FailingStep step)
        : m_file(MakeAtomicSaveTarget(path)), m_step(step)
    {
    }
    // When opening is to fail, the real file is not even opened, so nothing is created on the
    // disk.
    bool Open() override { return m_step != FailingStep::Open && m_file->Open(); }
    bool Write(const QByteArray& bytes) override
    {
        if (m_step == FailingStep::Write) {
            // Half the bytes do reach the real file, 20 of 40 for example, so there is a partial
            // file to be discarded. Its result is not needed, as false is returned either way.
            m_file->Write(bytes.left(bytes.size() / 2));
            return false;
        }
        return m_file->Write(bytes);
    }
    // The real Commit is not called at any step, so the target is never replaced through this
    // object.
    bool Commit() override { return false; }
    QString ErrorString() const override { return kDiskFull; }

private:
    // Owned here and destroyed uncommitted; whatever temporary file it made has to be gone by
    // then, which ExpectUntouched looks for.
    std::unique_ptr<SaveTarget> m_file;
    FailingStep m_step;
};

// Installs the failing target for the life of the object.
class FailingDisk {
public:
    // The step is captured by value because the factory is called long after this constructor has
    // returned.
    explicit FailingDisk(FailingStep step)
        : m_previous(SetSaveTargetFactory([step](const QString& path) {
              return std::make_unique<FailingSaveTarget>(path, step);
          }))
    {
    }
    // Puts the earlier factory back even when the writer throws. Two such objects alive at once
    // must end in reverse order, or the wrong factory stays installed.
    ~FailingDisk() { SetSaveTargetFactory(std::move(m_previous)); }
    // A copy would restore the factory a second time, at a moment of its own.
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

private:
    SaveTargetFactory m_previous;
};

// Each test gets a fixture and a temporary folder of its own, and runs once for each FailingStep.
class WriteFailure : public ::testing::TestWithParam<FailingStep> {
protected:
    QString Path(const QString& name) const { return m_folder.filePath(name); }

    // The target as a user had it before the command: a file with bytes of its own.
    QString ExistingTarget(const QString& name)
    {
        const QString path = Path(name);
        WriteBytes(path, m_oldBytes);
        return path;
    }

    // Runs the writer on the failing disk and returns the text of the error it threw.
    QString FailingText(const std::function<void()>& writer)
    {
        // The disk fails only until this function returns, so the checks that follow run with the
        // earlier factory in place.
        FailingDisk disk(GetParam());
        return test::ErrorOf(writer).text();
    }

    // Call it after the failed write: it compares the target byte for byte and then searches the
    // folder for temporary files. Hidden files are asked for explicitly, since QDir leaves them
    // out otherwise.
    void ExpectUntouched(const QString& path)
    {
        EXPECT_EQ(ReadBytes(path), m_oldBytes) << path.toStdString();
        // Nothing but the fixtures and the untouched targets is left in the folder.
        const QStringList leftovers = QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : leftovers)
            EXPECT_FALSE(name.contains(QStringLiteral(".tmp")) || name.startsWith(u'.'))
                << name.toStdString();
    }

    // Compared as raw bytes, so even a changed line ending would show.
    const QByteArray m_oldBytes = QByteArrayLiteral("what the user had\r\n");
    QTemporaryDir m_folder;
    // The rows name the same pins and signals as the source files the tests write, A1 with CLK and
    // C3 with LED, so the copying writers have lines that fit the table.
    PinTable m_qsfTable = test::MakeQsfTable({{"A1", "CLK", "B2"}, {"C3", "LED"}});
};

TEST_P(WriteFailure, QsfCopyReportsAndKeepsTheOldCopy)
{
    const QString qsf = Path(QStringLiteral("top.qsf"));
    WriteBytes(qsf, "set_location_assignment PIN_A1 -to CLK\r\n"
                    "set_location_assignment PIN_C3 -to LED\r\n");
    const QString target = ExistingTarget(QStringLiteral("top_new.qsf"));
    // The writer gets only the source path and derives top_new.qsf itself; the expected error
    // therefore checks that name as well.
    EXPECT_EQ(FailingText([&] { WriteReplacedQsf(qsf, m_qsfTable); }),
              UserError::CannotCreateFile(target, kDiskFull).text());
    ExpectUntouched(target);
}

TEST_P(WriteFailure, AcceptedSwapsCopyReportsAndKeepsTheOldCopy)
{
    const QString qsf = Path(QStringLiteral("top.qsf"));
    WriteBytes(qsf, "set_location_assignment PIN_A1 -to CLK\r\n"
                    "set_location_assignment PIN_C3 -to LED\r\n");
    const QString target = ExistingTarget(QStringLiteral("top_new.qsf"));
    // The predicate accepts every row, so no row is held back before the disk fails.
    EXPECT_EQ(FailingText([&] { WriteAcceptedSwaps(qsf, m_qsfTable, [](int) { return true; }); }),
              UserError::CannotCreateFile(target, kDiskFull).text());
    ExpectUntouched(target);
}

TEST_P(WriteFailure, ConstraintCopyReportsAndKeepsTheOldCopy)
{
    const QString xdc = Path(QStringLiteral("top.xdc"));
    WriteBytes(xdc, "set_property PACKAGE_PIN A1 [get_ports CLK]\r\n"
                    "set_property PACKAGE_PIN C3 [get_ports LED]\r\n");
    const QString target = ExistingTarget(QStringLiteral("top_new.xdc"));
    // Unlike the QSF copies, this writer is told its target, so the path in the error is the one
    // passed in.
    EXPECT_EQ(FailingText(
                  [&] { WriteReplacedConstraintFile(XdcGrammar(), xdc, target, m_qsfTable, {}); }),
              UserError::CannotCreateFile(target, kDiskFull).text());
    ExpectUntouched(target);
}

TEST_P(WriteFailure, AssignmentsReportAndKeepTheOldFile)
{
    const QString target = ExistingTarget(kQsfAssignmentsFileName);
    EXPECT_EQ(FailingText([&] {
                  WriteQsfAssignments(m_qsfTable, kQsfPinColumn, kQsfSignalColumn, target);
              }),
              UserError::CannotCreateFile(target, kDiskFull).text());
    ExpectUntouched(target);
}

TEST_P(WriteFailure, BlockDiagramReportsAndKeepsTheOldFile)
{
    // The writer below gets the folder and the bare name myy_QSF; this file is the one it must
    // arrive at by adding .bdf.
    const QString target = ExistingTarget(QStringLiteral("myy_QSF.bdf"));
    BdfOptions options;
    options.mode = BdfMode::QsfTable;
    options.typeColumn = kQsfTypeColumn;
    options.nameColumn = kQsfSignalColumn;
    // Stands in for font metrics with 6 units a character, so "CLK" measures 18 and no font is
    // needed.
    const auto measure = [](const QString& text) { return static_cast<int>(6 * text.size()); };
    EXPECT_EQ(FailingText([&] {
                  BuildAndSaveBdf(m_qsfTable, options, measure, QStringLiteral("myy_QSF"),
                                  m_folder.path());
              }),
              UserError::CannotCreateFile(target, kDiskFull).text());
    ExpectUntouched(target);
}

TEST_P(WriteFailure, TableFileReportsAndKeepsTheOldFile)
{
    const QString target = ExistingTarget(QStringLiteral("pins.tlb"));
    EXPECT_EQ(FailingText([&] { SaveTableFile(m_qsfTable, 1, target); }),
              UserError::CannotCreateFile(target, kDiskFull).text());
    ExpectUntouched(target);
}

TEST_P(WriteFailure, OptionsFileReportsAndKeepsTheOldFile)
{
    const QString target = ExistingTarget(QStringLiteral("options.ini"));
    // Built before the disk starts to fail; the error has to come from WriteString, which
    // therefore must save at once and not put it off.
    IniFile options(target);
    EXPECT_EQ(FailingText([&] {
                  options.WriteString(QStringLiteral("F_Main"), QStringLiteral("Top"),
                                      QStringLiteral("10"));
              }),
              UserError::UnableToWrite(target).text());
    ExpectUntouched(target);
}

// A backup that fails does not throw: it returns false and sends a message to the sink. That is
// why the failing disk is set up by hand here and not through FailingText.
TEST_P(WriteFailure, BackupReportsAndKeepsTheOldBackup)
{
    const QString source = Path(QStringLiteral("top.qsf"));
    WriteBytes(source, "set_location_assignment PIN_A1 -to CLK\r\n");
    const QString target = ExistingTarget(QStringLiteral("top.qsf.bak"));
    CollectingSink messages;
    {
        FailingDisk disk(GetParam());
        EXPECT_FALSE(BackupFile(source, messages));
    }
    // Exactly one message, so a failure reported twice would be noticed too.
    EXPECT_EQ(messages.messages, QStringList{kBackupFailed});
    ExpectUntouched(target);
}

// Runs the eight tests above at each of the three steps, 24 runs in all; the last argument turns
// the step into the ending of the test name.
INSTANTIATE_TEST_SUITE_P(EveryWriter, WriteFailure,
                         ::testing::Values(FailingStep::Open, FailingStep::Write,
                                           FailingStep::Commit),
                         [](const ::testing::TestParamInfo<FailingStep>& info) {
                             // There is no default, so a compiler that warns about unhandled
                             // enumerators points here when a step is added. Without a case of its
                             // own the new step would be named OnCommit too, and GoogleTest
                             // requires unique names.
                             switch (info.param) {
                             case FailingStep::Open:
                                 return "OnOpen";
                             case FailingStep::Write:
                                 return "OnWrite";
                             case FailingStep::Commit:
                                 break;
                             }
                             return "OnCommit";
                         });

} // namespace
} // namespace pinsync
