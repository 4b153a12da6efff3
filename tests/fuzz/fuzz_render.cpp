// Rendering and finishing of arbitrary record bytes on the in-memory view. The first byte chooses
// where the title starts; the display's flags carry from one input to the next, as in the window.

#include "display/EntryRendering.h"
#include "display/Finishing.h"
#include "display/MemoryRichView.h"

#include <cstdint>
#include <string_view>

using namespace buscacid;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    static TMemoryRichView View;
    static TDisplayFlags Flags;
    if (Size == 0)
        return 0;
    const std::string_view Record(reinterpret_cast<const char*>(Data) + 1, Size - 1);
    RenderRecord(Record, Data[0] % 16, View, Flags);
    Flags.SelectionSearch = false;
    BoldNota(View);
    TrocaChar(View, Flags, "Symbol");
    Flags.SelectionSearch = true;
    Flags.HasBraceMarks = false;
    Flags.HasLeftBraces = false;
    return 0;
}
