#include "shell/EndBySignal.h"

#include "shell/EntryPoints.h"

#include <QCoreApplication>

namespace kz {

EndBySignal::EndBySignal() : signals_([this](int) { ended(); })
{
}

void EndBySignal::ended()
{
    if (running_) {
        QuitGame();
        return;
    }
    // Leaves every event loop, so that a question still open closes unanswered.
    early_ = true;
    QCoreApplication::exit(0);
}

} // namespace kz
