#include "services/RecordsFile.h"

#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cmath>

namespace kz {

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

QString oneLine(QString s)
{
    // A value is its whole line: line breaks inside it would shift the rest.
    s.replace('\r', ' ');
    s.replace('\n', ' ');
    return s;
}

// Beyond ASCII, and well-formed UTF-8 throughout (shortest forms, no
// surrogates, nothing above U+10FFFF).
bool looksLikeUtf8(const QByteArray& bytes)
{
    bool beyondAscii = false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        beyondAscii = true;
        int more = 0;
        char32_t cp = 0;
        if (c >= 0xC2 && c <= 0xDF) { more = 1; cp = c & 0x1F; }
        else if (c >= 0xE0 && c <= 0xEF) { more = 2; cp = c & 0x0F; }
        else if (c >= 0xF0 && c <= 0xF4) { more = 3; cp = c & 0x07; }
        else return false;
        if (end - p <= more)
            return false;
        for (int k = 1; k <= more; ++k) {
            if ((p[k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[k] & 0x3F);
        }
        if ((more == 2 && cp < 0x800) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += more + 1;
    }
    return beyondAscii;
}

std::optional<QByteArray> toShiftJis(const QString& text)
{
    QStringEncoder enc("Shift_JIS");
    QStringDecoder dec("Shift_JIS");
    if (!enc.isValid() || !dec.isValid())
        return std::nullopt;
    const QByteArray bytes = enc(text);
    if (enc.hasError())
        return std::nullopt;
    const QString back = dec(bytes);
    if (dec.hasError() || back != text)
        return std::nullopt;
    return bytes;
}

} // namespace

QString SettingsPath()
{
    return sys().dataPath("Kez.ini");
}

QStringList DecodeSettings(const QByteArray& bytes)
{
    QString text;
    if (bytes.startsWith(kUtf8Mark)) {
        text = QString::fromUtf8(bytes.mid(kUtf8Mark.size()));
    } else {
        // A file edited by hand in UTF-8 often has no mark. Shift_JIS text is
        // practically never valid UTF-8 once it holds anything beyond ASCII,
        // so strict UTF-8 that decodes cleanly is taken as such.
        if (looksLikeUtf8(bytes)) {
            text = QString::fromUtf8(bytes);
        } else {
            QStringDecoder dec("Shift_JIS");
            text = dec(bytes);
        }
    }
    text.replace("\r\n", "\n");
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray EncodeSettings(const SettingsLines& l)
{
    QString text;
    for (const QString& v : {l.holder, l.spare, l.record, l.names[0], l.names[1], l.names[2], l.names[3]})
        text += oneLine(v) + "\r\n";
    // Shift_JIS unless a value does not fit it, or the bytes would read back
    // as UTF-8 (the reader takes clean UTF-8 as such).
    if (auto sjis = toShiftJis(text); sjis && !looksLikeUtf8(*sjis))
        return *sjis;
    return kUtf8Mark + text.toUtf8();
}

std::optional<double> ParseRecord(const QString& line)
{
    bool ok = false;
    const double v = line.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString FormatRecord(double v)
{
    // The shortest decimal that reads back as the very same value, always in
    // plain digits (fixed notation never turns to an exponent).
    const QString s = QString::number(v, 'f', QLocale::FloatingPointShortest);
    return v < 0 ? s : ' ' + s;
}

SettingsValues ParseSettings(const QByteArray& bytes)
{
    SettingsValues v;
    const QStringList lines = DecodeSettings(bytes);
    auto line = [&](int i) -> std::optional<QString> {
        if (i < lines.size())
            return lines[i];
        return std::nullopt;
    };
    v.holder = line(0);
    v.spare = line(1);
    if (!v.spare)
        return v;
    const auto recordLine = line(2);
    if (!recordLine || !(v.record = ParseRecord(*recordLine)))
        return v;
    for (int seat = 0; seat < 4; ++seat) {
        v.names[seat] = line(3 + seat);
        if (!v.names[seat])
            return v;
    }
    v.complete = true;
    return v;
}

std::optional<QByteArray> ReadSettingsFile(const QString& path)
{
    return sys().files->read(path, kMaxSettingsBytes).bytes;
}

bool WriteSettingsFile(const SettingsLines& lines)
{
    // The per-user folder is made when first needed; the program's own
    // folder is never created.
    if (!sys().dataDir.isEmpty() && !QFileInfo(sys().dataDir).isDir())
        QDir().mkpath(sys().dataDir);
    return sys().files->write(SettingsPath(), EncodeSettings(lines));
}

} // namespace kz
