#pragma once

#include <QStringView>

#include <cstddef>

namespace pinsync {

// A text compared and hashed with letter case ignored, exactly as comparing the LowerCase of
// both: pure ASCII text, by far the most common in netlists and assignments, is folded unit by
// unit in place; any other text is lowered into a copy first, as the Unicode mapping may
// change its length. So a column of a million cells is indexed by letter case without a
// lower-case copy of the column. The view must stay valid while the key is used.
struct CaseFolded {
    QStringView text;
};

bool operator==(CaseFolded left, CaseFolded right);
size_t qHash(CaseFolded key, size_t seed);

} // namespace pinsync
