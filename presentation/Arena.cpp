#include "presentation/Arena.h"

#include "presentation/Ranking.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "platform/Surface.h"
#include "world/Form.h"
#include "world/GameState.h"
#include "world/Text.h"
#include "world/World.h"

#include <QPainter>

namespace kz {

namespace {

const QRect kRecordStrip(530, 164, 261, 27); // (530,164)..(790,190), corners included
const QPoint kRecordText(550, 165);

void printRecordLine(QImage& surface, const QFont& font, const QColor& colour, const QString& line)
{
    QPainter p(&surface);
    p.fillRect(kRecordStrip, Qt::white);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(kRecordText, QSize(surface.width(), 60)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, line);
}

QString recordLine()
{
    //: The record board over the arena: WR, the holder's name, the record.
    return Phrase::translate("Arena", "WR %1 %2").arg(ShownRecordName()).arg(OneDecimal(state().RECORD)).text();
}

const QRect kNotesPanel(12, 118, 786 - 24, 300 - 126);

// The notes as the language in use says them.
std::vector<QStringList> noteTexts(const std::vector<PhraseList>& columns)
{
    std::vector<QStringList> texts;
    for (const PhraseList& column : columns) {
        QStringList lines;
        for (const Phrase& l : column)
            lines << l.text();
        texts.push_back(lines);
    }
    return texts;
}

// Draws the notes into the arena and, enlarged, over it at the scale; the
// picture as it is now is what lies under them.
void drawNotes(const std::vector<PhraseList>& columns, bool traced)
{
    auto& a = am();
    QImage& view = a.BGV->image();
    const QRect panel = kNotesPanel;
    const std::vector<QStringList> texts = noteTexts(columns);
    if (traced)
        for (const QStringList& column : texts)
            for (const QString& line : column)
                sys().note("note " + line);
    // Opaque, so nothing of the banner shows through.
    const QFont font = NotesFont();
    auto draw = [panel, font, texts](QPainter& p) {
        p.fillRect(panel, QColor(8, 12, 44));
        p.setFont(font);
        const int lineHeight = QFontMetrics(font).height() + 2;
        const int width = panel.width() / std::max<int>(1, static_cast<int>(texts.size()));
        for (std::size_t c = 0; c < texts.size(); ++c) {
            int y = panel.top() + 6;
            for (qsizetype k = 0; k < texts[c].size(); ++k) {
                // Each column's first line is its heading.
                p.setPen(k == 0 ? QColor(255, 220, 80) : QColor(Qt::white));
                p.drawText(QRect(panel.left() + 10 + static_cast<int>(c) * width, y, width - 12, lineHeight),
                           Qt::AlignLeft | Qt::AlignVCenter, texts[c][k]);
                y += lineHeight;
            }
        }
    };
    const QImage under = view;
    {
        QPainter p(&view);
        draw(p);
    }
    a.BGV->setOverlay(panel, under, draw);
    a.BGV->present(panel);
}

void refreshRecordBoard(bool traced)
{
    auto& a = am();
    // Before the first tournament the arena copy has no font of its own yet.
    if (!a.BG_TEXT_COLOR.isValid()) {
        a.BG_FONT = a.BGV->font();
        a.BG_TEXT_COLOR = a.BGV->palette().color(QPalette::ButtonText);
    }
    const QString line = recordLine();
    if (traced)
        sys().note("record " + line);
    const QImage before = a.BG.copy(kRecordStrip);
    printRecordLine(a.BG, a.BG_FONT, a.BG_TEXT_COLOR, line);
    // The view takes the new line only where it shows the arena copy: an
    // athlete left standing in front of the banner stays in front of it.
    QImage& view = a.BGV->image();
    const QRect area = kRecordStrip.intersected(view.rect()).intersected(a.BG.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (view.pixel(x, y) == before.pixel(x - kRecordStrip.left(), y - kRecordStrip.top()))
                view.setPixel(x, y, a.BG.pixel(x, y));
    a.BGV->present(kRecordStrip);
}

bool isAisle(int column)
{
    return column == 11 || column == 24 || column == 37 || column == 46;
}

} // namespace

void DrawRecordBoard()
{
    auto& a = am();
    const QString line = recordLine();
    sys().note("record " + line);
    printRecordLine(a.BGV->image(), a.BGV->font(), a.BGV->palette().color(QPalette::ButtonText), line);
    a.BGV->present(kRecordStrip);
    printRecordLine(a.BG, a.BG_FONT, a.BG_TEXT_COLOR, line);
}

void RefreshRecordBoard()
{
    refreshRecordBoard(true);
}

void ResetArena()
{
    auto& s = state();
    auto& a = am();
    s.MATCH_NO = 0;
    s.CUR_SEAT = 0;
    for (int i = 0; i < kSlots; ++i) {
        s.ATH_STATE[i] = 1;
        s.ATH_SCORE[i] = 0;
        s.ATH_TOTAL[i] = 0;
    }
    {
        QPainter p(&a.BG);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), a.M_BG, QRect(QPoint(0, 0), a.BGV->size()));
    }
    a.BG_FONT = a.BGV->font();
    a.BG_TEXT_COLOR = a.BGV->palette().color(QPalette::ButtonText);
    sys().note("arena reset");
    DrawRecordBoard();
}

