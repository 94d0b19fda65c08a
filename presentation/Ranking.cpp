/*
 * Ranks every active slot, once on this match's scores and once on tournament totals, and fills
 * the two ranking lists with one line per placed athlete. RankMatch and RankTotals both call
 * selectionPasses over a key array in the shared game state, which writes ATH_MARK, TIE_COUNT and
 * ATH_STATE. Each line's rank, tie, slot, name and value is also kept in am().rankingRows, so
 * RetranslateRankings can rebuild the text later. The player seats sit in slots 96 and up, and the
 * line index each seat got goes into PL_MRANK or PL_RANK, which MarkMatchList and MarkTotalsList
 * highlight afterwards.
 */
#include "presentation/Ranking.h"

#include "platform/Platform.h"
#include "world/Form.h"
#include "world/GameState.h"
#include "world/Language.h"
#include "world/Romaji.h"
#include "world/Text.h"
#include "world/World.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QListWidget>
#include <array>
#include <utility>

namespace kz {

namespace {

// One ranking pass: repeatedly places the whole group of the highest key
// still unplaced, in slot order, and hands each placed athlete on.
template <class Place>
void selectionPasses(const std::array<double, kSlots>& key, Place&& place)
{
    auto& s = state();
    int placed = 0;
    // Runs kSlots steps even when everyone is already placed; such a step places nobody and only
    // yields.
    for (int stepNo = 0; stepNo < kSlots; ++stepNo) {
        // Starting from 0, the first loop finds the largest key among active, still unmarked
        // slots.
        double best = 0;
        int unplaced = 0;
        for (int i = 0; i < kSlots; ++i)
            if (s.ATH_STATE[i] == 1 && s.ATH_MARK[i] == -1) {
                ++unplaced;
                if (key[i] >= best)
                    best = key[i];
            }
        s.TIE_COUNT = 0;
        int group = 0;
        for (int i = 0; i < kSlots && unplaced > 0; ++i) {
            if (s.ATH_STATE[i] == 1 && s.ATH_MARK[i] == -1 && key[i] == best) {
                // TIE_COUNT rises before place is called, so the first of a tied group sees 1 and
                // later ones 2, 3, and so on; the callers treat TIE_COUNT > 1 as tied, so only the
                // group's first line shows its place.
                s.TIE_COUNT += 1;
                s.ATH_MARK[i] = placed;
                group += 1;
                place(i, placed);
            }
        }
        // Ranks skip past a tie: keys 9, 9, 7 give places 1, 1 (tied) and 3, because placed grows
        // by the group's size.
        placed += group;
        sys().yield();
    }
}

void traceList(const char* name, QListWidget* list)
{
    if (!sys().tracing())
        return;
    for (int i = 0; i < list->count(); ++i)
        sys().note(QString("list %1 %2 %3 %4").arg(name).arg(i).arg(list->item(i)->isSelected() ? 1 : 0).arg(list->item(i)->text()));
}

// Highlights the seats' lines; a line that does not exist ends it silently,
// leaving the panel hidden.
void markList(QWidget* panel, QListWidget* list, const std::array<int, 6>& lineOf, const char* name)
{
    const auto& s = state();
    panel->setVisible(false);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(false);
    bool ok = true;
    for (int seat = 0; seat < kSeats && ok; ++seat) {
        if (s.PL_STATE[seat] > 0) {
            QListWidgetItem* item = list->item(lineOf[seat]);
            // item() gives null for an index out of range, such as -1 stored when no line existed
            // yet; the remaining seats are then left unselected.
            if (!item)
                ok = false;
            else
                item->setSelected(true);
        }
    }
    if (ok) {
        list->scrollToTop();
        panel->setVisible(true);
    }
    // The trace is written whether or not the panel was shown.
    traceList(name, list);
}

// The list's font as it is at scale 1: what a line holds does not depend
// on how large the board is shown.
QFont listFontAtOne()
{
    QFont f = am().SLIST->font();
    const double scale = am().boardScale().logical();
    // A zero scale, or a font sized in pixels whose pointSizeF is not positive, leaves the font
    // unchanged.
    if (scale > 0 && f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() / scale);
    return f;
}

// A line for a language written in Latin letters: the name as written, cut
// to the width of six full-width characters, then padded with spaces.
QString latinRankingLine(int rank, bool tied, const QString& name, double value)
{
    const QFontMetricsF fm(listFontAtOne());
    //: A place in a ranking list, before the athlete's name. %1 is the place,
    //: blank-padded to two digits (" 1", "10"). Keep it short: the list holds
    //: about 24 half-width characters in all.
    const Phrase place = Phrase::translate("Ranking", "%1位");
    QString line;
    // Ranks up to nine get a leading space (" 1"); from 10 on the number already has two digits,
    // so rightJustified changes nothing.
    const QString placeText = place.arg(rank <= 9 ? ' ' + QString::number(rank) : QString::number(rank).rightJustified(2, '0')).text();
    if (tied) {
        // As wide as a place would be.
        const QString one = place.arg(QStringLiteral(" 1")).text();
        // As many spaces as best match the width of a one-digit place, so a tied line's name lines
        // up with the others.
        line += QString(qRound(fm.horizontalAdvance(one) / fm.horizontalAdvance(' ')), ' ');
    } else {
        line += placeText;
    }
    line += ' ';
    // The name's room is six ideographic spaces wide in the scale-1 font; the 0.01 absorbs
    // rounding in the measured widths.
    const qreal room = fm.horizontalAdvance(QString(6, QChar(0x3000)));
    QString shown;
    for (qsizetype i = 0; i < name.size();) {
        // A surrogate pair moves as one step, so the cut never splits a character.
        const qsizetype step = name[i].isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QString next = shown + name.mid(i, step);
        if (fm.horizontalAdvance(next) > room + 0.01)
            break;
        shown = next;
        i += step;
    }
    while (fm.horizontalAdvance(shown + ' ') <= room + 0.01)
        shown += ' ';
    line += shown;
    const QString v = OneDecimal(value);
    // Values are right-aligned in seven characters: "123.4" becomes "  123.4", and a value seven
    // or more long keeps only its last seven.
    line += v.size() >= 7 ? v.right(7) : v.rightJustified(7);
    return line;
}

QString rankingText(const Form::RankingRow& row)
{
    return RankingLine(row.rank, row.tied, ShownName(row.slot, row.name), row.value);
}

} // namespace

QString ShownName(int slot, const QString& name)
{
    // In Japanese the stored name is shown; slots outside the opponents, the players' seats among
    // them, use no reading.
    if (SpeaksJapanese() || slot < 0 || slot >= kOpponents)
        return name;
    const QString& reading = state().ATH_READING[std::size_t(slot)];
    return reading.isEmpty() ? name : Romanised(reading);
}

QString ShownRecordName()
{
    const auto& s = state();
    if (SpeaksJapanese())
        return s.RECORD_NAME;
    // The record holder is matched by name among the opponents, and the first match's reading is
    // used.
    for (int i = 0; i < kOpponents; ++i)
        if (s.ATH_NAME[i] == s.RECORD_NAME)
            return ShownName(i, s.RECORD_NAME);
    return s.RECORD_NAME;
}

QString RankingLine(int rank, bool tied, const QString& name, double value)
{
    if (!SpeaksJapanese())
        return latinRankingLine(rank, tied, name, value);
    // Built in place: the passes make a hundred of these per list.
    static const QString pad = QStringLiteral(u"　　　　　　　");
    QString line;
    line.reserve(20);
    if (tied) {
        line += QLatin1String("    ");
    } else if (rank <= 9) {
        line += QLatin1Char(' ');
        line += QString::number(rank);
        line += QChar(u'位');
    } else {
        line += QString::number(rank).rightJustified(2, '0');
        line += QChar(u'位');
    }
    line += QLatin1Char(' ');
    // The pad keeps the cut at six from running short when the name has fewer than six characters.
    line += ToFullWidth(name.left(8) + pad).left(6);
    const QString v = OneDecimal(value);
    line += v.size() >= 7 ? v.right(7) : v.rightJustified(7);
    return line;
}

void RankTotals()
{
    auto& s = state();
    auto& a = am();
    a.Pic->setVisible(false);
    a.List->clear();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (s.PL_STATE[seat] > 0) {
            // Each active seat is copied into slot 96 + seat, so players are ranked together with
            // the opponents.
            s.ATH_NAME[96 + seat] = a.nameCaption(seat);
            s.ATH_STATE[96 + seat] = s.PL_STATE[seat];
            s.ATH_SCORE[96 + seat] = s.PL_SCORE[seat];
        }
    }
    for (int i = 0; i < kSlots; ++i) {
        if (s.ATH_STATE[i] == 1) {
            // Only active slots add this match's score to their total and are unmarked for the
            // passes.
            s.ATH_TOTAL[i] += s.ATH_SCORE[i];
            s.ATH_MARK[i] = -1;
        }
    }
    // The lines go in at the end, in one insertion: the list lies hidden
    // until its highlighting anyway.
    QStringList lines;
    lines.reserve(kSlots + 1);
    auto& rows = a.rankingRows[1];
    rows.clear();
    selectionPasses(s.ATH_TOTAL, [&](int i, int placed) {
        if (s.RECORD < s.ATH_TOTAL[i]) {
            s.RECORD = s.ATH_TOTAL[i];
            s.RECORD_NAME = s.ATH_NAME[i];
        }
        // An athlete below BASE_LEVEL in this match leaves the tournament and gets no line, though
        // the check above may still have made their total the record.
        if (s.ATH_SCORE[i] < s.BASE_LEVEL) {
            s.ATH_STATE[i] = 0;
        } else {
            rows.push_back({placed + 1, s.TIE_COUNT > 1, i, s.ATH_NAME[i], s.ATH_TOTAL[i]});
            lines << rankingText(rows.back());
        }
        // A seat's rank is the index of the newest line, which is its own when it kept one, and -1
        // when no line exists yet.
        if (i >= 96)
            s.PL_RANK[i - 96] = static_cast<int>(lines.size()) - 1;
    });
    // This closing line has no row, so RetranslateRankings leaves it as it is.
    lines << " ";
    a.List->addItems(lines);
}

