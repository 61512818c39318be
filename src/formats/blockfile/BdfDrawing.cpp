// Block design drawing reader.
//
// Grammar as read (whitespace separates; nothing depends on lines):
//   item   := "(" word { item | word | string } ")"
//   string := '"' any characters but '"' '"'
//   word   := any run of characters but blanks, parentheses and quotes
// Elements read, everything else skipped:
//   (pin (input|output|bidir|...) (rect x1 y1 x2 y2) (text "s" (rect ..) [(font .. (font_size
//   n))])...
//        (pt x y) (drawing (line (pt x y)(pt x y) ..)... (rectangle (rect ..))...) ...)
//   (connector [(text "s" (rect ..))] (pt x y)... [(bus)])
// Inside a pin every coordinate but the pin's own rect is relative to that rect's first
// corner. A ")" without its "(" is skipped; lists still open at the end are closed there;
// lists nested deeper than kDeepest are skipped whole.
#include "formats/blockfile/BdfDrawing.h"

#include <algorithm>
#include <cmath>

namespace pinsync {

namespace {

constexpr int kDeepest = 32;

struct Node {
    QString word; // an atom or a list's first word
    bool isString = false;
    bool isList = false;
    std::vector<Node> children; // a list's items after its first word
};

class Tokenizer {
public:
    explicit Tokenizer(const QString& text) : m_text(text) {}

    // The parsed top-level lists.
    std::vector<Node> Parse()
    {
        Node root;
        root.isList = true;
        std::vector<Node*> open{&root};
        int skippedDepth = 0; // lists opened below kDeepest, skipped
        const qsizetype size = m_text.size();
        qsizetype at = 0;
        while (at < size) {
            const QChar c = m_text.at(at);
            if (c.isSpace()) {
                ++at;
            } else if (c == u'(') {
                ++at;
                if (skippedDepth > 0 || open.size() > kDeepest) {
                    ++skippedDepth;
                    continue;
                }
                Node& list = open.back()->children.emplace_back();
                list.isList = true;
                open.push_back(&list);
            } else if (c == u')') {
                ++at;
                if (skippedDepth > 0)
                    --skippedDepth;
                else if (open.size() > 1)
                    open.pop_back();
            } else if (c == u'"') {
                const qsizetype end = m_text.indexOf(u'"', at + 1);
                const qsizetype stop = end < 0 ? size : end;
                if (skippedDepth == 0)
                    Add(open.back(), m_text.mid(at + 1, stop - at - 1), true);
                at = stop + 1;
            } else {
                const qsizetype start = at;
                while (at < size && !m_text.at(at).isSpace() && m_text.at(at) != u'('
                       && m_text.at(at) != u')' && m_text.at(at) != u'"')
                    ++at;
                if (skippedDepth == 0)
                    Add(open.back(), m_text.mid(start, at - start), false);
            }
        }
        return std::move(root.children);
    }

private:
    // A list's first atom names it; later atoms are its items.
    static void Add(Node* list, QString text, bool isString)
    {
        if (list->isList && list->word.isEmpty() && list->children.empty() && !isString) {
            list->word = std::move(text);
            return;
        }
        Node& atom = list->children.emplace_back();
        atom.word = std::move(text);
        atom.isString = isString;
    }

