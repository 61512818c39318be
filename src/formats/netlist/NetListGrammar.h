#pragma once

#include "core/LineCursor.h"
#include "core/UserError.h"

#include <QString>
#include <QStringView>

namespace pinsync {

// Blanks, tabs and the other control characters separate the words of a netlist line.
inline bool IsNetListBlank(QChar c) noexcept
{
    return c.unicode() <= 32;
}

// Moves to the next line that holds more than blanks; false, at the end of the text, when
// there is none (LinesRead() then counts every line).
inline bool NextFilledLine(LineCursor& lines)
{
    while (lines.Next()) {
        if (!QStringView(lines.Line()).trimmed().isEmpty())
            return true;
    }
    return false;
}

// Copies text into kept, whose buffer is reused: a view of a reader's line lasts only until
// its cursor moves on.
inline void KeepText(QString& kept, QStringView text)
{
    kept.truncate(0);
    kept.append(text);
}

// The next word of text from pos on (skipping blanks before it), or an empty view when
// only blanks are left; pos ends after the word.
QStringView NextWord(QStringView text, qsizetype& pos);

// Skips blanks from pos on and returns whether anything else is left.
bool SkipBlanks(QStringView text, qsizetype& pos);

// A quoted text starting at pos, on its opening quote; a doubled quote inside stands for
// one. Returns false when the line ends before the closing quote; pos ends after it.
bool ReadQuoted(QStringView text, qsizetype& pos, QChar quote, QString& out);

} // namespace pinsync
