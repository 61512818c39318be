// PADS ASCII netlist reader (written by PADS Logic, OrCAD Capture, Altium and others).
//
//   file    := "*PADS..." { section } "*END*"
//   section := "*PART*" part* | "*NET*" signal* | "*REMARK*" comment | other "*...*" (skipped)
//   part    := designator part-type ["@" decal]
//   signal  := "*SIGNAL*" name [attributes] node-line*
//   node    := designator "." pin              (any number per line, separated by blanks)
// A name may stand in double quotes (a doubled quote inside stands for one).
#include "formats/netlist/PadsNetList.h"

#include "formats/netlist/NetListGrammar.h"

#include <QCoreApplication>

namespace pinsync {

namespace {

// Turns a PADS netlist into writer calls in one pass, keeping no nodes: the only text held between
// lines is the current net's name. Read sorts the lines, letting a starred keyword set the section
// and passing other lines to ReadPart or ReadNodes by that section. The writer looks up a part
// while it adds the node's row, so a part listed after its nodes does not reach the rows already
// appended. A malformed line throws through Fail, and nothing here takes back earlier rows.
class PadsReader {
public:
    PadsReader(LineCursor& lines, const QString& source, NetTableWriter& writer)
        : m_lines(lines), m_source(source), m_writer(writer)
    {
    }

    void Read()
    {
        enum class Section { None, Parts, Nets, Other };
        Section section = Section::None;
        // Only the prefix is compared, so whatever follows "*PADS" on the header line is accepted.
        if (!NextFilledLine(m_lines) || !QStringView(m_lines.Line()).trimmed().startsWith(u"*PADS"))
            Fail(m_lines.LinesRead(),
                 QCoreApplication::translate("pinsync::NetList", "ожидался заголовок \"*PADS"));
        bool ended = false;
        bool inSignal = false;
        while (!ended && m_lines.Next()) {
            const QStringView text = QStringView(m_lines.Line()).trimmed();
            const qsizetype lineNumber = m_lines.LinesRead();
            if (text.isEmpty())
                continue;
            const QStringView keyword = Keyword(text);
            // Lines of a section in state Other match none of the branches below and are dropped.
            if (keyword.isEmpty()) {
                if (section == Section::Parts)
                    ReadPart(text, lineNumber);
                else if (section == Section::Nets)
                    ReadNodes(text, lineNumber, inSignal);
                else if (section == Section::None)
                    Fail(lineNumber, QCoreApplication::translate(
                                         "pinsync::NetList", "строка вне разделов *PART* и *NET*"));
                continue;
            }
            // Leaves section and inSignal as they are, so a remark between node lines does not end
            // the net.
            if (keyword == u"*REMARK*")
                continue;
            if (keyword == u"*END*") {
                ended = true;
            } else if (keyword == u"*PART*") {
                section = Section::Parts;
            } else if (keyword == u"*NET*") {
                section = Section::Nets;
                // A new net section needs its own "*SIGNAL*" before nodes; otherwise they would be
                // added to the last net of an earlier section.
                inSignal = false;
            } else if (keyword == u"*SIGNAL*") {
                if (section != Section::Nets)
                    Fail(lineNumber, QCoreApplication::translate(
                                         "pinsync::NetList", "\"*SIGNAL*\" вне раздела \"*NET*\""));
                ReadSignal(text.mid(keyword.size()), lineNumber);
                inSignal = true;
            } else {
                // Also leaves the net section: a later "*SIGNAL*" fails until "*NET*" comes again.
                section = Section::Other;
            }
        }
        if (!ended)
            Fail(m_lines.LinesRead(),
                 QCoreApplication::translate("pinsync::NetList",
                                             "нет строки \"*END*\" в конце файла"));
        if (NextFilledLine(m_lines))
            Fail(m_lines.LinesRead(),
                 QCoreApplication::translate("pinsync::NetList", "текст после \"*END*\""));
    }

private:
    [[noreturn]] void Fail(qsizetype line, const QString& detail) const
    {
        throw UserError::At(m_source, line, detail);
    }

    // "*WORD*" at the start of a line, or an empty view.
    static QStringView Keyword(QStringView text)
    {
        if (!text.startsWith(u'*'))
            return QStringView();
        // The search starts past the opening star. "*PART* x" gives "*PART*", while "*PART"
        // without a closing star gives an empty view and is read as a data line.
        const qsizetype close = text.indexOf(u'*', 1);
        return close < 0 ? QStringView() : text.first(close + 1);
    }

    void ReadPart(QStringView text, qsizetype lineNumber)
    {
        qsizetype pos = 0;
        const QStringView designator = NextWord(text, pos);
        const QStringView type = NextWord(text, pos);
        // Words are taken in order, so a missing designator shows up here as a missing type too.
        if (type.isEmpty())
            Fail(lineNumber,
                 QCoreApplication::translate("pinsync::NetList",
                                             "строка детали должна иметь вид \"обозначение тип\""));
        // "74HC00@SO14" is stored as "74HC00"; later words on the line are not read.
        const qsizetype at = type.indexOf(u'@');
        m_writer.AddPart(designator, at < 0 ? type : type.first(at));
    }

    void ReadSignal(QStringView rest, qsizetype lineNumber)
    {
        qsizetype pos = 0;
        // Must come before rest[pos], which needs a character at pos.
        if (!SkipBlanks(rest, pos))
            Fail(lineNumber,
                 QCoreApplication::translate("pinsync::NetList", "у \"*SIGNAL*\" нет имени цепи"));
        if (rest[pos] == u'"') {
            if (!ReadQuoted(rest, pos, u'"', m_netName))
                Fail(lineNumber,
                     QCoreApplication::translate("pinsync::NetList", "нет закрывающей кавычки"));
        } else {
            // Kept apart from the line, as the writer holds the name for the whole net.
            KeepText(m_netName, NextWord(rest, pos));
        }
        // m_netName changes only in this method, just before this call, so no node is added while
        // the writer's view of the old name is out of date.
        m_writer.BeginNet(m_netName);
    }

    void ReadNodes(QStringView text, qsizetype lineNumber, bool inSignal)
    {
        if (!inSignal)
            Fail(lineNumber,
                 QCoreApplication::translate("pinsync::NetList", "узлы до первой \"*SIGNAL*\""));
        qsizetype pos = 0;
        for (QStringView node = NextWord(text, pos); !node.isEmpty(); node = NextWord(text, pos)) {
            const qsizetype dot = node.indexOf(u'.');
            // Covers no dot (-1), an empty designator (0) and an empty pin: in "U1." the dot is at
            // 2 and the size is 3.
            if (dot <= 0 || dot == node.size() - 1)
                Fail(lineNumber,
                     QCoreApplication::translate("pinsync::NetList", "узел \"%1\" должен иметь вид "
                                                                     "обозначение.вывод")
                         .arg(node.toString()));
            // Split at the first dot, so "U1.A.3" gives designator "U1" and pin "A.3".
            m_writer.AddNode(node.first(dot), node.mid(dot + 1));
        }
    }

    LineCursor& m_lines;
    const QString& m_source;
    NetTableWriter& m_writer;
    QString m_netName;
};

} // namespace

void ReadPadsNetList(LineCursor& lines, const QString& source, NetTableWriter& writer)
{
    PadsReader(lines, source, writer).Read();
}

} // namespace pinsync
