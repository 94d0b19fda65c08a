/*
 * Loads the board's pictures for the language in use and, on a switch, rewrites only the pixels
 * where the old language's art still shows, so whatever was drawn over the board and arena
 * survives. Am::picturesLanguage records whose words are on screen; it is both the "from" side of
 * each swap and the check that makes a call with no change return at once.
 */
#include "shell/LanguagePictures.h"

#include "platform/Surface.h"
#include "shell/Am.h"
#include "world/Language.h"

#include <QFile>

namespace kz {

namespace {

QImage load(const QString& name, const QString& code)
{
    const QString own = ":/pictures/" + name + ".png";
    const QString path = ":/pictures/" + name + "." + code + ".png";
    // Japanese, and any language without its own file, takes NAME.png; converting to RGB32 lets
    // swapWords compare pixels as whole QRgb words.
    return QImage(code != QLatin1String("ja") && QFile::exists(path) ? path : own).convertToFormat(QImage::Format_RGB32);
}

// Every pixel that still shows the old picture takes the new one's.
bool swapWords(QImage& shown, const QImage& from, const QImage& to)
{
    if (shown.size() != from.size() || from.size() != to.size() || shown.format() != QImage::Format_RGB32)
        return false;
    bool changed = false;
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        const auto* a = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(to.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if (a[x] != b[x] && line[x] == a[x]) {
                line[x] = b[x];
                changed = true;
            }
    }
    return changed;
}

} // namespace

QImage LanguagePicture(const QString& name)
{
    return load(name, GameLanguage());
}

void ShowLanguagePictures(Am& a)
{
    const QString code = GameLanguage();
    if (code == a.picturesLanguage)
        return;
    const QImage boardFrom = load("HAI", a.picturesLanguage), boardTo = load("HAI", code);
    if (swapWords(a.HAI->image(), boardFrom, boardTo))
        a.HAI->present();
    // The arena's "from" image is the kept M_BG, replaced before the swaps so that the next switch
    // starts from the words now shown.
    const QImage arenaFrom = a.M_BG, arenaTo = load("M_BG", code);
    a.M_BG = arenaTo;
    swapWords(a.BG, arenaFrom, arenaTo);
    if (swapWords(a.BGV->image(), arenaFrom, arenaTo))
        a.BGV->present();
    a.picturesLanguage = code;
}

} // namespace kz
