// The board is the game's own art: under a dark desktop theme its panels,
// lists and labels keep the standard light scheme's colours.

#include "shell/TitleWindow.h"
#include "support/TestWorld.h"

#include <QApplication>
#include <QListWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace kz::test {
namespace {

QPalette darkDesktop()
{
    QPalette p(QColor(45, 45, 45));
    p.setColor(QPalette::Window, QColor(30, 30, 30));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(20, 20, 20));
    p.setColor(QPalette::AlternateBase, QColor(40, 40, 40));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(200, 200, 200));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// Every colour of every widget of a window, and the window as drawn.
struct Look {
    QStringList colours;
    QImage picture;
};

Look lookOf(QWidget& window)
{
    window.show();
    QCoreApplication::processEvents();
    Look look;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets)
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r)
                look.colours << QString("%1 %2 %3 %4")
                                    .arg(w->metaObject()->className())
                                    .arg(g)
                                    .arg(r)
                                    .arg(w->palette().color(static_cast<QPalette::ColorGroup>(g),
                                                            static_cast<QPalette::ColorRole>(r))
                                             .name(QColor::HexArgb));
    // The focus frame depends on which window was last active, not on colours.
    if (QWidget* focused = window.focusWidget())
        focused->clearFocus();
    look.picture = window.grab().toImage();
    return look;
}

struct Looks {
    Look board, title;
};

Looks looks()
{
    TestWorld w;
    TitleWindow title;
    return {lookOf(w.am()), lookOf(title)};
}

TEST(Theme, TheBoardKeepsItsLightColoursUnderADarkDesktop)
{
    const QPalette desktop = QApplication::palette();
    const Looks light = looks();
    QApplication::setPalette(darkDesktop());
    const Looks dark = looks();
    // A theme that turns dark while the game runs changes nothing either.
    QApplication::setPalette(desktop);
    Looks turned;
    {
        TestWorld w;
        TitleWindow title;
        lookOf(w.am());
        lookOf(title);
        QApplication::setPalette(darkDesktop());
        QCoreApplication::processEvents();
        turned = {lookOf(w.am()), lookOf(title)};
        // The lists: text on black, white in 得点 and yellow in 総合.
        EXPECT_EQ(w.am().SLIST->palette().color(QPalette::Base), QColor(Qt::black));
        EXPECT_EQ(w.am().SLIST->palette().color(QPalette::Text), QColor(Qt::white));
        EXPECT_EQ(w.am().List->palette().color(QPalette::Base), QColor(Qt::black));
        EXPECT_EQ(w.am().List->palette().color(QPalette::Text), QColor(255, 255, 0));
    }
    QApplication::setPalette(desktop);

    // The colours that differ, readably.
    auto changed = [](const QStringList& got, const QStringList& want) {
        QStringList out;
        for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i)
            if (got.value(i) != want.value(i))
                out << want.value(i) + " -> " + got.value(i);
        return out.join("\n").toStdString();
    };
    for (const Looks* other : {static_cast<const Looks*>(&dark), static_cast<const Looks*>(&turned)}) {
        EXPECT_EQ(changed(other->board.colours, light.board.colours), "");
        EXPECT_EQ(changed(other->title.colours, light.title.colours), "");
        EXPECT_TRUE(other->board.picture == light.board.picture);
        EXPECT_TRUE(other->title.picture == light.title.picture);
    }
}

} // namespace
} // namespace kz::test
