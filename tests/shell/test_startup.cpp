// Start-up and the title window: the order of the start-up steps, the three
// ways of leaving the title, the title-music restart on the virtual clock,
// and closing the title before the game begins.

#include "game/Settings.h"
#include "platform/QtPlatform.h"
#include "services/RecordsFile.h"
#include "shell/Startup.h"
#include "shell/TitleWindow.h"
#include "shell/Translations.h"
#include "sim/Simulation.h"
#include "support/TestWorld.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

namespace kz::test {
namespace {

// Default seat names in seat order; the first-run test expects each on its seat's label and in
// PL_NAME.
const QString kNames[4] = {"A選手", "B選手", "C選手", "D選手"};

// Index of the first trace line (times stripped) equal to what, at or after from; -1 if none.
int indexOf(const QStringList& lines, const QString& what, int from = 0)
{
    // Starting at from lets a caller skip earlier matches, as the label search below does by
    // starting at the question's index.
    for (int i = from; i < lines.size(); ++i)
        if (lines[i] == what)
            return i;
    return -1;
}

// Prefix match for trace lines whose text goes on past a known start, such as a dialog line that
// also carries its answer.
int indexStartingWith(const QStringList& lines, const QString& prefix, int from = 0)
{
    for (int i = from; i < lines.size(); ++i)
        if (lines[i].startsWith(prefix))
            return i;
    return -1;
}

// The trace lines after "title shown" that start with prefix.
QStringList afterTitle(const TestWorld& w, const QString& prefix)
{
    const QStringList all = w.lines();
    QStringList out;
    // Everything before the title showed is start-up and is left out, so the tests look only at
    // what the title itself caused.
    const int shown = indexOf(all, "title shown");
    // With no "title shown" line the result is empty, not the whole trace, so an expected empty
    // list still needs the title to have appeared.
    if (shown < 0)
        return out;
    for (int i = shown + 1; i < all.size(); ++i)
        if (all[i].startsWith(prefix))
            out << all[i];
    return out;
}

// A started game on a fresh application folder; the title window waits.
struct StartedGame {
    // Declared before w, so the folder is made first and removed only after the world is
    // destroyed.
    QTemporaryDir dir;
    TestWorld w;

