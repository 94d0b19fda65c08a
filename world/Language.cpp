#include "world/Language.h"

namespace kz {

namespace {
// Follows the translation Qt has installed, which is the whole program's too.
QString gLanguage = QStringLiteral("ja");
} // namespace

QString GameLanguage()
{
    return gLanguage;
}

void SetGameLanguageCode(const QString& code)
{
    gLanguage = code.isEmpty() ? QStringLiteral("ja") : code;
}

bool SpeaksJapanese()
{
    return gLanguage == QLatin1String("ja");
}

} // namespace kz
