#include "shell/HowToPlay.h"

#include "platform/KeyPlaces.h"

#include <QStringList>

namespace kz {

namespace {

// "Z、無変換" / "Z, Muhenkan": the keys by the names the player's layout types.
Phrase keyList(const std::vector<int>& places)
{
    QStringList names;
    for (int p : places)
        names << KeyNameOnLayout(p);
    //: Between two key or button names in 遊び方 ("Z、無変換").
    return Phrase(names.join(Phrase::translate("Panel", "、").text()));
}

Phrase buttonList(const std::vector<int>& buttons)
{
    QStringList names;
    for (int b : buttons)
        names << pad::ButtonLabel(b);
    return Phrase(names.join(Phrase::translate("Panel", "、").text()));
}

Phrase mouseButton(const ControlBindings& b, Control c)
{
    //: The mouse button in 遊び方's control lines ("マウスの左ボタン").
    return MouseControl(b, true) == c ? Phrase::translate("Panel", "左")
                                      //: The mouse button in 遊び方's control lines ("マウスの右ボタン").
                                      : Phrase::translate("Panel", "右");
}

} // namespace

PhraseList HowToPlayLines(const ControlBindings& b)
{
    return {
        Phrase::translate("Panel", "選手を操り、体操してください。"),
        Phrase::translate("Panel", "操作は「手」と「足」のふたつだけです。"),
        //: One control's inputs: %1 the keys ("Z、無変換"), %2 the mouse button ("左" or "右"), %3 the controller's buttons.
        Phrase::translate("Panel", "手：%1　マウスの%2ボタン　コントローラーの %3")
            .arg(keyList(b.handKeys)).arg(mouseButton(b, Control::Hand)).arg(buttonList(b.padHand)),
        //: As the hand's line, for the foot.
        Phrase::translate("Panel", "足：%1　マウスの%2ボタン　コントローラーの %3")
            .arg(keyList(b.footKeys)).arg(mouseButton(b, Control::Foot)).arg(buttonList(b.padFoot)),
        Phrase::translate("Panel", "得点：技で小技と大技、技の種類とスワンで魅力が増えます。"),
        Phrase::translate("Panel", "減点：走り過ぎ（端まで走る）・連打（押しすぎ）・場外（白線の外）"),
        Phrase::translate("Panel", "減点は10点までしか数えません。"),
        //: Where to learn more: %1 ヘルプ → the help page, %2 GAME → 練習, %3 表示 → 解説, as the menus name them.
        Phrase::translate("Panel", "詳しくは %1、%2、%3 で。")
            //: A menu item by its path: %1 the menu, %2 the item.
            .arg(Phrase::translate("Panel", "%1 → %2").arg(Phrase::translate("Menu", "ヘルプ")).arg(Phrase::translate("Menu", "Kez.htm を開く")))
            .arg(Phrase::translate("Panel", "%1 → %2").arg(Phrase::translate("Menu", "GAME")).arg(Phrase::translate("Menu", "練習")))
            .arg(Phrase::translate("Panel", "%1 → %2").arg(Phrase::translate("Menu", "表示")).arg(Phrase::translate("Menu", "解説"))),
        Phrase::translate("Panel", "様々な技を駆使し、目指すは世界新記録!"),
    };
}

} // namespace kz
