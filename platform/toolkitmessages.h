#pragma once

#include <QtGlobal>

// The toolkit's messages. The program reports nothing of its own, and the
// toolkit's debug, info and warning messages stay silent too (for example
// when no browser takes an address); its critical and fatal messages go to
// standard error.
//
// A fatal message while the program starts is the toolkit finding no display
// to show the window on. The program then ends at once with status 1 (not
// an abort) after one line of its own that says so, with the toolkit's reason
// (the last of its platform warnings, which otherwise stay silent).
namespace toolkitmessages {

// Installs the handler and returns the one it replaces; the program counts
// as starting until started() is called.
QtMessageHandler install();

// The toolkit has reached its display: from here on a fatal message is the
// toolkit's own abort.
void started();

} // namespace toolkitmessages
