#include "formats/ReaderChoice.h"

#include "TestSupport.h"

namespace pinsync {
namespace {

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
    const QStringList parts = kQsfDialogFilter.split(u'|');
    ASSERT_EQ(parts.size(), 8);
    const std::vector<std::pair<QString, QsfPathReader>> entries = {
        {"*.qsf", QsfPathReader::Qsf},
        {"*.bdf", QsfPathReader::BlockPins},
        {"*.bsf", QsfPathReader::BlockPins},
        {"*.*", QsfPathReader::None},
    };
    for (int entry = 1; entry <= 4; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(parts.at(2 * entry - 1), entries[entry - 1].first);
        EXPECT_EQ(ReaderForFilterEntry(entry), entries[entry - 1].second);
    }
    for (const int outside : {0, 5, -1})
        EXPECT_EQ(ReaderForFilterEntry(outside), QsfPathReader::None) << outside;
}

} // namespace
} // namespace pinsync
