// The end of the program after a broken internal invariant. Its own header, so
// that every part of the window layer (the core, each back end) can raise it
// without reaching for the start-up services.
#pragma once

namespace kavelo {

// Ends the program after a broken internal invariant: shows a modal report
// without owner naming `number`, empties the exit routine slot (the exit
// routine does not run) and ends the program with exit code -1. On a desktop
// it waits until the report is closed and then ends the process; in the
// browser the program stops at once and the report stays up until closed.
[[noreturn]] void fatal_fault(int number);

}  // namespace kavelo
