#pragma once
// The two message lines under the arena.

#include "world/Phrase.h"

namespace kz {

// Slides a new text into message line 0 (upper) or 1 (lower).
void ShowMessage(int line, const Phrase& text);
// A text that is never translated (a name, a line already made).
inline void ShowMessage(int line, const QString& text)
{
    ShowMessage(line, Phrase(text));
}

// Puts a text on the lower line at once: no slide, no pause. For what a
// routine earns and costs while it runs (practice and replays). A text of
// two lines is traced as one, the lines joined by "／".
void ShowFeedback(const Phrase& text);

// Both lines again in the language now in use, at once and untraced.
void RetranslateMessages();

} // namespace kz
