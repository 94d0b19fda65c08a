// The whole game from a controller alone (SDL's virtual one): a seat named
// with the name keyboard, two players chosen and started, both routines
// played, the tournament stopped from the menu, 練習 opened from the menu
// and left, and dialogs answered and left. No key, no click.
#include "game/Practice.h"
#include "game/Tournament.h"
#include "platform/Gamepads.h"
#include "shell/Am.h"
#include "shell/BoardDialogs.h"
#include "shell/Controllers.h"
#include "shell/Menus.h"
#include "shell/NameEntry.h"
#include "shell/PadNavigation.h"
#include "support/TestWorld.h"
#include "support/VirtualPad.h"
#include "world/GameState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <SDL.h>
#include <deque>
#include <gtest/gtest.h>

using namespace kz;

namespace {

// A player with a pad and a script: each step runs on a timer until it says
// it is done, so that it reaches menus and dialogs in their own event loops.
struct PadPlayer {
    Gamepads pads;
    test::VirtualPad pad;
    std::deque<std::pair<QString, std::function<bool()>>> steps;
    QTimer timer;
    QString stuck; // the step that was running when time ran out

    PadPlayer()
    {
        pads.pump();
        ConnectGamepads(pads);
        timer.setInterval(15);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (!steps.empty() && steps.front().second())
                steps.pop_front();
        });
    }
    void press(SDL_GameControllerButton b) { pad.tap(pads, b); }
    void then(const QString& what, std::function<bool()> step) { steps.emplace_back(what, std::move(step)); }
    void thenPress(SDL_GameControllerButton b, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            then(QString("press %1").arg(int(b)), [this, b] {
                press(b);
                return true;
            });
    }
    void thenUntil(const QString& what, std::function<bool()> done) { then(what, std::move(done)); }
    // Runs the script; false when it did not finish in time.
    bool play(int ms)
    {
        timer.start();
        QElapsedTimer t;
        t.start();
        while (!steps.empty() && t.elapsed() < ms)
            QTest::qWait(10);
        timer.stop();
        if (!steps.empty())
            stuck = steps.front().first;
        return steps.empty();
    }
};

QWidget* focused()
{
    return QApplication::focusWidget();
}

} // namespace

