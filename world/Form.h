#pragma once
// The board as the engine sees it: its named controls and pictures, typed as
// Qt's own classes, and the few calls that need the window behind them. The
// main window (shell/Am) fills it in; the engine reaches it through am().

#include "platform/PixelScale.h"
#include "world/Phrase.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <array>
#include <vector>

class QAbstractButton;
class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QWidget;

namespace kz {

class Surface;

struct Form {
    // Visible controls. BGV is the arena view: mouse presses over it are the
    // hand (left) and foot (right) controls.
    Surface* HAI = nullptr;
    Surface* BGV = nullptr;
    QAbstractButton* Are = nullptr;
    QAbstractButton* Pre = nullptr;
    QFrame* LMES = nullptr;
    QLabel* L_MES1 = nullptr;
    QFrame* LMES2 = nullptr;
    QLabel* L_MES2 = nullptr;
    QFrame* SELE = nullptr;
    std::array<QAbstractButton*, 4> SEL{};
    QButtonGroup* SEL_GROUP = nullptr;
    QAbstractButton* GM_START = nullptr;
    QFrame* S_PIC = nullptr;
    QListWidget* SLIST = nullptr;
    QFrame* Pic = nullptr;
    QListWidget* List = nullptr;
    std::array<QLabel*, 4> L_NM{};
    QWidget* Image1 = nullptr; // the invisible hot spot
    // The countdown's lamps over the arena view: a layer of their own,
    // never drawn into its picture (presentation/Countdown).
    QWidget* Countdown = nullptr;

    // Menus.
    std::array<QMenu*, 3> M_MENU{};
    std::array<QAction*, 4> MENU1{};
    std::array<QAction*, 4> MENU2{};
    std::array<QAction*, 3> MENU3{};

    // Image stores and work surfaces.
    QImage M_BG, BG, KAO, N_FONT, CHA, M_CHA, Dummy;
    QFont BG_FONT; // the text font and colour that BG took over from BGV
    QColor BG_TEXT_COLOR;

    // What each field of each row of the score grid shows (trimmed), as
    // PutScore last drew it.
    std::array<std::array<QString, 12>, 4> shownScores;

    // What the board shows in words, kept as made so that it can be shown
    // again in another language: the two message lines, the practice
    // summary over the arena (with what lay under it), and each ranking
    // list's lines (SLIST, then List).
    std::array<Phrase, 2> shownMessages;
    std::vector<PhraseList> shownNotes;
    QImage underNotes;
    struct RankingRow {
        int rank;
        bool tied;
        int slot; // the athlete's slot: opponents' names have readings
        QString name;
        double value;
    };
    std::array<std::vector<RankingRow>, 2> rankingRows;

    // How large the board is shown: device pixels per picture pixel, and
    // the logical pixels the widgets are placed in.
    virtual PixelScale boardScale() const = 0;
    // The lower message line at half size, for practice's feedback: it stays
    // so whatever the board's scale, until set back.
    virtual void setFeedbackLine(bool small) = 0;
    // Seat label captions and colours, traced for the headless transcript.
    virtual void setNameCaption(int seat, const QString& caption) = 0;
    virtual QString nameCaption(int seat) const = 0;
    virtual void setNameWhite(int seat, bool white) = 0;
    virtual bool nameIsWhite(int seat) const = 0;
    // The GAME menu's first item (開始 / 停止).
    virtual void setMenuStartCaption(const Phrase& caption) = 0;

protected:
    Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    ~Form() = default;
};

} // namespace kz
