// Any text as a block design to draw: pins and connectors, never a crash or a hang, and
// every coordinate finite and within the reader's bound, so that painting stays defined.
#include "core/TextFile.h"
#include "formats/blockfile/BdfDrawing.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// A pin's parts are its corner plus a relative offset: twice the bound of one number.
constexpr double kFarthest = 2e7;

void CheckPoint(QPointF point)
{
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()) || std::abs(point.x()) > kFarthest
        || std::abs(point.y()) > kFarthest)
        __builtin_trap();
}

void CheckRect(const QRectF& rect)
{
    CheckPoint(rect.topLeft());
    CheckPoint(rect.bottomRight());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const pinsync::BdfDrawing drawing = pinsync::ReadBdfDrawing(pinsync::DecodeText(bytes).text);
    for (const pinsync::BdfPin& pin : drawing.pins) {
        CheckRect(pin.rect);
        CheckPoint(pin.attachment);
        for (const pinsync::BdfText& text : pin.texts)
            CheckRect(text.rect);
        for (const pinsync::BdfLine& line : pin.lines) {
            CheckPoint(line.from);
            CheckPoint(line.to);
        }
    }
    for (const pinsync::BdfConnector& connector : drawing.connectors) {
        for (const QPointF& point : connector.points)
            CheckPoint(point);
        CheckRect(connector.label.rect);
    }
    CheckRect(drawing.Bounds());
    return 0;
}
