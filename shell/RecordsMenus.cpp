/*
 * Builds the 記録 menu and runs its two commands. BuildRecordsMenu stores both actions in guarded
 * pointers, and each time the menu opens it enables or greys them by IdleForSession; the command
 * handlers check the same condition again before acting. The statistics command reads every
 * player's figures and asks which player to show when there are several. It then shows
 * StatisticsReport, whose facts are text built here and whose chart is a closure over the player's
 * routines that DrawProgressChart paints when the dialog draws it. The report's second button
 * leads to a yes/no question and then to erasing that player's figures.
 */
#include "shell/RecordsMenus.h"

#include "game/HighScores.h"
#include "game/Practice.h"
#include "game/RecordBook.h"
#include "game/Statistics.h"
#include "game/Tournament.h"
#include "services/Sound.h"
#include "shell/Captions.h"
#include "shell/EntryPoints.h"
#include "shell/ProgressChart.h"
#include "world/Form.h"
#include "world/Phrase.h"
#include "world/Text.h"
#include "world/World.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace kz {

namespace {

// Guarded pointers: they read as null once the actions are destroyed, and before BuildRecordsMenu
// has run.
QPointer<QAction> gHighScores, gStatistics;
QString statsTitle()
{
    return Phrase::translate("Records", "成績").text();
}

// A text of the records' dialogs, marked where it stands with QT_TRANSLATE_NOOP.
QString recordsText(const char* source)
{
    return Phrase::translate("Records", source).text();
}

// A missing figure shows as a dash; a present one goes through show, so plain or OneDecimal picks
// the format.
QString orDash(const std::optional<double>& v, QString (*show)(double))
{
    return v ? show(*v) : QString("—");
}

QString plain(double v)
{
    return QString::number(v);
}

QString finals(const PlayerStats& p)
{
    // A player who never finished a final gets a single phrase instead of four zero counts.
    if (p.finals[0] + p.finals[1] + p.finals[2] + p.finals[3] == 0)
        return Phrase::translate("Records", "まだありません").text();
    //: How often a player finished the final 1st, 2nd, 3rd and lower.
    return Phrase::translate("Records", "1位 %1回・2位 %2回・3位 %3回・4位以下 %4回")
        .arg(p.finals[0])
        .arg(p.finals[1])
        .arg(p.finals[2])
        .arg(p.finals[3])
        .text();
}

QString faults(const FaultCounts& f)
{
    //: A fault (%1) and the points it cost (%2).
    auto one = [](const Phrase& name, int points) { return Phrase::translate("Records", "%1 %2点").arg(name).arg(points).text(); };
    // The four faults in a fixed order, each with its points, joined by a translatable separator.
    return QStringList{one(Phrase::translate("Fault", "走り過ぎ"), f.overrun),
                       one(Phrase::translate("Fault", "連打（手）"), f.handMash),
                       one(Phrase::translate("Fault", "連打（足）"), f.footMash), one(Phrase::translate("Fault", "場外"), f.out)}
        .join(Phrase::translate("Records", "　", "between the faults").text());
}

} // namespace

void BuildRecordsMenu(QMenuBar* bar, QAction* before)
{
    auto* menu = new QMenu(bar);
    SetCaption(menu, Phrase::translate("Menu", "記録"));
    gHighScores = menu->addAction(QString());
    SetCaption(gHighScores, Phrase::translate("Menu", "ハイスコア"));
    gStatistics = menu->addAction(QString());
    SetCaption(gStatistics, Phrase::translate("Menu", "成績"));
    QObject::connect(gHighScores, &QAction::triggered, [] { guarded(OnHighScoresMenu); });
    QObject::connect(gStatistics, &QAction::triggered, [] { guarded(OnStatisticsMenu); });
    // The enabled state is refreshed each time the menu opens, so a session that started or ended
    // since the last opening is reflected.
    QObject::connect(menu, &QMenu::aboutToShow, [] {
        gHighScores->setEnabled(IdleForSession());
        gStatistics->setEnabled(IdleForSession());
    });
    bar->insertMenu(before, menu);
}

QAction* HighScoresAction()
{
    return gHighScores;
}

QAction* StatisticsAction()
{
    return gStatistics;
}

void OnHighScoresMenu()
{
    // Checked again here because the action is also reachable through HighScoresAction, where
    // triggering it does not depend on the menu's greying.
    if (!IdleForSession())
        return;
    PlaySound(10);
    ShowHighScores();
}

