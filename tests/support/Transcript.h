#pragma once
// A transcript's events without their times or the closing state dump, for
// comparing two runs line by line.

#include <QStringList>

namespace kz::test {

inline QStringList events(const QStringList& transcript)
{
    QStringList out;
    for (const QString& l : transcript)
        if (!l.startsWith("state "))
            out << l.section(' ', 1);
    return out;
}

} // namespace kz::test
