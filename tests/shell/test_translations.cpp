// The game in English: every translated text fits where it is shown at
// scale 1, measured with that widget's own font and the longest values it
// can hold; switching languages changes the words on the board at once.

#include "game/Commentary.h"
#include "game/PerformanceTurn.h"
#include "game/Practice.h"
#include "game/Tournament.h"
#include "game/TournamentCommentary.h"
#include "performance/Pace.h"
#include "platform/Surface.h"
#include "presentation/Arena.h"
#include "presentation/CommentaryPanel.h"
#include "presentation/Messages.h"
#include "presentation/Ranking.h"
#include "services/Preferences.h"
#include "shell/Captions.h"
#include "shell/LanguageMenu.h"
#include "shell/Menus.h"
#include "shell/Translations.h"
#include "support/TestWorld.h"
#include "world/Language.h"
#include "world/Romaji.h"
#include "world/Text.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <tuple>
#include <gtest/gtest.h>

using namespace kz;

namespace {

// English for one test; the game's own Japanese again after it.
struct InEnglish : ::testing::Test {
    test::TestWorld w;
    void SetUp() override { UseLanguage("en"); }
    void TearDown() override { DropTranslations(); }
};

// Names as long as the game makes them: the defaults, and six of the widest letters.
const QStringList kLongNames = {"Player A", "Player D", "WWWWWW", "MMMMMM"};

void expectFits(const QFont& font, qreal width, const QStringList& texts, const char* where)
{
    const QFontMetricsF fm(font);
    for (const QString& t : texts)
        for (const QString& line : t.split('\n'))
            EXPECT_LE(fm.horizontalAdvance(line), width) << where << ": \"" << line.toStdString() << "\"";
}

Phrase gainsText(int small, int big)
{
    return Phrase(QStringLiteral("%1 %2"))
        .arg(Phrase::translate("Practice", "小技+%1").arg(small))
        .arg(Phrase::translate("Practice", "大技+%1").arg(big));
}

} // namespace