void RankMatch()
{
    auto& s = state();
    auto& a = am();
    a.S_PIC->setVisible(false);
    a.SLIST->clear();
    for (int i = 0; i < kSlots; ++i)
        if (s.ATH_STATE[i] == 1)
            s.ATH_MARK[i] = -1;
    QStringList lines;
    lines.reserve(kSlots + 1);
    auto& rows = a.rankingRows[0];
    rows.clear();
    selectionPasses(s.ATH_SCORE, [&](int i, int placed) {
        // A zero score gets no line, yet the check below can still drop the athlete.
        if (s.ATH_SCORE[i] > 0) {
            rows.push_back({placed + 1, s.TIE_COUNT > 1, i, s.ATH_NAME[i], s.ATH_SCORE[i]});
            lines << rankingText(rows.back());
        }
        if (s.ATH_SCORE[i] < s.BASE_LEVEL)
            s.ATH_STATE[i] = 0;
        if (i >= 96)
            s.PL_MRANK[i - 96] = static_cast<int>(lines.size()) - 1;
    });
    lines << " ";
    a.SLIST->addItems(lines);
}

void ClearRankings()
{
    auto& a = am();
    const std::pair<QFrame*, QListWidget*> rankings[] = {{a.S_PIC, a.SLIST}, {a.Pic, a.List}};
    for (const auto& [panel, list] : rankings) {
        // A ranking that is already hidden and empty is skipped; both rows vectors are cleared in
        // any case.
        if (panel->isHidden() && list->count() == 0)
            continue;
        panel->setVisible(false);
        list->clear();
    }
    a.rankingRows[0].clear();
    a.rankingRows[1].clear();
}

void RetranslateRankings()
{
    auto& a = am();
    const std::pair<QListWidget*, const std::vector<Form::RankingRow>*> lists[] = {
        {a.SLIST, &a.rankingRows[0]}, {a.List, &a.rankingRows[1]}};
    // Only lines that have a row are rewritten, and setText leaves each line's selection as it
    // was.
    for (const auto& [list, rows] : lists)
        for (int i = 0; i < list->count() && i < int(rows->size()); ++i)
            list->item(i)->setText(rankingText((*rows)[std::size_t(i)]));
}

void MarkTotalsList()
{
    markList(am().Pic, am().List, state().PL_RANK, "List");
}

void MarkMatchList()
{
    markList(am().S_PIC, am().SLIST, state().PL_MRANK, "SLIST");
}

} // namespace kz
