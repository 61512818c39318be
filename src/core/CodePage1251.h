#pragma once

#include <QByteArray>
#include <QString>

namespace pinsync {

// Windows-1251, the 8-bit code page of files without a byte-order mark. Our own table, so
// that every byte survives a read and a write: the one unassigned byte 0x98 maps to U+0098
// and back. Characters the code page lacks are written as '?'.
QString DecodeCodePage1251(const char* data, qsizetype size);
// The same into out, whose buffer is reused when it is large enough.
void DecodeCodePage1251Into(const char* data, qsizetype size, QString& out);
// The same into size units at out.
void DecodeCodePage1251To(const char* data, qsizetype size, char16_t* out) noexcept;
QByteArray EncodeCodePage1251(const QString& text);
// Appends the encoding of text to out; false when a character had to be replaced.
bool AppendCodePage1251(const QString& text, QByteArray& out);

} // namespace pinsync
