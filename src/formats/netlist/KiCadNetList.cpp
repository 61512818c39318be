// KiCad S-expression netlist reader, versions D (KiCad 4 and 5) and E (KiCad 6 on).
//
//   file   := "(" "export" list* ")"
//   list   := "(" "components" comp* ")" | "(" "nets" net* ")" | any other list (skipped)
//   comp   := "(" "comp" { "(" "ref" atom ")" | "(" "value" atom ")" | list } ")"
//   net    := "(" "net" { "(" "name" atom ")" | node | list } ")"
//   node   := "(" "node" { "(" ("ref" | "pin" | "pinfunction" | "pintype") atom ")" | list } ")"
//   atom   := bare text up to a blank or a bracket | "..." with backslash escapes
// Version E quotes every atom; D only those that need it. A net's name comes before its
// nodes. Lists the reader does not need (design, libparts, libraries, fields...) are
// skipped character by character: no tree of the file is ever built.
#include "formats/netlist/KiCadNetList.h"

#include "formats/netlist/NetListGrammar.h"

#include <QCoreApplication>

namespace pinsync {

namespace {

enum class Token { Open, Close, Atom, End };

// The tokens of the text, with the line each starts on. The cursor moves on as the tokens
// are read: a view of its line lasts until the token after the line's last.
class SexprScanner {
public:
    SexprScanner(LineCursor& lines, const QString& source)
        : m_lines(lines), m_source(source), m_more(lines.Next())
    {
    }

    // The next token; an atom is a view of the line, or of scratch when it held escapes.
    Token Next(QString& scratch, QStringView& atom)
    {
        while (m_more) {
            const QString& line = m_lines.Line();
            const QChar* data = line.constData();
            const qsizetype size = line.size();
            while (m_col < size && IsNetListBlank(data[m_col]))
                ++m_col;
            if (m_col >= size) {
                NextLine();
                continue;
            }
            m_tokenLine = m_lines.LinesRead();
            const QChar c = data[m_col];
            if (c == u'(') {
                ++m_col;
                return Token::Open;
            }
            if (c == u')') {
                ++m_col;
                return Token::Close;
            }
            if (c == u'"') {
                atom = ReadString(line, scratch);
                return Token::Atom;
            }
            const qsizetype start = m_col;
            while (m_col < size && !IsNetListBlank(data[m_col]) && data[m_col] != u'('
                   && data[m_col] != u')')
                ++m_col;
            atom = QStringView(line).mid(start, m_col - start);
            return Token::Atom;
        }
        m_tokenLine = m_lines.LinesRead();
        return Token::End;
    }

    // Skips what is left of a list whose "(" and keyword were read, up to its ")".
    void SkipRest(qsizetype openLine, QStringView keyword)
    {
        int depth = 1;
        bool keywordKept = false;
        while (m_more) {
            const QString& line = m_lines.Line();
            const QChar* data = line.constData();
            const qsizetype size = line.size();
            while (m_col < size) {
                const char16_t c = data[m_col].unicode();
                if (c == u'"') {
                    m_tokenLine = m_lines.LinesRead();
                    SkipString(line);
                    continue;
                }
                ++m_col;
                if (c == u'(') {
                    ++depth;
                } else if (c == u')' && --depth == 0) {
                    return;
                }
            }
            // The keyword may be a view of the line, which the cursor reuses; it names the
            // list in the error when the file ends first.
            if (!keywordKept) {
                KeepText(m_skipped, keyword);
                keyword = m_skipped;
                keywordKept = true;
            }
            NextLine();
        }
        Unclosed(openLine, keyword);
    }

    qsizetype TokenLine() const noexcept { return m_tokenLine; }

    [[noreturn]] void Fail(qsizetype line, const QString& detail) const
    {
        throw UserError::At(m_source, line, detail);
    }

    [[noreturn]] void Unclosed(qsizetype openLine, QStringView keyword) const
    {
        Fail(openLine, QCoreApplication::translate("pinsync::NetList",
                                                   "список \"(%1\" не закрыт до конца файла")
                           .arg(keyword.toString()));
    }

private:
    void NextLine()
    {
        m_more = m_lines.Next();
        m_col = 0;
    }