TEST_F(InEnglish, EveryTextFitsItsPlaceAtScaleOne)
{
    auto& a = w.am();
    ASSERT_EQ(GameLanguage(), "en");

    // The upper line: every match's title, in a tournament, in practice and in a replay.
    QStringList upper = {Phrase::translate("Message", "Game Start").text(), Phrase::translate("Message", "試合終了").text()};
    QStringList practice;
    for (int m = 1; m <= 10; ++m) {
        const Phrase title = MatchTitle(m, std::min(95, 60 + 2 * m));
        upper << title.text() << Phrase::translate("Practice", "リプレイ　%1").arg(MatchPhrase(m)).text();
        practice << Phrase::translate("Practice", "練習　%1").arg(MatchTitleWithSpeed(m, true)).text();
    }
    expectFits(a.L_MES1->font(), a.L_MES1->width(), upper, "upper line");
    // Practice's title also says the match's speed: the line draws it
    // smaller, but never below 4/5 of its size at full pace.
    expectFits(a.L_MES1->font(), a.L_MES1->width() * 5 / 4.0, practice, "practice's upper line");

    // The lower line in a tournament: names, placings, the judging with the largest points.
    QStringList lower = {Phrase::translate("Message", "Game Over").text(),
                         Phrase::translate("Message", "おつかれさまでした").text(),
                         Phrase::translate("Judging", "評価").text(), Phrase::translate("Judging", "審査員評価").text(),
                         Phrase::translate("Judging", "減点　なし").text(),
                         Phrase::translate("Judging", "減点 -%1").arg(Blank(10)).text(),
                         Phrase::translate("Judging", "小技%1/大技%2/魅力%3").arg(Blank(10)).arg(Blank(10)).arg(Blank(10)).text()};
    for (const QString& name : kLongNames)
        lower << Phrase::translate("Message", "%1ｻﾝの演技").arg(name).text()
              << Phrase::translate("Message", "%1ｻﾝは敗退").arg(name).text()
              << Phrase::translate("Message", "%1ｻﾝはクリア!").arg(name).text()
              << Phrase::translate("Message", "%1サンは%2位").arg(name).arg(Blank(100)).text();
    expectFits(a.L_MES2->font(), a.L_MES2->width(), lower, "lower line");

    // Practice's feedback, on the lower line at half size: each move with
    // the most it can earn, each fault with the most it can cost. A routine
    // has room for a few moves: nine of one kind, in two figures at most.
    a.setFeedbackLine(true);
    QStringList feedback = {Phrase::translate("Practice", "評価 %1").arg(QString("10")).text()};
    for (const char* motion : {"側転", "側転2", "ハンド", "バク転", "前宙", "後宙", "スワン", "R_JUMP"})
        feedback << Phrase::translate("Practice", "%1　%2").arg(MoveTitle(motion)).arg(gainsText(18, 18)).text();
    feedback << Phrase::translate("Practice", "%1　%2")
                    .arg(Phrase::translate("Practice", "側転2（%1回目）").arg(3))
                    .arg(gainsText(18, 18))
                    .text()
             << Phrase::translate("Practice", "%1　%2")
                    .arg(Phrase::translate("Move", "宙返り4回ボーナス"))
                    .arg(gainsText(18, 18))
                    .text();
    for (const char* fault : {"走り過ぎ", "連打（足）", "連打（手）", "場外（行き）", "場外（帰り）"})
        feedback << Phrase::translate("Practice", "%1　%2")
                        .arg(Phrase::translate("Fault", fault))
                        .arg(Phrase::translate("Practice", "減点 -%1").arg(Blank(99)))
                        .text();
    expectFits(a.L_MES2->font(), a.L_MES2->width(), feedback, "feedback line");
    a.setFeedbackLine(false);

    // The ranking lists: the widest place, total and name; every opponent.
    LoadOpponentNames();
    QStringList lines;
    for (int i = 0; i < 96; ++i)
        lines << RankingLine(100, false, Romanised(w.s.ATH_READING[i]), 1234.5);
    for (const QString& name : kLongNames)
        lines << RankingLine(100, false, name, 1234.5) << RankingLine(1, true, name, 99.9);
    expectFits(a.List->font(), a.List->width(), lines, "ranking list");

    // The summary over the arena: a third of its panel to each column.
    const QFont notes = NotesFont();
    Commentary c;
    // Each move as often as a routine has room for, with the most it earns each time.
    const std::tuple<const char*, int, int> moves[] = {{"側転", 1, 0}, {"側転2", 1, 1}, {"ハンド", 1, 1}, {"バク転", 1, 0},
                                                       {"前宙", 1, 0}, {"後宙", 1, 0}, {"スワン", 2, 2}, {"R_JUMP", 0, 0}};
    for (int times = 0; times < 9; ++times) {
        for (const auto& [motion, small, big] : moves)
            c.movePerformed(motion, small, big);
        c.comboBonus(2, 1);
    }
    for (FaultKind k : {FaultKind::Overrun, FaultKind::FootMash, FaultKind::HandMash, FaultKind::OutForward, FaultKind::OutReturn})
        c.faultTaken(k, 10);
    QStringList summary;
    for (int baseLevel : {62, 95})
        for (const PhraseList& column : c.summary(RoutinePoints{10, 10, 10, 10}, 6, 9, baseLevel))
            for (const Phrase& l : column)
                summary << l.text();
    expectFits(notes, (786 - 24) / 3 - 12, summary, "summary");

    // The seats' names as a new records file has them.
    for (int seat = 0; seat < 4; ++seat)
        expectFits(a.L_NM[seat]->font(), a.L_NM[seat]->width(),
                   {Phrase::translate("Names", QStringList({"A選手", "B選手", "C選手", "D選手"})[seat].toUtf8().constData()).text()},
                   "name label");
}

