#include "formats/netlist/NetListGrammar.h"

namespace pinsync {

bool SkipBlanks(QStringView text, qsizetype& pos)
{
    while (pos < text.size() && IsNetListBlank(text[pos]))
        ++pos;
    return pos < text.size();
}

QStringView NextWord(QStringView text, qsizetype& pos)
{
    if (!SkipBlanks(text, pos))
        return QStringView();
    const qsizetype start = pos;
    while (pos < text.size() && !IsNetListBlank(text[pos]))
        ++pos;
    return text.mid(start, pos - start);
}

bool ReadQuoted(QStringView text, qsizetype& pos, QChar quote, QString& out)
{
    out.clear();
    qsizetype at = pos + 1;
    while (at < text.size()) {
        if (text[at] == quote) {
            if (at + 1 < text.size() && text[at + 1] == quote) {
                out.append(quote);
                at += 2;
                continue;
            }
            pos = at + 1;
            return true;
        }
        out.append(text[at]);
        ++at;
    }
    pos = text.size();
    return false;
}

} // namespace pinsync
