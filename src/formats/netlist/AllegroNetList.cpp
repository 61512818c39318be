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
    AllegroReader(const QStringList& lines, const QString& source, NetTableWriter& writer)
        : m_lines(lines), m_source(source), m_writer(writer)
    {
    }

    void Read()
    {
        const qsizetype count = m_lines.size();
        qsizetype row = 0;
        while (row < count && QStringView(m_lines.at(row)).trimmed().isEmpty())
            ++row;
        if (row >= count || !IsFileType(m_lines.at(row)))
            Fail(row < count ? row + 1 : count,
                 QCoreApplication::translate("pinsync::NetList",
                                             "ожидалось \"FILE_TYPE = EXPANDEDNETLIST;\""));
        ++row;
        bool ended = false;
        while (row < count && !ended) {
            const QString& line = m_lines.at(row);
            const qsizetype lineNumber = row + 1;
            ++row;
            if (line.isEmpty() || IsNetListBlank(line.at(0))) {
                // A property line: the first one after a node names its part.
                if (m_pendingNode && !m_partSeen) {
                    m_part = AllegroPartOfPath(line);
                    m_partSeen = true;
                }
                continue;
            }
            FlushNode();
            const QStringView text = QStringView(line).trimmed();
            if (text == u"NET_NAME") {
                row = ReadNetName(row, lineNumber);
            } else if (text.startsWith(u"NODE_NAME")
                       && (text.size() == 9 || IsNetListBlank(text[9]))) {
                ReadNode(text.mid(9), lineNumber);
            } else if (text == u"END.") {
                ended = true;
            } else if (text.startsWith(u'{')) {
                row = SkipComment(row - 1, lineNumber);
            } else {
                Fail(lineNumber,
                     QCoreApplication::translate("pinsync::NetList", "неизвестная строка"));
            }
        }
        FlushNode();
        if (!ended)
            Fail(count, QCoreApplication::translate("pinsync::NetList",
                                                    "нет строки \"END.\" в конце файла"));
        for (; row < count; ++row) {
            if (!QStringView(m_lines.at(row)).trimmed().isEmpty())
                Fail(row + 1,
                     QCoreApplication::translate("pinsync::NetList", "текст после \"END.\""));
        }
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

    // The name on the line after NET_NAME; returns the row after it.
    qsizetype ReadNetName(qsizetype row, qsizetype keywordLine)
    {
        if (row >= m_lines.size())
            Fail(keywordLine, QCoreApplication::translate("pinsync::NetList",
                                                          "после \"NET_NAME\" нет имени цепи"));
        const QStringView line = m_lines.at(row);
        qsizetype pos = 0;
        if (!SkipBlanks(line, pos))
            Fail(row + 1, QCoreApplication::translate("pinsync::NetList",
                                                      "после \"NET_NAME\" нет имени цепи"));
        if (line[pos] == u'\'') {
            if (!ReadQuoted(line, pos, u'\'', m_netName))
                Fail(row + 1,
                     QCoreApplication::translate("pinsync::NetList", "нет закрывающей кавычки"));
        } else {
            m_netName = line.trimmed().toString();
        }
        m_writer.BeginNet(m_netName);
        m_inNet = true;
        return row + 1;
    }

    void ReadNode(QStringView words, qsizetype lineNumber)
    {
        if (!m_inNet)
            Fail(lineNumber, QCoreApplication::translate("pinsync::NetList",
                                                         "\"NODE_NAME\" до первой \"NET_NAME\""));
        qsizetype pos = 0;
        m_designator = NextWord(words, pos);
        m_pin = NextWord(words, pos);
        if (m_pin.isEmpty() || SkipBlanks(words, pos))
            Fail(lineNumber, QCoreApplication::translate("pinsync::NetList",
                                                         "строка узла должна иметь вид "
                                                         "\"NODE_NAME обозначение вывод\""));
        m_pendingNode = true;
        m_partSeen = false;
        m_part = QStringView();
    }

    void FlushNode()
    {
        if (!m_pendingNode)
            return;
        m_pendingNode = false;
        m_writer.AddNodeOfPart(m_designator, m_pin, m_part);
    }

    // Skips a comment in braces from its first line on; returns the row after it.
    qsizetype SkipComment(qsizetype row, qsizetype firstLine)
    {
        for (; row < m_lines.size(); ++row) {
            if (m_lines.at(row).contains(u'}'))
                return row + 1;
        }
        Fail(firstLine,
             QCoreApplication::translate("pinsync::NetList", "комментарий \"{\" не закрыт \"}\""));
    }

    const QStringList& m_lines;
    const QString& m_source;
    NetTableWriter& m_writer;
    QString m_netName;
    bool m_inNet = false;
    bool m_pendingNode = false;
    bool m_partSeen = false;
    QStringView m_designator;
    QStringView m_pin;
    QStringView m_part;
};

} // namespace

void ReadAllegroNetList(const QStringList& lines, const QString& source, NetTableWriter& writer)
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
