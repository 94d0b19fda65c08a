#pragma once
// The two ranking lists, and the bookkeeping after a match that goes with
// ranking: totals, the record and eliminations.

#include <QString>

namespace kz {

// The ranking passes are more than display: they are where eliminations and
// the record happen. RankTotals copies each seat in play into its athlete
// slot, adds the match to every athlete's total, raises RECORD and
// RECORD_NAME to any total above them, eliminates (ATH_STATE 0) every athlete
// whose match score is below the B.L., and fills List (総合) with the rest.
// RankMatch fills SLIST with the match's scores and eliminates the same way
// (an athlete already out stays out). Both set the seats' lines (PL_RANK,
// PL_MRANK) for the highlighting.
void RankTotals();
void RankMatch();
void MarkTotalsList();
// Empties and hides the lists that still show the last tournament's standings.
void ClearRankings();
void MarkMatchList();

// One line of a ranking list. In Japanese the name is widened to full-width
// forms and cut to six of them; in another language it is shown as written,
// cut and padded to the same width measured with the list's own font.
QString RankingLine(int rank, bool tied, const QString& name, double value);

// The name shown for an athlete's slot: an opponent's reading in Latin
// letters while the game speaks another language than Japanese.
QString ShownName(int slot, const QString& name);
// The record holder's name as the record board shows it.
QString ShownRecordName();

// Both lists' lines again in the language now in use, highlighting kept.
void RetranslateRankings();

} // namespace kz
