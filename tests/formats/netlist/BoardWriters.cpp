#include "BoardWriters.h"

#include <algorithm>
#include <map>

namespace pinsync::test {

namespace {

QString Quoted(const QString& text, QChar quote)
{
    QString doubled = text;
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

// A KiCad atom: version E quotes every atom, version D only those that need it.
QString KiCadAtom(const QString& text, bool versionE)
{
    const bool plain = !text.isEmpty() && std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() <= 32 || c == u'(' || c == u')' || c == u'"' || c == u'\\';
    });
    if (plain && !versionE)
        return text;
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

const BoardPart* PartOf(const Board& board, const QString& designator)
{
    const auto found = std::find_if(board.parts.begin(), board.parts.end(),
                                    [&](const BoardPart& p) { return p.designator == designator; });
    return found == board.parts.end() ? nullptr : &*found;
}

QString PartName(const Board& board, const QString& designator)
{
    const BoardPart* part = PartOf(board, designator);
    return part ? part->part : QString();
}

QStringList WriteTango(const Board& board)
{
    QStringList lines;
    for (const BoardPart& part : board.parts)
        lines << QStringLiteral("[") << part.designator << part.footprint << part.part
              << QStringLiteral("]") << QString();
    for (const BoardNet& net : board.nets) {
        lines << QStringLiteral("(") << net.name;
        for (const BoardNode& node : net.nodes) {
            const QString part = PartName(board, node.designator);
            lines << node.designator + u'-' + node.pin + (part.isEmpty() ? QString() : u'-' + part);
        }
        lines << QStringLiteral(")");
    }
    return lines;
}

QStringList WriteOrcad(const Board& board)
{
    QStringList lines{QStringLiteral("( { OrCAD PCB II netlist written for the tests }")};
    int stamp = 0x5C000000;
    for (const BoardPart& part : board.parts) {
        lines << QStringLiteral(" ( /%1 %2  %3 %4")
                     .arg(QString::number(++stamp, 16).toUpper(), part.footprint, part.designator,
                          part.part);
        for (const BoardNet& net : board.nets) {
            for (const BoardNode& node : net.nodes) {
                if (node.designator == part.designator)
                    lines
                        << QStringLiteral("  ( %1 %2 )").arg(node.pin.rightJustified(4), net.name);
            }
        }
        for (const BoardNode& node : board.unconnected) {
            if (node.designator == part.designator)
                lines << QStringLiteral("  ( %1 ? )").arg(node.pin.rightJustified(4));
        }
        lines << QStringLiteral(" )");
    }
    lines << QStringLiteral(")") << QStringLiteral("*");
    return lines;
}

QStringList WriteAllegro(const Board& board)
{
    QStringList lines{QStringLiteral("FILE_TYPE = EXPANDEDNETLIST;"),
                      QStringLiteral("{ Using PSTWRITER 17.4.0 written for the tests }")};
    for (const BoardNet& net : board.nets) {
        lines << QStringLiteral("NET_NAME") << Quoted(net.name, u'\'')
              << QStringLiteral(" '@BOARD.SCHEMATIC1(SCH_1):%1':").arg(net.name)
              << QStringLiteral(" C_SIGNAL='@board.schematic1(sch_1):%1';").arg(net.name.toLower());
        for (const BoardNode& node : net.nodes) {
            const QString part = PartName(board, node.designator);
            lines << QStringLiteral("NODE_NAME\t%1 %2").arg(node.designator, node.pin)
                  << QStringLiteral(" '@BOARD.SCHEMATIC1(SCH_1):INS%1@LIB.%2.NORMAL(CHIPS)':")
                         .arg(QString::number(lines.size()), part)
                  << QStringLiteral(" '%1':;").arg(node.pin);
        }
    }
    lines << QStringLiteral("END.");
    return lines;
}

// Long lists go on over several lines, each but the last ending in a comma.
void AppendWrapped(QStringList& lines, QString head, const QStringList& items)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        head += u' ' + items.at(i);
        if (i % 4 == 3 && i + 1 < items.size()) {
            lines << head + QStringLiteral(" ,");
            head = QStringLiteral(" ");
        }
    }
    lines << head;
}

QStringList WriteTelesis(const Board& board)
{
    QStringList lines{QStringLiteral("$PACKAGES")};
    for (size_t i = 0; i < board.parts.size(); ++i) {
        const BoardPart& part = board.parts[i];
        // Every other package names its part as a value after the device.
        lines << (i % 2 == 0
                      ? QStringLiteral("%1 ! %2 ; %3")
                            .arg(Quoted(part.footprint, u'\''), Quoted(part.part, u'\''),
                                 part.designator)
                      : QStringLiteral("%1 ! DEVICE_%2 ! %3 ; %4")
                            .arg(part.footprint, QString::number(i), part.part, part.designator));
    }
    lines << QStringLiteral("$NETS");
    for (const BoardNet& net : board.nets) {
        QStringList nodes;
        for (const BoardNode& node : net.nodes)
            nodes << node.designator + u'.' + node.pin;
        AppendWrapped(lines, Quoted(net.name, u'\'') + QStringLiteral(" ;"), nodes);
    }
    lines << QStringLiteral("$END");
    return lines;
}