// What a missed move was and 解説 over the arena, in either language: the
// hints on practice's lower line, the same over the arena, and a knockout's
// dearest faults there.
TEST(Explaining, HintsAndCommentaryFitTheirPlacesAtScaleOne)
{
    test::TestWorld w;
    auto& a = w.am();
    for (const char* language : {"ja", "en"}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        // At half pace the times are the longest.
        SetRoutinePace(50);
        QStringList hints;
        for (Miss m : {Miss::SwanEarly, Miss::SwanLate, Miss::SwanOnTheWayOut, Miss::BackSomersaultEarly,
                       Miss::BackSomersaultLate, Miss::FrontSomersaultLate, Miss::HandspringEarly, Miss::StanceLapsed,
                       Miss::ChainOneShort})
            hints << MissHint(m).text();
        SetRoutinePace(kFullPace);
        a.setFeedbackLine(true);
        expectFits(a.L_MES2->font(), a.L_MES2->width(), hints, "feedback line");
        a.setFeedbackLine(false);

        QStringList said = hints;
        // A knockout names the dearest faults as the commentary ranks them:
        // the three longest, each at a cost of two figures.
        Commentary c([](const Phrase&) {});
        for (FaultKind k : {FaultKind::OutForward, FaultKind::OutReturn, FaultKind::FootMash})
            c.faultTaken(k, 10);
        for (const QString& name : kLongNames)
            said << KnockoutCommentary(name, c.dearestFaults(3)).text() << KnockoutCommentary(name, {}).text();
        // Each as the panel shows it: it widens for a long line, within the arena.
        for (const QString& text : said) {
            ShowCommentary(Phrase(text));
            const auto* panel = a.BGV->findChild<QLabel*>("commentary");
            ASSERT_NE(panel, nullptr);
            EXPECT_LE(panel->geometry().right(), a.BGV->width());
            EXPECT_GE(panel->geometry().left(), 0);
            expectFits(panel->font(), panel->contentsRect().width(), {text}, "commentary");
        }
        HideCommentary();
        DropTranslations();
    }
}

TEST_F(InEnglish, OpponentsAreRomanisedAndNamesKeepTheirLetters)
{
    LoadOpponentNames();
    const QString ogawara = RankingLine(1, false, ShownName(0, w.s.ATH_NAME[0]), 85.25);
    EXPECT_TRUE(ogawara.startsWith(QString::fromUtf8(" 1. Ōgawara Sh"))) << ogawara.toStdString();
    EXPECT_TRUE(ogawara.endsWith("   85.3")) << ogawara.toStdString();
    // A seat's own name is not widened nor translated; a tie leaves the place blank.
    const QString taro = RankingLine(2, true, ShownName(96, "Taro"), 62);
    EXPECT_TRUE(taro.startsWith("    Taro ")) << taro.toStdString();
    // Every line as wide as the others, whatever the name.
    const QFontMetricsF fm(w.am().List->font());
    EXPECT_DOUBLE_EQ(fm.horizontalAdvance(taro), fm.horizontalAdvance(ogawara));
    EXPECT_DOUBLE_EQ(fm.horizontalAdvance(RankingLine(10, false, "WWWWWWWWWWWWWWWW", 100)), fm.horizontalAdvance(ogawara));
}

