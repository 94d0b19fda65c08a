// libFuzzer entry: any bytes as the preferences file. Every value read must
// be one the menus can show, and the controls' bindings must hold together
// (no key or button serving two controls, none reserved, one to three each).
#include "services/Preferences.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.path() + "/kezora.conf";
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const kz::Preferences p = kz::ReadPreferences(path);
    if (p.volume < 0 || p.volume > 100 || p.volume % 25 != 0)
        std::abort();
    if (!kz::ValidBindings(p.controls))
        std::abort();
    if (p.practicePace != 100 && p.practicePace != 75 && p.practicePace != 50)
        std::abort();
    // A language is a code the language menu can look up, or none.
    if (!p.language.isEmpty() && (p.language.size() < 2 || p.language.size() > 3))
        std::abort();
    for (QChar c : p.language)
        if (c < u'a' || c > u'z')
            std::abort();
    return 0;
}