    const QString& m_text;
};

const Node* Child(const Node& list, const char* word)
{
    for (const Node& child : list.children) {
        if (child.isList && child.word == QLatin1String(word))
            return &child;
    }
    return nullptr;
}

// The numbers of a list such as (rect 1 2 3 4) or (pt 5 6); a missing or broken number
// counts as 0, and numbers are held within kFarthest so that sums stay finite.
constexpr double kFarthest = 1e7;

double Number(const Node& list, size_t index)
{
    if (index >= list.children.size() || list.children[index].isList)
        return 0;
    bool ok = false;
    const double value = list.children[index].word.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    return std::clamp(value, -kFarthest, kFarthest);
}

QPointF Point(const Node& pt, QPointF origin = QPointF())
{
    return origin + QPointF(Number(pt, 0), Number(pt, 1));
}

QRectF Rect(const Node& rect, QPointF origin = QPointF())
{
    const QPointF first = Point(rect, origin);
    return QRectF(first, origin + QPointF(Number(rect, 2), Number(rect, 3)));
}

BdfText TextOf(const Node& text, QPointF origin)
{
    BdfText result;
    for (const Node& child : text.children) {
        if (child.isString) {
            result.text = child.word;
            break;
        }
    }
    if (const Node* rect = Child(text, "rect"))
        result.rect = Rect(*rect, origin);
    if (const Node* font = Child(text, "font"))
        result.small = Child(*font, "font_size") != nullptr;
    return result;
}

BdfPinKind KindOf(const QString& direction)
{
    if (direction == QLatin1String("input"))
        return BdfPinKind::Input;
    if (direction == QLatin1String("output"))
        return BdfPinKind::Output;
    if (direction == QLatin1String("bidir"))
        return BdfPinKind::Bidir;
    return BdfPinKind::Other;
}

BdfPin PinOf(const Node& node)
{
    BdfPin pin;
    const Node* rect = Child(node, "rect");
    if (rect)
        pin.rect = Rect(*rect);
    const QPointF origin = pin.rect.topLeft();
    for (const Node& child : node.children) {
        if (!child.isList)
            continue;
        if (child.children.empty() && pin.direction.isEmpty()
            && child.word != QLatin1String("drawing"))
            pin.direction = child.word;
        if (child.word == QLatin1String("text"))
            pin.texts.push_back(TextOf(child, origin));
        else if (child.word == QLatin1String("pt"))
            pin.attachment = Point(child, origin);
        else if (child.word == QLatin1String("drawing"))
            for (const Node& shape : child.children) {
                if (shape.word == QLatin1String("line")) {
                    std::vector<QPointF> points;
                    for (const Node& pt : shape.children) {
                        if (pt.isList && pt.word == QLatin1String("pt"))
                            points.push_back(Point(pt, origin));
                    }
                    if (points.size() >= 2)
                        pin.lines.push_back({points[0], points[1]});
                } else if (shape.word == QLatin1String("rectangle")) {
                    if (const Node* box = Child(shape, "rect")) {
                        const QRectF r = Rect(*box, origin);
                        pin.lines.push_back({r.topLeft(), r.topRight()});
                        pin.lines.push_back({r.topRight(), r.bottomRight()});
                        pin.lines.push_back({r.bottomRight(), r.bottomLeft()});
                        pin.lines.push_back({r.bottomLeft(), r.topLeft()});
                    }
                }
            }
    }
    pin.kind = KindOf(pin.direction);
    for (const BdfText& text : pin.texts) {
        if (!text.small) {
            pin.name = text.text;
            break;
        }
    }
    return pin;
}

BdfConnector ConnectorOf(const Node& node)
{
    BdfConnector connector;
    for (const Node& child : node.children) {
        if (!child.isList)
            continue;
        if (child.word == QLatin1String("pt"))
            connector.points.push_back(Point(child));
        else if (child.word == QLatin1String("text") && connector.label.text.isEmpty())
            connector.label = TextOf(child, QPointF());
        else if (child.word == QLatin1String("bus"))
            connector.bus = true;
    }
    return connector;
}

} // namespace

QRectF BdfDrawing::Bounds() const
{
    // Kept as extremes: a point or a line has no area, and QRectF's union skips those.
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    const auto add = [&](QPointF point) {
        left = any ? std::min(left, point.x()) : point.x();
        right = any ? std::max(right, point.x()) : point.x();
        top = any ? std::min(top, point.y()) : point.y();
        bottom = any ? std::max(bottom, point.y()) : point.y();
        any = true;
    };
    const auto addRect = [&](const QRectF& rect) {
        add(rect.topLeft());
        add(rect.bottomRight());
    };
    for (const BdfPin& pin : pins) {
        addRect(pin.rect);
        for (const BdfText& text : pin.texts)
            addRect(text.rect);
        for (const BdfLine& line : pin.lines) {
            add(line.from);
            add(line.to);
        }
    }
    for (const BdfConnector& connector : connectors) {
        for (const QPointF& point : connector.points)
            add(point);
        if (!connector.label.text.isEmpty())
            addRect(connector.label.rect);
    }
    return any ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
}

BdfDrawing ReadBdfDrawing(const QString& text)
{
    BdfDrawing drawing;
    for (const Node& node : Tokenizer(text).Parse()) {
        if (!node.isList)
            continue;
        if (node.word == QLatin1String("pin"))
            drawing.pins.push_back(PinOf(node));
        else if (node.word == QLatin1String("connector"))
            drawing.connectors.push_back(ConnectorOf(node));
    }
    return drawing;
}

} // namespace pinsync
