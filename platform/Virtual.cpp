/*
 * Drives a run by simulated time and scripted input instead of real time, people and sound.
 * VirtualClock moves forward only and reports each advance through onAdvance. VirtualTicker fires
 * its tick from fireDue() for every interval the clock has passed. ScriptedDialogs appends each
 * question to asked, answers from the front of answers, and notes a one-line transcript on
 * platform when one is set. RecordingAudio logs its calls and keeps a mode string the way a real
 * device would report it.
 */
#include "platform/Virtual.h"

#include <algorithm>

namespace kz {

void VirtualClock::advanceTo(double t)
{
    // Time never goes back; advancing to the same time does not notify.
    if (t <= now_)
        return;
    now_ = t;
    if (onAdvance)
        onAdvance(now_);
}

QDateTime VirtualClock::wallClock() const
{
    return start_.addMSecs(static_cast<qint64>(now_));
}

void VirtualClock::setWallClock(const QDateTime& at)
{
    // Moves start_ so that wallClock() returns at now. For example, with now_ at 5000 ms, start_
    // becomes at minus 5 seconds.
    start_ = at.addMSecs(-static_cast<qint64>(now_));
}

void VirtualTicker::start(int intervalMs, std::function<void()> tick)
{
    tick_ = std::move(tick);
    // An interval of at least 1 ms guarantees that the loop in fireDue() ends.
    interval_ = std::max(1, intervalMs);
    next_ = clock_.now() + interval_;
    running_ = true;
}

void VirtualTicker::stop()
{
    running_ = false;
}

void VirtualTicker::fireDue()
{
    // Catches up after a jump. With next_ at 100, an interval of 100 and the clock moved to 350,
    // it fires three times and leaves next_ at 400.
    while (running_ && next_ <= clock_.now()) {
        // next_ advances before the call, so a restart from inside the tick keeps the time that
        // start() set.
        next_ += interval_;
        auto tick = tick_; // the tick may stop or restart the timer
        tick();
    }
}

static QString oneLine(QString s)
{
    return s.replace('\n', "\\n");
}

bool ScriptedDialogs::askYesNo(const QString& title, const QString& text)
{
    asked.push_back({"yesno", title, text});
    // With no scripted answer the question is answered yes; any answer other than "no" in any case
    // also counts as yes.
    QString a = "yes";
    if (!answers.empty()) {
        a = answers.front();
        answers.pop_front();
    }
    const bool yes = a.compare("no", Qt::CaseInsensitive) != 0;
    if (platform)
        platform->note("dialog yesno " + oneLine(title) + " | " + oneLine(text) + " -> " + (yes ? "yes" : "no"));
    return yes;
}

std::optional<QString> ScriptedDialogs::askText(const QString& title, const QString& prompt,
                                                const QString& initial, int maxCharacters)
{
    asked.push_back({"text", title, prompt, maxCharacters});
    std::optional<QString> result;
    if (!answers.empty()) {
        const QString a = answers.front();
        answers.pop_front();
        // "cancel" cancels, and a "text " prefix is stripped, so "text cancel" enters the word
        // itself; with no answers left the dialog is cancelled.
        if (a != "cancel")
            result = a.startsWith("text ") ? a.mid(5) : a;
    }
    if (platform)
        platform->note("dialog text " + oneLine(title) + " | " + oneLine(prompt) + " | " + initial + " -> "
                       + (result ? *result : QStringLiteral("(cancel)")));
    return result;
}

void ScriptedDialogs::inform(const QString& title, const QString& text)
{
    asked.push_back({"inform", title, text});
    if (platform)
        platform->note("dialog inform " + oneLine(title) + " | " + oneLine(text));
}

void ScriptedDialogs::warn(const QString& title, const QString& text)
{
    asked.push_back({"warn", title, text});
    if (platform)
        platform->note("dialog warn " + oneLine(title) + " | " + oneLine(text));
}

namespace {

// The next scripted answer to a list: a line's number from 1, or its text.
std::optional<int> takeChoice(std::deque<QString>& answers, const QStringList& items)
{
    if (answers.empty())
        return std::nullopt;
    const QString a = answers.front();
    answers.pop_front();
    bool number = false;
    // A number in range picks that line; otherwise the answer is matched as text. For example, "0"
    // is looked up as an item, and an unmatched answer is still used up.
    const int n = a.toInt(&number);
    if (number && n >= 1 && n <= items.size())
        return n - 1;
    if (items.contains(a))
        return static_cast<int>(items.indexOf(a));
    return std::nullopt;
}

} // namespace

std::optional<int> ScriptedDialogs::choose(const QString& title, const QString& prompt, const QStringList& items)
{
    asked.push_back({"choose", title, prompt});
    const std::optional<int> result = takeChoice(answers, items);
    if (platform)
        platform->note("dialog choose " + oneLine(title) + " | " + oneLine(prompt) + " | " + items.join(" / ") + " -> "
                       + (result ? items[*result] : QStringLiteral("(cancel)")));
    return result;
}

void ScriptedDialogs::showTable(const QString& title, const QString& prompt, const TableView& table)
{
    asked.push_back({"table", title, prompt});
    if (!platform)
        return;
    QStringList rows{table.headings.join("　")};
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        // Marked rows are written with a leading "*".
        const bool marked = std::find(table.marked.begin(), table.marked.end(), static_cast<int>(i)) != table.marked.end();
        rows << (marked ? "*" : "") + table.rows[i].join("　");
    }
    platform->note("dialog table " + oneLine(title) + " | " + oneLine(prompt) + " | " + rows.join(" / "));
}

std::optional<int> ScriptedDialogs::showReport(const QString& title, const Report& report)
{
    asked.push_back({"report", title, report.heading});
    const std::optional<int> result = takeChoice(answers, report.buttons);
    if (platform) {
        QStringList facts;
        for (const auto& [label, value] : report.facts)
            facts << label + "：" + value;
        platform->note("dialog report " + oneLine(title) + " | " + oneLine(report.heading) + " | " + facts.join(" / ")
                       + " | " + oneLine(report.chartText) + " | " + report.buttons.join(" / ") + " -> "
                       + (result ? report.buttons[*result] : QStringLiteral("(close)")));
    }
    return result;
}

bool RecordingAudio::openMusic(const QString& path)
{
    calls << "open " + path;
    mode = "stopped";
    return true;
}

void RecordingAudio::playMusic()
{
    calls << "play";
    mode = "playing";
}

void RecordingAudio::pauseMusic()
{
    calls << "pause";
    // Pause and stop change the mode only while a piece is open, that is, while mode is not empty.
    if (!mode.isEmpty())
        mode = "paused";
}

void RecordingAudio::stopMusic()
{
    calls << "stop";
    if (!mode.isEmpty())
        mode = "stopped";
}

void RecordingAudio::closeMusic()
{
    calls << "close";
    mode.clear();
}

} // namespace kz
