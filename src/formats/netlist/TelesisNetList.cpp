// Telesis netlist reader (Allegro's third-party netlist, written by many schematic tools).
//
//   file     := "$PACKAGES" package* { "$" other-section line* } "$NETS" net* "$END"
//   package  := footprint "!" device ["!" value] ";" designator...
//   net      := name ";" node...           node := designator "." pin
// A line ending in "," goes on on the next line. Items are separated by blanks or commas;
// any name may stand in single quotes (a doubled quote inside stands for one). The part
// shown is the value, or the device when there is no value.
#include "formats/netlist/TelesisNetList.h"

#include "formats/netlist/NetListGrammar.h"

#include <QCoreApplication>

namespace pinsync {

namespace {

constexpr QChar kQuote = u'\'';

bool IsSeparator(QChar c) noexcept
{
    return IsNetListBlank(c) || c == u',';
}

// The position of the first c outside quotes, or -1.
qsizetype IndexOutsideQuotes(QStringView text, QChar c)
{
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == kQuote)
            quoted = !quoted;
        else if (!quoted && text[i] == c)
            return i;
    }
    return -1;
}

class TelesisReader {
public:
    TelesisReader(LineCursor& lines, const QString& source, NetTableWriter& writer)
        : m_lines(lines), m_source(source), m_writer(writer)
    {
    }

    void Read()
    {
        enum class Section { None, Packages, Nets, Other };
        Section section = Section::None;
        bool ended = false;
        QStringView line;
        while (!ended && NextLogicalLine(line)) {
            const qsizetype lineNumber = m_firstLine;
            const QStringView text = line.trimmed();
            if (text.isEmpty())
                continue;
            // A section keyword; a net line always holds a ";", even when its name starts
            // with a "$".
            if (text.startsWith(u'$') && IndexOutsideQuotes(text, u';') < 0) {
                qsizetype pos = 0;
                const QStringView keyword = NextWord(text, pos);
                if (keyword == u"$PACKAGES")
                    section = Section::Packages;
                else if (keyword == u"$NETS")
                    section = Section::Nets;
                else if (keyword == u"$END")
                    ended = true;
                else
                    section = Section::Other;
                continue;
            }
            switch (section) {
            case Section::None:
                Fail(lineNumber, QCoreApplication::translate(
                                     "pinsync::NetList", "ожидалось \"$PACKAGES\" или \"$NETS\""));
            case Section::Packages:
                ReadPackage(text, lineNumber);
                break;
            case Section::Nets:
                ReadNet(text, lineNumber);
                break;
            case Section::Other:
                break;
            }
        }
        if (!ended)
            Fail(m_lines.LinesRead(), QCoreApplication::translate(
                                          "pinsync::NetList", "нет строки \"$END\" в конце файла"));
        if (NextFilledLine(m_lines))
            Fail(m_lines.LinesRead(),
                 QCoreApplication::translate("pinsync::NetList", "текст после \"$END\""));
    }

private:
    [[noreturn]] void Fail(qsizetype line, const QString& detail) const
    {
        throw UserError::At(m_source, line, detail);
    }

    // The next line with the lines that continue it joined by blanks, the cursor on the last
    // of them and m_firstLine the number of the first; false at the end.
    bool NextLogicalLine(QStringView& text)
    {
        if (!m_lines.Next())
            return false;
        m_firstLine = m_lines.LinesRead();
        const QString& line = m_lines.Line();
        if (!QStringView(line).trimmed().endsWith(u',')) {
            text = line;
            return true;
        }
        KeepText(m_joined, line);
        while (QStringView(m_joined).trimmed().endsWith(u',')) {
            if (!m_lines.Next())
                Fail(m_firstLine,
                     QCoreApplication::translate("pinsync::NetList",
                                                 "строка продолжается запятой, но файл кончился"));
            m_joined.append(u' ');
            m_joined.append(m_lines.Line());
        }
        text = m_joined;
        return true;
    }

    // A name that may stand in quotes; the quoted text is decoded into scratch.
    QStringView Unquoted(QStringView text, QString& scratch, qsizetype lineNumber)
    {
        if (!text.contains(kQuote))
            return text;
        scratch.clear();
        qsizetype pos = 0;
        QString piece;
        while (pos < text.size()) {
            if (text[pos] == kQuote) {
                if (!ReadQuoted(text, pos, kQuote, piece))
                    Fail(lineNumber, QCoreApplication::translate("pinsync::NetList",
                                                                 "нет закрывающей кавычки"));
                scratch.append(piece);
            } else {
                scratch.append(text[pos++]);
            }
        }
        return scratch;
    }

