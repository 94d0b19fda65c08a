// 表示 → 解説 and カウントダウン, and the countdown's lamps at the board's scale.
#include "presentation/Countdown.h"
#include "presentation/ShowOptions.h"
#include "shell/Am.h"
#include "shell/Display.h"
#include "shell/ShowOptionsMenu.h"
#include "shell/SoundMenu.h"
#include "support/TestWorld.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kz;

TEST(ShowOptions, CheckedFromThePreferencesAndKeptAtEveryChange)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/kezora.conf";
    {
        test::TestWorld w;
        LoadPreferences(path);
        // Both in the 表示 menu, at their defaults.
        ASSERT_TRUE(CountdownAction());
        EXPECT_EQ(CountdownAction()->parent(), w.am().display()->menu());
        EXPECT_EQ(CommentaryAction()->parent(), w.am().display()->menu());
        EXPECT_FALSE(CommentaryAction()->isChecked());
        EXPECT_TRUE(CountdownAction()->isChecked());
        EXPECT_TRUE(CurrentShowOptions().countdown);
        CountdownAction()->trigger();
        CommentaryAction()->trigger();
        EXPECT_FALSE(CurrentShowOptions().countdown);
        EXPECT_TRUE(CurrentShowOptions().commentary);
        // Off, the countdown lights nothing.
        ShowCountdown(1);
        EXPECT_TRUE(w.am().Countdown->isHidden());
    }
    test::TestWorld again;
    EXPECT_TRUE(CountdownAction()->isChecked()) << "a new window starts from the defaults";
    LoadPreferences(path);
    // What opening the 表示 menu does.
    emit again.am().display()->menu()->aboutToShow();
    EXPECT_FALSE(CountdownAction()->isChecked());
    EXPECT_TRUE(CommentaryAction()->isChecked());
    EXPECT_FALSE(CurrentShowOptions().countdown);
    EXPECT_TRUE(CurrentShowOptions().commentary);
}

TEST(ShowOptions, TheLampsGrowWithTheBoardAndStaySharp)
{
    test::TestWorld w;
    Am& a = w.am();
    const QRect area = CountdownLamps::pictureArea();
    a.display()->setScaleChoice(DisplayControl::kFit);
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    for (const qreal factor : {1.0, 2.5, 3.0}) {
        SCOPED_TRACE(factor);
        // A window just large enough for the board at the factor, fitted by 画面に合わせる.
        a.resize(QSize(int(800 * factor), int(600 * factor) + a.display()->barHeight(factor) + 2));
        QCoreApplication::processEvents();
        ASSERT_NEAR(a.boardScale().device, factor, 1e-9);
        ShowCountdown(2);
        EXPECT_EQ(a.Countdown->geometry(), a.boardScale().toLogical(area));
        EXPECT_EQ(a.Countdown->parentWidget(), a.BGV) << "over the arena, not in its picture";
        const QImage shown = a.Countdown->grab().toImage();
        ASSERT_EQ(shown.size(), a.Countdown->size());
        // The middle of each lamp's left half: the first two lit, the last not.
        for (int k = 0; k < 3; ++k) {
            const QColor c = shown.pixelColor(int((area.width() / 2.0 + (k - 1) * 48 - 13) * factor),
                                              int(area.height() / 2.0 * factor));
            EXPECT_EQ(c.red() > 200 && c.blue() < 160, k < 2) << k << " " << c.name().toStdString();
        }
        HideCountdown();
        EXPECT_TRUE(a.Countdown->isHidden());
    }
}
