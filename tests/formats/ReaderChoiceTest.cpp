/*
 * Pins down how a file is matched to the reader that will parse it, for four ways of choosing one:
 * a load button, an entry of the dialog filter, a typed path and a dropped file. The four rules
 * differ on purpose-built points: whether letter case counts, and whether an unknown extension
 * yields None or falls back to the QSF reader. Dropped files are also sorted into kinds, where the
 * first bytes of the content can decide. The tests share no state and pass paths as plain text.
 */
#include "formats/ReaderChoice.h"
#include "formats/DroppedFiles.h"

#include "TestSupport.h"

namespace pinsync {
namespace {

// Only the last extension counts, and it has to match in full: "top.qsf.bak" and "top.qsf2" both
// give None although they contain ".qsf".
TEST(ReaderForLoadButton, ExactExtension)
{
    struct Case {
        QString path;
        QsfPathReader reader;
    };
    const std::vector<Case> cases = {
        {"/work/top.qsf", QsfPathReader::Qsf},
        {"top.qsf", QsfPathReader::Qsf},
        {"/work/top.bdf", QsfPathReader::BlockPins},
        {"/work/sym.bsf", QsfPathReader::BlockPins},
        {"/work/top.xdc", QsfPathReader::Xdc},
        {"/work/top.lpf", QsfPathReader::Lpf},
        {"/work/top.pcf", QsfPathReader::Pcf},
        {"/work/top.cst", QsfPathReader::Cst},
        {"/work/top.pdc", QsfPathReader::Pdc},
        {"/work/TOP.XDC", QsfPathReader::None},
        {"/work/top.Lpf", QsfPathReader::None},
        {"/work/TOP.QSF", QsfPathReader::None}, // letter case counts
        {"/work/top.Qsf", QsfPathReader::None},
        {"/work/top.BDF", QsfPathReader::None},
        {"/work/top.qsf.bak", QsfPathReader::None},
        {"/work/top.qsf2", QsfPathReader::None},
        {"/work/top.net", QsfPathReader::None},
        {"/work.qsf/top", QsfPathReader::None}, // a dot in a folder is not an extension
        {"/work/top", QsfPathReader::None},
        {"", QsfPathReader::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(ReaderForLoadButton(c.path), c.reader);
    }
}

TEST(ReaderForFilterEntry, EntriesOfTheDialogFilterInOrder)
{
    // The filter's entries are pairs of caption and pattern; the choice follows their order.
    const QStringList parts = QsfDialogFilter().split(u'|');
    // Nine entries of two parts each. The check has to stop the test on failure, because the loop
    // below reads parts up to index 17.
    ASSERT_EQ(parts.size(), 18);
    // The four entries of the QSF tools keep their places; the other vendors' files follow.
    EXPECT_EQ(parts.mid(0, 8), QStringList({"Quartus Settings File(*.qsf)", "*.qsf", "BDF", "*.bdf",
                                            "BSF", "*.bsf", "All(*.*)", "*.*"}));
    const std::vector<std::pair<QString, QsfPathReader>> entries = {
        {"*.qsf", QsfPathReader::Qsf},       {"*.bdf", QsfPathReader::BlockPins},
        {"*.bsf", QsfPathReader::BlockPins}, {"*.*", QsfPathReader::None},
        {"*.xdc", QsfPathReader::Xdc},       {"*.lpf", QsfPathReader::Lpf},
        {"*.pcf", QsfPathReader::Pcf},       {"*.cst", QsfPathReader::Cst},
        {"*.pdc", QsfPathReader::Pdc},
    };
    // Entries count from 1, while both lists count from 0. Entry 5 reads its pattern at parts
    // index 9, "*.xdc", and its expected reader at entries index 4.
    for (int entry = 1; entry <= 9; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(parts.at(2 * entry - 1), entries[entry - 1].first);
        EXPECT_EQ(ReaderForFilterEntry(entry), entries[entry - 1].second);
    }
    // The nearest numbers on either side of 1 to 9, plus a negative one, must yield None.
    for (const int outside : {0, 10, -1})
        EXPECT_EQ(ReaderForFilterEntry(outside), QsfPathReader::None) << outside;
}

// Unlike the load button, a ".bdf" path gets the QSF reader here, and so do "TOP.XDC" and the
// empty path, so None is not expected for any of these cases.
TEST(ReaderForPathBox, DialectsByExtensionAndTheQsfReaderForEveryOtherPath)
{
    const std::vector<std::pair<QString, QsfPathReader>> cases = {
        {"/work/top.xdc", QsfPathReader::Xdc}, {"/work/top.pdc", QsfPathReader::Pdc},
        {"/work/top.qsf", QsfPathReader::Qsf}, {"/work/top.bdf", QsfPathReader::Qsf},
        {"/work/TOP.XDC", QsfPathReader::Qsf}, {"", QsfPathReader::Qsf},
    };
    for (const auto& [path, reader] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(ReaderForPathBox(path), reader);
    }
    // The result is optional: a reader of block files has no constraint dialect, so callers must
    // handle nullopt.
    EXPECT_EQ(DialectOfReader(QsfPathReader::Lpf), ConstraintDialect::Lpf);
    EXPECT_EQ(DialectOfReader(QsfPathReader::BlockPins), std::nullopt);
}

} // namespace
} // namespace pinsync

namespace pinsync {
namespace {

// A dropped file: the extensions first, any letter case; the rest by the content's start.
TEST(KindOfDroppedFile, ExtensionsThenContent)
{
    struct Case {
        QString path;
        QByteArray head;
        DroppedFileKind kind;
    };
    // An empty head with ".PIN" or ".TLB" shows that the extension alone settles those kinds. For
    // ".net" the content decides, with leading blank lines and spaces skipped. QSF text under
    // ".txt" stays Unknown.
    const std::vector<Case> cases = {
        {"/w/top.pin", "(export", DroppedFileKind::PinReport},
        {"/w/TOP.PIN", "", DroppedFileKind::PinReport},
        {"/w/nets.TLB", "", DroppedFileKind::TableFile},
        {"/w/top.qsf", "", DroppedFileKind::PinAssignments},
        {"/w/Top.Bdf", "", DroppedFileKind::PinAssignments},
        {"/w/io.pdc", "", DroppedFileKind::PinAssignments},
        {"/w/board.net", "\n  (export (version \"E\")\n", DroppedFileKind::NetList},
        {"/w/pstxnet.dat", "FILE_TYPE = EXPANDEDNETLIST;\n", DroppedFileKind::NetList},
        {"/w/board.asc", "*PADS-PCB*\n", DroppedFileKind::NetList},
        {"/w/board", "\r\n[\r\nU1\r\n", DroppedFileKind::NetList},
        {"/w/board.net", "(\r\nCLK\r\n", DroppedFileKind::NetList},
        {"/w/board.net", "Shopping list\n", DroppedFileKind::Unknown},
        {"/w/empty.net", "", DroppedFileKind::Unknown},
        {"/w/top.qsf.txt", "set_location_assignment", DroppedFileKind::Unknown},
    };
    for (const Case& c : cases) {
        // The head belongs in the trace because three cases share the path "/w/board.net".
        SCOPED_TRACE(c.path.toStdString() + " " + c.head.toStdString());
        EXPECT_EQ(KindOfDroppedFile(c.path, c.head), c.kind);
    }
    // Letter case is ignored for a drop: "TOP.XDC" gives Xdc here but None for the load button. An
    // unknown extension gives None, without the path box's fallback to QSF.
    EXPECT_EQ(ReaderForDroppedFile("/w/Top.Bdf"), QsfPathReader::BlockPins);
    EXPECT_EQ(ReaderForDroppedFile("/w/TOP.XDC"), QsfPathReader::Xdc);
    EXPECT_EQ(ReaderForDroppedFile("/w/top.txt"), QsfPathReader::None);
}

} // namespace
} // namespace pinsync
