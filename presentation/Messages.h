#pragma once
// The two message lines under the arena.

#include <QString>

namespace kz {

// Slides a new text into message line 0 (upper) or 1 (lower).
void ShowMessage(int line, const QString& text);

// Puts a text on the lower line at once: no slide, no pause. For what a
// routine earns and costs while it runs (practice and replays). A text of
// two lines is traced as one, the lines joined by "／".
void ShowFeedback(const QString& text);

} // namespace kz
