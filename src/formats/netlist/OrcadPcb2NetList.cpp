// OrCAD PCB II netlist reader (written by OrCAD Capture, KiCad and others).
//
//   file      := "(" ["{" comment "}"] component* ")" ["*"]
//   component := "(" timestamp footprint designator [value] pin-line* ")"
//   pin-line  := "(" pin net ")"            a net "?" marks an unconnected pin
// Each of these stands on its own line; the value is the rest of the header line.
#include "formats/netlist/OrcadPcb2NetList.h"

#include "core/KeyIndex.h"
#include "formats/netlist/NetListGrammar.h"

#include <QCoreApplication>

#include <vector>

namespace pinsync {

namespace {

struct PinNode {
    QStringView net;
    QStringView designator;
    QStringView pin;
    QStringView part; // the value of the node's component
};

// The words between the "(" a line starts with and the ")" it may end with.
QStringView Inside(QStringView trimmed, bool closed)
{
    return trimmed.mid(1, trimmed.size() - (closed ? 2 : 1));
}

} // namespace

void ReadOrcadPcb2NetList(const QStringList& lines, const QString& source, NetTableWriter& writer)
{
    const auto fail = [&source](qsizetype line, const QString& detail) {
        throw UserError::At(source, line, detail);
    };

    std::vector<PinNode> nodes;
    qsizetype row = 0;
    const qsizetype count = lines.size();
    // The opening "(" of the file, with the comment in braces that may follow it.
    while (row < count && QStringView(lines.at(row)).trimmed().isEmpty())
        ++row;
    if (row >= count || !QStringView(lines.at(row)).trimmed().startsWith(u'('))
        fail(row < count ? row + 1 : count,
             QCoreApplication::translate("pinsync::NetList", "ожидалась \"(\" в начале файла"));
    {
        const QStringView afterBracket = QStringView(lines.at(row)).trimmed().mid(1);
        const qsizetype commentLine = row + 1;
        if (afterBracket.trimmed().startsWith(u'{')) {
            while (row < count && !lines.at(row).contains(u'}'))
                ++row;
            if (row >= count)
                fail(commentLine, QCoreApplication::translate("pinsync::NetList",
                                                              "комментарий \"{\" не закрыт \"}\""));
        }
        ++row;
    }

    qsizetype componentLine = 0; // the header line of the open component, 0 outside one
    QStringView designator;
    QStringView part;
    bool closed = false;
    for (; row < count && !closed; ++row) {
        const QStringView line = QStringView(lines.at(row)).trimmed();
        const qsizetype lineNumber = row + 1;
        if (line.isEmpty())
            continue;
        if (line == u")") {
            if (componentLine == 0)
                closed = true;
            componentLine = 0;
            continue;
        }
        if (!line.startsWith(u'('))
            fail(lineNumber,
                 QCoreApplication::translate("pinsync::NetList",
                                             "ожидалась строка, начинающаяся с \"(\" или \")\""));
        if (componentLine != 0) {
            const bool ends = line.endsWith(u')');
            const QStringView inside = Inside(line, ends);
            qsizetype pos = 0;
            const QStringView pin = NextWord(inside, pos);
            const QStringView net = NextWord(inside, pos);
            if (!ends || net.isEmpty() || SkipBlanks(inside, pos))
                fail(lineNumber,
                     QCoreApplication::translate(
                         "pinsync::NetList", "строка вывода должна иметь вид \"( ВЫВОД ЦЕПЬ )\""));
            if (net != u"?")
                nodes.push_back({net, designator, pin, part});
            continue;
        }
        const QStringView header = Inside(line, false);
        qsizetype pos = 0;
        NextWord(header, pos); // the time stamp
        NextWord(header, pos); // the footprint
        designator = NextWord(header, pos);
        if (designator.isEmpty())
            fail(lineNumber,
                 QCoreApplication::translate(
                     "pinsync::NetList", "в заголовке компонента нет позиционного обозначения"));
        // Each node carries its component's value: looking it up by designator would wait on
        // memory at every node once a large board's parts no longer fit in the cache.
        part = header.mid(pos).trimmed();
        componentLine = lineNumber;
    }
    if (componentLine != 0)
        fail(componentLine,
             QCoreApplication::translate("pinsync::NetList", "блок компонента не закрыт \")\""));
    if (!closed)
        fail(count, QCoreApplication::translate("pinsync::NetList", "файл не закрыт \")\""));
    for (; row < count; ++row) {
        const QStringView rest = QStringView(lines.at(row)).trimmed();
        if (!rest.isEmpty() && rest != u"*")
            fail(row + 1, QCoreApplication::translate("pinsync::NetList",
                                                      "текст после закрывающей \")\" файла"));
    }

    // Net by net, in the order the nets first appear: a stable counting sort. The nets are
    // numbered by the index the matching commands use, whose lookups overlap their waits on
    // memory: on large boards the net names no longer fit in the cache.
    std::vector<QStringView> netOfNodeName;
    netOfNodeName.reserve(nodes.size());
    for (const PinNode& node : nodes)
        netOfNodeName.push_back(node.net);
    TextIndex netIndex(qsizetype(nodes.size() / 4));
    const std::vector<int> netOfNode = netIndex.AddAll(netOfNodeName);
    std::vector<QStringView> netNames;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (static_cast<size_t>(netOfNode[i]) == netNames.size())
            netNames.push_back(nodes[i].net);
    }
    std::vector<qsizetype> start(netNames.size() + 1, 0);
    for (const int net : netOfNode)
        ++start[static_cast<size_t>(net) + 1];
    for (size_t net = 1; net < start.size(); ++net)
        start[net] += start[net - 1];
    std::vector<size_t> order(nodes.size());
    std::vector<qsizetype> next(start.begin(), start.end() - 1);
    for (size_t i = 0; i < nodes.size(); ++i)
        order[static_cast<size_t>(next[static_cast<size_t>(netOfNode[i])]++)] = i;

    for (size_t net = 0; net < netNames.size(); ++net) {
        writer.BeginNet(netNames[net]);
        for (qsizetype k = start[net]; k < start[net + 1]; ++k) {
            const PinNode& node = nodes[order[static_cast<size_t>(k)]];
            writer.AddNodeOfPart(node.designator, node.pin, node.part);
        }
    }
}

} // namespace pinsync
