/*
 * Turns a script's text into a Script. Each line loses everything from its first '#', is trimmed,
 * split on runs of whitespace and dispatched on its first word, either to a setting or to an Event
 * appended with a running order number. The helpers above ParseScript read non-negative numbers,
 * delays that may be "never", action words checked against a fixed verb list, and bind lines that
 * rewrite the control bindings. Any malformed line throws std::runtime_error naming its 1-based
 * line, and the bindings as a whole are checked once, after the last line.
 */
#include "Script.h"

#include "platform/KeyPlaces.h"

#include <QRegularExpression>
#include <stdexcept>

namespace kz::sim {

namespace {

// Every parse error goes through here with the "script line N:" prefix, so callers need no return
// after it.
[[noreturn]] void fail(int lineNo, const QString& why)
{
    throw std::runtime_error(QString("script line %1: %2").arg(lineNo).arg(why).toStdString());
}

double number(const QString& s, int lineNo)
{
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || v < 0)
        fail(lineNo, "not a time or number: " + s);
    return v;
}

// "never" gives nullopt, which the driver reads as the button never being pressed.
std::optional<double> delay(const QString& s, int lineNo)
{
    if (s == "never")
        return std::nullopt;
    return number(s, lineNo);
}

Action action(const QStringList& words, int lineNo)
{
    if (words.isEmpty())
        fail(lineNo, "missing action");
    // Only these verbs are accepted; beyond the counts handled below, their arguments are not
    // checked here.
    static const QStringList verbs = {"hand", "foot", "space", "muhenkan", "press", "pad", "lmb", "rmb", "menu", "click", "dblclick", "close", "key", "drag", "replay"};
    Action a;
    a.verb = words[0];
    if (!verbs.contains(a.verb))
        fail(lineNo, "unknown action " + a.verb);
    a.args = words.mid(1);
    // A key by its place, or a controller's button: the name, then how many times.
    if (a.verb == "press" || a.verb == "pad") {
        // A name with an optional count, e.g. "press NAME 3" gives repeat 3 and args {"NAME"}, so
        // the driver only ever reads the first argument.
        if (a.args.isEmpty() || a.args.size() > 2)
            fail(lineNo, a.verb + " NAME [N]");
        // An unknown key place comes back as 0 and an unknown button as a negative number.
        if (a.verb == "press" ? PlaceNamed(a.args[0]) == 0 : pad::ButtonNamed(a.args[0]) < 0)
            fail(lineNo, "no such key or button: " + a.args[0]);
        if (a.args.size() == 2)
            a.repeat = static_cast<int>(number(a.args[1], lineNo));
        a.args = a.args.mid(0, 1);
        return a;
    }
    // For these verbs the first argument is the count and every argument is then dropped, so "hand
    // 4 x" is four presses. The other verbs keep their arguments as written.
    static const QStringList counted = {"hand", "foot", "space", "muhenkan", "lmb", "rmb"};
    if (counted.contains(a.verb) && !a.args.isEmpty()) {
        a.repeat = static_cast<int>(number(a.args[0], lineNo));
        a.args.clear();
    }
    return a;
}

// bind hand|foot KEY..., bind mouse swapped|normal, bind pad hand|foot|start
// BUTTON..., bind pad swapped|normal. The bindings as a whole must hold.
void bind(ControlBindings& b, const QStringList& w, int lineNo)
{
    // The listed keys replace the control's whole key list. The caller has made sure that at least
    // one key follows.
    if (w[0] == "hand" || w[0] == "foot") {
        std::vector<int> places;
        for (const QString& word : w.mid(1)) {
            const int p = PlaceNamed(word);
            if (p == 0)
                fail(lineNo, "no such key: " + word);
            places.push_back(p);
        }
        b.keys(w[0] == "hand" ? Control::Hand : Control::Foot) = places;
    } else if (w[0] == "mouse" && w.size() == 2 && (w[1] == "swapped" || w[1] == "normal")) {
        b.mouseSwapped = w[1] == "swapped";
    } else if (w[0] == "pad" && w.size() == 2 && (w[1] == "swapped" || w[1] == "normal")) {
        // All three pad lists go back to the defaults first, so any earlier "bind pad
        // hand|foot|start" lines are discarded before the optional swap.
        const ControlBindings d = ControlBindings::defaults();
        b.padHand = d.padHand;
        b.padFoot = d.padFoot;
        b.padStart = d.padStart;
        if (w[1] == "swapped")
            UseSwappedFaceButtons(b);
    } else if (w[0] == "pad" && w.size() >= 3 && (w[1] == "hand" || w[1] == "foot" || w[1] == "start")) {
        const Control c = w[1] == "hand" ? Control::Hand : w[1] == "foot" ? Control::Foot : Control::Start;
        std::vector<int> buttons;
        for (const QString& word : w.mid(2)) {
            const int button = pad::ButtonNamed(word);
            if (button < 0)
                fail(lineNo, "no such button: " + word);
            buttons.push_back(button);
        }
        // Like the key lists, the named buttons replace the control's list rather than adding to
        // it.
        b.buttons(c) = buttons;
    } else {
        fail(lineNo, "bind hand|foot KEY..., bind mouse swapped|normal, bind pad hand|foot|start BUTTON..., bind pad swapped|normal");
    }
}

} // namespace

