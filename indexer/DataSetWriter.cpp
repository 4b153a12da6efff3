#include "indexer/DataSetWriter.h"

#include "dataset/FileServices.h"
#include "indexer/BuildError.h"
#include "indexer/PendingFile.h"

#include <cstdint>
#include <limits>
#include <map>

namespace {
constexpr int64_t kLargestOffset = std::numeric_limits<int32_t>::max();

void AppendInt32(std::string& Out, int32_t Value) {
    const auto Bits = static_cast<uint32_t>(Value);
    for (int Shift = 0; Shift < 32; Shift += 8)
        Out += static_cast<char>((Bits >> Shift) & 0xFF);
}

// Offsets are signed 32-bit in every file: a data set past 2 GiB cannot be addressed.
int32_t CheckedOffset(size_t Offset, const std::string& Path) {
    if (static_cast<int64_t>(Offset) > kLargestOffset)
        throw BuildError(Path + ": the data set is too large (offsets past 2 GiB)");
    return static_cast<int32_t>(Offset);
}
} // namespace

void WriteDataSet(const std::string& DicPath, const std::vector<TIndexedRecord>& Records) {
    const std::string TxtPath = ChangeFileExt(DicPath, ".txt");
    const std::string InvPath = ChangeFileExt(DicPath, ".inv");

    std::string Text;
    std::map<std::string, std::vector<int32_t>> Postings;
    for (const TIndexedRecord& Record : Records) {
        const int32_t Offset = CheckedOffset(Text.size(), TxtPath);
        Text += Record.Text;
        Text += "\r\n";
        for (const std::string& Word : Record.Words) {
            std::vector<int32_t>& List = Postings[Word];
            if (List.empty() || List.back() != Offset)
                List.push_back(Offset);
        }
    }

    std::string Inverted;
    std::string Dictionary =
        std::to_string(Postings.size()) + " " + std::to_string(Records.size()) + "\r\n";
    for (const auto& [Word, List] : Postings) {
        Dictionary += Word + "," + std::to_string(CheckedOffset(Inverted.size(), InvPath)) + "\r\n";
        AppendInt32(Inverted, static_cast<int32_t>(List.size()));
        for (const int32_t Offset : List)
            AppendInt32(Inverted, Offset);
    }

    PendingFile TxtFile(TxtPath);
    PendingFile InvFile(InvPath);
    PendingFile DicFile(DicPath);
    TxtFile.Write(Text);
    InvFile.Write(Inverted);
    DicFile.Write(Dictionary);
    TxtFile.Commit();
    InvFile.Commit();
    DicFile.Commit();
}
