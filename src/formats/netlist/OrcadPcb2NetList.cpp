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

// Where a text lies in the buffer that keeps the nodes' texts: the lines they come from are
// gone once the cursor moves on, and the nodes are written only after the whole file.
struct TextPlace {
    qsizetype start = 0;
    qsizetype size = 0;
};

struct PinNode {
    TextPlace net;
    TextPlace designator;
    TextPlace pin;
    TextPlace part; // the value of the node's component
};

// The words between the "(" a line starts with and the ")" it may end with.
QStringView Inside(QStringView trimmed, bool closed)
{
    return trimmed.mid(1, trimmed.size() - (closed ? 2 : 1));
}

} // namespace

void ReadOrcadPcb2NetList(LineCursor& lines, const QString& source, NetTableWriter& writer)
{
    const auto fail = [&source](qsizetype line, const QString& detail) {
        throw UserError::At(source, line, detail);
    };

    std::vector<PinNode> nodes;
    QString texts;
    const auto keep = [&texts](QStringView text) {
        const TextPlace place{texts.size(), text.size()};
        texts.append(text);
        return place;
    };
    // The opening "(" of the file, with the comment in braces that may follow it.
    if (!NextFilledLine(lines) || !QStringView(lines.Line()).trimmed().startsWith(u'('))
        fail(lines.LinesRead(),
             QCoreApplication::translate("pinsync::NetList", "ожидалась \"(\" в начале файла"));
    {
        const QStringView afterBracket = QStringView(lines.Line()).trimmed().mid(1);
        const qsizetype commentLine = lines.LinesRead();
        if (afterBracket.trimmed().startsWith(u'{')) {
            bool more = true;
            while (more && !lines.Line().contains(u'}'))
                more = lines.Next();
            if (!more)
                fail(commentLine, QCoreApplication::translate("pinsync::NetList",
                                                              "комментарий \"{\" не закрыт \"}\""));
        }
    }

    qsizetype componentLine = 0; // the header line of the open component, 0 outside one
    TextPlace designator;
    TextPlace part;
    bool closed = false;
    while (!closed && lines.Next()) {
        const QStringView line = QStringView(lines.Line()).trimmed();
        const qsizetype lineNumber = lines.LinesRead();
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
                nodes.push_back({keep(net), designator, keep(pin), part});
            continue;
        }
        const QStringView header = Inside(line, false);
        qsizetype pos = 0;
        NextWord(header, pos); // the time stamp
        NextWord(header, pos); // the footprint
        const QStringView designatorWord = NextWord(header, pos);
        if (designatorWord.isEmpty())
            fail(lineNumber,
                 QCoreApplication::translate(
                     "pinsync::NetList", "в заголовке компонента нет позиционного обозначения"));
        // Each node carries its component's value: looking it up by designator would wait on
        // memory at every node once a large board's parts no longer fit in the cache.
        designator = keep(designatorWord);
        part = keep(header.mid(pos).trimmed());
        componentLine = lineNumber;
    }
    if (componentLine != 0)
        fail(componentLine,
             QCoreApplication::translate("pinsync::NetList", "блок компонента не закрыт \")\""));
    if (!closed)
        fail(lines.LinesRead(),
             QCoreApplication::translate("pinsync::NetList", "файл не закрыт \")\""));
    while (lines.Next()) {
        const QStringView rest = QStringView(lines.Line()).trimmed();
        if (!rest.isEmpty() && rest != u"*")
            fail(lines.LinesRead(), QCoreApplication::translate(
                                        "pinsync::NetList", "текст после закрывающей \")\" файла"));
    }

    // The buffer no longer grows: views of it stay valid.
    const auto view = [&texts](TextPlace place) {
        return QStringView(texts.constData() + place.start, place.size);
    };
    // Net by net, in the order the nets first appear: a stable counting sort. The nets are
    // numbered by the index the matching commands use, whose lookups overlap their waits on
    // memory: on large boards the net names no longer fit in the cache.
    std::vector<QStringView> netOfNodeName;
    netOfNodeName.reserve(nodes.size());
    for (const PinNode& node : nodes)
        netOfNodeName.push_back(view(node.net));
    TextIndex netIndex(qsizetype(nodes.size() / 4));
    const std::vector<int> netOfNode = netIndex.AddAll(netOfNodeName);
    std::vector<QStringView> netNames;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (static_cast<size_t>(netOfNode[i]) == netNames.size())
            netNames.push_back(view(nodes[i].net));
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
            writer.AddNodeOfPart(view(node.designator), view(node.pin), view(node.part));
        }
    }
}

} // namespace pinsync
