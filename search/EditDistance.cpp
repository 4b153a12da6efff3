#include "search/EditDistance.h"

#include <algorithm>
#include <array>
#include <vector>

namespace buscacid {

namespace {
// Rows of words up to this length live on the stack: the offers measure every dictionary word of
// a similar length against a typed one.
constexpr size_t kStackRow = 64;
} // namespace

size_t BoundedEditDistance(std::string_view A, std::string_view B, size_t Limit) {
    const size_t Beyond = Limit + 1;
    if ((A.size() > B.size() ? A.size() - B.size() : B.size() - A.size()) > Limit)
        return Beyond;
    // Three rows of the table, each cell capped at Beyond; cells farther than Limit from the
    // diagonal stay at Beyond.
    const size_t Width = B.size() + 1;
    std::array<size_t, 3 * kStackRow> Stack;
    std::vector<size_t> Heap(Width > kStackRow ? 3 * Width : 0);
    size_t* TwoBack = Width > kStackRow ? Heap.data() : Stack.data();
    size_t* Previous = TwoBack + Width;
    size_t* Current = Previous + Width;
    std::fill(TwoBack, TwoBack + 3 * Width, Beyond);
    for (size_t j = 0; j <= std::min(B.size(), Limit); ++j)
        Previous[j] = j;
    for (size_t i = 1; i <= A.size(); ++i) {
        std::fill(Current, Current + Width, Beyond);
        const size_t First = i > Limit ? i - Limit : 0;
        const size_t Last = std::min(B.size(), i + Limit);
        if (First == 0)
            Current[0] = i;
        size_t RowLeast = Current[0];
        for (size_t j = std::max<size_t>(First, 1); j <= Last; ++j) {
            size_t Cell = std::min({Previous[j] + 1, Current[j - 1] + 1,
                                    Previous[j - 1] + (A[i - 1] == B[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && A[i - 1] == B[j - 2] && A[i - 2] == B[j - 1])
                Cell = std::min(Cell, TwoBack[j - 2] + 1);
            Current[j] = std::min(Cell, Beyond);
            RowLeast = std::min(RowLeast, Current[j]);
        }
        // A cell is never below the least of the row before it, a swap's included.
        if (RowLeast > Limit)
            return Beyond;
        std::swap(TwoBack, Previous);
        std::swap(Previous, Current);
    }
    return std::min(Previous[B.size()], Beyond);
}

} // namespace buscacid
