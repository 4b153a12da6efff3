/*
 * Keeps a fixed table of temporary paths that a signal handler can walk without allocating.
 * Registration copies a path into a free slot and unregistration clears its flag, each with the
 * ending signals blocked. The handler unlinks every used slot, then restores the default action
 * and raises the signal again, so the process ends as it would have.
 */
#include "indexer/TemporaryFiles.h"

#include "indexer/BuildError.h"

#include <array>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace buscacid {

namespace {
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// A build writes three files at once; the fourth slot is a margin.
constexpr size_t kSlots = 4;

struct TSlot {
    // Used is set only after Path is copied, so the handler never reads a half-written path.
    volatile sig_atomic_t Used = 0;
    char Path[PATH_MAX] = {};
};
std::array<TSlot, kSlots> Slots;

sigset_t EndingSignals() {
    sigset_t Set;
    sigemptyset(&Set);
    for (const int Signal : kEndingSignals)
        sigaddset(&Set, Signal);
    return Set;
}

extern "C" void RemoveAndEnd(int Signal) {
    for (const TSlot& Slot : Slots)
        if (Slot.Used != 0)
            unlink(Slot.Path);
    // The default action is restored first, so the raised signal ends the process instead of
    // calling this handler again.
    std::signal(Signal, SIG_DFL);
    std::raise(Signal);
}
} // namespace

void InstallBuildSignalHandlers() {
    for (const int Signal : kEndingSignals)
        std::signal(Signal, RemoveAndEnd);
    std::signal(SIGXFSZ, SIG_IGN);
}

size_t RegisterTemporaryFile(const std::string& Path) {
    const TSignalsHeld Held;
    for (size_t Slot = 0; Slot < kSlots; ++Slot)
        if (Slots[Slot].Used == 0 && Path.size() < PATH_MAX) {
            std::memcpy(Slots[Slot].Path, Path.c_str(), Path.size() + 1);
            Slots[Slot].Used = 1;
            return Slot;
        }
    RaiseRefusedInput({Path}, "too many temporary files at once");
}

void UnregisterTemporaryFile(size_t Slot) {
    const TSignalsHeld Held;
    Slots[Slot].Used = 0;
}

TSignalsHeld::TSignalsHeld() {
    const sigset_t Set = EndingSignals();
    // Before_ keeps the mask as it was, so nested holders restore exactly what they found.
    sigprocmask(SIG_BLOCK, &Set, &Before_);
}

TSignalsHeld::~TSignalsHeld() {
    sigprocmask(SIG_SETMASK, &Before_, nullptr);
}

} // namespace buscacid
