/*
 * Draws score text into the grid image HAI one 8×15 glyph at a time from the strip N_FONT. It
 * keeps in shownScores the trimmed text each row's fields last showed, and ClearTotals reads that
 * record to blank only the 得点 and 総合 fields that show something.
 */
#include "presentation/Scoreboard.h"

#include "platform/Platform.h"
#include "platform/Surface.h"
#include "world/Form.h"
#include "world/Text.h"
#include "world/World.h"

#include <QPainter>

namespace kz {

namespace {

struct ScoreField {
    int x;
    int length;
};

// Fields 1..10 are three cells wide and 48 pixels apart, so field 3 starts at x 277; field 11 is
// four cells at 664; field 12, and any other number, is five cells at 716.
ScoreField fieldOf(int field)
{
    if (field >= 1 && field <= 10)
        return {181 + 48 * (field - 1), 3};
    if (field == 11)
        return {664, 4};
    return {716, 5};
}

// A character's index here is its glyph's column in N_FONT, 8 pixels each; index 0 is the blank,
// and any character not listed falls back to it.
const QString kGlyphs = QStringLiteral("　０１２３４５６７８９．");

} // namespace

void PutScore(std::int16_t field, const QString& text, int row)
{
    if (field < 1 || field > 12)
        return;
    auto& a = am();
    sys().note(QString("score %1 %2 %3").arg(field).arg(row).arg(text));
    if (row >= 0 && row < int(a.shownScores.size()))
        a.shownScores[std::size_t(row)][std::size_t(field - 1)] = text.trimmed();

    QString t = text;
    int lead = 0;
    while (lead < t.size() && t[lead] == ' ')
        ++lead;
    t = ToFullWidth(t.mid(lead).toUpper());

    const ScoreField f = fieldOf(field);
    const int y = 469 + 32 * row;
    QPainter p(&a.HAI->image());
    // Source mode replaces the old pixels, so the blank cells wipe out whatever the field showed
    // before.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int k = 0; k < f.length; ++k)
        p.drawImage(QPoint(f.x + 8 * k, y), a.N_FONT, QRect(0, 0, 8, 15));
    const int n = static_cast<int>(t.size());
    // Right-aligned: in field 11, "9.5" takes three of four cells and starts at 672; text longer
    // than the field starts at f.x and is cut to the field's length.
    const int x = n < f.length ? f.x + 8 * (f.length - n) : f.x;
    for (int k = 0; k < n && k < f.length; ++k) {
        const int index = std::max(0, static_cast<int>(kGlyphs.indexOf(t[k])));
        p.drawImage(QPoint(x + 8 * k, y), a.N_FONT, QRect(8 * index, 0, 8, 15));
    }
    p.end();
    a.HAI->present(QRect(f.x, y, 8 * f.length, 15));
}

void ClearTotals()
{
    auto& a = am();
    for (int row = 0; row < int(a.shownScores.size()); ++row)
        for (const std::int16_t field : {11, 12})
            if (!a.shownScores[std::size_t(row)][std::size_t(field - 1)].isEmpty())
                PutScore(field, " ", row);
}

} // namespace kz
