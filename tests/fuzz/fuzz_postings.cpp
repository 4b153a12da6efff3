// Posting lists and prefix expansion over an arbitrary dictionary and arbitrary inverted-file
// bytes. Input: dictionary text, the line "@@INV@@", then the inverted file's bytes. Where every
// list read is ascending, the expansion must equal merging the lists word by word.

#include "FuzzFiles.h"
#include "dataset/DataSet.h"
#include "dataset/PostingList.h"

#include <cstdint>
#include <exception>
#include <string_view>

using namespace buscacid;

namespace {
constexpr std::string_view kSplit = "\n@@INV@@\n";

bool Ascending(const TPostingList& List) {
    for (size_t i = 1; i < List.size(); ++i)
        if (List[i - 1] >= List[i])
            return false;
    return true;
}

void CheckPrefix(const TDataSet& DataSet, const std::string& QueryWord) {
    TPostingList Expanded;
    try {
        ExpandPrefix(DataSet.Dictionary, DataSet.InvFile, QueryWord, Expanded);
    } catch (const std::exception&) {
        return;
    }
    const std::string_view Prefix(QueryWord.data(), QueryWord.size() - 1);
    TPostingList Union;
    TPostingList Merged;
    TPostingList List;
    for (int32_t Pos = 1; Pos <= DataSet.Dictionary.Count(); ++Pos) {
        if (!DataSet.Dictionary.At(Pos).Word.starts_with(Prefix))
            continue;
        ReadPostings(DataSet.InvFile, DataSet.Dictionary.At(Pos).Value, List);
        if (!Ascending(List))
            return;
        MergePostings(Union, List, Merged);
        Union = Merged;
    }
    if (Union != Expanded)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    const size_t Split = Input.find(kSplit);
    if (Split == std::string_view::npos)
        return 0;
    const MemoryFile Inverted(Input.substr(Split + kSplit.size()));
    TDataSet DataSet;
    LoadDictionaryBytes(Input.substr(0, Split), DataSet);
    DataSet.InvFile.Open(Inverted.Path());
    for (int32_t Pos = 1; Pos <= DataSet.Dictionary.Count() && Pos <= 8; ++Pos) {
        const std::string Word(DataSet.Dictionary.At(Pos).Word);
        CheckPrefix(DataSet, Word.substr(0, Word.size() / 2) + "*");
    }
    CheckPrefix(DataSet, "*");
    return 0;
}
