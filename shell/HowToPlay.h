#pragma once
// 遊び方: a short guide on one screen. The controls are named as the
// player has bound them, so the guide never tells of a key that does nothing.

#include "services/ControlBindings.h"
#include "world/Phrase.h"

namespace kz {

PhraseList HowToPlayLines(const ControlBindings& b);

} // namespace kz