    // The next item of a list (separated by blanks or commas, quotes kept), or an empty view.
    static QStringView NextItem(QStringView text, qsizetype& pos)
    {
        while (pos < text.size() && IsSeparator(text[pos]))
            ++pos;
        const qsizetype start = pos;
        bool quoted = false;
        while (pos < text.size() && (quoted || !IsSeparator(text[pos]))) {
            if (text[pos] == kQuote)
                quoted = !quoted;
            ++pos;
        }
        return text.mid(start, pos - start);
    }

    void ReadPackage(QStringView text, qsizetype lineNumber)
    {
        const qsizetype semicolon = IndexOutsideQuotes(text, u';');
        if (semicolon < 0)
            Fail(lineNumber,
                 QCoreApplication::translate("pinsync::NetList", "в строке корпуса нет \";\""));
        QStringView fields = text.first(semicolon);
        QStringView device;
        QStringView value;
        for (int field = 0; field < 3; ++field) {
            const qsizetype bang = IndexOutsideQuotes(fields, u'!');
            const QStringView piece = (bang < 0 ? fields : fields.first(bang)).trimmed();
            if (field == 1)
                device = Unquoted(piece, m_device, lineNumber);
            else if (field == 2)
                value = Unquoted(piece, m_value, lineNumber);
            if (bang < 0)
                break;
            fields = fields.mid(bang + 1);
        }
        const QStringView part = value.isEmpty() ? device : value;
        const QStringView designators = text.mid(semicolon + 1);
        qsizetype pos = 0;
        for (QStringView item = NextItem(designators, pos); !item.isEmpty();
             item = NextItem(designators, pos))
            m_writer.AddPart(Unquoted(item, m_designator, lineNumber), part);
    }

    void ReadNet(QStringView text, qsizetype lineNumber)
    {
        const qsizetype semicolon = IndexOutsideQuotes(text, u';');
        if (semicolon < 0)
            Fail(lineNumber,
                 QCoreApplication::translate("pinsync::NetList", "в строке цепи нет \";\""));
        // Kept apart from the line, as the writer holds the name for the whole net.
        KeepText(m_netName, Unquoted(text.first(semicolon).trimmed(), m_quoted, lineNumber));
        m_writer.BeginNet(m_netName);
        const QStringView nodes = text.mid(semicolon + 1);
        qsizetype pos = 0;
        for (QStringView item = NextItem(nodes, pos); !item.isEmpty();
             item = NextItem(nodes, pos)) {
            // The designator ends at the first dot outside quotes ('U1'.'A1'), or at the
            // first dot of a node quoted whole ('U1.A1').
            qsizetype dot = IndexOutsideQuotes(item, u'.');
            QStringView designator;
            QStringView pin;
            if (dot >= 0) {
                designator = Unquoted(item.first(dot), m_designator, lineNumber);
                pin = Unquoted(item.mid(dot + 1), m_pin, lineNumber);
            } else {
                const QStringView whole = Unquoted(item, m_node, lineNumber);
                dot = whole.indexOf(u'.');
                if (dot >= 0) {
                    designator = whole.first(dot);
                    pin = whole.mid(dot + 1);
                }
            }
            if (designator.isEmpty() || pin.isEmpty())
                Fail(lineNumber,
                     QCoreApplication::translate("pinsync::NetList", "узел \"%1\" должен иметь вид "
                                                                     "обозначение.вывод")
                         .arg(item.toString()));
            m_writer.AddNode(designator, pin);
        }
    }

    LineCursor& m_lines;
    const QString& m_source;
    NetTableWriter& m_writer;
    qsizetype m_firstLine = 0;
    QString m_joined;
    QString m_netName;
    QString m_quoted;
    QString m_device;
    QString m_value;
    QString m_designator;
    QString m_pin;
    QString m_node;
};

} // namespace

void ReadTelesisNetList(LineCursor& lines, const QString& source, NetTableWriter& writer)
{
    TelesisReader(lines, source, writer).Read();
}

} // namespace pinsync
