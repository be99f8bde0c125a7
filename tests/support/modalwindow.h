#pragma once

#include <functional>

class QWidget;

// Runs show, which opens a modal window and returns when it closes; once the
// window is up and active, hands it to act, which must close it. A window
// still open after five seconds is closed, so a fault never hangs the run.
// Returns false when no modal window came up.
bool whileModal(const std::function<void()> &show, const std::function<void(QWidget *)> &act);
