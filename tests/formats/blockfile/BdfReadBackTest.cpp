// A generated diagram opened by our own block-file reader gives back its pins.
#include "formats/blockfile/BdfFile.h"

#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/blockfile/BlockPinReader.h"

#include "TestSupport.h"

#include <QTemporaryDir>

namespace pinsync {
namespace {

TEST(BdfReadBack, ReaderFindsEveryPinAndConnector)
{
    PinTable netTable(PinTable::kNetColumns);
    netTable.SetHeaders(NetTableHeaders());
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"CLK", "Input"},    {"DATA0", "Output"}, {"DATA1", "Output"}, {"DATA2", "Output"},
        {"DATA3", "Output"}, {"SDA", "Bidir"},    {"LED", "Non"},      {"RX_P", "Input"},
        {"RX_N", "Input"},   {"RESET", "Input"},
    };
    for (const auto& [name, type] : rows)
        netTable.AppendRecord({QString(), QString::fromUtf8(name), QString(), QString(), QString(),
                               QString(), QString::fromUtf8(type)});

    struct Expected {
        const char* kind;
        const char* name;
        const char* direction;
    };
    const std::vector<Expected> pins = {
        {"pin", "CLK", "input"},  {"pin", "DATA[0..3]", "output"}, {"pin", "SDA", "bidir"},
        {"pin", "RX_P", "input"}, {"pin", "RESET", "input"},
    };
    for (bool withConnects : {false, true}) {
        SCOPED_TRACE(withConnects ? "with connectors" : "pins only");
        std::vector<Expected> expected;
        for (const Expected& pin : pins) {
            expected.push_back(pin);
            if (withConnects)
                expected.push_back({"connector", pin.name, ""});
        }

        BdfOptions options;
        options.bus = true;
        options.deleteDifferential = true;
        options.withConnects = withConnects;
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const auto measure = [](const QString& text) { return 7 * static_cast<int>(text.size()); };
        BuildAndSaveBdf(netTable, options, measure, QStringLiteral("myy_NET"), folder.path());

        PinTable qsfTable(PinTable::kQsfColumns);
        qsfTable.SetHeaders(QsfTableHeaders());
        CollectingSink log;
        ReadBlockPinLines(LoadLines(folder.filePath(QStringLiteral("myy_NET.bdf"))).lines, qsfTable,
                          log);

        ASSERT_EQ(qsfTable.RowCount(), static_cast<int>(expected.size()) + 2);
        for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
            SCOPED_TRACE(expected[i].name);
            EXPECT_EQ(qsfTable.Cell(1, i + 1), QString::fromUtf8(expected[i].kind));
            EXPECT_EQ(qsfTable.Cell(2, i + 1), QString::fromUtf8(expected[i].name));
            EXPECT_EQ(qsfTable.Cell(4, i + 1), QString::fromUtf8(expected[i].direction));
        }
    }
}

} // namespace
} // namespace pinsync
