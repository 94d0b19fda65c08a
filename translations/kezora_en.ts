<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Arena</name>
    <message>
        <source>WR %1 %2</source>
        <extracomment>The record board over the arena: WR, the holder&apos;s name, the record.</extracomment>
        <translation>WR %1 %2</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>準備がよければ押して下さい</source>
        <translation>Press when you are ready</translation>
    </message>
    <message>
        <source>１人用です</source>
        <translation>One player</translation>
    </message>
    <message>
        <source>２人用です</source>
        <translation>Two players</translation>
    </message>
    <message>
        <source>3人用です</source>
        <translation>Three players</translation>
    </message>
    <message>
        <source>４人でプレイします</source>
        <translation>Four players</translation>
    </message>
    <message>
        <source>得点のランキングです</source>
        <translation>Ranking by this match&apos;s score</translation>
    </message>
    <message>
        <source>総合得点のランキングです</source>
        <translation>Ranking by tournament total</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>予選%1</source>
        <extracomment>The chart&apos;s right margin: a qualifying round (%1 its number), short.</extracomment>
        <translation>Qual.%1</translation>
    </message>
    <message>
        <source>B.L.%1 %2</source>
        <extracomment>The chart&apos;s right margin: a mark (%1) and its match (%2). Measured against the margin.</extracomment>
        <translation>B.L.%1 %2</translation>
    </message>
    <message>
        <source>評価</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>大会</source>
        <translation>Tournament</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>まだ演技がありません</source>
        <translation>No routines yet</translation>
    </message>
    <message>
        <source>← 古い&#x3000;直近 %1 演技&#x3000;新しい →</source>
        <extracomment>Under the chart: %1 routines shown, the oldest at the left.</extracomment>
        <translation>← older   last %1 routines   newer →</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: kezora [--version | --help]
Usage: kezora [--version | --help]

ケゾラ %1 — 床運動トーナメント / a floor-gymnastics tournament.
引数なしで起動するとゲームが始まります。Without options the game starts;
動いているときは、そのウィンドウが前に出ます。if it runs, its window comes to the front.

  --version  版を表示して終了 / print the version and exit
  --help     この説明を表示して終了 / print this help and exit
Qt の -platform, -display などもそのまま使えます。Qt&apos;s own options are accepted.

操作 / controls: 手系 (hand) 左ボタン, Z, 無変換 / 足系 (foot) 右ボタン, X, Space
記録 / records: $XDG_DATA_HOME/kezora/Kez.ini
設定 / preferences: $XDG_CONFIG_HOME/kezora/kezora.conf
詳しくは / more: man kezora
</source>
        <extracomment>kezora --help. %1 is the version. Keep the options&apos; names as they are.</extracomment>
        <translation>Usage: kezora [--version | --help]

Kezora %1 — a floor-gymnastics tournament.
Without options the game starts; if it runs, its window comes to the front.

  --version  print the version and exit
  --help     print this help and exit
Qt&apos;s own options, such as -platform and -display, are accepted.

Controls: hand: left button, Z, Muhenkan / foot: right button, X, Space
Records: $XDG_DATA_HOME/kezora/Kez.ini
Preferences: $XDG_CONFIG_HOME/kezora/kezora.conf
More: man kezora
</translation>
    </message>
    <message>
        <source>Try &apos;kezora --help&apos; for more information.</source>
        <translation>Try &apos;kezora --help&apos; for more information.</translation>
    </message>
    <message>
        <source>kezora: unknown option &apos;%1&apos;</source>
        <translation>kezora: unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>kezora: unexpected argument &apos;%1&apos;</source>
        <translation>kezora: unexpected argument &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Commentary</name>
    <message>
        <source>%1 -%2</source>
        <extracomment>A fault (%1) and all it cost in a routine, after the game&apos;s blank (&quot; 3&quot;).</extracomment>
        <translation>%1 -%2</translation>
    </message>
    <message>
        <source>%1ｻﾝ：減点なし、B.L.に届かず</source>
        <extracomment>解説 over the arena when a player is out: %1 the player&apos;s name; the routine had no fault.</extracomment>
        <translation>%1: no deductions, short of the B.L.</translation>
    </message>
    <message>
        <source>%1ｻﾝの大きな減点
%2</source>
        <extracomment>解説 over the arena when a player is out: %1 the player&apos;s name, %2 the faults that cost most (&quot;走り過ぎ - 3、場外（帰り） - 1&quot;).</extracomment>
        <translation>%1&apos;s costliest deductions