    // Answers are queued before StartUp because the first-run question is asked inside it; "yes"
    // is the default so most tests get a written settings file.
    explicit StartedGame(std::initializer_list<QString> answers = {"yes"})
    {
        w.platform.appDir = dir.path();
        for (const QString& a : answers)
            w.dialogs.answers.push_back(a);
        // Cleared first so the later check that it is 1 shows StartUp set it.
        w.s.STOP_FLAG = 0;
        StartUp();
    }
    // delete is used instead of close because closing the title before the hand-over requests
    // quit. If the title is already gone, data() is null and deleting null does nothing.
    ~StartedGame()
    {
        // Discard the title window without its close handling (which would end the program).
        delete w.am().atitle.data();
    }
    // Null once the title window has been deleted.
    TitleWindow* title() { return w.am().atitle.data(); }
};

// ---- the start-up order --------------------------------------------------------

struct FirstRunCase {
    // Text handed to the yes/no dialog as the player's reply.
    const char* answer;
    // Whether Kez.ini must exist in the temporary folder afterwards and a "settings save" line
    // must appear.
    bool fileWritten;
};

class FirstRunStartUp : public ::testing::TestWithParam<FirstRunCase> {};

TEST_P(FirstRunStartUp, RunsItsStepsInOrderAndEndsIdle)
{
    const FirstRunCase c = GetParam();
    StartedGame g({c.answer});
    TestWorld& w = g.w;
    const QStringList all = w.lines();

    // Each later step must come after the one before it: jingle, sequencer opened, first-run
    // question, title music, title shown. ASSERT stops the test at the first step out of order.
    const int jingle = indexOf(all, "sound 20");
    const int sequencer = indexOf(all, "device open sequencer");
    const int question = indexStartingWith(all, "dialog yesno 初期データーの作成");
    const int titleMusic = indexOf(all, "music play 0");
    const int shown = indexOf(all, "title shown");
    ASSERT_GE(jingle, 0);
    ASSERT_GT(sequencer, jingle);
    ASSERT_GT(question, sequencer);
    ASSERT_GT(titleMusic, question);
    ASSERT_GT(shown, titleMusic);

    // The four names reach their labels after the question and before the music.
    for (int seat = 0; seat < 4; ++seat) {
        // Searching from the question's index means a label set earlier does not count. A missing
        // label gives -1, which fails the first check.
        const int label = indexOf(all, QString("label %1 %2 white").arg(seat).arg(kNames[seat]), question);
        EXPECT_GT(label, question) << seat;
        EXPECT_LT(label, titleMusic) << seat;
        EXPECT_EQ(w.am().nameCaption(seat), kNames[seat]);
        EXPECT_EQ(w.s.PL_NAME[seat], kNames[seat]);
    }
    // All four names show although one player is selected.
    EXPECT_TRUE(w.am().SEL[0]->isChecked());

    // Only one question, answered as scripted.
    ASSERT_EQ(w.dialogs.asked.size(), 1u);
    EXPECT_EQ(w.dialogs.asked[0].kind, "yesno");
    // "yes" writes the file and logs the save; "no" does neither.
    EXPECT_EQ(QFile::exists(g.dir.filePath("Kez.ini")), c.fileWritten);
    EXPECT_EQ(indexOf(all, "settings save") >= 0, c.fileWritten);

    // StartUp leaves STOP_FLAG at 1 while the title waits.
    EXPECT_EQ(w.s.STOP_FLAG, 1);
    ASSERT_NE(g.title(), nullptr);
    EXPECT_TRUE(g.title()->isVisible());
    EXPECT_FALSE(w.am().isVisible());
    EXPECT_EQ(g.title()->windowTitle(), "ケゾラ Ver 1.05");
}

// The answer becomes the test name, giving cases named yes and no.
INSTANTIATE_TEST_SUITE_P(Answers, FirstRunStartUp,
                         ::testing::Values(FirstRunCase{"yes", true}, FirstRunCase{"no", false}),
                         [](const auto& info) { return std::string(info.param.answer); });

TEST(StartUp, StoredNamesReplaceTheDefaultsOnAllFourLabels)
{
    QTemporaryDir dir;
    // The settings are encoded into Kez.ini before start-up so StartUp finds a file. With the file
    // present, no question is asked and the stored names replace the defaults.
    SettingsLines l;
    l.holder = "Morel";
    l.spare = "0";
    l.record = " 400";
    const QString stored[4] = {"ハナコ", "タロウ", "Ken", "ゆき"};
    for (int i = 0; i < 4; ++i)
        l.names[i] = stored[i];
    {
        QFile f(dir.filePath("Kez.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EncodeSettings(l));
    }
    TestWorld w;
    w.platform.appDir = dir.path();
    StartUp();
    EXPECT_TRUE(w.dialogs.asked.empty());
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(w.am().nameCaption(seat), stored[seat]);
    EXPECT_TRUE(w.am().SEL[0]->isChecked());
    // Removes the title directly, as StartedGame's destructor does, so its close handling never
    // runs.
    delete w.am().atitle.data();
}

TEST(StartUp, WholeProgramFirstRunAnsweredNo)
{
    // The script answers no, never touches the title and ends at time 0. Each transcript line
    // starts with its time: section(' ', 1) keeps everything after that first field, and "state"
    // lines are skipped.
    const auto out = sim::RunSimulation(sim::ParseScript("answer no\ntitle never\nend 0\n"));
    QStringList what;
    for (const QString& l : out.transcript)
        if (!l.startsWith("state "))
            what << l.section(' ', 1);
    const int jingle = indexOf(what, "sound 20");
    const int sequencer = indexOf(what, "device open sequencer");
    const int question = indexStartingWith(what, "dialog yesno");
    const int titleMusic = indexOf(what, "music play 0");
    const int shown = indexOf(what, "title shown");
    EXPECT_GE(jingle, 0);
    EXPECT_GT(sequencer, jingle);
    EXPECT_GT(question, sequencer);
    // The dialog line records the scripted reply after "->".
    EXPECT_TRUE(what[question].endsWith("-> no")) << what[question].toStdString();
    EXPECT_GT(titleMusic, question);
    EXPECT_GT(shown, titleMusic);
    // Answering no saves nothing.
    EXPECT_LT(indexOf(what, "settings save"), 0);
    EXPECT_TRUE(out.transcript.contains("state STOP_FLAG 1"));
    EXPECT_FALSE(out.quit);
}

// ---- leaving the title ------------------------------------------------------------

enum class TitleInput { ClickPicture, KeyOnPicture, KeyOnWindow };

// One way of leaving the title, with the music trace and device mode it must leave behind.
struct HandOverCase {
    const char* name;
    TitleInput input;
    QStringList musicAfter;   // music lines after the title showed
    QString audioMode;        // the music device's mode afterwards
};

class TitleHandOver : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(TitleHandOver, ShowsTheMainWindowWithStartFocused)
{
    const HandOverCase c = GetParam();
    StartedGame g;
    TestWorld& w = g.w;
    QPointer<TitleWindow> title = g.title();
    ASSERT_NE(title, nullptr);
    w.pump.yield();

    switch (c.input) {
    case TitleInput::ClickPicture: {
        // A point inside the picture widget TIT. Its global position comes from mapToGlobal so the
        // event is consistent wherever the window lies.
        const QPointF local(10, 10);
        QMouseEvent press(QEvent::MouseButtonPress, local, title->TIT->mapToGlobal(local), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(title->TIT, &press);
        break;
    }
    case TitleInput::KeyOnPicture: {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QCoreApplication::sendEvent(title->TIT, &key);
        break;
    }
    case TitleInput::KeyOnWindow: {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QCoreApplication::sendEvent(title, &key);
        break;
    }
    }
    // Runs the events the handlers posted before the checks.
    QCoreApplication::processEvents();

    EXPECT_TRUE(w.am().isVisible());
    EXPECT_EQ(w.am().focusWidget(), w.am().GM_START);
    EXPECT_EQ(afterTitle(w, "music"), c.musicAfter);
    EXPECT_EQ(w.audio.mode, c.audioMode);
    EXPECT_EQ(afterTitle(w, "main window").size(), 1);
    EXPECT_FALSE(w.platform.quitRequested);
    // A QPointer turns null when the title is deleted, so either a deleted or a hidden title
    // passes.
    EXPECT_TRUE(title.isNull() || !title->isVisible())
        << "title still alive: " << !title.isNull();

    // Timer1 is off: waiting on does not restart any music.
    w.clock.advanceTo(w.clock.now() + 90000);
    w.pump.yield();
    EXPECT_EQ(afterTitle(w, "music"), c.musicAfter);
}

// Clicking the picture pauses the music, a key on the picture stops it and empties the mode, and a
// key on the window leaves it playing and logs no music line.
INSTANTIATE_TEST_SUITE_P(
    Inputs, TitleHandOver,
    ::testing::Values(HandOverCase{"ClickOnPicture", TitleInput::ClickPicture, {"music pause"}, "paused"},
                      HandOverCase{"KeyOnPicture", TitleInput::KeyOnPicture, {"music stop"}, ""},
                      HandOverCase{"KeyOnWindow", TitleInput::KeyOnWindow, {}, "playing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TitleWindow, OnlyALeftClickLeavesTheTitle)
{
    StartedGame g;
    QPointer<TitleWindow> title = g.title();
    ASSERT_NE(title, nullptr);
    auto press = [&](Qt::MouseButton button) {
        const QPointF local(10, 10);
        QMouseEvent e(QEvent::MouseButtonPress, local, title->TIT->mapToGlobal(local), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(title->TIT, &e);
        QCoreApplication::processEvents();
    };
    // None of these buttons may show the main window or log a title click; each is checked right
    // after its press.
    for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton, Qt::BackButton}) {
        press(other);
        EXPECT_FALSE(g.w.am().isVisible()) << other;
        EXPECT_TRUE(afterTitle(g.w, "title click").isEmpty()) << other;
    }
    // Only after the left press do both the main window and one "title click" line appear.
    press(Qt::LeftButton);
    EXPECT_TRUE(g.w.am().isVisible());
    EXPECT_EQ(afterTitle(g.w, "title click").size(), 1);
}

TEST(TitleWindow, KeyOnThePictureStopsAndClosesTheMusicDevice)
{
    StartedGame g;
    // Start-up's device calls are cleared, so only the key's calls remain and must be exactly stop
    // then close, in that order.
    g.w.audio.calls.clear();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(g.title()->TIT, &key);
    EXPECT_EQ(g.w.audio.calls, QStringList({"stop", "close"}));
}

// ---- the title-music restart -------------------------------------------------------

struct RestartCase {
    // Time waited on the title, in milliseconds from when it showed.
    int waitMs;
    // Number of restarts expected by then.
    int restarts;
};

class TitleMusicRestart : public ::testing::TestWithParam<RestartCase> {};

// The cases bracket each restart by one millisecond: 40499 gives none, 40500 one, 80999 still one,
// 81000 two. So restarts fall at 40500 ms and 81000 ms after the title shows.
TEST_P(TitleMusicRestart, RestartsOnEvery81stTick)
{
    const RestartCase c = GetParam();
    StartedGame g;
    TestWorld& w = g.w;
    // Read after StartUp, so waits count from the title being up.
    const double t0 = w.clock.now();
    w.clock.advanceTo(t0 + c.waitMs);
    w.pump.yield();

    EXPECT_EQ(afterTitle(w, "music play 0").size(), c.restarts);
    // Every restart logs one pause along with its play.
    EXPECT_EQ(afterTitle(w, "music pause").size(), c.restarts);
    // Each restart pauses the title music, then plays it again from its start.
    QStringList expected;
    for (int i = 0; i < c.restarts; ++i)
        expected << "music pause" << "music stop" << "music play 0";
    EXPECT_EQ(afterTitle(w, "music"), expected);
    EXPECT_FALSE(w.am().isVisible());
}

// Names each case after its wait, such as After40500ms.
INSTANTIATE_TEST_SUITE_P(Waits, TitleMusicRestart,
                         ::testing::Values(RestartCase{40499, 0}, RestartCase{40500, 1}, RestartCase{41000, 1},
                                           RestartCase{80999, 1}, RestartCase{81000, 2},
                                           RestartCase{82000, 2}),
                         [](const auto& info) { return "After" + std::to_string(info.param.waitMs) + "ms"; });

TEST(TitleMusicRestart, TickByTickGivesTheSameRestarts)
{
    StartedGame g;
    TestWorld& w = g.w;
    const double t0 = w.clock.now();
    QList<double> playedAt;
    // Steps of 100 ms up to 82000. A restart must land at the same moments as in the single-jump
    // cases, neither skipped nor doubled.
    for (int t = 100; t <= 82000; t += 100) {
        w.clock.advanceTo(t0 + t);
        // Counted before yielding so a new play line can be tied to this step's time.
        const qsizetype before = afterTitle(w, "music play 0").size();
        w.pump.yield();
        if (afterTitle(w, "music play 0").size() > before)
            playedAt << t;
    }
    EXPECT_EQ(playedAt, QList<double>({40500, 81000}));
}

TEST(TitleMusicRestart, WholeProgramWaitingOnTheTitleFor83Seconds)
{
    // The title is never clicked and the run ends at 83000 ms, past both restarts.
    const auto out = sim::RunSimulation(sim::ParseScript("title never\nend 83000\n"));
    QStringList music;
    bool shown = false;
    for (const QString& l : out.transcript) {
        // The time field is dropped only for matching; the collected lines keep it, so the
        // expected list includes 40500 and 81000.
        const QString what = l.section(' ', 1);
        if (what == "title shown")
            shown = true;
        else if (shown && what.startsWith("music"))
            music << l;
    }
    EXPECT_EQ(music, QStringList({"40500 music pause", "40500 music stop", "40500 music play 0", "81000 music pause",
                                  "81000 music stop", "81000 music play 0"}));
    // Waiting alone never leads to the main window.
    for (const QString& l : out.transcript)
        EXPECT_NE(l.section(' ', 1), "main window");
}

TEST(TitleWindow, WholeProgramClickAfterTwoSeconds)
{
    // The title is clicked at 2000 ms and the run ends at 3000 ms. Every line after the title must
    // carry the click's time.
    const auto out = sim::RunSimulation(sim::ParseScript("title click 2000\nend 3000\n"));
    QStringList after;
    bool shown = false;
    for (const QString& l : out.transcript) {
        if (l.section(' ', 1) == "title shown")
            shown = true;
        else if (shown && !l.startsWith("state "))
            after << l;
    }
    // The board shows the record from its first sight.
    EXPECT_EQ(after, QStringList({"2000 title click", "2000 music pause", "2000 record WR Morel 400.0",
                                  "2000 main window"}));
}

// ---- closing the title early -----------------------------------------------------------

TEST(TitleWindow, ClosingItBeforeTheHandOverEndsTheProgram)
{
    StartedGame g;
    TestWorld& w = g.w;
    TitleWindow* title = g.title();
    ASSERT_NE(title, nullptr);
    // Closing before any hand-over requests quit and logs "quit" exactly once; the main window
    // never shows.
    title->close();
    EXPECT_TRUE(w.platform.quitRequested);
    EXPECT_EQ(afterTitle(w, "quit"), QStringList({"quit"}));
    EXPECT_FALSE(w.am().isVisible());
    EXPECT_TRUE(afterTitle(w, "main window").isEmpty());

    // The title's timer is off: no restart follows.
    w.clock.advanceTo(w.clock.now() + 90000);
    // Gives a still-running title timer its chance to act; none may, so no music line follows.
    w.pump.yield();
    EXPECT_TRUE(afterTitle(w, "music").isEmpty());
}

TEST(TitleWindow, ClosingItAfterTheHandOverDoesNotEndTheProgram)
{
    StartedGame g;
    TestWorld& w = g.w;
    QPointer<TitleWindow> title = g.title();
    // Drives the hand-over by calling the slot directly instead of sending an event. Whatever it
    // does to the title must not request quit.
    title->clickedPicture();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.platform.quitRequested);
    EXPECT_TRUE(afterTitle(w, "quit").isEmpty());
}

// ---- Qt's own texts in Japanese --------------------------------------------------

// The buttons of the boxes the game shows, as they read.
QStringList buttonTexts()
{
    // Builds the two kinds of message box the game shows, plus an input dialog, and collects their
    // button texts.
    QStringList out;
    QMessageBox question(QMessageBox::NoIcon, "初期データーの作成", "?", QMessageBox::Yes | QMessageBox::No);
    QMessageBox info(QMessageBox::Question, "バージョン", "?", QMessageBox::Ok);
    for (QMessageBox* box : {&question, &info})
        for (QAbstractButton* b : box->buttons())
            out << b->text();
    QInputDialog entry;
    entry.show(); // its buttons are made when it is first shown
    if (auto* buttons = entry.findChild<QDialogButtonBox*>())
        for (QAbstractButton* b : buttons->buttons())
            out << b->text();
    entry.hide();
    // '&' marks a mnemonic, so it is removed before texts are compared with plain words.
    for (QString& t : out)
        t.remove('&');
    return out;
}

TEST(QtTranslations, TheBoxesButtonsReadInJapanese)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Without Qt's Japanese file the check has nothing to test, so it is skipped rather than
    // failed.
    if (!QFile::exists(folder + "/qtbase_ja.qm"))
        GTEST_SKIP() << "qt6-translations-l10n is not installed";
    QTranslator* t = InstallQtTranslations(*QCoreApplication::instance());
    ASSERT_NE(t, nullptr);
    const QStringList texts = buttonTexts();
    // Removed before deletion so later tests see Qt's own English texts.
    QCoreApplication::removeTranslator(t);
    delete t;
    for (const char* word : {"はい", "いいえ", "OK", "キャンセル"})
        EXPECT_TRUE(texts.filter(word).size() >= 1) << word << " in " << texts.join(", ").toStdString();
    // The English words must be gone, not just joined by Japanese ones.
    EXPECT_TRUE(texts.filter("Yes").isEmpty() && texts.filter("Cancel").isEmpty()) << texts.join(", ").toStdString();
}

TEST(QtTranslations, WithoutThemTheButtonsStayEnglish)
{
    QTemporaryDir empty;
    // A folder without the file, and a folder that does not exist, both install nothing and return
    // null.
    EXPECT_EQ(InstallQtTranslations(*QCoreApplication::instance(), empty.path()), nullptr);
    EXPECT_EQ(InstallQtTranslations(*QCoreApplication::instance(), empty.path() + "/missing"), nullptr);
    const QStringList texts = buttonTexts();
    for (const char* word : {"Yes", "No", "OK", "Cancel"})
        EXPECT_TRUE(texts.contains(word)) << word << " in " << texts.join(", ").toStdString();
}

// The records question names its No button 「いいえ」: the box labels it so
// whether or not Qt's Japanese texts are there.
TEST(QtTranslations, TheQuestionsButtonsAreTheOnesItsTextNames)
{
    QtDialogs dialogs;
    QStringList texts;
    // askYesNo blocks in the box's modal loop. A zero-delay single shot runs inside that loop,
    // reads the buttons and clicks No, so the call returns false.
    QTimer::singleShot(0, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons())
            texts << b->text().remove('&');
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(dialogs.askYesNo("初期データーの作成", "?"));
    // Sorted so the comparison does not depend on the order the box lays out its buttons.
    texts.sort();
    // With '&' removed, the game's own labels keep their (Y) and (N) suffixes.
    EXPECT_EQ(texts, QStringList({"いいえ(N)", "はい(Y)"}));
}

} // namespace
} // namespace kz::test
