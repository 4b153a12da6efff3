#pragma once

#include <csignal>
#include <cstddef>
#include <string>

namespace buscacid {

// The temporary files of the build that runs, in one process-wide table that a signal handler can
// read: a build ended by SIGINT, SIGTERM, SIGHUP or SIGQUIT removes them before it ends. The
// builder has one thread: the signals are held for the calling thread only, and the table is
// changed only while they are.

// Removes every registered file when one of those signals arrives, then ends the program as the
// signal would have; and ignores SIGXFSZ, so that a write past a file-size limit fails with
// "Disk full" and the build ends with its message instead of being killed without a word.
void InstallBuildSignalHandlers();

// Registers Path for removal by a signal; gives its slot. Raises BuildError when the table (four
// files) is full or Path is longer than the system's paths.
size_t RegisterTemporaryFile(const std::string& Path);

// Forgets the file in Slot: it was renamed into place or removed.
void UnregisterTemporaryFile(size_t Slot);

// Holds those signals back while it lives, so that the renames of a commit are never cut in two
// by one; a signal that arrived meanwhile is handled when it ends.
class TSignalsHeld {
  public:
    TSignalsHeld();
    TSignalsHeld(const TSignalsHeld&) = delete;
    TSignalsHeld& operator=(const TSignalsHeld&) = delete;
    ~TSignalsHeld();

  private:
    sigset_t Before_;
};

} // namespace buscacid