%2</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <extracomment>Between the faults a knockout names over the arena.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Esc は全画面表示を抜けるのに使います</source>
        <translation>Esc leaves full screen</translation>
    </message>
    <message>
        <source>F11 は全画面表示の切り替えに使います</source>
        <translation>F11 switches full screen</translation>
    </message>
    <message>
        <source>Alt は Alt+Enter（全画面表示）とメニューに使います</source>
        <translation>Alt is for Alt+Enter (full screen) and the menus</translation>
    </message>
    <message>
        <source>Enter は Alt+Enter（全画面表示）とボタンを押すのに使います</source>
        <translation>Enter is for Alt+Enter (full screen) and pressing buttons</translation>
    </message>
    <message>
        <source>F10 はメニューを開くのに使います</source>
        <translation>F10 opens the menus</translation>
    </message>
    <message>
        <source>このキーはメニューを開くのに使います</source>
        <translation>This key opens the menus</translation>
    </message>
    <message>
        <source>Tab はボタンの間を移るのに使います</source>
        <translation>Tab moves between buttons</translation>
    </message>
    <message>
        <source>このキーはデスクトップが使います</source>
        <translation>The desktop uses this key</translation>
    </message>
    <message>
        <source>BackSpace と Delete は文字を消すのに使います</source>
        <translation>BackSpace and Delete erase text</translation>
    </message>
    <message>
        <source>このキーの場所が分からないので使えません</source>
        <translation>The place of this key is unknown, so it cannot be used</translation>
    </message>
    <message>
        <source>Back はメニューを開くのに使います</source>
        <translation>Back opens the menus</translation>
    </message>
    <message>
        <source>このボタンはデスクトップやランチャーが使います</source>
        <translation>The desktop or a launcher uses this button</translation>
    </message>
    <message>
        <source>このボタンは使えません</source>
        <translation>This button cannot be used</translation>
    </message>
    <message>
        <source>手</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>足</source>
        <translation>Foot</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>操作設定</source>
        <translation>Controls Setup</translation>
    </message>
    <message>
        <source>キーボードとマウス</source>
        <translation>Keyboard and mouse</translation>
    </message>
    <message>
        <source>マウスの左右のボタンを入れ替える（左で足、右で手）</source>
        <translation>Swap the mouse buttons (left for foot, right for hand)</translation>
    </message>
    <message>
        <source>コントローラー</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>A/B 入れ替え配置にする</source>
        <translation>A/B swapped layout</translation>
    </message>
    <message>
        <source>初期設定に戻す</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>変えたい操作のボタンを押してから、キーやボタンを押してください。</source>
        <translation>Choose the control to change, then press its keys or buttons.</translation>
    </message>
    <message>
        <source>%1に使うキーを押してください（3つまで。Enter で決まり、Esc でやめます）。</source>
        <extracomment>%1 the control (hand or foot).</extracomment>
        <translation>Press the keys for %1 (up to 3; Enter keeps them, Esc gives up).</translation>
    </message>
    <message>
        <source>%1に使うボタンをコントローラーで押してください（3つまで。Back で決まり、Esc でやめます）。</source>
        <extracomment>%1 the control (hand, foot or start).</extracomment>
        <translation>Press the controller buttons for %1 (up to 3; Back keeps them, Esc gives up).</translation>
    </message>
    <message>
        <source>%1は %2 になりました。</source>
        <extracomment>%1 the control, %2 its keys or buttons now.</extracomment>
        <translation>%1 is now %2.</translation>
    </message>
    <message>
        <source>%1は変わっていません。</source>
        <translation>%1 is unchanged.</translation>
    </message>
    <message>
        <source>%1。ほかのキーを押してください。</source>
        <extracomment>%1 why the key cannot be a control.</extracomment>
        <translation>%1. Press another key.</translation>
    </message>
    <message>
        <source>このキーは使えません。ほかのキーを押してください。</source>
        <translation>This key cannot be used. Press another key.</translation>
    </message>
    <message>
        <source>%1 は%2に使われています。ほかのキーを押してください。</source>
        <extracomment>%1 the key, %2 the control that has it.</extracomment>
        <translation>%1 is already used for %2. Press another key.</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 は%2に使われています。ほかのボタンを押してください。</source>
        <extracomment>%1 the button, %2 the control that has it.</extracomment>
        <translation>%1 is already used for %2. Press another button.</translation>
    </message>
    <message>
        <source>コントローラーを A/B 入れ替え配置にしました（B・Y・LB で手、A・X・RB で足）。</source>
        <translation>The controller now has the A/B swapped layout (B, Y, LB for hand; A, X, RB for foot).</translation>
    </message>
    <message>
        <source>初期設定に戻しました。</source>
        <translation>The defaults are back.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>初期データーの作成</source>
        <translation>Create the Records File</translation>
    </message>
    <message>
        <source>データーを作成できませんでした。
%1
記録と選手名は保存されませんが、このまま遊べます。</source>
        <extracomment>%1 is the records file&apos;s path.</extracomment>
        <translation>The records file could not be created.
%1
Your records and player names will not be saved, but you can play on.</translation>
    </message>
    <message>
        <source>クリックで並べ替えます</source>
        <translation>Click to sort</translation>
    </message>
    <message>
        <source>ヘルプのページを開けませんでした。
%1</source>
        <extracomment>%1 is the help page&apos;s path.</extracomment>
        <translation>The help page could not be opened.
%1</translation>
    </message>
    <message>
        <source>選手 %1の名前を入力してください
6文字まで</source>
        <extracomment>The name entry: %1 is the row&apos;s number, 1 to 4.</extracomment>
        <translation>Enter the name of player %1
Up to 6 characters</translation>
    </message>
    <message>
        <source>選手名の登録</source>
        <translation>Player Name</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>記録と選手名のデーターを次のフォルダーに作成します。
%1
保存したくない時は「いいえ」を選択して下さい</source>
        <extracomment>The first-run question: %1 is the folder the records go to.</extracomment>
        <translation>Your records and player names will be saved in this folder:
%1
Choose No to play without saving them.</translation>
    </message>
    <message>
        <source>記録を守るためのロックファイルを、次のフォルダーに作れませんでした。
%1
理由: %2

このフォルダーに書き込めるようにしてから、もう一度起動して下さい。</source>
        <extracomment>%1 the records folder, %2 why the lock file could not be made there.</extracomment>
        <translation>The lock file that guards your records could not be made in this folder:
