#include "core/ColumnViews.h"

#include "core/U_parsstrings.h"

namespace pinsync {

namespace {

bool IsAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

std::vector<QStringView> ColumnViews(const PinTable& table, int column)
{
    std::vector<QStringView> views;
    views.reserve(static_cast<size_t>(table.RowsBelowHeader()));
    for (int row = 1; row < table.RowCount(); ++row)
        views.emplace_back(table.CellView(column, row));
    return views;
}

LowerCaseColumn::LowerCaseColumn(const PinTable& table, int column)
{
    size_t total = 0;
    for (int row = 1; row < table.RowCount(); ++row)
        total += static_cast<size_t>(table.CellView(column, row).size());
    m_buffer.reserve(total);
    std::vector<size_t> ends;
    ends.reserve(static_cast<size_t>(table.RowsBelowHeader()));
    for (int row = 1; row < table.RowCount(); ++row) {
        const QStringView text = table.CellView(column, row);
        // Pure ASCII text, by far the most common, changes only in A to Z; anything else goes
        // through the Unicode mapping, which may also change the length.
        if (IsAscii(text)) {
            for (QChar c : text) {
                const char16_t unit = c.unicode();
                m_buffer.push_back(unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit);
            }
        } else {
            const QString lower = LowerCase(text.toString());
            m_buffer.insert(m_buffer.end(), lower.utf16(), lower.utf16() + lower.size());
        }
        ends.push_back(m_buffer.size());
    }
    // Views are made once the buffer no longer moves.
    m_views.reserve(ends.size());
    size_t start = 0;
    for (size_t end : ends) {
        m_views.emplace_back(m_buffer.data() + start, static_cast<qsizetype>(end - start));
        start = end;
    }
}

} // namespace pinsync
