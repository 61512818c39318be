/*
 * Checks the text helpers: splitting and joining delimited lines, searching, cutting text out,
 * taking paths apart and reading numbers. The splitter has three entry points, and the tests tie
 * them together: SplitDelimited is checked against written results, SplitDelimitedInto also for
 * its quote state, and SplitUnquotedInto against what SplitDelimitedInto gives. Joining is checked
 * by splitting its result again. Where random texts are used, the seed is fixed, so a failure
 * comes back on the next run.
 */
#include "core/U_parsstrings.h"
#include "core/UserError.h"

#include "TestSupport.h"

#include <random>

namespace pinsync {
namespace {

// With strict unset, blanks and control characters separate items as well as the delimiter. With
// strict set, only the delimiter does, and blanks belong to the items.
struct SplitCase {
    const char* what;
    QString text;
    QChar delimiter;
    bool strict;
    QStringList items;
};

TEST(SplitDelimited, CommaTextAndStrictCases)
{
    const QChar comma = u',';
    const QChar tab = u'\t';
    // Blanks next to a delimiter merge with it, so "a, b" has two items, but two delimiters in a
    // row enclose an empty one. A delimiter at the end is followed by an empty item, which is why
    // a lone comma gives two. Text of blanks only gives none. A quote left open runs to the end of
    // the text.
    const std::vector<SplitCase> cases = {
        {"blank splits", QStringLiteral("U1 A5"), comma, false, {"U1", "A5"}},
        {"blanks around", QStringLiteral(" U1  A5 "), comma, false, {"U1", "A5"}},
        {"comma and blank", QStringLiteral("a, b"), comma, false, {"a", "b"}},
        {"empty middle item", QStringLiteral("a,,b"), comma, false, {"a", "", "b"}},
        {"trailing delimiter", QStringLiteral("a,"), comma, false, {"a", ""}},
        {"blanks only", QStringLiteral("   "), comma, false, {}},
        {"empty text", QString(), comma, false, {}},
        {"lone comma", QStringLiteral(","), comma, false, {"", ""}},
        {"quoted with blank", QStringLiteral("\"x y\",z"), comma, false, {"x y", "z"}},
        {"doubled quote inside", QStringLiteral("\"a\"\"b\",c"), comma, false, {"a\"b", "c"}},
        {"unclosed quote", QStringLiteral("\"abc"), comma, false, {"abc"}},
        {"item after closing quote", QStringLiteral("\"a\"b"), comma, false, {"a", "b"}},
        {"location line",
         QStringLiteral("set_location_assignment PIN_A5 -to clk"),
         comma,
         false,
         {"set_location_assignment", "PIN_A5", "-to", "clk"}},
        {"tab strict", QStringLiteral("\tx\t\ty"), tab, true, {"", "x", "", "y"}},
        {"strict keeps blanks", QStringLiteral(" a b \tc"), tab, true, {" a b ", "c"}},
        {"strict trailing tab", QStringLiteral("a\t"), tab, true, {"a", ""}},
        // A NUL separates like the other control characters instead of stalling the split.
        {"nul separates", QString::fromUtf16(u"a\0b", 3), comma, false, {"a", "b"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SplitDelimited(c.text, c.delimiter, u'"', c.strict), c.items);
    }
}

TEST(SplitDelimited, CarriageReturnAsDelimiterAndQuote)
{
    // The clipboard paste cuts at CR with CR as the quote: a text ending in CR LF gives an
    // empty last piece, and a CR right after another CR opens a quoted piece.
    const QChar cr = u'\r';
    // The first CR ends "a<tab>b". The LF after it is ordinary text in a strict split, so it
    // starts the next piece, and the last LF remains as a piece of its own.
    EXPECT_EQ(SplitDelimited(QStringLiteral("a\tb\r\nc\r\n"), cr, cr, true),
              (QStringList{"a\tb", "\nc", "\n"}));
    // Lines ended by a lone CR lose their empty lines: "\r\r" opens a quoted piece.
    EXPECT_EQ(SplitDelimited(QStringLiteral("a\r\rb\rc"), cr, cr, true),
              (QStringList{"a", "b", "c"}));
    // Without a CR the text comes back as one piece.
    EXPECT_EQ(SplitDelimited(QStringLiteral("abc"), cr, cr, true), (QStringList{"abc"}));
}

// What a split tells a reader that lets quoted items run over lines.
TEST(SplitDelimitedInto, TellsOpenQuotesAndTextAfterAClosingQuote)
{
    struct Case {
        const char* what;
        // This shows that the split appends to the list and leaves the earlier items as they are.
        QStringList before; // items so far; the last one continues when continues is set
        const char* text;
        // When set, the text begins inside the quotes of the last item, as if its opening quote
        // had been on an earlier line.
        bool continues;
        QStringList items;
        // Tells the caller that the item goes on in the next line, which it then passes with
        // continues set.
        bool endsInsideQuotes;
        // Set when an item starts directly after a closing quote, with no blank or delimiter
        // between them.
        bool closedBeforeText;
    };
    // In the third row the two quotes at the end are one quote character of the item, so nothing
    // has closed it. In the continued rows "B" is added to "A\r\n" with the line break kept, and
    // the next quote closes the item instead of opening one.
    const std::vector<Case> cases = {
        {"closed items", {}, "a,\"b\",\"c\"", false, {"a", "b", "c"}, false, false},
        {"an item left open", {}, "a,\"b,c", false, {"a", "b,c"}, true, false},
        {"a doubled quote at the end keeps it open", {}, "\"b\"\"", false, {"b\""}, true, false},
        {"a quote inside an unquoted item opens nothing",
         {},
         "a\"b",
         false,
         {"a\"b"},
         false,
         false},
        {"text right after a closing quote", {}, "\"b\"c,d", false, {"b", "c", "d"}, false, true},
        {"a blank after a closing quote is a separator",
         {},
         "\"b\" ,d",
         false,
         {"b", "d"},
         false,
         false},
        {"continued: the first part joins the last item",
         {"1", "A\r\n"},
         "B\",C",
         true,
         {"1", "A\r\nB", "C"},
         false,
         false},
        {"continued and still open",
         {"1", "A\r\n"},
         "B,\"\"C",
         true,
         {"1", "A\r\nB,\"C"},
         true,
         false},
        {"continued, closed before text",
         {"1", "A\r\n"},
         "B\"C",
         true,
         {"1", "A\r\nB", "C"},
         false,
         true},
        {"continued, then another item opens",
         {"A\r\n"},
         "B\",\"C",
         true,
         {"A\r\nB", "C"},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, because the call changes the list it is given and the row is constant.
        QStringList items = c.before;
        // The -1 means that no further character is read as a blank.
        const DelimitedScan scan = SplitDelimitedInto(QString::fromUtf8(c.text), u',', u'"', false,
                                                      items, -1, c.continues);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(scan.endsInsideQuotes, c.endsInsideQuotes);
        EXPECT_EQ(scan.closedBeforeText, c.closedBeforeText);
    }
}

// The view split gives the items of the not strict split, or declines a line where an
// item opens with the quote.
TEST(SplitUnquotedInto, SameItemsAsTheSplitOrDeclines)
{
    struct Case {
        QString text;
        // One extra character to treat as a blank, or -1 for none. It is an int so that -1 cannot
        // be mistaken for a character.
        int readAsBlank;
        // True where an item begins with a quote. The result is made of views into the text, and
        // an item with doubled quotes removed has no such unbroken stretch to point at.
        bool declines;
        QChar delimiter = u',';
    };
    // A quote in the middle of an item, as in a"b, is plain text and causes no refusal. In U1-"A
    // 1" the hyphen is read as a blank, so the quote does open an item and the line is declined.
    // When the quote itself is the character read as a blank, it only separates, and a"b"c is
    // split.
    const std::vector<Case> cases = {
        {QStringLiteral("set_location_assignment PIN_R8 -to CLK"), -1, false},
        {QStringLiteral("  a,b ,, c ,"), -1, false},
        {QStringLiteral("a,"), -1, false},
        {QStringLiteral(","), -1, false},
        {QString(), -1, false},
        {QStringLiteral("\t x\u0001y\u0000z "), -1, false},
        {QStringLiteral("U6-208-A"), u'-', false},
        {QStringLiteral("U6,208-"), u'-', false},
        {QStringLiteral("--U6--"), u'-', false},
        {QStringLiteral("a\"b c"), -1, false},
        {QStringLiteral("a \"b c\""), -1, true},
        {QStringLiteral("U1-\"A 1\""), u'-', true},
        {QStringLiteral("aЖbЖ,Жc Ж"), u'Ж', false},
        {QStringLiteral("a\"b\"c"), u'"', false},
        {QStringLiteral("a;b ; c;;"), -1, false, u';'},
        {QStringLiteral("aжb жc,d ж"), -1, false, u'ж'},
        {QStringLiteral("a\tb\t\tc \t"), -1, false, u'\t'},
        {QStringLiteral("a-b;c-"), u'-', false, u';'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QStringList expected;
        // The expected items come from the copying split with the same arguments, so the two
        // cannot drift apart unnoticed.
        SplitDelimitedInto(c.text, c.delimiter, u'"', false, expected, c.readAsBlank);
        // One item is there beforehand, to show that the call appends and that a declined line
        // leaves the list untouched. The views added point into c.text, which outlives them.
        std::vector<QStringView> items{QStringView(u"kept")};
        const bool split = SplitUnquotedInto(c.text, c.delimiter, u'"', items, c.readAsBlank);
        EXPECT_EQ(split, !c.declines);
        if (!split) {
            EXPECT_EQ(items.size(), 1u) << "nothing appended";
            continue;
        }
        // This stops the test on a wrong count, since the loop below indexes both lists. The extra
        // one is the item put in before, and it also shifts the index by one.
        ASSERT_EQ(items.size(), size_t(expected.size()) + 1);
        for (qsizetype i = 0; i < expected.size(); ++i)
            EXPECT_EQ(items[size_t(i) + 1], expected.at(i)) << i;
    }
}

// Long items end at every place of the eight units the split looks at at a time: random
// texts without quotes give the items of the split, whatever the delimiter and the unit
// read as a blank.
TEST(SplitUnquotedInto, RandomTextsGiveTheItemsOfTheSplit)
{
    // There is no quote among these, so the split may not decline any of the texts. The letter x,
    // used for the runs, is in neither this list nor the separators, so a run is never cut in the
    // middle.
    const char16_t alphabet[] = {u'a', u'b', u' ', u',', u'-', u'\t', u'Ж', u'ж', u'\x01', u';'};
    const QChar delimiters[] = {u',', u';', u'ж'};
    const int blanks[] = {-1, u'-', u'Ж'};
    std::mt19937 random(11);
    std::uniform_int_distribution<size_t> letter(0, std::size(alphabet) - 1);
    std::uniform_int_distribution<int> length(0, 60);
    // Runs of 0 to 12 units reach past a block of eight, so the separators fall at different
    // places within a block.
    std::uniform_int_distribution<int> run(0, 12);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int size = length(random);
        // The last step can add 13 units at once, so a text may be up to 12 longer than the size
        // drawn. A size of 0 gives the empty text.
        while (text.size() < size) {
            text.append(QString(run(random), u'x'));
            text.append(QChar(alphabet[letter(random)]));
        }
        const QChar delimiter = delimiters[size_t(round) % std::size(delimiters)];
        // Dividing by 3 first makes this change once for each full turn of the delimiters, so nine
        // rounds in a row cover the nine pairs.
        const int readAsBlank = blanks[size_t(round / 3) % std::size(blanks)];
        QStringList expected;
        SplitDelimitedInto(text, delimiter, u'"', false, expected, readAsBlank);
        std::vector<QStringView> items;
        ASSERT_TRUE(SplitUnquotedInto(text, delimiter, u'"', items, readAsBlank));
        QStringList got;
        for (const QStringView item : items)
            got.append(item.toString());
        ASSERT_EQ(got, expected) << text.toStdString() << " / " << readAsBlank;
    }
}

TEST(JoinDelimited, QuotingRules)
{
    // An empty item is written as nothing between delimiters, so an empty last item leaves a comma
    // at the end.
    EXPECT_EQ(JoinCommaText({"A5", "x y", ""}), QStringLiteral("A5,\"x y\","));
    // A single empty item must be quoted, as otherwise it would look the same as no items, which
    // gives the empty text.
    EXPECT_EQ(JoinCommaText({""}), QStringLiteral("\"\""));
    EXPECT_EQ(JoinCommaText({}), QString());
    // A quote or the delimiter within an item forces quotes around it, and inner quotes are
    // doubled.
    EXPECT_EQ(JoinCommaText({"a\"b", "c,d"}), QStringLiteral("\"a\"\"b\",\"c,d\""));
    EXPECT_EQ(JoinCommaText({"№", "Сигнал"}), QStringLiteral("№,Сигнал"));
    EXPECT_EQ(JoinDelimited({"PIN_A5", "-to", "my sig"}, u' ', u'"', false),
              QStringLiteral("PIN_A5 -to \"my sig\""));
    // A strict join leaves the blank bare, because a strict split does not cut there.
    EXPECT_EQ(JoinDelimited({"a b", "c"}, u'\t', u'"', true), QStringLiteral("a b\tc"));
}

TEST(JoinDelimited, SplitGivesTheItemsBack)
{
    // The rows hold what a split would otherwise eat or cut at: blanks at the ends, quotes, the
    // delimiter, a tab, a line break and a NUL. The NUL needs an explicit length of 10 to be kept.
    const std::vector<QStringList> rows = {
        {"1", "A5", "CLK IN", "", "Input"},
        {"Signal ", "\"quoted\"", " ", "a,b", "tab\there"},
        {"", ""},
        {"line\r\nbreak", "x"},
        {QString::fromUtf16(u"nul\0inside", 10), "y"},
    };
    for (const QStringList& row : rows) {
        SCOPED_TRACE(row.join(u'|').toStdString());
        EXPECT_EQ(SplitCommaText(JoinCommaText(row)), row);
    }
}

// ContainsText against the library's search: words at every place of texts longer and
// shorter than the eight units it compares at a time, words that only start or only end
// where a match would, and words of one unit.
TEST(ContainsText, FindsWhatTheLibrarySearchFinds)
{
    struct Case {
        QString text;
        QString word;
        bool holds;
    };
    // An empty word is found in any text, even an empty one. In the row of underscores the first
    // and last letters of the word are both in the text, but never at the right distance, so
    // comparing only the ends would not be enough.
    const Case cases[] = {
        {"set_location_assignment PIN_A1 -to SIG_0", "set_location_assignment", true},
        {"set_location_assignment PIN_A1 -to SIG_0", " PIN_", true},
        {"set_location_assignment PIN_A1 -to SIG_0", "SIG_0", true},
        {"set_location_assignment PIN_A1 -to SIG_0", "SIG_00", false},
        {"set_location_assignment PIN_A1 -to SIG_0", "set_global_assignment", false},
        {"", "", true},
        {"abc", "", true},
        {"", "a", false},
        {"ab", "abc", false},
        {"s____________________t", "s___t", false},
        {QStringLiteral("Пины -nameа FAMILY"), QStringLiteral("а F"), true},
        {QStringLiteral("Пины"), QStringLiteral("ны"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + c.word.toStdString());
        EXPECT_EQ(ContainsText(c.text, c.word), c.holds);
    }
    std::mt19937 random(5);
    // With only three letters, short words turn up often and longer ones often fail after a
    // partial match, so both answers are tried.
    std::uniform_int_distribution<int> letter('a', 'c');
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> wordLength(1, 6);
    // A text may have 0 to 40 units and a word 1 to 6, so words longer than their text occur too.
    for (int round = 0; round < 5000; ++round) {
        QString text;
        for (int i = length(random); i > 0; --i)
            text.append(QChar(letter(random)));
        QString word;
        for (int i = wordLength(random); i > 0; --i)
            word.append(QChar(letter(random)));
        ASSERT_EQ(ContainsText(text, word), text.contains(word))
            << text.toStdString() << " / " << word.toStdString();
    }
}

TEST(DeleteSubStrings, FirstOccurrenceOfEachLineInOrder)
{
    // Only the first match goes; the second FPGA_ stays.
    EXPECT_EQ(DeleteSubStrings(QStringLiteral("FPGA_CLK_FPGA_"), {"FPGA_"}),
              QStringLiteral("CLK_FPGA_"));
    EXPECT_EQ(DeleteSubStrings(QStringLiteral("abc"), {}), QStringLiteral("abc"));
    // Empty lines match nothing and are passed over.
    EXPECT_EQ(DeleteSubStrings(QStringLiteral("abc"), {"", ""}), QStringLiteral("abc"));
    // An earlier removal makes a later line match.
    EXPECT_EQ(DeleteSubStrings(QStringLiteral("aXbc"), {"X", "ab"}), QStringLiteral("c"));
    EXPECT_EQ(DeleteSubStrings(QStringLiteral("FPGA_DATA_IO"), {"FPGA_", "_IO"}),
              QStringLiteral("DATA"));
}

TEST(TextBetween, MarkersAndTheirOrder)
{
    const QString item = QStringLiteral("(text \"CLK\" (rect 1 2 3 4))");
    // Each marker is looked up by its first place in the text. The blank before the opening quote
    // and the one after the closing quote tell the two apart.
    EXPECT_EQ(TextBetween(item, QStringLiteral(" \""), QStringLiteral("\" ")),
              QStringLiteral("CLK"));
    EXPECT_EQ(TextBetween(item, QStringLiteral("("), QStringLiteral(")")),
              QStringLiteral("text \"CLK\" (rect 1 2 3 4"));
    // With equal markers both are found at the same quote, so the end does not come after the
    // start, and the fixed message is returned in place of a text.
    EXPECT_EQ(TextBetween(item, QStringLiteral("\""), QStringLiteral("\"")), kWrongMarkerOrder);
    // A start marker that is missing, or empty as in the next check, gives an empty text and not
    // the message.
    EXPECT_EQ(TextBetween(item, QStringLiteral("<"), QStringLiteral(")")), QString());
    EXPECT_EQ(TextBetween(item, QString(), QStringLiteral(")")), QString());
    // The end marker begins inside the start marker.
    EXPECT_EQ(TextBetween(QStringLiteral("abcd"), QStringLiteral("abc"), QStringLiteral("cd")),
              QString());
    // Pins the exact wording, since the message comes back as an ordinary result.
    EXPECT_EQ(kWrongMarkerOrder, QStringLiteral("Поменяйте порядок СабСтрингов!"));
}

TEST(TextHelpers, LowerCaseAndPathPieces)
{
    // Letters outside ASCII are lowered too.
    EXPECT_EQ(LowerCase(QStringLiteral("LED_Ж[0]")), QStringLiteral("led_ж[0]"));
    EXPECT_EQ(ExtensionOfPath(QStringLiteral("work/top.QSF")), QStringLiteral(".QSF"));
    // A dot in a folder name starts no extension. Where there is one, the dot belongs to it, so a
    // name ending in a dot has the extension ".".
    EXPECT_EQ(ExtensionOfPath(QStringLiteral("work.d/top")), QString());
    EXPECT_EQ(ExtensionOfPath(QStringLiteral("abc.")), QStringLiteral("."));
    EXPECT_EQ(FolderOfPathWithSeparator(QStringLiteral("/a/b/top.qsf")), QStringLiteral("/a/b/"));
    EXPECT_EQ(FolderOfPathWithSeparator(QStringLiteral("top.qsf")), QString());
    EXPECT_EQ(FolderOfPathNoSeparator(QStringLiteral("/a/b/top.qsf")), QStringLiteral("/a/b"));
    EXPECT_EQ(FileNameOfPath(QStringLiteral("/a/b/top.qsf")), QStringLiteral("top.qsf"));
    EXPECT_EQ(FileNameOfPath(QStringLiteral("board.net")), QStringLiteral("board.net"));
    EXPECT_EQ(NumberToText(-32), QStringLiteral("-32"));
}

TEST(TextToNumber, AcceptedAndRejectedTexts)
{
    // Blanks are allowed in front but not behind, and both $ and 0x introduce hexadecimal digits:
    // $1F is 1 * 16 + 15 = 31. The last two rows are the ends of the 32-bit range.
    const std::vector<std::pair<QString, int>> accepted = {
        {"12", 12},
        {"  7", 7},
        {"-5", -5},
        {"+3", 3},
        {"007", 7},
        {"$1F", 31},
        {"0x10", 16},
        {"2147483647", 2147483647},
        {"-2147483648", INT_MIN},
    };
    for (const auto& [text, value] : accepted) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(TextToNumber(text), value);
    }
    // One above the largest value is refused instead of wrapping round, and so are a sign or a
    // prefix without digits.
    for (const QString text : {"", " ", "7 ", "abc", "1.5", "2147483648", "-", "0x", "12a"}) {
        SCOPED_TRACE(text.toStdString());
        const UserError error = test::ErrorOf([&] { TextToNumber(text); });
        // The message quotes the text as it was given, with its blanks.
        EXPECT_EQ(error.text(), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

} // namespace
} // namespace pinsync
