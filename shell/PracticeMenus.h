#pragma once
// The GAME menu's items for practice and replays, and its first item, which
// also leaves them.

#include <QString>

namespace kz {

// 開始 / 停止: a tournament as ever; while practice or a replay runs, leaves it.
void OnStartStopMenu();
// 練習: while idle, asks for a match's pace and practises; during practice, leaves it.
void OnPracticeMenu();
// リプレイ: while idle, lists the kept routines and plays the chosen one.
void OnReplayMenu();
// Plays a replay file (the headless driver's `replay FILE`); a file that
// cannot be read or played is refused with one message.
void PlayReplayFile(const QString& path);
// Which of 練習 and リプレイ can be chosen now (when the menu opens).
void RefreshGameMenu();

} // namespace kz
