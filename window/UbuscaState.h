#pragma once

#include "dataset/DataSet.h"
#include "display/DisplayFlags.h"
#include "search/Search.h"

#include <string>

namespace buscacid {

// Everything the window's handlers share, in one place: the data set, the last search's result,
// the display's flags and the order. It lives as long as the window.
struct TUbuscaState {
    TDataSet DataSet;
    TSearchResult Result;
    // The order of the result list; code order unless the user chooses otherwise.
    TOrder Order = TOrder::Code;
    TDisplayFlags Flags;
    // The font the brace pieces are drawn in, looked for when the first entry is shown: looking
    // through the fonts takes longer than the whole first paint of the window.
    std::string BraceFont;
};

} // namespace buscacid