%1
Reason: %2

Make the folder writable, then start the game again.</translation>
    </message>
    <message>
        <source>ケゾラを起動できません</source>
        <translation>Kezora Cannot Start</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>走り過ぎ</source>
        <translation>Overrun</translation>
    </message>
    <message>
        <source>連打（足）</source>
        <translation>Mashing (foot)</translation>
    </message>
    <message>
        <source>連打（手）</source>
        <translation>Mashing (hand)</translation>
    </message>
    <message>
        <source>場外（行き）</source>
        <translation>Out of bounds (forward)</translation>
    </message>
    <message>
        <source>場外（帰り）</source>
        <translation>Out of bounds (return)</translation>
    </message>
    <message>
        <source>場外</source>
        <translation>Out of bounds</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>途中で切れています</source>
        <translation>it ends too early</translation>
    </message>
    <message>
        <source>%1行目が正しくありません</source>
        <translation>line %1 is not valid</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>文字コードが正しくありません</source>
        <translation>the text encoding is not valid</translation>
    </message>
    <message>
        <source>この版のケゾラでは読めない記録です</source>
        <translation>records from a version of Kezora this one cannot read</translation>
    </message>
    <message>
        <source>ケゾラのハイスコアではありません</source>
        <translation>not a Kezora high score file</translation>
    </message>
    <message>
        <source>この版のケゾラでは読めないリプレイです</source>
        <translation>a replay from a version of Kezora this one cannot read</translation>
    </message>
    <message>
        <source>ケゾラのリプレイではありません</source>
        <translation>not a Kezora replay</translation>
    </message>
    <message>
        <source>ケゾラの成績ではありません</source>
        <translation>not a Kezora statistics file</translation>
    </message>
    <message>
        <source>%1：%2
→ %3 として残しました</source>
        <extracomment>A damaged file (%1), what is wrong with it (%2) and the name it was set aside under (%3).</extracomment>
        <translation>%1: %2
→ kept as %3</translation>
    </message>
    <message>
        <source>%1：%2
（そのまま残し、今回は保存しません）</source>
        <extracomment>A damaged file (%1) that could not be set aside, and what is wrong with it (%2).</extracomment>
        <translation>%1: %2
(left as it is; nothing is saved this time)</translation>
    </message>
    <message>
        <source>速さが試合と合っていません</source>
        <translation>its pace is not its match&apos;s</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>the file is missing</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>not a plain file</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>the file cannot be read</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>スワン：往路では出ません（復路で跳んで）</source>
        <translation>Swan: only on the way back</translation>
    </message>
    <message>
        <source>後宙：手が早すぎ（跳び上がってから手）</source>
        <translation>Back somersault: hand early (press in the air)</translation>
    </message>
    <message>
        <source>後宙：手が遅すぎてバク転に（高いうちに手）</source>
        <translation>Back somersault: hand too late (press higher)</translation>
    </message>
    <message>
        <source>前宙：手が遅すぎて構えに（高いうちに手）</source>
        <translation>Front somersault: hand too late (press higher)</translation>
    </message>
    <message>
        <source>ハンド：足が早すぎて跳躍に（構えて%1秒以内に足）</source>
        <extracomment>A missed move: %1 seconds (&quot;0.5&quot;) the stance waits for the foot.</extracomment>
        <translation>Handspring: foot early (within %1 s of stance)</translation>
    </message>
    <message>
        <source>側転・ハンド：構えが解けた（%1秒以内に手か足）</source>
        <extracomment>A missed move: %1 seconds (&quot;0.5&quot;) the stance waits for the hand or the foot.</extracomment>
        <translation>Stance lapsed: hand or foot within %1 s</translation>
    </message>
    <message>
        <source>側転2：手をあと1回で3回続く（構えてから計4回）</source>
        <translation>Cartwheel chain: 4 hand presses for three</translation>
    </message>
    <message>
        <source>スワン：2回目の足が早すぎ（しゃがんで%1秒以内）</source>
        <extracomment>A missed move: %1 seconds (&quot;0.1&quot;) from the crouch in which the second foot makes the swan.</extracomment>
        <translation>Swan: 2nd foot early (within %1 s of crouch)</translation>
    </message>
    <message>
        <source>スワン：2回目の足が遅すぎ（しゃがんで%1秒以内）</source>
        <extracomment>A missed move: %1 seconds (&quot;0.1&quot;) from the crouch in which the second foot makes the swan.</extracomment>
        <translation>Swan: 2nd foot late (within %1 s of crouch)</translation>
    </message>
