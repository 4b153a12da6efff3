#include "dataset/WordIndex.h"

#include <algorithm>

void IndexInit(TWordIndex& Index, int32_t Capacity) {
    Index.Capacity = Capacity;
    Index.Items.assign(1, TWordEntry{});
    Index.Items.reserve(static_cast<size_t>(std::max(Capacity, 0)) + 1);
}

bool IndexFind(const TWordIndex& Index, std::string_view Key, int32_t& Pos, int32_t& Value) {
    int32_t Lo = 1;
    int32_t Hi = Index.Count();
    while (Lo < Hi) {
        const int32_t Mid = Lo + (Hi - Lo) / 2;
        if (Key <= Index.Items[Mid].Word)
            Hi = Mid;
        else
            Lo = Mid + 1;
    }
    Pos = Hi;
    Value = Index.Items[Hi].Value;
    return Hi > 0 && Index.Items[Hi].Word == Key;
}

void IndexLoad(TWordIndex& Index, std::vector<TWordEntry> Entries) {
    const auto Before = [](const TWordEntry& A, const TWordEntry& B) { return A.Word < B.Word; };
    // A dictionary written in order, as the builder writes one, needs no sorting.
    if (!std::is_sorted(Entries.begin(), Entries.end(), Before))
        std::stable_sort(Entries.begin(), Entries.end(), Before);
    const auto Same = [](const TWordEntry& A, const TWordEntry& B) { return A.Word == B.Word; };
    Entries.erase(std::unique(Entries.begin(), Entries.end(), Same), Entries.end());
    Index.Items.assign(1, TWordEntry{});
    Index.Items.insert(Index.Items.end(), std::make_move_iterator(Entries.begin()),
                       std::make_move_iterator(Entries.end()));
}

bool IndexInsert(TWordIndex& Index, std::string_view Key, int32_t Value) {
    if (Index.Count() == 0 || Key > Index.Items.back().Word) {
        Index.Items.push_back(TWordEntry{std::string(Key), Value});
        return true;
    }
    int32_t Pos = 0;
    int32_t Found = 0;
    if (IndexFind(Index, Key, Pos, Found))
        return false;
    Index.Items.insert(Index.Items.begin() + Pos, TWordEntry{std::string(Key), Value});
    return true;
}