QStringList WritePads(const Board& board)
{
    QStringList lines{QStringLiteral("*PADS-PCB*"), QStringLiteral("*PART*")};
    for (const BoardPart& part : board.parts)
        lines << part.designator + u' ' + part.part + u'@' + part.footprint;
    lines << QString() << QStringLiteral("*NET*");
    for (const BoardNet& net : board.nets) {
        lines << QStringLiteral("*SIGNAL* ") + net.name;
        QString line;
        for (size_t i = 0; i < net.nodes.size(); ++i) {
            line += net.nodes[i].designator + u'.' + net.nodes[i].pin + u' ';
            if (i % 5 == 4) {
                lines << line;
                line.clear();
            }
        }
        if (!line.isEmpty())
            lines << line;
    }
    lines << QStringLiteral("*END*     OF ASCII OUTPUT FILE");
    return lines;
}

QStringList WriteCadnetix(const Board& board)
{
    // Altium's columns of 18 and 16 characters, except that a value filling its column is
    // followed by a blank: glued to the footprint, no reader could tell where it ends.
    QStringList lines{QStringLiteral("PARTS LIST"), QString()};
    for (const BoardPart& part : board.parts)
        lines << part.part.leftJustified(17) + u' ' + part.footprint.leftJustified(16)
                     + part.designator;
    lines << QStringLiteral("EOS") << QStringLiteral("NET LIST") << QString();
    for (const BoardNet& net : board.nets) {
        lines << QStringLiteral("NODENAME ") + net.name.leftJustified(17) + u'$';
        QString line = QStringLiteral("   ");
        for (const BoardNode& node : net.nodes)
            line += u' ' + node.designator.leftJustified(6) + node.pin.rightJustified(6);
        lines << line;
    }
    lines << QStringLiteral("EOS");
    return lines;
}

} // namespace

Board InReadingOrder(Board board)
{
    std::map<QString, size_t> partIndex;
    for (size_t i = 0; i < board.parts.size(); ++i)
        partIndex.emplace(board.parts[i].designator, i);
    const auto indexOf = [&](const BoardNode& node) { return partIndex.at(node.designator); };
    for (BoardNet& net : board.nets)
        std::stable_sort(
            net.nodes.begin(), net.nodes.end(),
            [&](const BoardNode& a, const BoardNode& b) { return indexOf(a) < indexOf(b); });
    std::erase_if(board.nets, [](const BoardNet& net) { return net.nodes.empty(); });
    std::stable_sort(board.nets.begin(), board.nets.end(),
                     [&](const BoardNet& a, const BoardNet& b) {
                         return indexOf(a.nodes.front()) < indexOf(b.nodes.front());
                     });
    return board;
}

QStringList WriteKiCadBoard(const Board& board, bool versionE)
{
    QStringList lines{
        versionE ? QStringLiteral("(export (version \"E\")")
                 : QStringLiteral("(export (version D)"),
        QStringLiteral("  (design"),
        QStringLiteral("    (source %1)")
            .arg(KiCadAtom(QStringLiteral("/home/user/board.sch"), versionE)),
        QStringLiteral("    (tool %1))").arg(KiCadAtom(QStringLiteral("Eeschema"), versionE)),
        QStringLiteral("  (components")};
    for (const BoardPart& part : board.parts)
        lines << QStringLiteral("    (comp (ref %1)").arg(KiCadAtom(part.designator, versionE))
              << QStringLiteral("      (value %1)").arg(KiCadAtom(part.part, versionE))
              << QStringLiteral("      (footprint %1)").arg(KiCadAtom(part.footprint, versionE))
              << QStringLiteral("      (libsource (lib %1) (part %2)))")
                     .arg(KiCadAtom(QStringLiteral("lib"), versionE),
                          KiCadAtom(part.part, versionE));
    lines.last() += u')';
    lines << QStringLiteral("  (nets");
    int code = 0;
    for (const BoardNet& net : board.nets) {
        lines << QStringLiteral("    (net (code %1) (name %2)")
                     .arg(KiCadAtom(QString::number(++code), versionE),
                          KiCadAtom(net.name, versionE));
        for (const BoardNode& node : net.nodes)
            lines << QStringLiteral("      (node (ref %1) (pin %2))")
                         .arg(KiCadAtom(node.designator, versionE), KiCadAtom(node.pin, versionE));
        lines.last() += u')';
    }
    lines.last() += QStringLiteral("))");
    return lines;
}

QStringList WriteBoard(const Board& board, NetListDialect dialect)
{
    switch (dialect) {
    case NetListDialect::Tango:
        return WriteTango(board);
    case NetListDialect::KiCad:
        return WriteKiCadBoard(board, true);
    case NetListDialect::OrcadPcb2:
        return WriteOrcad(board);
    case NetListDialect::Allegro:
        return WriteAllegro(board);
    case NetListDialect::Telesis:
        return WriteTelesis(board);
    case NetListDialect::Pads:
        return WritePads(board);
    case NetListDialect::Cadnetix:
        return WriteCadnetix(board);
    }
    return {};
}

} // namespace pinsync::test