Report StatisticsReport(const PlayerStats& p, int scale)
{
    Report r;
    //: The statistics report's heading: %1 is the player's name.
    r.heading = Phrase::translate("Records", "%1サンの成績").arg(p.name).text();
    // The recent figures are computed once and feed both the average line and the fault line.
    const RecentFigures recent = Recent(p);
    r.facts = {
        {recordsText(QT_TRANSLATE_NOOP("Records", "大会")), Phrase::translate("Records", "%n回", nullptr, p.tournaments).text()},
        {recordsText(QT_TRANSLATE_NOOP("Records", "クリアした試合")), Phrase::translate("Records", "%n試合", nullptr, p.cleared).text()},
        {recordsText(QT_TRANSLATE_NOOP("Records", "最高到達")), p.furthest > 0 ? MatchName(p.furthest) : QString("—")},
        {recordsText(QT_TRANSLATE_NOOP("Records", "決勝の順位")), finals(p)},
        {recordsText(QT_TRANSLATE_NOOP("Records", "最高の評価")), orDash(p.bestEvaluation, plain)},
        {recordsText(QT_TRANSLATE_NOOP("Records", "最高の得点")), orDash(p.bestScore, OneDecimal)},
        {Phrase::translate("Records", "直近%1演技の平均評価").arg(kRecentRoutines).text(),
         //: An average evaluation (%1) and how many routines it is of (%2).
         recent.routines ? Phrase::translate("Records", "%1（%2演技）")
                               .arg(QString::number(recent.averageEvaluation, 'f', 2))
                               .arg(recent.routines)
                               .text()
                         : QString("—")},
        {Phrase::translate("Records", "直近%1演技の減点").arg(kRecentRoutines).text(), faults(recent.faults)},
    };
    // Tournament routines are counted while copying, and the practice count is the rest: 12
    // routines with 8 from tournaments read 大会8・練習4.
    std::vector<ChartRoutine> routines;
    int inTournaments = 0;
    for (const RoutineFacts& f : p.routines) {
        routines.push_back({f.evaluation(), f.tournament});
        inTournaments += f.tournament ? 1 : 0;
    }
    // The closure holds its own copy of the routines and the scale, so the dialog can repaint the
    // chart after this function has returned and p is gone.
    r.chart = [routines, scale](QPainter& painter, const QRect& area) { DrawProgressChart(painter, area, routines, scale); };
    r.chartSize = ProgressChartSize(scale);
    //: The chart's description: routines shown (%1), in tournaments (%2), in practice (%3).
    r.chartText = Phrase::translate("Records", "評価の推移　直近%1演技（大会%2・練習%3）　B.L.62・70・80の線")
                      .arg(int(routines.size()))
                      .arg(inTournaments)
                      .arg(static_cast<int>(routines.size()) - inTournaments)
                      .text();
    // The order matters: OnStatisticsMenu treats button index 1 as the request to erase.
    r.buttons = {recordsText(QT_TRANSLATE_NOOP("Records", "閉じる")), recordsText(QT_TRANSLATE_NOOP("Records", "成績を消す…"))};
    r.scale = scale;
    return r;
}

void OnStatisticsMenu()
{
    if (!IdleForSession())
        return;
    PlaySound(10);
    const std::vector<PlayerStats>& all = AllStatistics();
    // With nobody recorded there is nothing to choose or chart, so only an explanation is shown.
    if (all.empty()) {
        sys().dialogs->inform(statsTitle(), recordsText(QT_TRANSLATE_NOOP("Records", "まだ成績はありません。\n大会や練習で演技を終えると、選手ごとにここに残ります。")));
        return;
    }
    // A single whole-number scale, taken from the board, is used for both the chooser's table and
    // the report.
    const int scale = am().boardScale().wholeLogical();
    std::size_t pick = 0;
    // A single player is shown at once. Only several players go through the chooser, whose lines
    // and rows follow the order of all, so the chosen index picks from all directly.
    if (all.size() > 1) {
        QStringList lines;
        TableView view;
        view.headings = {recordsText(QT_TRANSLATE_NOOP("Records", "名前")), recordsText(QT_TRANSLATE_NOOP("Records", "大会")), recordsText(QT_TRANSLATE_NOOP("Records", "最高到達")), recordsText(QT_TRANSLATE_NOOP("Records", "最高の評価")), recordsText(QT_TRANSLATE_NOOP("Records", "直近の平均評価"))};
        for (const PlayerStats& p : all) {
            const RecentFigures recent = Recent(p);
            const QString average = recent.routines ? QString::number(recent.averageEvaluation, 'f', 2) : QString("—");
            const QString best = orDash(p.bestEvaluation, plain);
            view.rows.push_back({p.name, QString::number(p.tournaments), p.furthest > 0 ? MatchName(p.furthest) : "—", best,
                                 average});
            //: A player (%1), tournaments played (%2), best evaluation (%3).
            lines << Phrase::translate("Records", "%1　大会 %2回　最高の評価 %3").arg(p.name).arg(p.tournaments).arg(best).text();
        }
        // The sortable columns are tournaments, best evaluation and recent average.
        view.sortColumns = {1, 3, 4};
        view.scale = scale;
        const auto chosen = sys().dialogs->chooseInTable(statsTitle(), recordsText(QT_TRANSLATE_NOOP("Records", "どの選手の成績を見ますか")), lines, view);
        // Cancelling the chooser ends the command.
        if (!chosen)
            return;
        pick = static_cast<std::size_t>(*chosen);
    }
    // Taken as a copy rather than a reference into all, so the name used in the question and in
    // ForgetStatistics does not depend on all staying unchanged.
    const PlayerStats p = all[pick];
    const auto button = sys().dialogs->showReport(statsTitle(), StatisticsReport(p, scale));
    // Any result other than 1, the erase button, leaves the figures alone.
    if (button != 1)
        return;
    //: %1 is the player's name.
    if (!sys().dialogs->askYesNo(recordsText(QT_TRANSLATE_NOOP("Records", "成績を消す")),
                                 Phrase::translate("Records", "%1サンの成績をすべて消します。\n元には戻せません。よろしいですか？").arg(p.name).text()))
        return;
    // StatisticsChanged is announced only when ForgetStatistics reports success.
    if (ForgetStatistics(p.name))
        StatisticsChanged();
}

} // namespace kz