void DrawCrowd()
{
    DrawCrowd(sys().random);
}

void DrawCrowd(Random& rnd)
{
    const auto& s = state();
    auto& a = am();
    const int faces = 5 * s.MATCH_NO + 61;
    QPainter p(&a.BG);
    for (int i = 0; i < faces; ++i) {
        int c, r, f;
        do {
            c = static_cast<int>(rnd.next() * 51);
            r = static_cast<int>(rnd.next() * 10);
            f = static_cast<int>(rnd.next() * 46) + 1;
        } while (isAisle(c));
        const QPoint at(16 * c, 16 * r);
        p.setCompositionMode(QPainter::RasterOp_NotSourceOrDestination);
        p.drawImage(at, a.KAO, QRect(0, 0, 16, 16));
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(at, a.KAO, QRect(16 * f, 0, 16, 16));
    }
    p.end();
    {
        QPainter v(&a.BGV->image());
        v.setCompositionMode(QPainter::CompositionMode_Source);
        v.drawImage(QPoint(0, 0), a.BG, QRect(QPoint(0, 0), a.BGV->size()));
    }
    sys().note(QString("crowd %1").arg(faces));
    a.BGV->present();
}

QFont NotesFont()
{
    // A plain face rather than the arena's Mincho, whose thin strokes blur
    // at this size; the overlay draws it again at the board's scale, sharp.
    QFont font = GameFont(Face::PGothic, 10);
    font.setPixelSize(14);
    return font;
}

void ShowNotes(const std::vector<PhraseList>& columns)
{
    auto& a = am();
    QImage& view = a.BGV->image();
    // Below Are You Ready? and Press Key!, which stand over the arena's top.
    a.underNotes = view.copy(kNotesPanel);
    a.shownNotes = columns;
    drawNotes(columns, true);
}

void ClearNotes()
{
    auto& a = am();
    a.BGV->clearOverlay();
    {
        QPainter v(&a.BGV->image());
        v.setCompositionMode(QPainter::CompositionMode_Source);
        v.drawImage(QPoint(0, 0), a.BG, QRect(QPoint(0, 0), a.BGV->size()));
    }
    a.shownNotes.clear();
    a.underNotes = QImage();
    a.BGV->present();
}

void RetranslateArena()
{
    auto& a = am();
    // The banner is drawn once the board has shown; before that there is none.
    if (a.BG_TEXT_COLOR.isValid())
        refreshRecordBoard(false);
    if (!a.shownNotes.empty() && !a.underNotes.isNull()) {
        QImage& view = a.BGV->image();
        {
            QPainter p(&view);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(kNotesPanel.topLeft(), a.underNotes);
        }
        drawNotes(a.shownNotes, false);
    }
}

} // namespace kz
