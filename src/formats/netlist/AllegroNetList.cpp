// Allegro expanded netlist reader (pstxnet.dat, written by OrCAD Capture and Allegro).
//
//   file     := "FILE_TYPE = EXPANDEDNETLIST;" { comment | net } "END."
//   comment  := "{" ... "}"                         may run over several lines
//   net      := "NET_NAME" NL "'" name "'" NL property* node*
//   node     := "NODE_NAME" TAB designator blank pin NL property*
//   property := a line starting with a blank; the first one of a node is the instance
//               path, which names the part: '@...@LIB.PART.VIEW(CHIPS)':
// A quote inside a quoted name is doubled.
#include "formats/netlist/AllegroNetList.h"

#include "formats/netlist/NetListGrammar.h"

#include <QCoreApplication>

namespace pinsync {

namespace {

class AllegroReader {
public:
    AllegroReader(LineCursor& lines, const QString& source, NetTableWriter& writer)
        : m_lines(lines), m_source(source), m_writer(writer)
    {
    }

    void Read()
    {
        if (!NextFilledLine(m_lines) || !IsFileType(m_lines.Line()))
            Fail(m_lines.LinesRead(),
                 QCoreApplication::translate("pinsync::NetList",
                                             "ожидалось \"FILE_TYPE = EXPANDEDNETLIST;\""));
        bool ended = false;
        while (!ended && m_lines.Next()) {
            const QString& line = m_lines.Line();
            const qsizetype lineNumber = m_lines.LinesRead();
            if (line.isEmpty() || IsNetListBlank(line.at(0))) {
                // A property line: the first one after a node names its part.
                if (m_pendingNode && !m_partSeen) {
                    KeepText(m_part, AllegroPartOfPath(line));
                    m_partSeen = true;
                }
                continue;
            }
            FlushNode();
            const QStringView text = QStringView(line).trimmed();
            if (text == u"NET_NAME") {
                ReadNetName(lineNumber);
            } else if (text.startsWith(u"NODE_NAME")
                       && (text.size() == 9 || IsNetListBlank(text[9]))) {
                ReadNode(text.mid(9), lineNumber);
            } else if (text == u"END.") {
                ended = true;
            } else if (text.startsWith(u'{')) {
                SkipComment(lineNumber);
            } else {
                Fail(lineNumber,
                     QCoreApplication::translate("pinsync::NetList", "неизвестная строка"));
            }
        }
        FlushNode();
        if (!ended)
            Fail(m_lines.LinesRead(), QCoreApplication::translate(
                                          "pinsync::NetList", "нет строки \"END.\" в конце файла"));
        if (NextFilledLine(m_lines))
            Fail(m_lines.LinesRead(),
                 QCoreApplication::translate("pinsync::NetList", "текст после \"END.\""));
    }

private:
    [[noreturn]] void Fail(qsizetype line, const QString& detail) const
    {
        throw UserError::At(m_source, line, detail);
    }

    static bool IsFileType(const QString& line)
    {
        QString compact = line;
        compact.remove(u' ').remove(u'\t');
        return compact.startsWith(u"FILE_TYPE=EXPANDEDNETLIST");
    }

    // The name on the line after NET_NAME, which the cursor moves onto.
    void ReadNetName(qsizetype keywordLine)
    {
        if (!m_lines.Next())
            Fail(keywordLine, QCoreApplication::translate("pinsync::NetList",
                                                          "после \"NET_NAME\" нет имени цепи"));
        const QStringView line = m_lines.Line();
        qsizetype pos = 0;
        if (!SkipBlanks(line, pos))
            Fail(m_lines.LinesRead(), QCoreApplication::translate(
                                          "pinsync::NetList", "после \"NET_NAME\" нет имени цепи"));
        if (line[pos] == u'\'') {
            if (!ReadQuoted(line, pos, u'\'', m_netName))
                Fail(m_lines.LinesRead(),
                     QCoreApplication::translate("pinsync::NetList", "нет закрывающей кавычки"));
        } else {
            KeepText(m_netName, line.trimmed());
        }
        m_writer.BeginNet(m_netName);
        m_inNet = true;
    }

    // The node is written once its property lines told its part: its words are kept, as the
    // cursor moves on.
    void ReadNode(QStringView words, qsizetype lineNumber)
    {
        if (!m_inNet)
            Fail(lineNumber, QCoreApplication::translate("pinsync::NetList",
                                                         "\"NODE_NAME\" до первой \"NET_NAME\""));
        qsizetype pos = 0;
        const QStringView designator = NextWord(words, pos);
        const QStringView pin = NextWord(words, pos);
        if (pin.isEmpty() || SkipBlanks(words, pos))
            Fail(lineNumber, QCoreApplication::translate("pinsync::NetList",
                                                         "строка узла должна иметь вид "
                                                         "\"NODE_NAME обозначение вывод\""));
        KeepText(m_designator, designator);
        KeepText(m_pin, pin);
        m_pendingNode = true;
        m_partSeen = false;
        m_part.truncate(0);
    }

    void FlushNode()
    {
        if (!m_pendingNode)
            return;
        m_pendingNode = false;
        m_writer.AddNodeOfPart(m_designator, m_pin, m_part);
    }

    // Skips a comment in braces from its first line, where the cursor stands, on.
    void SkipComment(qsizetype firstLine)
    {
        do {
            if (m_lines.Line().contains(u'}'))
                return;
        } while (m_lines.Next());
        Fail(firstLine,
             QCoreApplication::translate("pinsync::NetList", "комментарий \"{\" не закрыт \"}\""));
    }

    LineCursor& m_lines;
    const QString& m_source;
    NetTableWriter& m_writer;
    QString m_netName;
    bool m_inNet = false;
    bool m_pendingNode = false;
    bool m_partSeen = false;
    QString m_designator;
    QString m_pin;
    QString m_part;
};

} // namespace

void ReadAllegroNetList(LineCursor& lines, const QString& source, NetTableWriter& writer)
{
    AllegroReader(lines, source, writer).Read();
}

QStringView AllegroPartOfPath(QStringView propertyLine)
{
    const QStringView text = propertyLine.trimmed();
    if (!text.startsWith(u"'@"))
        return QStringView();
    const qsizetype close = text.lastIndexOf(u'\'');
    // After the last "@": LIB.PART.VIEW(CHIPS); the part lies between the first and the
    // last dot before the bracket.
    QStringView cell = text.first(close > 0 ? close : text.size());
    cell = cell.mid(cell.lastIndexOf(u'@') + 1);
    const qsizetype bracket = cell.indexOf(u'(');
    if (bracket >= 0)
        cell = cell.first(bracket);
    const qsizetype firstDot = cell.indexOf(u'.');
    const qsizetype lastDot = cell.lastIndexOf(u'.');
    if (firstDot < 0 || lastDot <= firstDot)
        return cell;
    return cell.mid(firstDot + 1, lastDot - firstDot - 1);
}

} // namespace pinsync