Script ParseScript(const QString& text)
{
    Script script;
    int order = 0;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString line = lines[i];
        // A '#' anywhere starts a comment, so a name, folder or answer cannot contain one.
        const int hash = static_cast<int>(line.indexOf('#'));
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // The line is already trimmed and non-empty, so w[0] is a real word. Each key below also
        // requires its own word count, and a line with the wrong count ends up as "cannot read".
        const QStringList w = line.split(QRegularExpression("\\s+"));
        const QString& key = w[0];
        if (key == "players" && w.size() == 2) {
            script.players = static_cast<int>(number(w[1], lineNo));
            if (script.players < 1 || script.players > 4)
                fail(lineNo, "players must be 1 to 4");
        } else if (key == "name" && w.size() >= 3) {
            // A negative seat is already refused by number(), so only 0 to 3 gets through. Several
            // name lines for one seat are all kept and applied in order, so the last one wins.
            const int seat = static_cast<int>(number(w[1], lineNo));
            if (seat > 3)
                fail(lineNo, "seat must be 0 to 3");
            // The name is the rest of the line, exactly.
            const QString rest = line.section(QRegularExpression("\\s+"), 2);
            script.names.emplace_back(seat, rest);
        } else if (key == "are" && w.size() == 2) {
            script.areDelay = delay(w[1], lineNo);
        } else if (key == "pre" && w.size() == 2) {
            script.preDelay = delay(w[1], lineNo);
        } else if (key == "title" && (w.size() == 2 || w.size() == 3)) {
            if (w[1] == "never") {
                script.titleDelay = std::nullopt;
            } else if (w[1] == "click" || w[1] == "key") {
                script.titleByKey = w[1] == "key";
                // Without a time the title is answered as soon as it shows.
                script.titleDelay = w.size() == 3 ? number(w[2], lineNo) : 0;
            } else {
                fail(lineNo, "title click|key [MS] or title never");
            }
        } else if (key == "autoplay" && w.size() >= 2) {
            // "all" replaces the list with all four seats and numbers append to it, so duplicates
            // are possible. "until N" sets the last match. For example "autoplay 0 2 until 5"
            // gives seats {0, 2} in matches up to 5. Later autoplay lines keep adding to the list.
            for (int i = 1; i < w.size(); ++i) {
                if (w[i] == "all") {
                    script.autoplay = {0, 1, 2, 3};
                } else if (w[i] == "until" && i + 1 < w.size()) {
                    script.autoplayUntil = static_cast<int>(number(w[++i], lineNo));
                } else {
                    const int seat = static_cast<int>(number(w[i], lineNo));
                    if (seat > 3)
                        fail(lineNo, "seat must be 0 to 3");
                    script.autoplay.push_back(seat);
                }
            }
        } else if (key == "appdir" && w.size() >= 2) {
            script.appDir = line.section(QRegularExpression("\\s+"), 1);
        } else if (key == "datadir" && w.size() >= 2) {
            script.dataDir = line.section(QRegularExpression("\\s+"), 1);
        } else if (key == "language" && w.size() == 2) {
            script.language = w[1];
        } else if (key == "records" && w.size() == 1) {
            script.records = true;
        } else if (key == "answer" && w.size() >= 2) {
            // Answers are queued in script order, each being the rest of its line.
            script.answers << line.section(QRegularExpression("\\s+"), 1);
        } else if (key == "date" && w.size() == 3) {
            // The two words are joined back into one string for the format, so "date 2020-01-02
            // 03:04" parses, and anything else fails.
            script.date = QDateTime::fromString(w[1] + ' ' + w[2], "yyyy-MM-dd HH:mm");
            if (!script.date.isValid())
                fail(lineNo, "date YYYY-MM-DD HH:MM");
        } else if (key == "bind" && w.size() >= 3) {
            bind(script.controls, w.mid(1), lineNo);
        } else if (key == "pace" && w.size() == 2) {
            script.pace = static_cast<int>(number(w[1], lineNo));
            if (script.pace != 100 && script.pace != 75 && script.pace != 50)
                fail(lineNo, "pace must be 100, 75 or 50");
        } else if (key == "ghost" && w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
            script.ghost = w[1] == "on";
        } else if (key == "commentary" && w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
            script.commentary = w[1] == "on";
        } else if (key == "countdown" && w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
            script.countdown = w[1] == "on";
        } else if (key == "end" && w.size() == 2) {
            script.endAt = number(w[1], lineNo);
        } else if (key == "start" && w.size() == 1) {
            // Shorthand for clicking the start button at virtual time 0.
            Event e;
            e.action.verb = "click";
            e.action.args = {"start"};
            e.order = order++;
            script.events.push_back(e);
        } else if (key == "at" && w.size() >= 3) {
            Event e;
            e.at = number(w[1], lineNo);
            e.action = action(w.mid(2), lineNo);
            // Field 3 onward is the path, so a file name may contain spaces.
            if (e.action.verb == "replay") // the file is the rest of the line
                e.action.args = QStringList{line.section(QRegularExpression("\\s+"), 3)};
            e.order = order++;
            script.events.push_back(e);
        } else if (key == "in" && w.size() >= 6) {
            Event e;
            e.when = Event::When::InPass;
            e.match = static_cast<int>(number(w[1], lineNo));
            e.seat = static_cast<int>(number(w[2], lineNo));
            if (w[3] != "forward" && w[3] != "return")
                fail(lineNo, "pass must be forward or return");
            e.returnPass = w[3] == "return";
            e.at = number(w[4], lineNo);
            e.action = action(w.mid(5), lineNo);
            e.order = order++;
            script.events.push_back(e);
        } else {
            fail(lineNo, "cannot read: " + line);
        }
    }
    // Checking only after every line lets a sequence of bind lines pass through conflicting states
    // on the way. This error carries no line number.
    if (!ValidBindings(script.controls))
        throw std::runtime_error("script: the bindings give a key or button to two controls, more than three to one, or a reserved one");
    return script;
}

} // namespace kz::sim