    // A quoted atom from the opening quote at m_col on. Backslash escapes: \n, \r, \t, and
    // any other character after a backslash stands for itself (\" and \\ among them).
    QStringView ReadString(const QString& line, QString& scratch)
    {
        const QChar* data = line.constData();
        const qsizetype size = line.size();
        const qsizetype start = m_col + 1;
        qsizetype at = start;
        while (at < size && data[at] != u'"' && data[at] != u'\\')
            ++at;
        if (at < size && data[at] == u'"') {
            m_col = at + 1;
            return QStringView(line).mid(start, at - start);
        }
        scratch.clear();
        scratch.append(data + start, at - start);
        while (at < size) {
            const QChar c = data[at];
            if (c == u'"') {
                m_col = at + 1;
                return scratch;
            }
            if (c == u'\\') {
                if (++at >= size)
                    break;
                const QChar escaped = data[at];
                scratch.append(escaped == u'n'   ? QChar(u'\n')
                               : escaped == u'r' ? QChar(u'\r')
                               : escaped == u't' ? QChar(u'\t')
                                                 : escaped);
            } else {
                scratch.append(c);
            }
            ++at;
        }
        Fail(m_tokenLine,
             QCoreApplication::translate("pinsync::NetList", "нет закрывающей кавычки"));
    }

    void SkipString(const QString& line)
    {
        const QChar* data = line.constData();
        const qsizetype size = line.size();
        qsizetype at = m_col + 1;
        while (at < size) {
            if (data[at] == u'"') {
                m_col = at + 1;
                return;
            }
            at += data[at] == u'\\' ? 2 : 1;
        }
        Fail(m_tokenLine,
             QCoreApplication::translate("pinsync::NetList", "нет закрывающей кавычки"));
    }

    LineCursor& m_lines;
    const QString& m_source;
    bool m_more; // whether the cursor stands on a line
    qsizetype m_col = 0;
    qsizetype m_tokenLine = 0;
    QString m_skipped; // the keyword of the list SkipRest skips
};

class KiCadReader {
public:
    KiCadReader(LineCursor& lines, const QString& source, NetTableWriter& writer)
        : m_in(lines, source), m_writer(writer)
    {
    }

    void Read()
    {
        QStringView atom;
        const Token first = m_in.Next(m_keyword, atom);
        const qsizetype line = m_in.TokenLine();
        if (first != Token::Open || Keyword(line) != u"export")
            m_in.Fail(line,
                      QCoreApplication::translate("pinsync::NetList", "ожидалось \"(export\""));
        ReadList(line, u"export", [this](QStringView keyword, qsizetype openLine) {
            if (keyword == u"components")
                ReadList(openLine, u"components", [this](QStringView child, qsizetype at) {
                    child == u"comp" ? ReadComponent(at) : m_in.SkipRest(at, child);
                });
            else if (keyword == u"nets")
                ReadList(openLine, u"nets", [this](QStringView child, qsizetype at) {
                    child == u"net" ? ReadNet(at) : m_in.SkipRest(at, child);
                });
            else
                m_in.SkipRest(openLine, keyword);
        });
        if (m_in.Next(m_keyword, atom) != Token::End)
            m_in.Fail(m_in.TokenLine(),
                      QCoreApplication::translate("pinsync::NetList",
                                                  "текст после конца списка \"(export\""));
    }

private:
    // The keyword after a "(".
    QStringView Keyword(qsizetype openLine)
    {
        QStringView word;
        if (m_in.Next(m_keyword, word) != Token::Atom)
            m_in.Fail(openLine, QCoreApplication::translate("pinsync::NetList",
                                                            "после \"(\" нет имени списка"));
        return word;
    }

    // The items of a list whose "(" and keyword were read: each inner list goes to onList
    // with its keyword and line; atoms between the lists are passed over.
    template <typename OnList> void ReadList(qsizetype openLine, QStringView keyword, OnList onList)
    {
        QStringView atom;
        for (;;) {
            switch (m_in.Next(m_atom, atom)) {
            case Token::Close:
                return;
            case Token::End:
                m_in.Unclosed(openLine, keyword);
            case Token::Atom:
                break;
            case Token::Open: {
                const qsizetype line = m_in.TokenLine();
                onList(Keyword(line), line);
                break;
            }
            }
        }
    }

