// The menu bar, the player-count selection, the information panels, the name
// labels' drag and drop, the name entry, and long calls from menus.

#include "game/Practice.h"
#include "platform/KeyPlaces.h"
#include "platform/QtPlatform.h"
#include "shell/BoardDialogs.h"
#include "shell/ControlsDialog.h"
#include "shell/Menus.h"
#include "shell/PlayerPreferences.h"
#include "sim/Simulation.h"
#include "support/TestWorld.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace kz::test {
namespace {

const QString kNames[4] = {"A選手", "B選手", "C選手", "D選手"};

// The main window shown, every label captioned with its seat's name.
struct SetupWorld {
    // Every test here compares captions and w.s.PL_NAME against these, so they rely on a fresh
    // TestWorld holding exactly these names, seat by seat.
    TestWorld w;
    SetupWorld()
    {
        // The window is shown and its pending events are handled before any caption is set, so
        // captions are set on a window that is already up.
        w.am().show();
        QCoreApplication::processEvents();
        for (int seat = 0; seat < 4; ++seat)
            w.am().setNameCaption(seat, w.s.PL_NAME[seat]);
        // Whatever showing and captioning wrote to the trace is dropped, so w.lines() in a test
        // sees only what the test itself caused.
        w.trace.lines.clear();
    }
    QString caption(int seat) { return w.am().nameCaption(seat); }
};

// Presses the left button on a seat's label and lets go over another seat's
// label, or (to = -1) over the arena, away from every label.
void drag(TestWorld& w, int from, int to)
{
    // Both events go to the source label, as to a label holding the mouse grab; the release
    // carries the target's global point, and the label works out the drop from that.
    QWidget* src = w.am().L_NM[from];
    const QPointF local(src->width() / 2.0, src->height() / 2.0);
    // The source's centre offset is reused inside the target label, which lands on the target's
    // centre only while the labels are the same size; with to = -1 the point is (700, 200) inside
    // HAI.
    const QPointF global = to >= 0 ? w.am().L_NM[to]->mapToGlobal(local) : w.am().HAI->mapToGlobal(QPointF(700, 200));
    QMouseEvent press(QEvent::MouseButtonPress, local, src->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(src, &press);
    // The release reports Qt::NoButton as the button state, since the left button is up once it is
    // released.
    QMouseEvent release(QEvent::MouseButtonRelease, src->mapFromGlobal(global), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(src, &release);
}

void click(TestWorld& w, int seat)
{
    // A press and release on the same label with no move, which the tests expect to open that
    // seat's name entry rather than swap anything.
    drag(w, seat, seat);
}

// ---- the menu bar -----------------------------------------------------------------

TEST(MenuBar, HasTheGamePlayersAndHelpMenus)
{
    TestWorld w;
    Am& a = w.am();
    EXPECT_EQ(a.M_MENU[0]->title(), "GAME");
    EXPECT_EQ(a.M_MENU[1]->title(), "参加選手");
    EXPECT_EQ(a.M_MENU[2]->title(), "ヘルプ");

    EXPECT_EQ(a.MENU1[0]->text(), "開始");
    EXPECT_TRUE(a.MENU1[1]->isSeparator());
    EXPECT_EQ(a.MENU1[2]->text(), "バージョン");
    EXPECT_EQ(a.MENU1[3]->text(), "終了");
    const QString players[4] = {"1人", "2人", "3人", "4人"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(a.MENU2[k]->text(), players[k]);
    EXPECT_EQ(a.MENU3[0]->text(), "遊び方");
    EXPECT_EQ(a.MENU3[1]->text(), "操作方法");
    EXPECT_EQ(a.MENU3[2]->text(), "Kez.htm を開く");
    // Help holds exactly these three actions and nothing else, in this order.
    EXPECT_EQ(a.M_MENU[2]->actions(), QList<QAction*>({a.MENU3[0], a.MENU3[1], a.MENU3[2]}));

    // 練習, リプレイ and 操作設定 follow 開始.
    EXPECT_EQ(a.practiceAction->text(), "練習");
    EXPECT_EQ(a.replayAction->text(), "リプレイ");
    EXPECT_EQ(ControlsAction()->text(), "操作設定");
    const QList<QAction*> game = a.M_MENU[0]->actions();
    // GAME runs 開始, 練習, リプレイ, 操作設定, the separator, バージョン, 終了; comparing the whole list also
    // catches any extra item.
    const QList<QAction*> order = {a.MENU1[0], a.practiceAction, a.replayAction, ControlsAction(), a.MENU1[1], a.MENU1[2], a.MENU1[3]};
    EXPECT_EQ(game, order);
    // Every listed item must be enabled on a fresh world; the separator and ControlsAction are not
    // in the list.
    for (QAction* item : {a.MENU1[0], a.practiceAction, a.replayAction, a.MENU1[2], a.MENU1[3], a.MENU2[0], a.MENU2[1],
                          a.MENU2[2], a.MENU2[3], a.MENU3[0], a.MENU3[1], a.MENU3[2]})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
}

TEST(MenuBar, PlayerOptionButtonsCarryTheirToolTips)
{
    TestWorld w;
    // The tips are compared as written, including the mix of full-width and half-width digits.
    const QString tips[4] = {"１人用です", "２人用です", "3人用です", "４人でプレイします"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(w.am().SEL[k]->toolTip(), tips[k]);
    // A fresh world starts with the one-player option checked.
    EXPECT_TRUE(w.am().SEL[0]->isChecked());
}

// ---- the player count ------------------------------------------------------------------

class PlayerCountMenu : public ::testing::TestWithParam<int> {};

TEST_P(PlayerCountMenu, SelectsTheButtonPlaysAClickAndBlanksTheRowsBeyond)
{
    // k is zero-based: 0 is one player, 3 is four.
    const int k = GetParam();
    SetupWorld g;
    TestWorld& w = g.w;
    // Start from a count that differs, so the labels must change.
    const int other = k == 0 ? 3 : 0;
    SelectPlayerCount(other);
    // Cleared again so the sound check below counts only the trigger's click, not the one from
    // SelectPlayerCount.
    w.trace.lines.clear();

    w.am().MENU2[k]->trigger();

    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(w.am().SEL[b]->isChecked(), b == k) << b;
    // Exactly one click per choice.
    EXPECT_EQ(w.lines("sound"), QStringList({"sound 10"}));
    for (int seat = 0; seat < 4; ++seat) {
        // Rows up to k show their names and the rest a single space, while PL_NAME keeps all four
        // names: only the captions blank out.
        EXPECT_EQ(g.caption(seat), seat <= k ? kNames[seat] : QString(" ")) << seat;
        EXPECT_EQ(w.s.PL_NAME[seat], kNames[seat]) << seat;
    }
}

// The generator turns params 0 to 3 into the suffixes 1Players to 4Players.
INSTANTIATE_TEST_SUITE_P(Counts, PlayerCountMenu, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return std::to_string(info.param + 1) + "Players"; });

TEST(PlayerCount, ClickingAnOptionButtonDoesTheSame)
{
    SetupWorld g;
    // SEL[1] is the two-player button; the checks expect the same outcome as MENU2[1].
    g.w.am().SEL[1]->click();
    EXPECT_TRUE(g.w.am().SEL[1]->isChecked());
    EXPECT_EQ(g.w.lines("sound"), QStringList({"sound 10"}));
    EXPECT_EQ(g.caption(0), "A選手");
    EXPECT_EQ(g.caption(1), "B選手");
    EXPECT_EQ(g.caption(2), " ");
    EXPECT_EQ(g.caption(3), " ");
}

// During a tournament the choice selects the option button for the next
// start, but the seats in play keep their captions: the rankings and the
// announcements read them. Once the game is idle the captions follow.
TEST(PlayerCount, DuringATournamentTheChoiceWaitsForTheEnd)
{
    // Four players start; at 5000 ms the menu picks two, and at 80000 ms start is clicked again.
    const auto out = sim::RunSimulation(
        sim::ParseScript("players 4\nstart\nat 5000 menu players 2\nat 80000 click start\nend 80000\n"));
    QStringList ev;
    // Each transcript line begins with its time and a space; section(' ', 1) keeps the rest, so
    // indexOf can match lines without times.
    for (const QString& l : out.transcript)
        ev << l.section(' ', 1);
    const qsizetype chosen = ev.indexOf("choose players 2");
    // The first menu 開始 line after the choice marks where the game is idle again.
    const qsizetype idle = ev.indexOf("menu 開始", chosen);
    ASSERT_GT(chosen, 0);
    ASSERT_GT(idle, chosen);
    // The choice plays its click at once, even mid-tournament.
    EXPECT_EQ(ev[chosen + 1], "sound 10");
    const QStringList running = ev.mid(chosen, idle - chosen);
    // The two spaces match a blank caption (label, seat, a space, then the " " caption), so no
    // label line blanks seat 2 or 3 while the tournament runs.
    EXPECT_TRUE(running.filter(QRegularExpression("^label [23]  ")).isEmpty());
    // Seats 2 and 3 still appear by name in the announcements after the choice.
    for (const char* line : {"message 1 C選手ｻﾝの演技", "message 1 D選手ｻﾝは敗退"})
        EXPECT_TRUE(running.contains(line)) << line;
    // Idle again, before the next start: seats 2 and 3 are blank.
    const qsizetype next = ev.indexOf("message 0 Game Start", idle);
    ASSERT_GT(next, idle);
    const QStringList captions = ev.mid(idle, next - idle).filter(QRegularExpression("^label [23] "));
    ASSERT_GE(captions.size(), 2);
    // The last caption lines before the next start blank seats 2 and 3, drawn in white.
    EXPECT_EQ(captions.last(2), QStringList({"label 2   white", "label 3   white"}));
    // The next tournament has two players.
    EXPECT_TRUE(out.transcript.contains("state LAST_PLAYER 1"));
}

// ---- the information panels ------------------------------------------------------------

struct PanelCase {
    const char* name;
    int menu;   // 0: GAME, 2: ヘルプ
    int item;
    QString title;
    // Only the Version case leaves this empty.
    QString text;  // empty: checked by shape (our own lines)
};

class InfoPanel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(InfoPanel, PlaysAClickAndShowsItsLines)
{
    const PanelCase c = GetParam();
    TestWorld w;
    // menu 0 takes from MENU1; any other value takes from MENU3.
    QAction* action = c.menu == 0 ? w.am().MENU1[c.item] : w.am().MENU3[c.item];
    action->trigger();

    EXPECT_EQ(w.lines("sound"), QStringList({"sound 10"}));
    ASSERT_EQ(w.dialogs.asked.size(), 1u);
    const auto& shown = w.dialogs.asked[0];
    EXPECT_EQ(shown.kind, "inform");
    EXPECT_EQ(shown.title, c.title);
    // The click comes before the box.
    const QStringList order = w.lines();
    // The click's line must come before the dialog's line in the trace.
    EXPECT_LT(order.indexOf("sound 10"), order.indexOf(QRegularExpression("^dialog inform .*")));
    if (!c.text.isEmpty()) {
        EXPECT_EQ(shown.text, c.text);
    } else {
        // Four lines of our own, then the empty line that ends the text.
        EXPECT_TRUE(shown.text.endsWith("\n\n"));
        // For a text "l0\nl1\nl2\nl3\n\n", splitting on '\n' gives l0, l1, l2, l3, "", "": six
        // parts, the last two empty.
        const QStringList lines = shown.text.split('\n');
        ASSERT_EQ(lines.size(), 6);
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(lines[i].isEmpty()) << i;
        EXPECT_TRUE(lines[4].isEmpty());
        EXPECT_TRUE(lines[5].isEmpty());
        EXPECT_TRUE(lines[0].contains("ケゾラ"));
        EXPECT_TRUE(lines[0].contains("1.05"));
        // The makers as the title picture names them.
        EXPECT_TRUE(lines[3].endsWith("ケゾラ製作委員会")) << lines[3].toStdString();
    }
}

// Version is GAME item 2, because MENU1[1] is the separator; its text is checked by shape, the
// other two word for word.
INSTANTIATE_TEST_SUITE_P(
    Panels, InfoPanel,
    ::testing::Values(
        PanelCase{"Version", 0, 2, "バージョン", {}},
        PanelCase{"HowToPlay", 2, 0, "遊び方",
                  "選手を操り、体操してください。\n"
                  "操作は「手」と「足」のふたつだけです。\n"
                  "手：Z、無変換　マウスの左ボタン　コントローラーの A、X、LB\n"
                  "足：X、スペース　マウスの右ボタン　コントローラーの B、Y、RB\n"
                  "得点：技で小技と大技、技の種類とスワンで魅力が増えます。\n"
                  "減点：走り過ぎ（端まで走る）・連打（押しすぎ）・場外（白線の外）\n"
                  "減点は10点までしか数えません。\n"
                  "詳しくは ヘルプ → Kez.htm を開く、GAME → 練習、表示 → 解説 で。\n"
                  "様々な技を駆使し、目指すは世界新記録!\n\n"},
        PanelCase{"Controls", 2, 1, "操作方法",
                  "基本操作は、画面上(フィールド上)でマウスを使うか、キーボードを使います。\n"
                  "マウスの場合、手系(左ボタン) 足系(右ボタン)\n"
                  "Keyboardの場合、手系(無変換 or Z) 足系(スペース or X)\n"
                  "詳しくは付属のKez.htmを参照下さい\n\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// 遊び方 names the controls as the player bound them, not as they came.
TEST(HowToPlay, NamesTheControlsAsBound)
{
    TestWorld w;
    // Hand is bound to Space alone, foot to Z, X and 無変換, the mouse buttons swapped, and the face
    // buttons swapped.
    ChangePreferences([](Preferences& p) {
        p.controls.handKeys = {place::kSpace};
        p.controls.footKeys = {place::kZ, place::kX, place::kMuhenkan};
        p.controls.mouseSwapped = true;
        UseSwappedFaceButtons(p.controls);
    });
    w.am().MENU3[0]->trigger();
    // Reset before the assertions, so an ASSERT that returns early cannot leave these bindings in
    // place for later tests.
    ResetPreferences();
    ASSERT_EQ(w.dialogs.asked.size(), 1u);
    const QStringList lines = w.dialogs.asked[0].text.split('\n');
    ASSERT_GE(lines.size(), 4);
    // With the mouse swapped, hand is the right button; with the face buttons swapped, hand gets B
    // and Y and foot gets A and X, while LB and RB stay put.
    EXPECT_EQ(lines[2], "手：スペース　マウスの右ボタン　コントローラーの B、Y、LB");
    EXPECT_EQ(lines[3], "足：Z、X、無変換　マウスの左ボタン　コントローラーの A、X、RB");
}

// ---- long calls from dialogs and menus ------------------------------------------------

// Counts the paints a widget receives.
class PaintCount final : public QObject {
public:
    // The object filters the given widget's events and counts every Paint among them.
    explicit PaintCount(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The comparison adds 1 for each Paint and 0 for anything else.
        paints += e->type() == QEvent::Paint;
        // Returning false passes every event on, so the widget still paints.
        return false;
    }
};

struct LongCallCase {
    const char* name;
    // Picks the menu action to trigger from the window.
    std::function<QAction*(Am&)> item;
    // Queued as the dialogs' answers before the trigger; every one must be used.
    QStringList answers;
};

// gtest prints this name for the case instead of the raw bytes of its std::function.
void PrintTo(const LongCallCase& c, std::ostream* os)
{
    *os << c.name;
}

class LongCallFromAMenu : public ::testing::TestWithParam<LongCallCase> {};

// The box or menu that closed is painted over before the long call lets the
// window handle events: by its first yield the board has been painted.
TEST_P(LongCallFromAMenu, PaintsTheBoardBeforeItBegins)
{
    const LongCallCase c = GetParam();
    TestWorld w;
    w.am().show();
    QCoreApplication::processEvents();
    // Something to replay: a practice routine of match 1, kept in memory.
    w.s.MATCH_NO = 1;
    w.s.FRAME_WAIT = 55;
    KeepRoutine(Tape{}, true);
    w.s.MATCH_NO = 0;
    for (const QString& a : c.answers)
        w.dialogs.answers.push_back(a);
    // HAI is the board whose paints are counted.
    PaintCount board(w.am().HAI);
    int paintsAtFirstYield = -1;
    w.pump.onYield = [&] {
        if (paintsAtFirstYield < 0)
            paintsAtFirstYield = board.paints;
        // Stopping at the first yield ends each long call as soon as it first hands control back
        // to the loop.
        StopSession();
    };
    c.item(w.am())->trigger();
    EXPECT_GT(paintsAtFirstYield, 0);
    EXPECT_EQ(w.dialogs.answers.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, LongCallFromAMenu,
    ::testing::Values(LongCallCase{"Practice", [](Am& a) { return a.practiceAction; }, {"1"}},
                      LongCallCase{"Replay", [](Am& a) { return a.replayAction; }, {"1"}},
                      LongCallCase{"Tournament", [](Am& a) { return a.MENU1[0]; }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the help page -------------------------------------------------------------------

struct HelpPageCase {
    const char* name;
    // When true, the test writes a Kez.htm into the temporary directory.
    bool pageThere;
    bool browserOpens;
    // Whether the opener should be called at all, with the page's file URL.
    bool asksBrowser;
    // Whether one warning naming the page's path should appear.
    bool warns;
};

class HelpPage : public ::testing::TestWithParam<HelpPageCase> {};

TEST_P(HelpPage, OpensInTheBrowserOrSaysWhereThePageIs)
{
    const HelpPageCase c = GetParam();
    QTemporaryDir dir;
    TestWorld w;
    // Pointing appDir at the empty temporary directory decides where HelpPagePath looks.
    w.platform.appDir = dir.path();
    if (c.pageThere) {
        QFile page(dir.filePath("Kez.htm"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
    }
    // The path is built from appDir whether or not the file exists.
    EXPECT_EQ(HelpPagePath(), dir.filePath("Kez.htm"));
    QList<QUrl> asked;
    // The lambda records every URL it is given and returns the case's answer.
    OpenHelpPage([&](const QUrl& url) {
        asked << url;
        return c.browserOpens;
    });
    EXPECT_EQ(asked, c.asksBrowser ? QList<QUrl>({QUrl::fromLocalFile(dir.filePath("Kez.htm"))}) : QList<QUrl>());
    ASSERT_EQ(w.dialogs.asked.size(), c.warns ? 1u : 0u);
    if (c.warns) {
        EXPECT_EQ(w.dialogs.asked[0].kind, "warn");
        EXPECT_EQ(w.dialogs.asked[0].title, "Kez.htm を開く");
        EXPECT_TRUE(w.dialogs.asked[0].text.contains(dir.filePath("Kez.htm"))) << w.dialogs.asked[0].text.toStdString();
    }
}

// Opened: asked, no warning; BrowserFails: asked, then warned; PageMissing: not asked, warned.
INSTANTIATE_TEST_SUITE_P(Cases, HelpPage,
                         ::testing::Values(HelpPageCase{"Opened", true, true, true, false},
                                           HelpPageCase{"BrowserFails", true, false, true, true},
                                           HelpPageCase{"PageMissing", false, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HelpPage, TheMenuItemWithoutThePageSaysSoOnce)
{
    QTemporaryDir dir; // no Kez.htm: the browser is never asked
    TestWorld w;
    w.platform.appDir = dir.path();
    // MENU3[2] is Kez.htm を開く.
    w.am().MENU3[2]->trigger();
    ASSERT_EQ(w.dialogs.asked.size(), 1u);
    EXPECT_EQ(w.dialogs.asked[0].kind, "warn");
    EXPECT_TRUE(w.dialogs.asked[0].text.contains(dir.filePath("Kez.htm")));
    // The warning does not ask the program to quit.
    EXPECT_FALSE(w.platform.quitRequested);
}

TEST(InfoPanel, AnUnknownTitleShowsAnEmptyText)
{
    TestWorld w;
    ShowInfoPanel("ほか");
    ASSERT_EQ(w.dialogs.asked.size(), 1u);
    // An unknown title still gives a box and a click; its text is just "\n".
    EXPECT_EQ(w.dialogs.asked[0].text, "\n");
    EXPECT_EQ(w.lines("sound"), QStringList({"sound 10"}));
}

TEST(InfoPanel, WholeProgramVersionPanelFromTheMenu)
{
    const auto out = sim::RunSimulation(sim::ParseScript("at 1000 menu version\n"));
    QStringList after;
    bool chosen = false;
    // Keeps every line after the choice that is not a state line, still with its time.
    for (const QString& l : out.transcript) {
        if (l == "1000 choose version")
            chosen = true;
        else if (chosen && !l.startsWith("state "))
            after << l;
    }
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0], "1000 sound 10");
    EXPECT_TRUE(after[1].startsWith("1000 dialog inform バージョン | ")) << after[1].toStdString();
    // The transcript writes each newline as backslash-n, so a text ending "\n\n" shows as \n\n.
    EXPECT_TRUE(after[1].endsWith("\\n\\n"));
}

// ---- dragging names -----------------------------------------------------------------------

TEST(NameLabels, DraggingSeat0OntoSeat3SwapsCaptionsAndNames)
{
    SetupWorld g;
    TestWorld& w = g.w;
    drag(w, 0, 3);
    // sound 1 comes with the press, sound 14 with the swap at the drop.
    EXPECT_EQ(w.lines("sound"), QStringList({"sound 1", "sound 14"}));
    EXPECT_EQ(g.caption(0), "D選手");
    EXPECT_EQ(g.caption(3), "A選手");
    EXPECT_EQ(w.s.PL_NAME[0], "D選手");
    EXPECT_EQ(w.s.PL_NAME[3], "A選手");
    EXPECT_EQ(g.caption(1), "B選手");
    EXPECT_EQ(g.caption(2), "C選手");
    // -1 means no drag is under way once the drop is done.
    EXPECT_EQ(w.s.DRAG_FROM, -1);
    EXPECT_TRUE(w.dialogs.asked.empty());
    // The drag cursor is removed after the drop.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(NameLabels, TheDragSoundComesAtThePressAndTheSwapSoundAtTheRelease)
{
    SetupWorld g;
    TestWorld& w = g.w;
    QWidget* src = w.am().L_NM[0];
    const QPointF local(src->width() / 2.0, src->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, local, src->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(src, &press);
    EXPECT_EQ(w.lines("sound"), QStringList({"sound 1"}));
    EXPECT_EQ(w.s.DRAG_FROM, 0);
    EXPECT_EQ(w.s.DRAG_NAME, "A選手");
    // During the drag an override cursor is set.
    EXPECT_NE(QApplication::overrideCursor(), nullptr);  // the drag icon
    const QPointF global = w.am().L_NM[3]->mapToGlobal(local);
    QMouseEvent release(QEvent::MouseButtonRelease, src->mapFromGlobal(global), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(src, &release);
    EXPECT_EQ(w.lines("sound"), QStringList({"sound 1", "sound 14"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(NameLabels, WithTwoPlayersTheFirstNameMovesOntoABlankRow)
{
    SetupWorld g;
    TestWorld& w = g.w;
    // Two players: seats 2 and 3 are blank before the drag.
    w.am().MENU2[1]->trigger();
    ASSERT_EQ(g.caption(2), " ");
    ASSERT_EQ(g.caption(3), " ");
    drag(w, 0, 2);
    EXPECT_EQ(g.caption(2), "A選手");
    // Swapping with a blank row moves the blank " " caption and name into seat 0.
    EXPECT_EQ(g.caption(0), " ");
    EXPECT_EQ(w.s.PL_NAME[2], "A選手");
    EXPECT_EQ(w.s.PL_NAME[0], " ");
    EXPECT_EQ(g.caption(1), "B選手");
    EXPECT_EQ(g.caption(3), " ");
}

TEST(NameLabels, ADragReleasedOffTheLabelsIsCancelled)
{
    SetupWorld g;
    TestWorld& w = g.w;
    drag(w, 0, -1);
    // A release away from every label gives only the press's sound: no swap, no sound 14.
    EXPECT_EQ(w.lines("sound"), QStringList({"sound 1"}));
    EXPECT_EQ(w.s.DRAG_FROM, -1);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(g.caption(seat), kNames[seat]);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A later click on another label opens that seat's name entry; nothing is swapped.
    w.dialogs.answers.push_back("cancel");
    click(w, 2);
    ASSERT_EQ(w.dialogs.asked.size(), 1u);
    EXPECT_EQ(w.dialogs.asked[0].kind, "text");
    // Seat 2 is numbered 3 in the prompt.
    EXPECT_EQ(w.dialogs.asked[0].text, "選手 3の名前を入力してください\n6文字まで");
    EXPECT_FALSE(w.lines("sound").contains("sound 14"));
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(g.caption(seat), kNames[seat]);
        EXPECT_EQ(w.s.PL_NAME[seat], kNames[seat]);
    }
}

TEST(NameLabels, WholeProgramCancelledDragThenClick)
{
    const auto out = sim::RunSimulation(
        sim::ParseScript("answer yes\nanswer ハナコ\nat 1000 drag 0 off\nat 2000 click name 2\n"));
    QStringList after;
    for (const QString& l : out.transcript)
        if (!l.startsWith("state ") && l.section(' ', 0, 0).toInt() >= 1000)
            after << l;
    EXPECT_EQ(after, QStringList({"1000 sound 1",
                                  "2000 sound 1",
                                  "2000 dialog text 選手名の登録 | 選手 3の名前を入力してください\\n6文字まで | C選手 -> ハナコ",
                                  "2000 label 2 ハナコ white"}));
    EXPECT_TRUE(out.transcript.contains("state PL_NAME[2] ハナコ"));
    EXPECT_TRUE(out.transcript.contains("state PL_NAME[0] A選手"));
}

TEST(NameLabels, DuringATournamentDragsDoNothing)
{
    SetupWorld g;
    TestWorld& w = g.w;
    // The test stands for a running tournament by hiding SELE.
    w.am().SELE->hide();
    drag(w, 0, 3);
    click(w, 1);
    EXPECT_TRUE(w.lines("sound").isEmpty());
    EXPECT_TRUE(w.dialogs.asked.empty());
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(g.caption(seat), kNames[seat]);
        EXPECT_EQ(w.s.PL_NAME[seat], kNames[seat]);
    }
    EXPECT_EQ(w.s.DRAG_FROM, -1);

    // A start left from before the tournament is forgotten by a drop.
    w.s.DRAG_FROM = 1;
    DropOn(2);
    EXPECT_EQ(w.s.DRAG_FROM, -1);
    // The drop clears it and swaps nothing: seat 2 keeps C選手.
    EXPECT_EQ(g.caption(2), "C選手");
}

TEST(NameLabels, ASecondDragStartWhileOneIsUnderWayIsIgnored)
{
    SetupWorld g;
    TestWorld& w = g.w;
    DragStart(1);
    DragStart(2);
    // The second start is ignored: DRAG_FROM stays 1 and only one sound 1 is played.
    EXPECT_EQ(w.s.DRAG_FROM, 1);
    EXPECT_EQ(w.lines("sound"), QStringList({"sound 1"}));
    DropOn(3);
    // The drop still completes the first drag, swapping seats 1 and 3.
    EXPECT_EQ(g.caption(1), "D選手");
    EXPECT_EQ(g.caption(3), "B選手");
    EXPECT_EQ(g.caption(2), "C選手");
}

// ---- the name entry -------------------------------------------------------------------------

TEST(EnterPlayerName, AsksWithTheSeatNumberAndTheCurrentName)
{
    SetupWorld g;
    TestWorld& w = g.w;
    // The field must show this name rather than the seat's default.
    w.s.PL_NAME[2] = "ハナコ";
    w.dialogs.answers.push_back("cancel");
    click(w, 2);
    ASSERT_EQ(w.dialogs.asked.size(), 1u);
    EXPECT_EQ(w.dialogs.asked[0].kind, "text");
    EXPECT_EQ(w.dialogs.asked[0].title, "選手名の登録");
    EXPECT_EQ(w.dialogs.asked[0].text, "選手 3の名前を入力してください\n6文字まで");
    // The input field starts with the current name.
    EXPECT_EQ(w.lines("dialog text"),
              QStringList({"dialog text 選手名の登録 | 選手 3の名前を入力してください\\n6文字まで | ハナコ -> (cancel)"}));
    // A plain click plays the drag sound only; no swap.
    EXPECT_EQ(w.lines("sound"), QStringList({"sound 1"}));
    // A click leaves no drag pending.
    EXPECT_EQ(w.s.DRAG_FROM, -1);
}

// The rows are numbered 1 to 4 as the player counts them, and the field
// takes the six characters that are kept.
TEST(EnterPlayerName, RowsAreNumberedFromOneAndTheFieldTakesSix)
{
    TestWorld w;
    for (int seat = 0; seat < 4; ++seat) {
        w.dialogs.answers.push_back("cancel");
        EnterPlayerName(seat);
        // Each call adds exactly one dialog.
        ASSERT_EQ(w.dialogs.asked.size(), std::size_t(seat + 1));
        // The prompt numbers seat k as k + 1.
        EXPECT_EQ(w.dialogs.asked[seat].text, QString("選手 %1の名前を入力してください\n6文字まで").arg(seat + 1));
        EXPECT_EQ(w.dialogs.asked[seat].maxCharacters, 6) << seat;
    }
}

// The real boxes, Qt's and the game's name keyboard: ten characters typed,
// six taken; a stored name longer than six shows as it would be kept.
TEST(EnterPlayerName, TheBoxTakesOnlyWhatIsKept)
{
    TestWorld w;
    QtDialogs plain;
    BoardDialogs board(&w.am());
    // Both real dialog classes are run through the same steps; BoardDialogs is used here as a
    // QtDialogs.
    for (QtDialogs* real : {&plain, static_cast<QtDialogs*>(&board)}) {
        SCOPED_TRACE(real == &plain ? "Qt's box" : "the name keyboard");
        w.platform.dialogs = real;
        w.s.PL_NAME[2] = "長い名前のままの選手";
        QString shownFirst, afterTyping;
        // EnterPlayerName blocks in the modal box, so this zero-delay timer runs once the box's
        // event loop is running and types into it.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            auto* field = box ? box->findChild<QLineEdit*>() : nullptr;
            // Without a field the box is closed so EnterPlayerName can return instead of waiting.
            if (!field) {
                ADD_FAILURE() << "no name box with a text field";
                if (box)
                    box->close();
                return;
            }
            shownFirst = field->text();
            // Everything is selected so the typing replaces the shown name.
            field->selectAll();
            QTest::keyClicks(field, "ABCDEFGHIJ");
            afterTyping = field->text();
            QTest::keyClick(field, Qt::Key_Return);
        });
        EnterPlayerName(2);
        // The ten-character stored name is shown as its first six characters.
        EXPECT_EQ(shownFirst, "長い名前のま");
        // Of the ten letters typed, the field keeps six.
        EXPECT_EQ(afterTyping, "ABCDEF");
        EXPECT_EQ(w.s.PL_NAME[2], "ABCDEF");
    }
}

// A name longer than the box takes (the English defaults) survives an OK
// that changed nothing; any edit keeps six characters as ever.
TEST(EnterPlayerName, OkOnAShortenedNameKeepsItWhole)
{
    TestWorld w;
    w.s.PL_NAME[0] = "Player A";
    // Player is the first six characters of Player A, just as the box would show it, so OK with no
    // change keeps all eight characters.
    w.dialogs.answers.push_back("Player");
    EnterPlayerName(0);
    EXPECT_EQ(w.s.PL_NAME[0], "Player A");
    EXPECT_EQ(w.am().nameCaption(0), "Player A");
    // An answer that differs from the shortened name is stored as given.
    w.dialogs.answers.push_back("Playe");
    EnterPlayerName(0);
    EXPECT_EQ(w.s.PL_NAME[0], "Playe");
}

struct NameCase {
    const char* name;
    QString answer;
    QString stored;
};

class EnterPlayerNameAnswers : public ::testing::TestWithParam<NameCase> {};

TEST_P(EnterPlayerNameAnswers, StoresAtMostSixCharacters)
{
    const NameCase c = GetParam();
    TestWorld w;
    // The old name an empty answer or a cancel must leave in place.
    w.s.PL_NAME[1] = "B選手";
    w.am().setNameCaption(1, "B選手");
    w.dialogs.answers.push_back(c.answer);
    EnterPlayerName(1);
    EXPECT_EQ(w.s.PL_NAME[1], c.stored);
    EXPECT_EQ(w.am().nameCaption(1), c.stored);
    // Whole code points only: no lone surrogate.
    const QString& n = w.s.PL_NAME[1];
    // Walks the UTF-16 units: each high surrogate must be followed by a low one, and both are
    // stepped over together; a low surrogate alone fails.
    for (qsizetype i = 0; i < n.size(); ++i) {
        if (n[i].isHighSurrogate()) {
            ASSERT_LT(i + 1, n.size());
            EXPECT_TRUE(n[i + 1].isLowSurrogate());
            ++i;
        } else {
            EXPECT_FALSE(n[i].isLowSurrogate()) << i;
        }
    }
    // Six code points at most, whatever their UTF-16 length.
    EXPECT_LE(n.toUcs4().size(), 6);
}

// 𠮷 is one code point in two UTF-16 units, so 𠮷野家𠮷野家𠮷 is seven code points and keeps six (eight
// units); ABCDE𠮷Z keeps the pair whole as its sixth; " a,b \"c" is seven characters and loses the
// c.
INSTANTIATE_TEST_SUITE_P(
    Answers, EnterPlayerNameAnswers,
    ::testing::Values(NameCase{"TenCharacters", "ABCDEFGHIJ", "ABCDEF"},
                      NameCase{"TenJapanese", "あいうえおかきくけこ", "あいうえお" "か"},
                      NameCase{"Short", "ユキ", "ユキ"},
                      NameCase{"ExactlySix", "123456", "123456"},
                      NameCase{"SpacesAndCommasAccepted", " a,b \"c", " a,b \""},
                      NameCase{"OutsideTheBasicPlane", "𠮷野家𠮷野家𠮷", "𠮷野家𠮷野家"},
                      NameCase{"PairAtTheSixthPlace", "ABCDE𠮷Z", "ABCDE𠮷"},
                      NameCase{"EmptyKeepsTheOldName", "", "B選手"},
                      NameCase{"CancelKeepsTheOldName", "cancel", "B選手"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kz::test