TEST(Languages, TheDesktopsFirstSpokenLanguageElseJapanese)
{
    struct Case {
        QStringList ui;
        const char* code;
    };
    const Case cases[] = {
        {{"en-US"}, "en"},
        {{"en-GB", "ja-JP"}, "en"},
        {{"ja-JP", "en-US"}, "ja"},
        {{"de-DE", "en-US"}, "en"}, // German has no translation: the next one
        {{"de-DE"}, "ja"},
        {{"C"}, "ja"},
        {{"POSIX"}, "ja"},
        {{}, "ja"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageForDesktop(c.ui), c.code) << c.ui.join(',').toStdString();
    EXPECT_EQ(GameLanguages(), QStringList({"ja", "en"}));
    EXPECT_EQ(LanguageName("ja"), QString::fromUtf8("日本語"));
    EXPECT_EQ(LanguageName("en"), "English");
}

TEST(Languages, TheChoiceIsKeptValueByValue)
{
    QTemporaryDir dir;
    struct Case {
        const char* written;
        const char* read;
    };
    const Case cases[] = {{"en", "en"}, {"ja", "ja"}, {"", ""}, {"EN", ""}, {"english!", ""}, {"e", ""}};
    int n = 0;
    for (const Case& c : cases) {
        // A file of its own each time: QSettings keeps what it read of a path.
        const QString path = dir.filePath(QString("kezora%1.conf").arg(++n));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[display]\nscale=2\nlanguage=") + c.written + "\n");
        f.close();
        const Preferences p = ReadPreferences(path);
        EXPECT_EQ(p.language, c.read) << c.written;
        EXPECT_EQ(p.scale, 2) << "a damaged language leaves the other values alone";
    }
    Preferences p;
    p.language = "en";
    const QString path = dir.filePath("written.conf");
    ASSERT_TRUE(WritePreferences(path, p));
    EXPECT_EQ(ReadPreferences(path).language, "en");
}

TEST_F(InEnglish, SwitchingChangesTheWordsShownAtOnce)
{
    auto& a = w.am();
    DropTranslations();
    ShowMessage(0, MatchTitle(1, 62));
    ShowMessage(1, Phrase::translate("Message", "%1ｻﾝの演技").arg(QString("ハナコ")));
    ASSERT_EQ(a.L_MES1->text(), QString::fromUtf8("予選 1試合目(B.L. 62)"));
    const QImage board = a.HAI->image().copy();

    LanguageAction("en")->trigger();
    EXPECT_EQ(a.L_MES1->text(), "Qualifier 1 (B.L. 62)");
    EXPECT_EQ(a.L_MES2->text(), QString::fromUtf8("ハナコ's routine"));
    EXPECT_EQ(a.M_MENU[0]->title(), "GAME");
    EXPECT_EQ(a.M_MENU[2]->title(), "Help");
    EXPECT_EQ(a.MENU1[0]->text(), "Start");
    EXPECT_EQ(a.windowTitle(), "Kezora");
    EXPECT_NE(a.HAI->image(), board) << "the board's headings are in English";
    EXPECT_EQ(w.lines("language"), QStringList({"language en"}));

    LanguageAction("ja")->trigger();
    EXPECT_EQ(a.L_MES1->text(), QString::fromUtf8("予選 1試合目(B.L. 62)"));
    EXPECT_EQ(a.MENU1[0]->text(), QString::fromUtf8("開始"));
    EXPECT_EQ(a.HAI->image(), board) << "and back in Japanese, pixel for pixel";
}

// ヘルプ opens the page of the language in use, and every page finds the
// pictures it shows beside it.
TEST_F(InEnglish, EachLanguageOpensItsOwnHelpPageWithItsPictures)
{
    EXPECT_EQ(HelpPageName(), "Kez.en.htm");
    DropTranslations();
    EXPECT_EQ(HelpPageName(), "Kez.htm");

    const QDir build(KEZORA_BUILD_DIR);
    for (const char* page : {"Kez.htm", "Kez.en.htm"}) {
        QFile f(build.filePath(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << page;
        const QString html = QString::fromUtf8(f.readAll());
        int pictures = 0;
        for (const auto& m : QRegularExpression(R"re(<img[^>]*\ssrc="([^"]+)")re").globalMatch(html)) {
            ++pictures;
            EXPECT_TRUE(build.exists(m.captured(1))) << page << " shows " << m.captured(1).toStdString();
        }
        EXPECT_GT(pictures, 0) << page;
    }
}