    // The atom of a "(keyword atom)" list, in scratch, where it stays while the lines after it
    // are read; anything after the atom is passed over. "(keyword)" gives the empty text.
    QStringView Value(qsizetype openLine, QStringView keyword, QString& scratch)
    {
        QStringView value;
        switch (m_in.Next(scratch, value)) {
        case Token::Close:
            return QStringView(u"");
        case Token::End:
            m_in.Unclosed(openLine, keyword);
        case Token::Open:
            m_in.Fail(m_in.TokenLine(),
                      QCoreApplication::translate("pinsync::NetList", "в \"(%1\" нет значения")
                          .arg(keyword.toString()));
        case Token::Atom:
            break;
        }
        if (value.data() != scratch.constData()) // an escaped atom is there already
            KeepText(scratch, value);
        m_in.SkipRest(openLine, keyword);
        return scratch;
    }

    void ReadComponent(qsizetype openLine)
    {
        QStringView ref;
        QStringView value;
        bool hasRef = false;
        ReadList(openLine, u"comp", [&](QStringView keyword, qsizetype at) {
            if (keyword == u"ref") {
                ref = Value(at, u"ref", m_ref);
                hasRef = true;
            } else if (keyword == u"value") {
                value = Value(at, u"value", m_value);
            } else {
                m_in.SkipRest(at, keyword);
            }
        });
        if (!hasRef)
            m_in.Fail(openLine,
                      QCoreApplication::translate("pinsync::NetList", "у компонента нет \"(ref\""));
        m_writer.AddPart(ref, value);
    }

    void ReadNet(qsizetype openLine)
    {
        bool hasName = false;
        ReadList(openLine, u"net", [&](QStringView keyword, qsizetype at) {
            if (keyword == u"name") {
                m_writer.BeginNet(Value(at, u"name", m_name));
                hasName = true;
            } else if (keyword == u"node") {
                if (!hasName)
                    m_in.Fail(at, QCoreApplication::translate(
                                      "pinsync::NetList", "узел цепи стоит перед её \"(name\""));
                ReadNode(at);
            } else {
                m_in.SkipRest(at, keyword);
            }
        });
    }

    void ReadNode(qsizetype openLine)
    {
        QStringView ref;
        QStringView pin;
        QStringView function;
        QStringView type;
        bool hasRef = false;
        bool hasPin = false;
        ReadList(openLine, u"node", [&](QStringView keyword, qsizetype at) {
            if (keyword == u"ref") {
                ref = Value(at, u"ref", m_ref);
                hasRef = true;
            } else if (keyword == u"pin") {
                pin = Value(at, u"pin", m_pin);
                hasPin = true;
            } else if (keyword == u"pinfunction") {
                function = Value(at, u"pinfunction", m_function);
            } else if (keyword == u"pintype") {
                type = Value(at, u"pintype", m_type);
            } else {
                m_in.SkipRest(at, keyword);
            }
        });
        if (!hasRef)
            m_in.Fail(openLine,
                      QCoreApplication::translate("pinsync::NetList", "у узла нет \"(ref\""));
        if (!hasPin)
            m_in.Fail(openLine,
                      QCoreApplication::translate("pinsync::NetList", "у узла нет \"(pin\""));
        m_writer.AddNode(ref, pin, function, KiCadPinTypeWord(type));
    }

    SexprScanner m_in;
    NetTableWriter& m_writer;
    // Escaped atoms live here while they are used: one buffer per field.
    QString m_keyword;
    QString m_atom;
    QString m_name;
    QString m_ref;
    QString m_value;
    QString m_pin;
    QString m_function;
    QString m_type;
};

} // namespace

void ReadKiCadNetList(LineCursor& lines, const QString& source, NetTableWriter& writer)
{
    KiCadReader(lines, source, writer).Read();
}

QStringView KiCadPinTypeWord(QStringView pinType)
{
    // An unconnected pin's type carries "+no_connect"; the pin keeps its direction.
    const qsizetype plus = pinType.indexOf(u'+');
    const QStringView type = plus < 0 ? pinType : pinType.first(plus);
    if (type == u"input")
        return u"Input";
    if (type == u"output")
        return u"Output";
    if (type == u"bidirectional" || type == u"tri_state")
        return u"Bidir";
    return QStringView();
}

} // namespace pinsync
