// Pin symbols and connectors of a Quartus block design file.
//
// The templates below are written as they read in the diagram file: ⇥ is a tab, ␣ a blank
// at the end of a line (blanks inside a line are plain blanks), ⟨…⟩ a value filled in per
// call, and every line ends with CR LF. Within a pin element the coordinates are relative
// to the symbol's corner (X, Y), except the pin line's rect; connector points are absolute.
//   H      half the name's width, W / 2
//   L      X + H + 168, the right edge of an input or output symbol
//   ⟨bus⟩  "(bus)" when the name holds "[", else nothing
#include "formats/blockfile/BdfPinBlock.h"

#include "formats/blockfile/BdfArithmetic.h"

#include <QtGlobal>

#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace pinsync {

namespace {

using Template = std::span<const std::u16string_view>;

constexpr std::u16string_view kInputSymbol[] = {
    u"(pin",
    u"⇥(input)",
    u"⇥(rect ⟨X⟩ ⟨Y⟩ ⟨L⟩ ⟨Y+16⟩)␣",
    u"⇥(text \"INPUT\" (rect ⟨H+133⟩ 0 ⟨H+161⟩ 10)(font \"Arial\" (font_size 6)))␣␣",
    u"⇥(text \"⟨name⟩\" (rect 9 0 ⟨H+56⟩ 12)(font \"Arial\" ))␣",
    u"⇥(pt ⟨H+168⟩ 8)␣",
    u"⇥(drawing␣␣␣",
    u"⇥⇥(line (pt ⟨H+92⟩ 12)(pt ⟨H+117⟩ 12)(line_width 1))␣",
    u"⇥⇥(line (pt ⟨H+92⟩ 4)(pt ⟨H+117⟩ 4)(line_width 1))␣",
    u"⇥⇥(line (pt ⟨H+121⟩ 8)(pt ⟨H+168⟩ 8)(line_width 1))␣",
    u"⇥⇥(line (pt ⟨H+92⟩ 12)(pt ⟨H+92⟩ 4)(line_width 1))␣",
    u"⇥⇥(line (pt ⟨H+117⟩ 4)(pt ⟨H+121⟩ 8)(line_width 1))␣",
    u"⇥⇥(line (pt ⟨H+117⟩ 12)(pt ⟨H+121⟩ 8)(line_width 1))␣",
    u"⇥)␣␣",
    // The label's right edge lies left of its left edge; the design software accepts it.
    u"⇥(text \"VCC\" (rect ⟨H+136⟩ 7 ⟨H+15⟩ 17)(font \"Arial\" (font_size 6)))␣",
    u")␣",
};

// The wire runs right from the symbol's attachment point over 3H + 200.
constexpr std::u16string_view kInputConnector[] = {
    u"(connector",
    u"⇥(text \"⟨name⟩\" (rect ⟨L+(H+200)/2⟩ ⟨Y-8⟩ ⟨L+(3H+200)/2⟩ ⟨Y+16⟩ )(font \"Arial\" ))␣␣",
    u"⇥(pt ⟨L⟩ ⟨Y+8⟩)␣",
    u"⇥(pt ⟨L+3H+200⟩ ⟨Y+8⟩)␣",
    u"⟨bus⟩)␣",
};

// Only the pin line depends on the arguments; the labels and drawing are fixed.
constexpr std::u16string_view kOutputSymbol[] = {
    u"(pin",
    u"⇥(output)",
    u"⇥(rect ⟨X⟩ ⟨Y⟩ ⟨L⟩ ⟨Y+16⟩)␣",
    u"⇥(text \"OUTPUT\" (rect 1 0 39 10)(font \"Arial\" (font_size 6)))␣",
    u"⇥(text \"⟨name⟩\" (rect 90 0 143 12)(font \"Arial\" ))",
    u"⇥(pt 0 8)",
    u"⇥(drawing␣␣",
    u"⇥⇥(line (pt 0 8)(pt 52 8))⇥⇥",
    u"⇥⇥(line (pt 52 4)(pt 78 4))⇥⇥",
    u"⇥⇥(line (pt 52 12)(pt 78 12))⇥⇥",
    u"⇥⇥(line (pt 52 12)(pt 52 4))⇥⇥",
    u"⇥⇥(line (pt 78 4)(pt 82 8))⇥⇥",
    u"⇥⇥(line (pt 82 8)(pt 78 12))⇥⇥",
    u"⇥⇥(line (pt 78 12)(pt 82 8))⇥⇥",
    u"⇥)␣",
    u")",
};

// The wire comes from the left over 3H + 200 and ends at the corner, far end first.
constexpr std::u16string_view kOutputConnector[] = {
    u"(connector",
    u"⇥(text \"⟨name⟩\" (rect ⟨X-(5H+200)/2⟩ ⟨Y-8⟩ ⟨X-(3H-200)/2⟩ ⟨Y+16⟩ )(font \"Arial\" ))␣␣",
    u"⇥(pt ⟨X-3H-200⟩ ⟨Y+8⟩)␣",
    u"⇥(pt ⟨X⟩ ⟨Y+8⟩)␣",
    u"⟨bus⟩)␣",
};

// Fixed drawing; the pin line is 168 wide whatever the name.
constexpr std::u16string_view kBidirSymbol[] = {
    u"(pin",
    u"⇥(bidir)",
    u"⇥(rect ⟨X⟩ ⟨Y⟩ ⟨X+168⟩ ⟨Y+16⟩)",
    u"⇥(text \"BIDIR\" (rect 1 0 25 10)(font \"Arial\" (font_size 6)))␣",
    u"⇥(text \"⟨name⟩\" (rect 90 0 143 12)(font \"Arial\" ))",
    u"⇥(pt 0 8)",
    u"⇥(drawing␣␣␣",
    u"⇥⇥(line (pt 56 4)(pt 78 4))␣␣␣",
    u"⇥⇥(line (pt 0 8)(pt 52 8))␣␣␣␣",
    u"⇥⇥(line (pt 56 12)(pt 78 12))␣",
    u"⇥⇥(line (pt 78 4)(pt 82 8))␣␣␣",
    u"⇥⇥(line (pt 78 12)(pt 82 8))␣␣",
    u"⇥⇥(line (pt 56 4)(pt 52 8))␣␣␣",
    u"⇥⇥(line (pt 52 8)(pt 56 12))␣␣",
    u"⇥)␣",
    u"⇥(text \"VCC\" (rect 136 7 156 17)(font \"Arial\" (font_size 6)))",
    u")",
};

// The wire comes from the left over 3H, without the 200 of the output connector.
constexpr std::u16string_view kBidirConnector[] = {
    u"(connector",
    u"⇥(text \"⟨name⟩\" (rect ⟨X-(5H)/2⟩ ⟨Y-8⟩ ⟨X-(3H)/2⟩ ⟨Y+16⟩ )(font \"Arial\" ))␣␣",
    u"⇥(pt ⟨X-3H⟩ ⟨Y+8⟩)␣",
    u"⇥(pt ⟨X⟩ ⟨Y+8⟩)␣",
    u"⟨bus⟩)␣",
};

struct Geometry {
    Int32 X;
    Int32 Y;
    Int32 H;
    Int32 L;
};

using Coordinate = Int32 (*)(const Geometry&);

// Every ⟨…⟩ coordinate of the templates, keyed by its own text.
const std::pair<std::u16string_view, Coordinate> kCoordinates[] = {
    {u"X", [](const Geometry& g) { return g.X; }},
    {u"Y", [](const Geometry& g) { return g.Y; }},
    {u"L", [](const Geometry& g) { return g.L; }},
    {u"X+168", [](const Geometry& g) { return g.X + 168; }},
    {u"Y+16", [](const Geometry& g) { return g.Y + 16; }},
    {u"Y-8", [](const Geometry& g) { return g.Y - 8; }},
    {u"Y+8", [](const Geometry& g) { return g.Y + 8; }},
    {u"H+15", [](const Geometry& g) { return g.H + 15; }},
    {u"H+56", [](const Geometry& g) { return g.H + 56; }},
    {u"H+92", [](const Geometry& g) { return g.H + 92; }},
    {u"H+117", [](const Geometry& g) { return g.H + 117; }},
    {u"H+121", [](const Geometry& g) { return g.H + 121; }},
    {u"H+133", [](const Geometry& g) { return g.H + 133; }},
    {u"H+136", [](const Geometry& g) { return g.H + 136; }},
    {u"H+161", [](const Geometry& g) { return g.H + 161; }},
    {u"H+168", [](const Geometry& g) { return g.H + 168; }},
    {u"L+(H+200)/2", [](const Geometry& g) { return g.L + (g.H + 200) / 2; }},
    {u"L+(3H+200)/2", [](const Geometry& g) { return g.L + (3 * g.H + 200) / 2; }},
    {u"L+3H+200", [](const Geometry& g) { return g.L + 3 * g.H + 200; }},
    {u"X-(5H+200)/2", [](const Geometry& g) { return g.X - (5 * g.H + 200) / 2; }},
    {u"X-(3H-200)/2", [](const Geometry& g) { return g.X - (3 * g.H - 200) / 2; }},
    {u"X-3H-200", [](const Geometry& g) { return g.X - 3 * g.H - 200; }},
    {u"X-(5H)/2", [](const Geometry& g) { return g.X - (5 * g.H) / 2; }},
    {u"X-(3H)/2", [](const Geometry& g) { return g.X - (3 * g.H) / 2; }},
    {u"X-3H", [](const Geometry& g) { return g.X - 3 * g.H; }},
};

// A template made ready to fill: literal text with the notation resolved, and the places
// where the name, the bus marker or a coordinate go.
struct Piece {
    enum class Kind { Literal, Name, Bus, Number };
    Kind kind = Kind::Literal;
    QString literal;
    Coordinate coordinate = nullptr;
};

struct CompiledTemplate {
    std::vector<Piece> pieces;
    qsizetype literalSize = 0;
};

void AppendLiteral(CompiledTemplate& compiled, std::u16string_view text)
{
    QString literal;
    literal.reserve(static_cast<qsizetype>(text.size()));
    for (char16_t unit : text) {
        if (unit == u'⇥')
            literal.append(u'\t');
        else if (unit == u'␣')
            literal.append(u' ');
        else
            literal.append(QChar(unit));
    }
    compiled.literalSize += literal.size();
    if (!compiled.pieces.empty() && compiled.pieces.back().kind == Piece::Kind::Literal)
        compiled.pieces.back().literal.append(literal);
    else
        compiled.pieces.push_back({Piece::Kind::Literal, literal, nullptr});
}

Piece ResolvePlaceholder(std::u16string_view key)
{
    if (key == u"name")
        return {Piece::Kind::Name, {}, nullptr};
    if (key == u"bus")
        return {Piece::Kind::Bus, {}, nullptr};
    for (const auto& [text, coordinate] : kCoordinates) {
        if (text == key)
            return {Piece::Kind::Number, {}, coordinate};
    }
    // Every key of the templates is listed above; the tests fill every template.
    Q_ASSERT_X(false, "ResolvePlaceholder", "template value without a definition");
    return {Piece::Kind::Literal, QString::fromUtf16(key.data(), key.size()), nullptr};
}

CompiledTemplate Compile(Template lines)
{
    CompiledTemplate compiled;
    for (std::u16string_view line : lines) {
        while (!line.empty()) {
            const std::size_t open = line.find(u'⟨');
            const std::size_t close = open == line.npos ? line.npos : line.find(u'⟩', open);
            if (close == line.npos) {
                AppendLiteral(compiled, line);
                break;
            }
            AppendLiteral(compiled, line.substr(0, open));
            Piece piece = ResolvePlaceholder(line.substr(open + 1, close - open - 1));
            if (piece.kind == Piece::Kind::Literal)
                AppendLiteral(compiled, line.substr(open, close - open + 1));
            else
                compiled.pieces.push_back(std::move(piece));
            line.remove_prefix(close + 1);
        }
        AppendLiteral(compiled, u"\r\n");
    }
    return compiled;
}

struct CompiledBlock {
    CompiledTemplate symbol;
    CompiledTemplate connector;
};

const std::array<CompiledBlock, 3>& Blocks()
{
    static const std::array<CompiledBlock, 3> blocks = {
        CompiledBlock{Compile(kInputSymbol), Compile(kInputConnector)},
        CompiledBlock{Compile(kOutputSymbol), Compile(kOutputConnector)},
        CompiledBlock{Compile(kBidirSymbol), Compile(kBidirConnector)},
    };
    return blocks;
}

// Decimal digits with a leading "-" when negative, without an allocation per number.
void AppendNumber(QString& out, Int32 number)
{
    std::int64_t value = number.Value();
    char16_t digits[12];
    int at = 12;
    const bool negative = value < 0;
    if (negative)
        value = -value;
    do {
        digits[--at] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (negative)
        digits[--at] = u'-';
    out.append(QStringView(digits + at, 12 - at));
}

void Fill(QString& out, const CompiledTemplate& compiled, const QString& name, bool bus,
          const Geometry& geometry)
{
    static const QString kBusMarker = QStringLiteral("(bus)");
    for (const Piece& piece : compiled.pieces) {
        switch (piece.kind) {
        case Piece::Kind::Literal:
            out.append(piece.literal);
            break;
        case Piece::Kind::Name:
            out.append(name);
            break;
        case Piece::Kind::Bus:
            if (bus)
                out.append(kBusMarker);
            break;
        case Piece::Kind::Number:
            AppendNumber(out, piece.coordinate(geometry));
            break;
        }
    }
}

} // namespace

QString BuildPinBlock(const QString& name, int type, int x, int y, bool withConnector,
                      const TextMeasure& measure)
{
    if (type < kInputPin || type > kBidirPin)
        return {};
    const CompiledBlock& block = Blocks()[static_cast<std::size_t>(type)];

    const int width = measure ? qMax(measure(name), 0) : 0;
    Geometry geometry{x, y, width / 2, 0};
    geometry.L = geometry.X + geometry.H + 168;
    const bool bus = name.contains(u'[');

    QString out;
    out.reserve(block.symbol.literalSize + block.connector.literalSize + 3 * name.size() + 300);
    Fill(out, block.symbol, name, bus, geometry);
    if (withConnector)
        Fill(out, block.connector, name, bus, geometry);
    return out;
}

} // namespace pinsync
