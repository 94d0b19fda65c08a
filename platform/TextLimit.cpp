#include "platform/TextLimit.h"

#include <algorithm>

namespace kz {

namespace {

// How many characters text holds; a lone half of a pair counts as one.
int characters(const QString& text)
{
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++n)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return n;
}

} // namespace

QString FirstCharacters(const QString& text, int n)
{
    int i = 0;
    for (int taken = 0; i < text.size() && taken < n; ++taken)
        i += text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    return text.left(i);
}

QValidator::State CharacterLimit::validate(QString& text, int& cursor) const
{
    const int size = static_cast<int>(text.size());
    int excess = characters(text) - limit_;
    if (excess <= 0)
        return Acceptable;
    cursor = std::clamp(cursor, 0, size);
    // Back from the cursor over whole characters: what was just put in.
    int from = cursor;
    while (excess > 0 && from > 0) {
        from -= from >= 2 && text[from - 1].isLowSurrogate() && text[from - 2].isHighSurrogate() ? 2 : 1;
        --excess;
    }
    text.remove(from, cursor - from);
    cursor = from;
    // Still too long (the cursor was near the start): the end goes.
    if (excess > 0)
        text = FirstCharacters(text, limit_);
    return Acceptable;
}

} // namespace kz
