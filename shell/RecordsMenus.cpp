#include "shell/RecordsMenus.h"

#include "game/HighScores.h"
#include "game/Practice.h"
#include "game/RecordBook.h"
#include "game/Statistics.h"
#include "game/Tournament.h"
#include "services/Sound.h"
#include "shell/EntryPoints.h"
#include "shell/ProgressChart.h"
#include "world/Form.h"
#include "world/Text.h"
#include "world/World.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace kz {

namespace {

QPointer<QAction> gHighScores, gStatistics;
const QString kStatsTitle = "成績";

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
    if (p.finals[0] + p.finals[1] + p.finals[2] + p.finals[3] == 0)
        return "まだありません";
    return QString("1位 %1回・2位 %2回・3位 %3回・4位以下 %4回").arg(p.finals[0]).arg(p.finals[1]).arg(p.finals[2]).arg(p.finals[3]);
}

QString faults(const FaultCounts& f)
{
    auto one = [](const char* name, int points) { return QString("%1 %2点").arg(name).arg(points); };
    return QStringList{one("走り過ぎ", f.overrun), one("連打（手）", f.handMash), one("連打（足）", f.footMash),
                       one("場外", f.out)}
        .join("　");
}

} // namespace

void BuildRecordsMenu(QMenuBar* bar, QAction* before)
{
    auto* menu = new QMenu("記録", bar);
    gHighScores = menu->addAction("ハイスコア");
    gStatistics = menu->addAction("成績");
    QObject::connect(gHighScores, &QAction::triggered, [] { guarded(OnHighScoresMenu); });
    QObject::connect(gStatistics, &QAction::triggered, [] { guarded(OnStatisticsMenu); });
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
    if (!IdleForSession())
        return;
    PlaySound(10);
    ShowHighScores();
}

Report StatisticsReport(const PlayerStats& p, int scale)
{
    Report r;
    r.heading = p.name + "サンの成績";
    const RecentFigures recent = Recent(p);
    r.facts = {
        {"大会", QString("%1回").arg(p.tournaments)},
        {"クリアした試合", QString("%1試合").arg(p.cleared)},
        {"最高到達", p.furthest > 0 ? MatchName(p.furthest) : QString("—")},
        {"決勝の順位", finals(p)},
        {"最高の評価", orDash(p.bestEvaluation, plain)},
        {"最高の得点", orDash(p.bestScore, OneDecimal)},
        {QString("直近%1演技の平均評価").arg(kRecentRoutines),
         recent.routines ? QString("%1（%2演技）").arg(QString::number(recent.averageEvaluation, 'f', 2)).arg(recent.routines)
                         : QString("—")},
        {QString("直近%1演技の減点").arg(kRecentRoutines), faults(recent.faults)},
    };
    std::vector<ChartRoutine> routines;
    int inTournaments = 0;
    for (const RoutineFacts& f : p.routines) {
        routines.push_back({f.evaluation(), f.tournament});
        inTournaments += f.tournament ? 1 : 0;
    }
    r.chart = [routines, scale](QPainter& painter, const QRect& area) { DrawProgressChart(painter, area, routines, scale); };
    r.chartSize = ProgressChartSize(scale);
    r.chartText = QString("評価の推移　直近%1演技（大会%2・練習%3）　B.L.62・70・80の線")
                      .arg(routines.size())
                      .arg(inTournaments)
                      .arg(static_cast<int>(routines.size()) - inTournaments);
    r.buttons = {"閉じる", "成績を消す…"};
    r.scale = scale;
    return r;
}

void OnStatisticsMenu()
{
    if (!IdleForSession())
        return;
    PlaySound(10);
    const std::vector<PlayerStats>& all = AllStatistics();
    if (all.empty()) {
        sys().dialogs->inform(kStatsTitle, "まだ成績はありません。\n大会や練習で演技を終えると、選手ごとにここに残ります。");
        return;
    }
    const int scale = am().boardScale().wholeLogical();
    std::size_t pick = 0;
    if (all.size() > 1) {
        QStringList lines;
        TableView view;
        view.headings = {"名前", "大会", "最高到達", "最高の評価", "直近の平均評価"};
        for (const PlayerStats& p : all) {
            const RecentFigures recent = Recent(p);
            const QString average = recent.routines ? QString::number(recent.averageEvaluation, 'f', 2) : QString("—");
            const QString best = orDash(p.bestEvaluation, plain);
            view.rows.push_back({p.name, QString::number(p.tournaments), p.furthest > 0 ? MatchName(p.furthest) : "—", best,
                                 average});
            lines << QString("%1　大会 %2回　最高の評価 %3").arg(p.name).arg(p.tournaments).arg(best);
        }
        view.sortColumns = {1, 3, 4};
        view.scale = scale;
        const auto chosen = sys().dialogs->chooseInTable(kStatsTitle, "どの選手の成績を見ますか", lines, view);
        if (!chosen)
            return;
        pick = static_cast<std::size_t>(*chosen);
    }
    const PlayerStats p = all[pick];
    const auto button = sys().dialogs->showReport(kStatsTitle, StatisticsReport(p, scale));
    if (button != 1)
        return;
    if (!sys().dialogs->askYesNo("成績を消す", p.name + "サンの成績をすべて消します。\n元には戻せません。よろしいですか？"))
        return;
    if (ForgetStatistics(p.name))
        StatisticsChanged();
}

} // namespace kz
