// Where the package view puts each ball: BGA grids with the package's own row names, QFP
// sides in pin order, the balls of the tables when there is no report, and the swaps.
#include "pictures/PackageLayout.h"

#include "core/TableColumns.h"

#include "PictureFixtures.h"

#include <QLineF>

namespace pinsync {
namespace {

using test::CorpusPath;
using test::DataPath;

// The distance between the centres of neighbouring balls; expected positions are multiples of it,
// so they hold for any scale.
constexpr double kPitch = PackageLayout::kPitch;

// Returns a reference into layout.balls, so the layout must outlive it. An unknown name records a
// failure and yields a default ball, which lets the test go on without indexing the vector with a
// negative number.
const DrawnBall& BallNamed(const PackageLayout& layout, const char* name)
{
    const int index = layout.BallNamed(QLatin1String(name));
    EXPECT_GE(index, 0) << name;
    // Static because a reference to it is returned; a plain local would be gone by then.
    static const DrawnBall kNone;
    return index >= 0 ? layout.balls[static_cast<size_t>(index)] : kNone;
}

// A shorter name comes before a longer one, and names of equal length go by the alphabet. Plain
// string order would put AA before Y. Equal names are not less than each other, as sorting
// requires of a comparison.
TEST(PackageLayout, RowNamesInPackageOrder)
{
    const struct {
        const char* a;
        const char* b;
        bool less;
    } cases[] = {{"A", "B", true},   {"Y", "AA", true}, {"AA", "Y", false},
                 {"AA", "AB", true}, {"B", "B", false}, {"Z", "AAA", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " < " + c.b);
        EXPECT_EQ(RowNameLess(QLatin1String(c.a), QLatin1String(c.b)), c.less);
    }
}

TEST(PackageLayout, BgaGridHasTheLettersTheReportUsesAndNumberedColumns)
{
    const test::JudgedBoard board = test::JudgeBga484();
    const PackageLayout layout = board.Layout();
    EXPECT_EQ(layout.shape, PackageShape::Grid);
    // 22 rows by 22 columns with no place left empty.
    EXPECT_EQ(layout.balls.size(), 484u);
    // I, O, Q, S, X and Z are never used by this package and are left out.
    EXPECT_EQ(layout.rows, QStringList({"A", "B", "C", "D", "E", "F", "G", "H", "J", "K",  "L",
                                        "M", "N", "P", "R", "T", "U", "V", "W", "Y", "AA", "AB"}));
    QStringList columns;
    for (int column = 1; column <= 22; ++column)
        columns.append(QString::number(column));
    EXPECT_EQ(layout.columns, columns);
    // Row AA is the 21st row, column 3 the third: one pitch apart from their neighbours.
    const QPointF a1 = BallNamed(layout, "A1").center;
    EXPECT_EQ(BallNamed(layout, "AA3").center, a1 + QPointF(2 * kPitch, 20 * kPitch));
    EXPECT_EQ(BallNamed(layout, "J1").center, a1 + QPointF(0, 8 * kPitch)) << "J follows H";
    EXPECT_TRUE(layout.body.contains(BallNamed(layout, "AB22").center));
    // Balls whose names give no place on the grid or the sides would be collected in others.
    EXPECT_TRUE(layout.others.empty());
}

TEST(PackageLayout, BallsTakeTheirRoleBankNetAndSignal)
{
    const test::JudgedBoard board = test::JudgeBga484();
    const PackageLayout layout = board.Layout();
    const struct {
        const char* ball;
        DrawnRole role;
        const char* bank;
    } cases[] = {
        {"A2", DrawnRole::UserIo, "8A"},        {"A1", DrawnRole::Ground, ""},
        {"A22", DrawnRole::NoConnect, ""},      {"AB1", DrawnRole::NoConnect, ""},
        {"H5", DrawnRole::Configuration, "1A"}, {"E2", DrawnRole::Configuration, "1A"},
        {"L11", DrawnRole::Power, ""},          {"C3", DrawnRole::UnusedIo, "8A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ball);
        const DrawnBall& ball = BallNamed(layout, c.ball);
        EXPECT_EQ(ball.role, c.role);
        // A negative bank index means that the ball has no bank, as for ground, power and
        // unconnected balls; it is compared as an empty name and must not be used as an index.
        const QString bank =
            ball.bank >= 0 ? layout.banks.at(static_cast<size_t>(ball.bank)).name : QString();
        EXPECT_EQ(bank, QLatin1String(c.bank));
    }
    // DATA0 is assigned to A2, and the board routes DATA1 there.
    EXPECT_EQ(BallNamed(layout, "A2").signal, QStringLiteral("DATA0"));
    // The signal and the net may differ on one ball. Here they do because of a swap: the arrows
    // tested below move DATA0 from A2 to A3 and DATA1 the other way.
    EXPECT_EQ(BallNamed(layout, "A2").net, QStringLiteral("DATA1"));
    // The banks in the report's order with their voltages; 6A has none.
    ASSERT_GE(layout.banks.size(), 8u);
    EXPECT_EQ(layout.banks[0].name, QStringLiteral("1A"));
    EXPECT_EQ(layout.banks[0].voltage, QStringLiteral("3.3 V"));
    EXPECT_EQ(layout.banks[7].name, QStringLiteral("6A"));
    EXPECT_EQ(layout.banks[7].voltage, QString());
}

// The package files of AMD and Lattice draw as the pin report does: every ball of the
// package (of the chosen package, for a pinout) on its grid, by the same roles; an I/O that
// doubles as a configuration pin keeps its bank's colour, a dedicated pin is configuration.
TEST(PackageLayout, AmdAndLatticePackagesDrawByTheSameRoles)
{
    // The package name is empty for the first file and picks one package out of the second. The
    // ball counts are those of the shortened example files, not of full packages.
    const struct {
        const char* file;
        const char* package;
        size_t balls;
        const char* title;
        std::vector<std::pair<const char*, DrawnRole>> roles;
    } cases[] = {
        {"../../examples/xc7a35t_excerpt_pkg.txt",
         "",
         21,
         "xc7a35t csg324",
         {{"K16", DrawnRole::UserIo},
          {"E1", DrawnRole::Power},
          {"A1", DrawnRole::Ground},
          {"H10", DrawnRole::Configuration}}},
        {"../../examples/ecp5_excerpt_pinout.csv",
         "CABGA256",
         20,
         "CABGA256",
         {{"C8", DrawnRole::UserIo},
          {"G12", DrawnRole::UserIo},
          {"J12", DrawnRole::Configuration},
          {"A7", DrawnRole::Power},
          {"F7", DrawnRole::Ground}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const PackageData package =
            LoadPackageData(DataPath(QLatin1String(c.file)), QLatin1String(c.package));
        PackageSources sources;
        // Only the address is stored, so package must stay alive while the layout is built.
        sources.package = &package;
        const PackageLayout layout = BuildPackageLayout(sources);
        EXPECT_EQ(layout.shape, PackageShape::Grid);
        EXPECT_EQ(layout.balls.size(), c.balls);
        // The beginning of the title is left open; only the part that names the package is held.
        EXPECT_TRUE(layout.title.endsWith(QLatin1String(c.title))) << layout.title.toStdString();
        for (const auto& [name, role] : c.roles) {
            SCOPED_TRACE(name);
            EXPECT_EQ(BallNamed(layout, name).role, role);
        }
        // Every I/O takes its bank's colour: no I/O ball without a bank.
        for (const DrawnBall& ball : layout.balls) {
            // The other roles are passed over, since power and ground balls may have no bank.
            if (ball.role == DrawnRole::UserIo) {
                EXPECT_GE(ball.bank, 0) << ball.name.toStdString();
            }
        }
    }
}

TEST(PackageLayout, EverySwapIsAnArrowWithItsVerdict)
{
    const test::JudgedBoard board = test::JudgeBga484();
    const PackageLayout layout = board.Layout();
    // DATA0 and DATA1 trade places, as do LED2 and LED3; the remaining three signals move one way
    // to another ball.
    const struct {
        const char* signal;
        const char* from;
        const char* to;
        Severity verdict;
    } swaps[] = {
        {"DATA0", "A2", "A3", Severity::Ok},      {"DATA1", "A3", "A2", Severity::Ok},
        {"DATA5", "A9", "L10", Severity::Error},  {"ADDR3", "A17", "P19", Severity::Error},
        {"LED2", "F1", "F3", Severity::Ok},       {"LED3", "F3", "F1", Severity::Ok},
        {"KEY1", "M2", "F19", Severity::Warning},
    };
    // The loop below only looks for the expected arrows, so the exact count is what rules out
    // extra ones.
    ASSERT_EQ(layout.arrows.size(), std::size(swaps));
    for (const auto& swap : swaps) {
        SCOPED_TRACE(swap.signal);
        const auto arrow =
            std::find_if(layout.arrows.begin(), layout.arrows.end(), [&](const SwapArrow& a) {
                return a.signal == QLatin1String(swap.signal);
            });
        // Has to be fatal, because the lines below dereference the iterator.
        ASSERT_NE(arrow, layout.arrows.end());
        EXPECT_EQ(arrow->from, layout.BallNamed(QLatin1String(swap.from)));
        EXPECT_EQ(arrow->to, layout.BallNamed(QLatin1String(swap.to)));
        EXPECT_EQ(arrow->verdict, swap.verdict);
        // The way back from a table row to its arrow: the row stored in an arrow must lead to that
        // arrow's own index.
        EXPECT_EQ(layout.ArrowOfRow(arrow->qsfRow), arrow - layout.arrows.begin());
    }
    // A2 starts one swap and ends another.
    EXPECT_EQ(layout.ArrowsOfBall(layout.BallNamed(QStringLiteral("A2"))).size(), 2u);
    // A row without a swap gives -1, not the nearest arrow.
    EXPECT_EQ(layout.ArrowOfRow(9999), -1);
}

// A QFP of 144 pins: 36 a side, pin 1 at the top of the left side, counted
// counter-clockwise; the exposed pad in the middle.
void ExpectQfp144(const PackageLayout& layout)
{
    EXPECT_EQ(layout.shape, PackageShape::Perimeter);
    // The sides add up to 144, so the exposed pad is not counted on any of them.
    EXPECT_EQ(layout.sides, (std::array<int, 4>{36, 36, 36, 36}));
    const QRectF& body = layout.body;
    // The first and last pin of each side with the corner they stand by: 36 ends the left side and
    // 37 begins the bottom one at the same corner. Had the pins been counted clockwise, 36 would
    // stand at the top right.
    const struct {
        const char* pin;
        PackageSide side;
        QPointF near;
    } cases[] = {
        {"1", PackageSide::Left, body.topLeft()},
        {"36", PackageSide::Left, body.bottomLeft()},
        {"37", PackageSide::Bottom, body.bottomLeft()},
        {"72", PackageSide::Bottom, body.bottomRight()},
        {"73", PackageSide::Right, body.bottomRight()},
        {"108", PackageSide::Right, body.topRight()},
        {"109", PackageSide::Top, body.topRight()},
        {"144", PackageSide::Top, body.topLeft()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pin);
        const DrawnBall& ball = BallNamed(layout, c.pin);
        EXPECT_EQ(ball.side, c.side);
        // Pins are drawn outside the body, so an end pin is near its corner but not on it; hence
        // the tolerance of one and a half pitches below.
        EXPECT_FALSE(body.contains(ball.center));
        EXPECT_LT(QLineF(ball.center, c.near).length(), 1.5 * kPitch);
    }
}

TEST(PackageLayout, QfpPinsGoRoundFourSidesInOrder)
{
    const PackageData package =
        LoadPackageData(DataPath(QStringLiteral("../../examples/blink_uart.pin")));
    PackageSources sources;
    sources.package = &package;
    const PackageLayout layout = BuildPackageLayout(sources);
    // The same checks run on a larger report in the next test, so a change to them affects both.
    ExpectQfp144(layout);
    EXPECT_EQ(layout.title, QStringLiteral("blink_uart EP4CE6E22C8"));
}

TEST(PackageLayout, RealQfpReportGoesRoundFourSides)
{
    // The corpus is optional. Without the file the test counts as skipped, so a missing corpus is
    // neither a failure nor a silent pass.
    const QString path = CorpusPath(QStringLiteral("pinreports/riscv_cpu.pin"));
    if (!QFile::exists(path))
        GTEST_SKIP() << "corpus not present";
    const PackageData package = LoadPackageData(path);
    PackageSources sources;
    sources.package = &package;
    const PackageLayout layout = BuildPackageLayout(sources);
    ExpectQfp144(layout);
    // The pad has a name and no number, so it has no place in the pin order and goes to the centre
    // of the body.
    EXPECT_EQ(BallNamed(layout, "EPAD").center, layout.body.center());
    // 144 numbered pins and the pad, not 145 pins.
    EXPECT_EQ(layout.ExposedPadCount(), 1);
    EXPECT_EQ(layout.balls.size(), 145u);
}

TEST(PackageLayout, WithoutReportTheTablesNameTheBalls)
{
    // The board's table names the part in its third column and the pin in the fourth. Only rows of
    // the chosen designator may add balls.
    PinTable net(PinTable::kNetColumns);
    net.SetHeaders(NetTableHeaders());
    net.AppendRecord({"", "GND", "U1", "A1", "", "", ""});
    net.AppendRecord({"", "+3V3", "U1", "B1", "", "", ""});
    net.AppendRecord({"", "LED0", "U1", "C2", "", "", ""});
    net.AppendRecord({"", "OTHER", "R5", "D4", "", "", ""}); // another part's pin
    PinTable qsf(PinTable::kQsfColumns);
    qsf.SetHeaders(QsfTableHeaders());
    // The pin is written in lower case on purpose: it must be found as C1. The signal moves from
    // there to C2, where the board has the net LED0.
    qsf.AppendRecord({"", "c1", "LED0", "C2", ""});
    qsf.AppendRecord({"", "B2", "KEY", " ", ""}); // a single blank is no swap
    PackageSources sources;
    sources.netTable = &net;
    // Differs in case from the "U1" of the table, so the designator has to be matched without
    // regard to case.
    sources.designator = QStringLiteral("u1");
    sources.qsfTable = &qsf;
    const PackageLayout layout = BuildPackageLayout(sources);
    EXPECT_EQ(layout.shape, PackageShape::Grid);
    // The grid reaches as far as the balls of both tables: A1, B1 and C2 from the board, C1 and B2
    // from the QSF table. Row D is absent because D4 belongs to another part.
    EXPECT_EQ(layout.rows, QStringList({"A", "B", "C"}));
    EXPECT_EQ(layout.columns, QStringList({"1", "2"}));
    EXPECT_EQ(layout.BallNamed(QStringLiteral("D4")), -1);
    // With no report the role follows the net's name: GND makes a ground ball and +3V3 a power
    // ball. C1, known only from the QSF table, is drawn as an I/O.
    EXPECT_EQ(BallNamed(layout, "A1").role, DrawnRole::Ground);
    EXPECT_EQ(BallNamed(layout, "B1").role, DrawnRole::Power);
    EXPECT_EQ(BallNamed(layout, "C1").role, DrawnRole::UserIo);
    EXPECT_EQ(BallNamed(layout, "C1").signal, QStringLiteral("LED0"));
    EXPECT_EQ(BallNamed(layout, "C2").net, QStringLiteral("LED0"));
    ASSERT_EQ(layout.arrows.size(), 1u);
    EXPECT_EQ(layout.arrows[0].from, layout.BallNamed(QStringLiteral("C1")));
    EXPECT_EQ(layout.arrows[0].to, layout.BallNamed(QStringLiteral("C2")));
    EXPECT_EQ(layout.arrows[0].verdict, Severity::Unchecked) << "unjudged swaps are not ok";
    // The legend names the one colour drawn: the judged verdicts' colours would tell of a
    // check that did not happen.
    QStringList verdictEntries;
    for (const LegendEntry& entry : layout.legendEntries) {
        if (entry.kind == LegendEntry::Kind::Verdict)
            verdictEntries.append(entry.text);
    }
    // The caption is Russian for "Swap: not checked". Comparing the whole list also proves that no
    // other verdict is named.
    EXPECT_EQ(verdictEntries, QStringList({QStringLiteral("Своп: не проверен")}));
}

TEST(PackageLayout, StrayNamesAndNumbersStayInBounds)
{
    PinTable qsf(PinTable::kQsfColumns);
    qsf.SetHeaders(QsfTableHeaders());
    // Four numbers, one pad and two names that are neither a number nor a grid position. The
    // numbers make the shape a perimeter.
    for (const char* pin : {"1", "2", "3", "99999", "EPAD", "VREF", "GPIO_5"})
        qsf.AppendRecord({"", QString::fromLatin1(pin), "S", "", ""});
    PackageSources sources;
    sources.qsfTable = &qsf;
    const PackageLayout layout = BuildPackageLayout(sources);
    EXPECT_EQ(layout.shape, PackageShape::Perimeter);
    // 99999 is far beyond four pins: the pins are placed by rank, one a side.
    EXPECT_EQ(layout.sides, (std::array<int, 4>{1, 1, 1, 1}));
    // By rank the pins 1, 2, 3 and 99999 go to left, bottom, right and top. Taking 99999 as the
    // pin count would give sides of about 25,000 places.
    EXPECT_EQ(BallNamed(layout, "99999").side, PackageSide::Top);
    EXPECT_EQ(BallNamed(layout, "EPAD").center, layout.body.center());
    // EPAD, VREF and GPIO_5: the pad is kept among the others too, although it is the only one of
    // them that counts as a pad.
    EXPECT_EQ(layout.others.size(), 3u);
    EXPECT_EQ(layout.ExposedPadCount(), 1) << "VREF and GPIO_5 are no pads";
    // The stray names need places within the bounds as well, or they would be cut off when the
    // picture is drawn to that size.
    for (const DrawnBall& ball : layout.balls) {
        SCOPED_TRACE(ball.name.toStdString());
        EXPECT_TRUE(layout.bounds.contains(ball.center));
    }
    EXPECT_TRUE(layout.bounds.contains(layout.legend));
}

TEST(PackageLayout, BallAtFindsTheDiscUnderAPoint)
{
    const test::JudgedBoard board = test::JudgeBga484();
    const PackageLayout layout = board.Layout();
    const DrawnBall& ball = BallNamed(layout, "K7");
    const double radius = layout.BallRadius();
    EXPECT_EQ(layout.BallAt(ball.center), layout.BallNamed(QStringLiteral("K7")));
    // Nine tenths of the radius is inside the disc whatever the ratio of radius to pitch, so the
    // hit area is more than the centre point.
    EXPECT_EQ(layout.BallAt(ball.center + QPointF(radius * 0.9, 0)),
              layout.BallNamed(QStringLiteral("K7")));
    // The middle between four balls, about 0.71 of a pitch from each centre. The answer is -1
    // there because a disc must be hit; the nearest ball does not count.
    EXPECT_EQ(layout.BallAt(ball.center + QPointF(kPitch / 2, kPitch / 2)), -1) << "between balls";
    EXPECT_EQ(layout.BallAt(ball.center + QPointF(kPitch, 0)),
              layout.BallNamed(QStringLiteral("K8")));
    // A point far outside the package must give no ball and no index out of range.
    EXPECT_EQ(layout.BallAt(QPointF(-1e6, 3)), -1);
    // Ordering comparisons with NaN are false and converting it to an integer is undefined, so a
    // lookup that turns coordinates into a row or column has to reject it first.
    EXPECT_EQ(layout.BallAt(QPointF(std::nan(""), 0)), -1);
}

} // namespace
} // namespace pinsync