</context>
<context>
    <name>Judging</name>
    <message>
        <source>評価</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>小技%1/大技%2/魅力%3</source>
        <extracomment>The lower message line: the routine&apos;s points, each after a blank (&quot; 7&quot;).</extracomment>
        <translation>Small%1/Big%2/Art%3</translation>
    </message>
    <message>
        <source>減点&#x3000;なし</source>
        <translation>No deductions</translation>
    </message>
    <message>
        <source>減点 -%1</source>
        <extracomment>The deductions taken, after a blank (&quot; 2&quot;).</extracomment>
        <translation>Deductions -%1</translation>
    </message>
    <message>
        <source>審査員評価</source>
        <translation>Judges&apos; marks</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>左Ctrl</source>
        <translation>Left Ctrl</translation>
    </message>
    <message>
        <source>左Shift</source>
        <translation>Left Shift</translation>
    </message>
    <message>
        <source>右Shift</source>
        <translation>Right Shift</translation>
    </message>
    <message>
        <source>テンキー*</source>
        <translation>Keypad *</translation>
    </message>
    <message>
        <source>左Alt</source>
        <translation>Left Alt</translation>
    </message>
    <message>
        <source>スペース</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>テンキー7</source>
        <translation>Keypad 7</translation>
    </message>
    <message>
        <source>テンキー8</source>
        <translation>Keypad 8</translation>
    </message>
    <message>
        <source>テンキー9</source>
        <translation>Keypad 9</translation>
    </message>
    <message>
        <source>テンキー-</source>
        <translation>Keypad -</translation>
    </message>
    <message>
        <source>テンキー4</source>
        <translation>Keypad 4</translation>
    </message>
    <message>
        <source>テンキー5</source>
        <translation>Keypad 5</translation>
    </message>
    <message>
        <source>テンキー6</source>
        <translation>Keypad 6</translation>
    </message>
    <message>
        <source>テンキー+</source>
        <translation>Keypad +</translation>
    </message>
    <message>
        <source>テンキー1</source>
        <translation>Keypad 1</translation>
    </message>
    <message>
        <source>テンキー2</source>
        <translation>Keypad 2</translation>
    </message>
    <message>
        <source>テンキー3</source>
        <translation>Keypad 3</translation>
    </message>
    <message>
        <source>テンキー0</source>
        <translation>Keypad 0</translation>
    </message>
    <message>
        <source>テンキー.</source>
        <translation>Keypad .</translation>
    </message>
    <message>
        <source>ろ</source>
        <translation>Ro</translation>
    </message>
    <message>
        <source>カタカナ</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>ひらがな</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>変換</source>
        <translation>Henkan</translation>
    </message>
    <message>
        <source>カタカナひらがな</source>
        <translation>Katakana/Hiragana</translation>
    </message>
    <message>
        <source>無変換</source>
        <translation>Muhenkan</translation>
    </message>
    <message>
        <source>テンキーEnter</source>
        <translation>Keypad Enter</translation>
    </message>
    <message>
        <source>右Ctrl</source>
        <translation>Right Ctrl</translation>
    </message>
    <message>
        <source>テンキー/</source>
        <translation>Keypad /</translation>
    </message>
    <message>
        <source>右Alt</source>
        <translation>Right Alt</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>←</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>→</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>¥</source>
        <translation>Yen</translation>
    </message>
    <message>
        <source>左Super</source>
        <translation>Left Super</translation>
    </message>
    <message>
        <source>右Super</source>
        <translation>Right Super</translation>
    </message>
    <message>
        <source>左スティック押し込み</source>
        <translation>Left stick press</translation>
    </message>
    <message>
        <source>右スティック押し込み</source>
        <translation>Right stick press</translation>
    </message>
    <message>
        <source>十字↑</source>
        <translation>D-pad up</translation>
    </message>
    <message>
        <source>十字↓</source>
        <translation>D-pad down</translation>
    </message>
    <message>
        <source>十字←</source>
        <translation>D-pad left</translation>
    </message>
    <message>
        <source>十字→</source>
        <translation>D-pad right</translation>
    </message>
    <message>
        <source>パドル1</source>
        <translation>Paddle 1</translation>
    </message>
    <message>
        <source>パドル2</source>
        <translation>Paddle 2</translation>
    </message>
    <message>
        <source>パドル3</source>
        <translation>Paddle 3</translation>
    </message>
    <message>
        <source>パドル4</source>
        <translation>Paddle 4</translation>
    </message>
    <message>
        <source>タッチパッド</source>
        <translation>Touchpad</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>日本語</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>大会初戦</source>
        <translation>First Round</translation>
    </message>
    <message>
        <source>大会２回戦</source>
        <translation>Second Round</translation>
    </message>
    <message>
        <source>準々決勝</source>
        <translation>Quarter-final</translation>
    </message>
    <message>
        <source>準決勝</source>
        <translation>Semi-final</translation>
    </message>
    <message>
        <source>決勝</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>予選%1試合目</source>
        <extracomment>Matches 1 to 5, the qualifying rounds: %1 is the number after a blank (&quot; 1&quot;).</extracomment>
        <translation>Qualifier%1</translation>
    </message>
    <message>
        <source>%1(B.L.%2)</source>
        <extracomment>A match and its qualifying mark on the upper message line: %1 the match&apos;s name, %2 the mark after a blank (&quot; 62&quot;). Must fit the line with the longest name.</extracomment>
        <translation>%1 (B.L.%2)</translation>
    </message>
    <message>
        <source>大会初戦</source>
        <comment>brief</comment>
        <translation>R1</translation>
    </message>
    <message>
        <source>大会２回戦</source>
        <comment>brief</comment>
        <translation>R2</translation>
    </message>
    <message>
        <source>準々決勝</source>
        <comment>brief</comment>
        <translation>QF</translation>
    </message>
    <message>
        <source>準決勝</source>
        <comment>brief</comment>
        <translation>SF</translation>
    </message>
    <message>
        <source>決勝</source>
        <comment>brief</comment>
        <translation>Final</translation>
    </message>
    <message>
        <source>予選%1試合目</source>
        <comment>brief</comment>
        <extracomment>A qualifying round where little room is left: %1 is its number after a blank (&quot; 1&quot;).</extracomment>
        <translation>Qual.%1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>GAME</source>
        <translation>GAME</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>リプレイ</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>参加選手</source>
        <translation>Players</translation>
    </message>
    <message numerus="yes">
        <source>%n人</source>
        <translation>
            <numerusform>%n Player</numerusform>
            <numerusform>%n Players</numerusform>
        </translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>操作方法</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Kez.htm を開く</source>
        <extracomment>The help menu&apos;s item that opens the help page in the browser.</extracomment>
        <translation>Open the Help Page</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>View</translation>
    </message>
    <message>
        <source>全画面表示</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>1倍</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>2倍</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>3倍</source>
        <translation>3×</translation>
    </message>
    <message>
        <source>4倍</source>
        <translation>4×</translation>
    </message>
    <message>
        <source>言語 / Language</source>
        <extracomment>The language menu. Its items are each language&apos;s own name.</extracomment>
        <translation>Language</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>音楽</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>画面に合わせる</source>
        <translation>Fit to Screen</translation>
    </message>
    <message>
        <source>操作設定</source>
        <translation>Controls Setup</translation>
    </message>
    <message>
        <source>解説</source>
        <extracomment>表示 menu: a tournament routine&apos;s moves and faults told over the arena as they happen.</extracomment>
        <translation>Commentary</translation>
    </message>
    <message>
        <source>カウントダウン</source>
        <extracomment>表示 menu: the countdown before the run shown as three lamps over the arena.</extracomment>
        <translation>Countdown</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1ｻﾝの演技</source>
        <extracomment>The lower message line before a routine: %1 is the athlete&apos;s name.</extracomment>
        <translation>%1&apos;s routine</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>Game Start</translation>
    </message>
    <message>
        <source>試合終了</source>
        <translation>Tournament Over</translation>
    </message>
    <message>
        <source>%1ｻﾝは敗退</source>
        <extracomment>The lower message line after a match: %1 is a player&apos;s name.</extracomment>
        <translation>%1 is out</translation>
    </message>
    <message>
        <source>%1ｻﾝはクリア!</source>
        <extracomment>The lower message line after a match: %1 is a player&apos;s name.</extracomment>
        <translation>%1 is through!</translation>
    </message>
    <message>
        <source>%1サンは%2位</source>
        <extracomment>After the final: %1 a player&apos;s name, %2 the place after a blank (&quot; 3&quot;).</extracomment>
        <translation>%1: place%2</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>おつかれさまでした</source>
        <translation>Well done!</translation>
    </message>
