#pragma once
// How numbers are written into the game's texts.

#include <QString>

namespace kz {

// A whole number joined into a message: one space, then the digits (" 62").
QString Blank(int n);

// Scores and totals: one rounded decimal, no leading zero below 1 ("87.5", ".5").
// The decimal of 15 significant digits is rounded to tenths, halves up, so a
// sum that binary arithmetic leaves at 87.04999999999999 shows 87.1.
QString OneDecimal(double v);

// A judge's mark: the value with at most 15 significant digits, no trailing
// zeros, no leading zero below 1, then its first three characters.
QString JudgeText(double x);

// Half-width characters to their full-width forms (letters, digits, signs, space).
QString ToFullWidth(const QString& s);

} // namespace kz
