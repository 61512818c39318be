// Cadnetix netlist reader (as Altium Designer exports it).
//
//   file  := ["PARTS LIST" part* "EOS"] "NET LIST" net* "EOS"
//   part  := value footprint designator     in columns of 18 and 16 characters
//   net   := "NODENAME" name "$" NL node-line*
//   node-line := (designator pin)...        pairs separated by blanks
// A value or footprint longer than its column runs into the next field with no blank
// between. A footprint glued to the designator is resolved by the designators the nets use;
// a value glued to the footprint stays so (nothing tells where the value ends).
#include "formats/netlist/CadnetixNetList.h"

#include "formats/netlist/NetListGrammar.h"

#include <QCoreApplication>

namespace pinsync {

namespace {

// Where the designator column starts.
constexpr qsizetype kDesignatorColumn = 18 + 16;

class CadnetixReader {
public:
    CadnetixReader(LineCursor& lines, const QString& source, NetTableWriter& writer)
        : m_lines(lines), m_source(source), m_writer(writer)
    {
    }

    void Read()
    {
        enum class Section { None, Parts, Nets };
        Section section = Section::None;
        bool ended = false;
        bool inNet = false;
        while (!ended && m_lines.Next()) {
            const QString& line = m_lines.Line();
            const QStringView text = QStringView(line).trimmed();
            const qsizetype lineNumber = m_lines.LinesRead();
            if (text.isEmpty())
                continue;
            if (section == Section::None) {
                if (text == u"PARTS LIST")
                    section = Section::Parts;
                else if (text == u"NET LIST")
                    section = Section::Nets;
                else
                    Fail(lineNumber,
                         QCoreApplication::translate("pinsync::NetList",
                                                     "ожидалось \"PARTS LIST\" или \"NET LIST\""));
                continue;
            }
            if (text == u"EOS") {
                ended = section == Section::Nets;
                section = Section::None;
                continue;
            }
            if (section == Section::Parts) {
                ReadPart(line, lineNumber);
            } else if (text.startsWith(u"NODENAME") && text.size() > 8 && IsNetListBlank(text[8])) {
                ReadNodeName(text.mid(8), lineNumber);
                inNet = true;
            } else {
                ReadNodes(text, lineNumber, inNet);
            }
        }
        if (!ended)
            Fail(m_lines.LinesRead(),
                 QCoreApplication::translate("pinsync::NetList",
                                             "список цепей не закрыт строкой \"EOS\""));
        if (NextFilledLine(m_lines))
            Fail(m_lines.LinesRead(), QCoreApplication::translate(
                                          "pinsync::NetList", "текст после \"EOS\" списка цепей"));
    }

private:
    [[noreturn]] void Fail(qsizetype line, const QString& detail) const
    {
        throw UserError::At(m_source, line, detail);
    }

    void ReadPart(QStringView line, qsizetype lineNumber)
    {
        qsizetype pos = 0;
        const QStringView value = NextWord(line, pos);
        const qsizetype secondStart = SkipBlanks(line, pos) ? pos : -1;
        QStringView last = NextWord(line, pos);
        if (last.isEmpty())
            Fail(lineNumber, QCoreApplication::translate("pinsync::NetList",
                                                         "строка детали должна иметь вид "
                                                         "\"значение корпус обозначение\""));
        bool third = false;
        for (QStringView word = NextWord(line, pos); !word.isEmpty(); word = NextWord(line, pos)) {
            last = word;
            third = true;
        }
        // Two words: either the value ran into the footprint (the designator stands in its
        // own column) or the footprint ran into the designator.
        if (third || secondStart >= kDesignatorColumn)
            m_writer.AddPart(last, value);
        else
            m_writer.AddPartOfTail(last, value);
    }

    void ReadNodeName(QStringView rest, qsizetype lineNumber)
    {
        const QStringView text = rest.trimmed();
        if (!text.endsWith(u'$'))
            Fail(lineNumber, QCoreApplication::translate(
                                 "pinsync::NetList", "строка \"NODENAME\" должна кончаться \"$\""));
        const QStringView name = text.first(text.size() - 1).trimmed();
        if (name.isEmpty())
            Fail(lineNumber,
                 QCoreApplication::translate("pinsync::NetList", "у \"NODENAME\" нет имени цепи"));
        // Kept apart from the line, as the writer holds the name for the whole net.
        KeepText(m_netName, name);
        m_writer.BeginNet(m_netName);
    }

    void ReadNodes(QStringView text, qsizetype lineNumber, bool inNet)
    {
        if (!inNet)
            Fail(lineNumber, QCoreApplication::translate("pinsync::NetList",
                                                         "узлы до первой строки \"NODENAME\""));
        qsizetype pos = 0;
        for (QStringView designator = NextWord(text, pos); !designator.isEmpty();
             designator = NextWord(text, pos)) {
            const QStringView pin = NextWord(text, pos);
            if (pin.isEmpty())
                Fail(lineNumber,
                     QCoreApplication::translate("pinsync::NetList",
                                                 "у обозначения \"%1\" нет вывода: узлы идут "
                                                 "парами \"обозначение вывод\"")
                         .arg(designator.toString()));
            m_writer.AddNode(designator, pin);
        }
    }

    LineCursor& m_lines;
    const QString& m_source;
    NetTableWriter& m_writer;
    QString m_netName;
};

} // namespace

void ReadCadnetixNetList(LineCursor& lines, const QString& source, NetTableWriter& writer)
{
    CadnetixReader(lines, source, writer).Read();
}

} // namespace pinsync