</context>
<context>
    <name>Move</name>
    <message>
        <source>ジャンプ</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>側転</source>
        <translation>Cartwheel</translation>
    </message>
    <message>
        <source>バク転</source>
        <translation>Back handspring</translation>
    </message>
    <message>
        <source>スワン</source>
        <translation>Swan</translation>
    </message>
    <message>
        <source>宙返り4回ボーナス</source>
        <translation>Quad bonus</translation>
    </message>
    <message>
        <source>側転2</source>
        <translation>Cartwheel chain</translation>
    </message>
    <message>
        <source>ハンド</source>
        <translation>Handspring</translation>
    </message>
    <message>
        <source>前宙</source>
        <translation>Front somersault</translation>
    </message>
    <message>
        <source>後宙</source>
        <translation>Back somersault</translation>
    </message>
</context>
<context>
    <name>NameKeyboard</name>
    <message>
        <source>ひらがな</source>
        <extracomment>The name keyboard&apos;s pages: hiragana, katakana, half-width katakana, letters and digits, full-width letters and digits. Short: they share one row.</extracomment>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>カタカナ</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>ｶﾀｶﾅ</source>
        <translation>Half kana</translation>
    </message>
    <message>
        <source>英数</source>
        <translation>ABC</translation>
    </message>
    <message>
        <source>全角英数</source>
        <translation>Full ABC</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>A選手</source>
        <translation>Player A</translation>
    </message>
    <message>
        <source>B選手</source>
        <translation>Player B</translation>
    </message>
    <message>
        <source>C選手</source>
        <translation>Player C</translation>
    </message>
    <message>
        <source>D選手</source>
        <translation>Player D</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>選手を操り、体操してください。</source>
        <translation>Steer your gymnast through a floor routine.</translation>
    </message>
    <message>
        <source>様々な技を駆使し、目指すは世界新記録!</source>
        <translation>Use every move you know and go for a world record!</translation>
    </message>
    <message>
        <source>操作方法</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>基本操作は、画面上(フィールド上)でマウスを使うか、キーボードを使います。</source>
        <translation>Play with the mouse over the arena, or with the keyboard.</translation>
    </message>
    <message>
        <source>マウスの場合、手系(左ボタン) 足系(右ボタン)</source>
        <translation>Mouse: hand (left button), foot (right button)</translation>
    </message>
    <message>
        <source>Keyboardの場合、手系(無変換 or Z) 足系(スペース or X)</source>
        <translation>Keyboard: hand (Z or Muhenkan), foot (X or Space)</translation>
    </message>
    <message>
        <source>詳しくは付属の%1を参照下さい</source>
        <extracomment>%1 is the help page&apos;s file name.</extracomment>
        <translation>More in the help page, %1</translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>ケゾラ Ver %1</source>
        <extracomment>%1 is the version (&quot;1.05&quot;).</extracomment>
        <translation>Kezora Ver %1</translation>
    </message>
    <message>
        <source>床運動トーナメント</source>
        <translation>Floor Gymnastics Tournament</translation>
    </message>
    <message>
        <source>手と足、ふたつの操作で世界新記録を目指そう。</source>
        <translation>Two controls, hand and foot: go for the world record.</translation>
    </message>
    <message>
        <source>(c) 2026 ケゾラ製作委員会</source>
        <translation>(c) 2026 The Kezora Committee</translation>
    </message>
    <message>
        <source>Kez.htm</source>
        <extracomment>The help page&apos;s file: the page in the language in use, installed beside Kez.htm.</extracomment>
        <translation>Kez.en.htm</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Between two key or button names in 遊び方 (&quot;Z、無変換&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>左</source>
        <extracomment>The mouse button in 遊び方&apos;s control lines (&quot;マウスの左ボタン&quot;).</extracomment>
        <translation>left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>right</translation>
    </message>
    <message>
        <source>操作は「手」と「足」のふたつだけです。</source>
        <translation>There are just two controls, hand and foot.</translation>
    </message>
    <message>
        <source>手：%1&#x3000;マウスの%2ボタン&#x3000;コントローラーの %3</source>
        <extracomment>One control&apos;s inputs: %1 the keys (&quot;Z、無変換&quot;), %2 the mouse button (&quot;左&quot; or &quot;右&quot;), %3 the controller&apos;s buttons.</extracomment>
        <translation>Hand: %1   %2 mouse button   controller %3</translation>
    </message>
    <message>
        <source>足：%1&#x3000;マウスの%2ボタン&#x3000;コントローラーの %3</source>
        <extracomment>As the hand&apos;s line, for the foot.</extracomment>
        <translation>Foot: %1   %2 mouse button   controller %3</translation>
    </message>
    <message>
        <source>得点：技で小技と大技、技の種類とスワンで魅力が増えます。</source>
        <translation>Points: moves earn Small and Big; kinds of moves and swans earn Art.</translation>
    </message>
    <message>
        <source>減点：走り過ぎ（端まで走る）・連打（押しすぎ）・場外（白線の外）</source>
        <translation>Deductions: Overrun (running to the end),
Mashing (too many presses), Out of bounds (past the white line)</translation>
    </message>
    <message>
        <source>減点は10点までしか数えません。</source>
        <translation>At most 10 points of deductions count.</translation>
    </message>
    <message>
        <source>詳しくは %1、%2、%3 で。</source>
        <extracomment>Where to learn more: %1 ヘルプ → the help page, %2 GAME → 練習, %3 表示 → 解説, as the menus name them.</extracomment>
        <translation>More in %1,
%2 and %3.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>ケゾラ  床運動選手権</source>
        <translation>KEZORA  FLOOR CHAMPIONSHIP</translation>
    </message>
    <message>
        <source>順位</source>
        <extracomment>The ranking lists&apos; and the score grid&apos;s headings, drawn in small fixed boxes.</extracomment>
        <translation>Rank</translation>
    </message>
    <message>
        <source>選手名</source>
        <translation>Athlete</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>総合</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>スコア</source>
        <extracomment>Large pale word in the empty box of the match&apos;s ranking.</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>ケゾラ杯</source>
        <translation>Kezora Cup</translation>
    </message>
    <message>
        <source>全国床運動選手権大会</source>
        <translation>National Floor Championship</translation>
    </message>
    <message>
        <source>大会記録</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>床運動</source>
        <translation>GYM</translation>
    </message>
    <message>
        <source>ケゾラ</source>
        <translation>BRAVO</translation>
    </message>
    <message>
        <source>がんばれ</source>
        <translation>GO FOR IT</translation>
    </message>
    <message>
        <source>床運動トーナメント</source>
        <translation>Floor Gymnastics Tournament</translation>
    </message>
    <message>
        <source>クリックかキーでスタート</source>
        <translation>Click or press a key to start</translation>
    </message>
    <message>
        <source>企画・絵・プログラム  ケゾラ製作委員会</source>
        <translation>Design, art, program  The Kezora Committee</translation>
    </message>
    <message>
        <source>音楽  ケゾラ楽団</source>
        <translation>Music  The Kezora Band</translation>
    </message>
    <message>
        <source>Ver 1.05   © 2026 ケゾラ製作委員会</source>
        <translation>Ver 1.05   © 2026 The Kezora Committee</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>小技+%1</source>
        <extracomment>Points a move earned, in practice: %1 how many (&quot;+1&quot;).</extracomment>
        <translation>Small+%1</translation>
    </message>
    <message>
        <source>大技+%1</source>
        <extracomment>Points a move earned, in practice: %1 how many (&quot;+2&quot;).</extracomment>
        <translation>Big+%1</translation>
    </message>
    <message>
        <source>加点なし</source>
        <translation>no points</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <extracomment>Practice&apos;s feedback: a move or fault (%1) and its points (%2).</extracomment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>減点 -%1</source>
        <extracomment>Practice&apos;s feedback: all that this fault has cost so far (%1).</extracomment>
        <translation>deductions -%1</translation>
    </message>
    <message>
        <source>評価 %1</source>
        <extracomment>Practice and replays, after the routine: %1 is the evaluation (&quot;6.25&quot;).</extracomment>
        <translation>Rating %1</translation>
    </message>
    <message>
        <source>練習&#x3000;%1</source>
        <extracomment>The upper line while practising: %1 the match, its mark and its speed (&quot;予選 1試合目(B.L. 62) ×1.0&quot;).</extracomment>
        <translation>Practice: %1</translation>
    </message>
    <message>
        <source>リプレイ&#x3000;%1</source>
        <extracomment>The upper line while a replay plays: %1 the match&apos;s name.</extracomment>
        <translation>Replay: %1</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>どの試合の速さで練習しますか</source>
        <translation>Practise at the pace of which match?</translation>
    </message>
    <message>
        <source>%1ｻﾝの演技
ゴースト：この試合の演技がまだ残っていません</source>
        <extracomment>Practice&apos;s lower line when the ghost has nothing to run: %1 the player&apos;s name.</extracomment>
        <translation>%1&apos;s routine
Ghost: no routine of this match is kept yet</translation>
    </message>
    <message>
        <source>練習&#x3000;%1&#x3000;速さ%2%</source>
        <extracomment>The upper line while practising slower: %1 as above, %2 the pace in percent after the game&apos;s blank (&quot; 75&quot;).</extracomment>
        <translation>Practice: %1  pace%2%</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Pace</translation>
    </message>
    <message>
        <source>最高の演技をゴーストで表示する</source>
        <translation>Show the best routine as a ghost</translation>
    </message>
    <message>
        <source>×%1</source>
        <extracomment>How fast a match runs against the first qualifier: %1 the multiple with one decimal (&quot;1.6&quot;).</extracomment>
        <translation>×%1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>match and speed</comment>
        <extracomment>A match in practice&apos;s title and list: %1 its name and mark (&quot;予選 5試合目(B.L. 70)&quot;), %2 its speed (&quot;×1.6&quot;). The title has little room left: a narrow blank between them.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>側転2（%1回目）</source>
        <extracomment>Practice&apos;s feedback: the second or third 側転2 (%1) in one chain.</extracomment>
        <translation>Cartwheel chain (%1 in a row)</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>%1位</source>
        <extracomment>A place in a ranking list, before the athlete&apos;s name. %1 is the place, blank-padded to two digits (&quot; 1&quot;, &quot;10&quot;). Keep it short: the list holds about 24 half-width characters in all.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>ハイスコア</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>%1%2位</source>
        <extracomment>How far a tournament went: the final (%1) and the place in it, after a blank (&quot; 2&quot;).</extracomment>
        <translation>%1, place%2</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>総合</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>到達</source>
        <translation>Reached</translation>
    </message>
    <message>
        <source>人数</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message numerus="yes">
        <source>%n人</source>
        <translation>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message>
        <source>ハイスコアに入りました!</source>
        <translation>A new high score!</translation>
    </message>
    <message>
        <source>%1サン%2位&#x3000;総合 %3</source>
        <extracomment>A tournament that entered the ten best: %1 the name, %2 the row after a blank (&quot; 3&quot;), %3 the total.</extracomment>
        <translation>%1: rank%2, total %3</translation>
    </message>
    <message>
        <source>まだ記録はありません。
大会を終えると、総合の上位10人がここに残ります。</source>
        <translation>No high scores yet.
Finish a tournament: the ten best totals are kept here.</translation>
    </message>
    <message>
        <source>総合の上位10人</source>
        <translation>The ten best totals</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>読めない記録のファイルがありました。空の記録から始めます。</source>
        <translation>A records file could not be read. Those records start empty.</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>まだありません</source>
        <translation>none yet</translation>
    </message>
    <message>
        <source>1位 %1回・2位 %2回・3位 %3回・4位以下 %4回</source>
        <extracomment>How often a player finished the final 1st, 2nd, 3rd and lower.</extracomment>
        <translation>1st ×%1, 2nd ×%2, 3rd ×%3, lower ×%4</translation>
    </message>
    <message>
        <source>%1 %2点</source>
        <extracomment>A fault (%1) and the points it cost (%2).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <comment>between the faults</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1サンの成績</source>
        <extracomment>The statistics report&apos;s heading: %1 is the player&apos;s name.</extracomment>
        <translation>%1&apos;s statistics</translation>
    </message>
    <message>
        <source>大会</source>
        <translation>Tournaments</translation>
    </message>
    <message numerus="yes">
        <source>%n回</source>
        <translation>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message>
        <source>クリアした試合</source>
        <translation>Matches cleared</translation>
    </message>
    <message numerus="yes">
        <source>%n試合</source>
        <translation>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message>
        <source>最高到達</source>
        <translation>Furthest</translation>
    </message>
    <message>
        <source>決勝の順位</source>
        <translation>Places in the final</translation>
    </message>
    <message>
        <source>最高の評価</source>
        <translation>Best rating</translation>
    </message>
    <message>
        <source>最高の得点</source>
        <translation>Best score</translation>
    </message>
    <message>
        <source>直近%1演技の平均評価</source>
        <translation>Average rating, last %1 routines</translation>
    </message>
    <message>
        <source>%1（%2演技）</source>
        <extracomment>An average evaluation (%1) and how many routines it is of (%2).</extracomment>
        <translation>%1 (%2 routines)</translation>
    </message>
    <message>
        <source>直近%1演技の減点</source>
        <translation>Deductions, last %1 routines</translation>
    </message>
    <message>
        <source>評価の推移&#x3000;直近%1演技（大会%2・練習%3）&#x3000;B.L.62・70・80の線</source>
        <extracomment>The chart&apos;s description: routines shown (%1), in tournaments (%2), in practice (%3).</extracomment>
        <translation>Rating over the last %1 routines (%2 in tournaments, %3 in practice), with the B.L. 62, 70 and 80 lines</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>成績を消す…</source>
        <translation>Reset Statistics…</translation>
    </message>
    <message>
        <source>まだ成績はありません。
大会や練習で演技を終えると、選手ごとにここに残ります。</source>
        <translation>No statistics yet.
Finish a routine in a tournament or in practice: each player&apos;s are kept here.</translation>
    </message>
    <message>
        <source>直近の平均評価</source>
        <translation>Recent rating</translation>
    </message>
    <message>
        <source>%1&#x3000;大会 %2回&#x3000;最高の評価 %3</source>
        <extracomment>A player (%1), tournaments played (%2), best evaluation (%3).</extracomment>
        <translation>%1   tournaments %2   best rating %3</translation>
    </message>
    <message>
        <source>どの選手の成績を見ますか</source>
        <translation>Whose statistics?</translation>
    </message>
    <message>
        <source>成績を消す</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Reset Statistics</translation>
    </message>
    <message>
        <source>%1サンの成績をすべて消します。
元には戻せません。よろしいですか？</source>
        <translation>All of %1&apos;s statistics will be deleted.
This cannot be undone. Go ahead?</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>リプレイ</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>このリプレイは再生できません。
%1
%2</source>
        <extracomment>%1 the replay&apos;s file, %2 what is wrong with it.</extracomment>
        <translation>This replay cannot be played.
%1
%2</translation>
    </message>
    <message>
        <source>まだリプレイはありません。
大会や練習で演技を終えると、ここに残ります。</source>
        <translation>No replays yet.
Finish a routine in a tournament or in practice and it is kept here.</translation>
    </message>
    <message>
        <source>見たい演技を選んでください（キーかクリックで止まります）</source>
        <translation>Choose a routine to watch (a key or a click stops it)</translation>
    </message>
    <message>
        <source>最高の演技</source>
        <translation>Best routine</translation>
    </message>
    <message>
        <source>最後の練習</source>
        <translation>Last practice</translation>
    </message>
    <message>
        <source>選手%1の最後</source>
        <extracomment>The last routine of a seat (%1, 1 to 4).</extracomment>
        <translation>Player %1&apos;s last</translation>
    </message>
    <message>
        <source>（読めません）</source>
        <translation>(cannot be read)</translation>
    </message>
    <message>
        <source>練習ベスト %1</source>
        <extracomment>One of the ten best practice routines: %1 its rank.</extracomment>
        <translation>Practice best %1</translation>
    </message>
    <message>
        <source>%1&#x3000;%2&#x3000;%3&#x3000;評価 %4&#x3000;%5</source>
        <extracomment>A line of the replay list: which (%1), the name (%2), the match (%3), the evaluation (%4), the date (%5).</extracomment>
        <translation>%1   %2   %3   rating %4   %5</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>試合</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>評価</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>%1（速さ %2%）</source>
        <extracomment>A slowed routine&apos;s match in the replay list: %1 the match, %2 its pace in percent.</extracomment>
        <translation>%1 (pace %2%)</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>加点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>%1 ×%2&#x3000;%3</source>
        <extracomment>A summary line: a move (%1), how often (%2), the points (%3).</extracomment>
        <translation>%1 ×%2 %3</translation>
    </message>
    <message>
        <source>減点</source>
        <translation>Deductions</translation>
    </message>
    <message>
        <source>%1 ×%2&#x3000;-%3</source>
        <extracomment>A summary line: a fault (%1), how often (%2), the points it cost (%3).</extracomment>
        <translation>%1 ×%2 -%3</translation>
    </message>
    <message>
        <source>（10点を越えた %1点は引かれません）</source>
        <translation>(%1 beyond 10 are not taken)</translation>
    </message>
    <message>
        <source>評価 %1（4つの平均）</source>
        <translation>Rating %1 (mean of four)</translation>
    </message>
    <message>
        <source>小技%1&#x3000;大技%2</source>
        <extracomment>%1 and %2 come after a blank (&quot; 7&quot;).</extracomment>
        <translation>Small%1  Big%2</translation>
    </message>
    <message>
        <source>減点後%1&#x3000;魅力%2</source>
        <extracomment>%1 and %2 come after a blank (&quot; 7&quot;).</extracomment>
        <translation>Deductions%1  Art%2</translation>
    </message>
    <message>
        <source>魅力は技 %1種類・スワン %2回から</source>
        <translation>Art: kinds of move %1, swans %2</translation>
    </message>
    <message>
        <source>小技は10まで（%1点は数えられません）</source>
        <translation>Small counts up to 10 (%1 lost)</translation>
    </message>
    <message>
        <source>大技は10まで（%1点は数えられません）</source>
        <translation>Big counts up to 10 (%1 lost)</translation>
    </message>
    <message>
        <source>審査員の合計は %1 前後</source>
        <translation>The judges will give about %1</translation>
    </message>
    <message>
        <source>B.L.%1 を越えそうです</source>
        <extracomment>%1 is the match&apos;s mark after a blank (&quot; 62&quot;).</extracomment>
        <translation>Likely above B.L.%1</translation>
    </message>
    <message>
        <source>B.L.%1 を下回りそうです</source>
        <translation>Likely below B.L.%1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>ケゾラ</source>
        <translation>Kezora</translation>
    </message>
    <message>
        <source>ケゾラ Ver %1</source>
        <extracomment>The title window&apos;s caption: %1 is the version (&quot;1.05&quot;).</extracomment>
        <translation>Kezora Ver %1</translation>
    </message>
</context>
</TS>
