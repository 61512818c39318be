// The parts a designator filter took, and the log line that tells when "U1" without "Eq"
// also took U10.
#include "formats/netlist/TakenDesignators.h"

#include "NetListTestSupport.h"

namespace pinsync {
namespace {

using test::ReadFixture;

// Every dialect's fixture holds the FPGA U1 and a flash U10 beside it.
TEST(TakenDesignators, AFilterWithoutEqThatTookSeveralPartsIsTold)
{
    const char* const fixtures[] = {"netlist/tango_clk_led_prefix.net",
                                    "netlist/kicad_e_quoted.net", "netlist/allegro_pstxnet.dat",
                                    "netlist/telesis_continued_lines.net",
                                    "netlist/pads_quoted_names.asc"};
    struct Case {
        const char* what;
        QString filter;
        bool equal;
        QStringList taken;
        QString note;
    };
    const QString u1Note = QStringLiteral("DesNameFpga «U1» без Eq взял несколько компонентов "
                                          "(2): U1, U10 — отметьте Eq, чтобы взять только U1.");
    const std::vector<Case> cases = {
        {"U1 takes U10 too", QStringLiteral("U1"), false, {"U1", "U10"}, u1Note},
        {"with Eq only U1", QStringLiteral("U1"), true, {"U1"}, QString()},
        {"U10 takes U10 alone", QStringLiteral("U10"), false, {"U10"}, QString()},
    };
    for (const char* fixture : fixtures) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fixture) + ": " + c.what);
            NetListOptions options;
            options.designatorFilter = c.filter;
            options.equalDesignator = c.equal;
            const PinTable table = ReadFixture(QString::fromLatin1(fixture), options);
            const QStringList taken = TakenDesignators(table);
            EXPECT_EQ(taken, c.taken);
            EXPECT_EQ(SeveralDesignatorsNote(options, taken), c.note);
        }
    }
}

// No filter, or one with a star, takes every part and says nothing; a long list names the first
// twelve and counts them all.
TEST(TakenDesignators, TheNoteNamesTwelveAndCountsAll)
{
    NetListOptions options;
    QStringList many;
    for (int i = 0; i < 14; ++i)
        many.append(QStringLiteral("U1%1").arg(i));
    EXPECT_EQ(SeveralDesignatorsNote(options, many), QString()) << "no filter";
    options.designatorFilter = QStringLiteral("U*");
    EXPECT_EQ(SeveralDesignatorsNote(options, many), QString()) << "a star";
    options.designatorFilter = QStringLiteral("U1");
    EXPECT_EQ(SeveralDesignatorsNote(options, many),
              QStringLiteral("DesNameFpga «U1» без Eq взял несколько компонентов (14): U10, U11, "
                             "U12, U13, U14, U15, U16, U17, U18, U19, U110, U111, … — отметьте "
                             "Eq, чтобы взять только U1."));
    EXPECT_EQ(SeveralDesignatorsNote(options, {QStringLiteral("U12")}), QString())
        << "one part is no surprise to tell";
}

// Blank and repeated designators are named once, blanks never; the header and the blank
// append row are no part.
TEST(TakenDesignators, EachDesignatorOnceInTheRowsOrder)
{
    PinTable table = test::EmptyNetTable();
    for (const char* designator : {"U3", "U1", "U3", " ", "", "U2", "U1"})
        table.AppendRecord({"", "NET", QString::fromLatin1(designator), "A1"});
    EXPECT_EQ(TakenDesignators(table), QStringList({"U3", "U1", "U2"}));
    EXPECT_EQ(TakenDesignators(test::EmptyNetTable()), QStringList());
}

} // namespace
} // namespace pinsync
