#pragma once
// The ending show: a placed player's medal pose, and the hot spot's shortcut to it.

#include <cstdint>

namespace kz {

void EndingShow(std::int16_t placing);
void OnHotSpotDoubleClick();

} // namespace kz
