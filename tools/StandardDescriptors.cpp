#include "tools/StandardDescriptors.h"

#include <cerrno>
#include <fcntl.h>

namespace buscacid {

void KeepStandardDescriptorsOpen() {
    for (int Descriptor = 0; Descriptor <= 2; ++Descriptor)
        // The lowest closed descriptor is the one open() gives.
        if (::fcntl(Descriptor, F_GETFD) < 0 && errno == EBADF && ::open("/dev/null", O_RDONLY) < 0)
            return;
}

} // namespace buscacid
