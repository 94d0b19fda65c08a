#pragma once
// Japanese names in Latin letters for the English game: Hepburn, as on a
// passport or a scoreboard abroad, with the long vowels marked.
//
// - Long vowels take a macron: おお and おう give ō, うう gives ū, and ー
//   lengthens the vowel before it (ジロー Jirō, ユウスケ Yūsuke); えい and
//   いい stay as they are written (Reina).
// - A small っ / ッ doubles the next consonant (Teppei), and before ch it
//   gives t (matcha).
// - ん / ン is m before b, m and p (Namba, Homma), n' before a vowel or y
//   (Ken'ichi), n elsewhere.
// - Each word starts with a capital; anything that is not kana (Latin
//   letters, full stops, spaces, hyphens) is kept as it is.

#include <QString>

namespace kz {

QString Romanised(const QString& kana);

} // namespace kz
