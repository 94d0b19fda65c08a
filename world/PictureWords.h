#pragma once
// The words painted into the board's pictures (the board, the arena, the
// title), marked for translation where lupdate reads them. The picture
// generator (assets/art) draws each picture once per language, taking the
// words through the translation of the context "Picture"; the game shows
// the pictures of the language in use (shell/LanguagePictures).

#include <QtGlobal>

namespace kz::picture_words {

inline constexpr const char* kContext = "Picture";

// The board.
inline constexpr const char* kBand = QT_TRANSLATE_NOOP("Picture", "ケゾラ  床運動選手権");
//: The ranking lists' and the score grid's headings, drawn in small fixed boxes.
inline constexpr const char* kRank = QT_TRANSLATE_NOOP("Picture", "順位");
inline constexpr const char* kAthlete = QT_TRANSLATE_NOOP("Picture", "選手名");
inline constexpr const char* kScore = QT_TRANSLATE_NOOP("Picture", "得点");
inline constexpr const char* kTotal = QT_TRANSLATE_NOOP("Picture", "総合");
//: Large pale word in the empty box of the match's ranking.
inline constexpr const char* kScoreMark = QT_TRANSLATE_NOOP("Picture", "スコア");

// The arena's banners and boards.
inline constexpr const char* kCup = QT_TRANSLATE_NOOP("Picture", "ケゾラ杯");
inline constexpr const char* kChampionship = QT_TRANSLATE_NOOP("Picture", "全国床運動選手権大会");
inline constexpr const char* kRecord = QT_TRANSLATE_NOOP("Picture", "大会記録");
inline constexpr const char* kFloorBoard = QT_TRANSLATE_NOOP("Picture", "床運動");
inline constexpr const char* kNameBoard = QT_TRANSLATE_NOOP("Picture", "ケゾラ");
inline constexpr const char* kCheerBoard = QT_TRANSLATE_NOOP("Picture", "がんばれ");

// The title.
inline constexpr const char* kSubtitle = QT_TRANSLATE_NOOP("Picture", "床運動トーナメント");
inline constexpr const char* kClickToStart = QT_TRANSLATE_NOOP("Picture", "クリックかキーでスタート");
inline constexpr const char* kCredits = QT_TRANSLATE_NOOP("Picture", "企画・絵・プログラム  ケゾラ製作委員会");
inline constexpr const char* kMusic = QT_TRANSLATE_NOOP("Picture", "音楽  ケゾラ楽団");
inline constexpr const char* kVersion = QT_TRANSLATE_NOOP("Picture", "Ver 1.05   © 2026 ケゾラ製作委員会");

} // namespace kz::picture_words
