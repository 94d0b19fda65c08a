#pragma once
// What a start does about the one-copy lock (platform/SingleInstance): go
// on when it holds the lock; bring the running copy to the front and end
// quietly when another holds it; say why and end when no lock can be made,
// for a game that cannot guard its records must not run.

#include "platform/SingleInstance.h"

#include <QString>
#include <optional>

namespace kz {

// The exit code when this start must end here, nullopt to go on.
std::optional<int> SettleOneCopy(const SingleInstance& instance);

// The box's text and the line for the terminal when no lock can be made.
QString NoLockText(const SingleInstance& instance);
QString NoLockLine(const SingleInstance& instance);

} // namespace kz
