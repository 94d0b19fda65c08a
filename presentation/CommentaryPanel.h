#pragma once
// 解説 in a tournament: a small opaque panel in the arena's top right corner,
// over the crowd, saying what the routine earns and costs as it happens. It
// is a widget over the arena, not part of its picture, and nothing it says
// is traced, so a tournament plays and is recorded the same with it or not.

#include "world/Phrase.h"

namespace kz {

// Shows the text (one or two lines) at once; painted with the next frame.
void ShowCommentary(const Phrase& text);
void HideCommentary();
bool CommentaryShown();
// What it shows, as plain text (for tests and the language switch).
QString CommentaryText();
// Again in the language now in use.
void RetranslateCommentary();

} // namespace kz
