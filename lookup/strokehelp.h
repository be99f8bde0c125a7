#pragma once

#include <QString>

// The stroke help button's message: how to pick strokes, with an example.
namespace strokehelp {

QString title();
QString prompt();

} // namespace strokehelp