TEST(PadOnly, AWholeGameFromTheControllerAlone)
{
    test::TestWorld w;
    Am& a = w.am();
    BoardDialogs dialogs(&a);
    w.platform.dialogs = &dialogs;
    // The board as start-up leaves it.
    const char* names[4] = {"Aさん", "Bさん", "Cさん", "Dさん"};
    for (int seat = 0; seat < 4; ++seat)
        w.s.PL_NAME[seat] = QString::fromUtf8(names[seat]);
    ShowSeatNames(0);
    a.show();
    a.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    // The game's waits let the player's timer run, and press nothing themselves.
    w.pump.onWait = [] { QThread::msleep(1); };

    PadPlayer p;
    ASSERT_GE(p.pad.index, 0) << SDL_GetError();
    ASSERT_TRUE(p.pads.connected());

    // Name seat 1: onto its name, A, the old name deleted, two keys typed, Start.
    p.thenPress(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 2);
    p.thenUntil("on the first name", [&] { return BoardCursor() == a.L_NM[0]; });
    p.thenPress(SDL_CONTROLLER_BUTTON_A);
    NameEntry* entry = nullptr;
    p.thenUntil("the name keyboard", [&] {
        entry = qobject_cast<NameEntry*>(QApplication::activeModalWidget());
        return entry != nullptr;
    });
    p.thenPress(SDL_CONTROLLER_BUTTON_X, 8);
    p.thenUntil("the old name deleted", [&] { return entry->text().isEmpty(); });
    p.thenPress(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 2);
    QString typed;
    auto typeFocusedKey = [&] {
        auto* key = qobject_cast<QPushButton*>(focused());
        if (!key || key->text().size() != 1)
            return false;
        typed += key->text();
        p.press(SDL_CONTROLLER_BUTTON_A);
        return true;
    };
    p.thenUntil("a key typed", typeFocusedKey);
    p.thenPress(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    p.thenUntil("another key typed", typeFocusedKey);
    p.thenPress(SDL_CONTROLLER_BUTTON_START);
    p.thenUntil("the keyboard closed", [] { return !QApplication::activeModalWidget(); });

    // Two players: up to the buttons, over to the second, A.
    p.thenPress(SDL_CONTROLLER_BUTTON_DPAD_UP);
    p.thenUntil("on 2 players", [&] {
        if (BoardCursor() == a.SEL[1])
            return true;
        p.press(BoardCursor() == a.SEL[0] ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        return false;
    });
    p.thenPress(SDL_CONTROLLER_BUTTON_A);
    p.thenUntil("2 players chosen", [&] { return a.SEL[1]->isChecked(); });

    // Start, then both routines: Start at every wait, A and B while it runs.
    p.thenPress(SDL_CONTROLLER_BUTTON_START);
    // The routines run on virtual time, faster than the script's timer: the
    // player presses A and B at the game's own yields while they run.
    int pressesInRoutines = 0;
    bool routines = true;
    w.pump.onYield = [&] {
        if (!routines || !TournamentRunning() || a.Are->isVisible() || a.Pre->isVisible() || w.pump.yields % 41)
            return;
        ++pressesInRoutines;
        p.press(pressesInRoutines % 3 ? SDL_CONTROLLER_BUTTON_A : SDL_CONTROLLER_BUTTON_B);
    };
    p.thenUntil("both routines played", [&] {
        if (w.lines("pass return").size() >= 2) {
            routines = false;
            return true;
        }
        if (a.Are->isVisible() || a.Pre->isVisible())
            p.press(SDL_CONTROLLER_BUTTON_START);
        return false;
    });
    // Stopped from the menu: Back, the first item (停止), A.
    p.thenPress(SDL_CONTROLLER_BUTTON_BACK);
    p.thenUntil("the GAME menu open", [&] { return QApplication::activePopupWidget() == a.M_MENU[0]; });
    p.thenPress(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    p.thenPress(SDL_CONTROLLER_BUTTON_A);
    p.thenUntil("the tournament stopped", [&] {
        if (a.Pre->isVisible() || a.Are->isVisible())
            p.press(SDL_CONTROLLER_BUTTON_START); // Game Over waits for a press
        return !TournamentRunning();
    });

    // 練習 from the menu: the pace list, the second pace, A; then left from the menu.
    p.thenPress(SDL_CONTROLLER_BUTTON_BACK);
    p.thenUntil("the GAME menu open again", [&] { return QApplication::activePopupWidget() == a.M_MENU[0]; });
    p.thenPress(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 2);
    p.thenPress(SDL_CONTROLLER_BUTTON_A);
    QListWidget* paces = nullptr;
    p.thenUntil("the pace list", [&] {
        auto* modal = QApplication::activeModalWidget();
        paces = modal ? modal->findChild<QListWidget*>() : nullptr;
        return paces != nullptr;
    });
    p.thenPress(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    p.thenUntil("the second pace", [&] { return paces->currentRow() == 1; });
    p.thenPress(SDL_CONTROLLER_BUTTON_A);
    bool practised = false;
    p.thenUntil("practising", [&] { return practised = PracticeRunning(); });
    p.thenPress(SDL_CONTROLLER_BUTTON_A, 3);
    p.thenPress(SDL_CONTROLLER_BUTTON_BACK);
    p.thenUntil("the menu open in practice", [&] { return QApplication::activePopupWidget() == a.M_MENU[0]; });
    p.thenPress(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    p.thenPress(SDL_CONTROLLER_BUTTON_A);
    p.thenUntil("practice left", [] { return !PracticeRunning() && !SessionRunning(); });

    // A dialog answered: バージョン's panel (past 操作設定), closed with A.
    p.thenPress(SDL_CONTROLLER_BUTTON_BACK);
    p.thenUntil("the menu for バージョン", [&] { return QApplication::activePopupWidget() == a.M_MENU[0]; });
    p.thenPress(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 5);
    p.thenPress(SDL_CONTROLLER_BUTTON_A);
    bool panelShown = false;
    p.thenUntil("the panel", [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        panelShown = box && box->windowTitle() == "バージョン";
        return panelShown;
    });
    p.thenPress(SDL_CONTROLLER_BUTTON_A);
    p.thenUntil("the panel answered", [] { return !QApplication::activeModalWidget(); });
    // And a list left with B: リプレイ's (the two routines are kept there).
    p.thenPress(SDL_CONTROLLER_BUTTON_BACK);
    p.thenUntil("the menu for リプレイ", [&] { return QApplication::activePopupWidget() == a.M_MENU[0]; });
    p.thenPress(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 3);
    p.thenPress(SDL_CONTROLLER_BUTTON_A);
    p.thenUntil("the replay list", [] { return QApplication::activeModalWidget() != nullptr; });
    p.thenPress(SDL_CONTROLLER_BUTTON_B);
    p.thenUntil("the list left", [] { return !QApplication::activeModalWidget(); });

    ASSERT_TRUE(p.play(60000)) << "stuck at: " << p.stuck.toStdString();
    EXPECT_EQ(typed.size(), 2);
    EXPECT_EQ(w.s.PL_NAME[0], typed);
    EXPECT_TRUE(a.SEL[1]->isChecked());
    EXPECT_GE(w.lines("pass return").size(), 2);
    EXPECT_GT(pressesInRoutines, 0);
    EXPECT_TRUE(panelShown);
    EXPECT_TRUE(practised);
    EXPECT_FALSE(TournamentRunning());
    EXPECT_FALSE(SessionRunning());
}

// Behind a dialog the pad steers the dialog only: the board and the menus
// behind it hear nothing.
TEST(PadOnly, ADialogTakesThePadsPressesNeverTheBoardBehindIt)
{
    test::TestWorld w;
    Am& a = w.am();
    a.show();
    a.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    PadPlayer p;
    ASSERT_GE(p.pad.index, 0) << SDL_GetError();
    QMessageBox box(QMessageBox::NoIcon, "記録", "新しく作りますか", QMessageBox::Yes | QMessageBox::No, &a);
    int answer = -1;
    QTimer::singleShot(0, [&] {
        // Focus starts on はい; right to いいえ, then A, with hand, foot and
        // Back on the way that the board must not hear.
        p.thenPress(SDL_CONTROLLER_BUTTON_BACK);
        p.thenPress(SDL_CONTROLLER_BUTTON_X);
        p.thenPress(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        p.thenUntil("on いいえ", [&] { return focused() == box.button(QMessageBox::No); });
        p.thenPress(SDL_CONTROLLER_BUTTON_A);
        p.thenUntil("answered", [&] { return !box.isVisible(); });
        p.timer.start();
    });
    answer = box.exec();
    p.timer.stop();
    EXPECT_EQ(answer, QMessageBox::No);
    EXPECT_EQ(w.s.HAND_CNT + w.s.FOOT_CNT, 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened behind the box";
}

// The name keyboard's marks turn the last character into its other form and
// back; its keys stop at six characters; every page has keys.
TEST(PadOnly, TheNameKeyboardsMarksAndLimit)
{
    test::TestWorld w;
    const struct {
        QString before, mark, after;
    } cases[] = {
        {"か", "゛", "が"}, {"が", "゛", "か"}, {"は", "゜", "ぱ"}, {"ば", "゜", "ぱ"}, {"ぱ", "゜", "は"},
        {"つ", "小", "っ"}, {"ョ", "小", "ヨ"}, {"ウ", "゛", "ヴ"}, {"ｶ", "゛", "ｶﾞ"}, {"ﾂ", "小", "ｯ"},
        {"A", "゛", "A"},   {"", "小", ""},
    };
    for (const auto& c : cases) {
        NameEntry entry("選手名の登録", "", c.before, kNameCharacters);
        entry.applyMark(c.mark);
        EXPECT_EQ(entry.text(), c.after) << c.before.toStdString() << " " << c.mark.toStdString();
    }
    NameEntry entry("選手名の登録", "", "", kNameCharacters);
    for (int page = 0; page < NameEntry::pageNames().size(); ++page) {
        entry.showPage(page);
        int keys = 0;
        for (auto* k : entry.findChildren<QPushButton*>())
            keys += !k->isHidden() && k->text().size() == 1;
        EXPECT_GE(keys, 45) << page;
    }
    for (const char* s : {"あ", "イ", "ｳ", "E", "５", "鬱", "か", "き"})
        entry.type(QString::fromUtf8(s));
    EXPECT_EQ(entry.text(), "あイｳE５鬱");
}
