#include "shell/Menus.h"

#include "game/Tournament.h"
#include "platform/Platform.h"
#include "platform/TextLimit.h"
#include "services/Sound.h"
#include "shell/Am.h"
#include "shell/HowToPlay.h"
#include "shell/PlayerPreferences.h"
#include "world/GameState.h"
#include "world/World.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

namespace kz {

void SelectPlayerCount(int k)
{
    auto& a = am();
    if (k < 0 || k > 3)
        return;
    a.SEL[k]->setChecked(true);
    PlaySound(10);
    // The running tournament's seats keep their captions (its rankings and
    // announcements read them); they follow the choice when it is over.
    if (!TournamentRunning())
        ShowSeatNames(k);
}

void ShowInfoPanel(const QString& title)
{
    PhraseList lines;
    Phrase caption(title);
    if (title == "遊び方") {
        caption = Phrase::translate("Panel", "遊び方");
        lines = HowToPlayLines(CurrentPreferences().controls);
    } else if (title == "操作方法") {
        caption = Phrase::translate("Panel", "操作方法");
        lines = {Phrase::translate("Panel", "基本操作は、画面上(フィールド上)でマウスを使うか、キーボードを使います。"),
                 Phrase::translate("Panel", "マウスの場合、手系(左ボタン) 足系(右ボタン)"),
                 Phrase::translate("Panel", "Keyboardの場合、手系(無変換 or Z) 足系(スペース or X)"),
                 //: %1 is the help page's file name.
                 Phrase::translate("Panel", "詳しくは付属の%1を参照下さい").arg(HelpPageName())};
    } else if (title == "バージョン") {
        caption = Phrase::translate("Panel", "バージョン");
        //: %1 is the version ("1.05").
        lines = {Phrase::translate("Panel", "ケゾラ Ver %1").arg(QStringLiteral(KEZORA_VERSION)),
                 Phrase::translate("Panel", "床運動トーナメント"),
                 Phrase::translate("Panel", "手と足、ふたつの操作で世界新記録を目指そう。"),
                 Phrase::translate("Panel", "(c) 2026 ケゾラ製作委員会")};
    }
    QString text;
    for (const Phrase& l : lines)
        text += l.text() + '\n';
    text += '\n';
    PlaySound(10);
    sys().dialogs->inform(caption.text(), text);
}

QString HelpPageName()
{
    //: The help page's file: the page in the language in use, installed beside Kez.htm.
    return Phrase::translate("Panel", "Kez.htm").text();
}

namespace {
// The help page with its text; its pictures are files of their own.
constexpr qint64 kMaxHelpPageBytes = 16 * 1024 * 1024;
} // namespace

QString HelpPagePath()
{
    return sys().assetPath(HelpPageName());
}

void OpenHelpPage()
{
    OpenHelpPage([](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

void OpenHelpPage(const std::function<bool(const QUrl&)>& open)
{
    const QString path = HelpPagePath();
    PlaySound(10);
    // A page the game cannot read, the browser could not show either.
    if (sys().files->read(path, kMaxHelpPageBytes) && open(QUrl::fromLocalFile(path)))
        return;
    sys().dialogs->warn(Phrase::translate("Menu", "Kez.htm を開く").text(),
                        //: %1 is the help page's path.
                        Phrase::translate("Dialog", "ヘルプのページを開けませんでした。\n%1").arg(path).text());
}

void EnterPlayerName(int seat)
{
    auto& s = state();
    // The rows are numbered from 1, as the player counts them.
    //: The name entry: %1 is the row's number, 1 to 4.
    const QString prompt = Phrase::translate("Dialog", "選手 %1の名前を入力してください\n6文字まで").arg(seat + 1).text();
    const auto answer = sys().dialogs->askText(Phrase::translate("Dialog", "選手名の登録").text(), prompt, s.PL_NAME[seat], kNameCharacters);
    if (!answer || answer->isEmpty())
        return;
    // Whatever the box let through, six characters are kept, counted as code
    // points so a pair is never split. OK on a longer name the box could only
    // show shortened (the English defaults, "Player A") keeps it whole.
    const QString kept = FirstCharacters(*answer, kNameCharacters);
    if (kept != FirstCharacters(s.PL_NAME[seat], kNameCharacters))
        s.PL_NAME[seat] = kept;
    am().setNameCaption(seat, s.PL_NAME[seat]);
}

} // namespace kz

namespace kz {

void DragStart(int seat)
{
    auto& s = state();
    auto& a = am();
    if (!a.SELE->isVisible())
        return;
    if (s.DRAG_FROM == -1) {
        PlaySound(1);
        s.DRAG_FROM = seat;
        s.DRAG_NAME = a.nameCaption(seat);
    }
}

void DropOn(int seat)
{
    auto& s = state();
    auto& a = am();
    if (!a.SELE->isVisible()) {
        s.DRAG_FROM = -1;
        return;
    }
    s.DROP_TO = seat;
    if (s.DROP_TO == s.DRAG_FROM) {
        s.DRAG_FROM = -1;
        EnterPlayerName(seat);
        return;
    }
    if (s.DRAG_FROM != -1) {
        PlaySound(14);
        s.DROP_NAME = a.nameCaption(s.DROP_TO);
        a.setNameCaption(s.DRAG_FROM, s.DROP_NAME);
        a.setNameCaption(s.DROP_TO, s.DRAG_NAME);
        s.PL_NAME[s.DROP_TO] = s.DRAG_NAME;
        s.PL_NAME[s.DRAG_FROM] = s.DROP_NAME;
        s.DRAG_FROM = -1;
    }
}

void CancelDrag()
{
    // Released away from the labels: forget the start, so that a later click
    // on a label opens the name entry instead of swapping two names.
    state().DRAG_FROM = -1;
}

} // namespace kz
