#pragma once

#include <QIcon>

// The program's icon, read from the resources once and shared by both
// windows: under X each new icon given to a window stays behind in the
// toolkit's caches, so a fresh one per showing would grow the program.
const QIcon &programIcon();
