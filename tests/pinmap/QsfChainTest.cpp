// The chain the full automation runs, at core level: netlist -> net table, QSF -> QSF
// table, correspondence, replacement.
#include "core/ColumnViews.h"
#include "core/TextFile.h"
#include "formats/netlist/TangoNetList.h"
#include "formats/qsf/QsfReader.h"
#include "formats/qsf/QsfReplacement.h"
#include "pinmap/PinCorrespondence.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <QFileInfo>

namespace pinsync {
namespace {

using test::Column;
using test::CorpusPath;
using test::DataPath;
using test::ReadBytes;
using test::WriteBytes;

struct Chain {
    PinTable net{PinTable::kNetColumns};
    PinTable qsf{PinTable::kQsfColumns};
    CollectingSink log;
    QString written;
};

Chain RunChain(const QString& netPath, const QString& designator, const QString& qsfPath)
{
    Chain chain;
    NetListOptions options;
    options.designatorFilter = designator;
    LoadNetList(LoadLines(netPath).lines, options, chain.net);
    LoadQsf(qsfPath, {}, chain.qsf, chain.log, chain.log);
    BuildPinCorrespondence(chain.net, chain.qsf, chain.log);
    chain.written = WriteReplacedQsf(qsfPath, chain.qsf);
    return chain;
}

TEST(QsfChain, SmallBoardByteForByte)
{
    QTemporaryDir dir;
    const QString qsfPath = dir.filePath("board.qsf");
    const QByteArray input = ReadBytes(DataPath("qsfwriters/board.qsf"));
    WriteBytes(qsfPath, input);

    const Chain chain = RunChain(DataPath("qsfwriters/board.net"), "DD1", qsfPath);

    EXPECT_EQ(chain.log.logLines,
              (QStringList{"Cyclone IV E", "EP4CE10F17C8", "Количество свопированных пинов = 1"}));
    EXPECT_TRUE(chain.log.messages.isEmpty());
    EXPECT_EQ(Column(chain.qsf, kQsfNewPinColumn), (QStringList{"", "B5", "", "", "", ""}));
    EXPECT_EQ(chain.written, dir.filePath("board_new.qsf"));
    EXPECT_EQ(ReadBytes(chain.written), ReadBytes(DataPath("qsfwriters/board_new.qsf")));
    EXPECT_EQ(ReadBytes(qsfPath), input) << "the QSF read is never written";
    EXPECT_EQ(ReadBytes(qsfPath + ".bak"), input) << "the reader's backup";
}

// A real board and its FPGA project: reading the new file back gives, row by row, the
// board's pin wherever the correspondence found one, the old pin elsewhere, and the same
// signals.
TEST(QsfChain, RealBoardReadsBackWithTheBoardsPins)
{
    const QString netPath = CorpusPath("netlists/fpga_board_tango.net");
    const QString corpusQsf = CorpusPath("quartus/fpga_board.qsf");
    if (!QFileInfo::exists(netPath) || !QFileInfo::exists(corpusQsf))
        GTEST_SKIP() << "corpus not available";
    QTemporaryDir dir;
    const QString qsfPath = dir.filePath("fpga_board.qsf");
    WriteBytes(qsfPath, ReadBytes(corpusQsf));

    const Chain chain = RunChain(netPath, "U3", qsfPath);

    PinTable back(PinTable::kQsfColumns);
    CollectingSink log;
    ReadQsfLines(LoadLines(chain.written).lines, {}, back, log);
    ASSERT_EQ(back.RowCount(), chain.qsf.RowCount());
    int swapped = 0;
    for (int row = 1; row < back.RowCount() - 1; ++row) {
        SCOPED_TRACE(row);
        const QString& newPin = chain.qsf.Cell(kQsfNewPinColumn, row);
        swapped += PinTable::IsBlank(newPin) ? 0 : 1;
        EXPECT_EQ(back.Cell(kQsfPinColumn, row),
                  PinTable::IsBlank(newPin) ? chain.qsf.Cell(kQsfPinColumn, row) : newPin);
        EXPECT_EQ(back.Cell(kQsfSignalColumn, row), chain.qsf.Cell(kQsfSignalColumn, row));
    }
    EXPECT_GT(chain.net.RowCount(), 2) << "the netlist gave rows for U3";
    RecordProperty("swapped", swapped);
}

} // namespace
} // namespace pinsync
