#pragma once
// A program's standard descriptors 0 to 2 held open, as coreutils holds them.
//
// A program started with one of them closed (`2>&-`, a daemon's child) would
// otherwise give that number to the next file it opens, and its own
// messages would go into that file: the temporary of an output, the user's
// CSV. On POSIX (standard_streams_posix.cpp) each closed one gets the null
// device; on Windows (standard_streams_windows.cpp) files are handles that
// never take a standard stream's place, and nothing is done.

namespace twnalo {

// Opens the null device on each of descriptors 0, 1 and 2 that is closed,
// in the mode contrary to its use (0 for writing, 1 and 2 for reading), so
// that a read of the closed input or a write of a closed output still fails
// and says so, while no file of the program can take its number. Each
// program calls it first in main. Never fails: a descriptor that cannot be
// opened stays closed.
void HoldStandardStreamsOpen() noexcept;

}  // namespace twnalo
