#include "indexer/DataSetWriter.h"

#include "dataset/BuildStamp.h"
#include "dataset/FileServices.h"
#include "dataset/RankingData.h"
#include "indexer/BuildError.h"
#include "indexer/DataSetTarget.h"
#include "indexer/PendingFile.h"
#include "indexer/TemporaryFiles.h"

#include <cstdint>
#include <limits>
#include <map>
#include <random>

namespace buscacid {

namespace {
constexpr int64_t kLargestOffset = std::numeric_limits<int32_t>::max();

void AppendInt32(std::string& Out, int32_t Value) {
    const auto Bits = static_cast<uint32_t>(Value);
    for (int Shift = 0; Shift < 32; Shift += 8)
        Out += static_cast<char>((Bits >> Shift) & 0xFF);
}

// A posting list as the inverted file holds it: the count, then the offsets.
void AppendList(std::string& Out, const std::vector<int32_t>& List) {
    AppendInt32(Out, static_cast<int32_t>(List.size()));
    for (const int32_t Offset : List)
        AppendInt32(Out, Offset);
}

// A word's list as the inverted file holds it: its offsets, then how the word reaches each entry.
struct TStoredList {
    std::vector<int32_t> Offsets;
    std::string Matches;
};

// A stamp that no other build of this data set is likely to have written: 31 random bits.
int32_t NewStamp() {
    std::random_device Source;
    std::uniform_int_distribution<int32_t> Stamps(1, std::numeric_limits<int32_t>::max());
    return Stamps(Source);
}

// Renames the files into place in their order; when one rename fails, the ones renamed before it
// are put back, so that an error leaves the old data set as it was. No signal cuts the renames in
// two; a kill that no program can hold back (SIGKILL) between them leaves files whose stamps
// differ, which a reader refuses.
void CommitTogether(const std::vector<TPendingFile*>& Files) {
    const TSignalsHeld Held;
    for (TPendingFile* File : Files)
        File->KeepOld();
    for (size_t Committed = 0; Committed < Files.size(); ++Committed) {
        try {
            Files[Committed]->Commit();
        } catch (const BuildError&) {
            for (size_t Back = 0; Back < Committed; ++Back)
                Files[Back]->PutBackOld();
            for (TPendingFile* File : Files)
                File->DropOld();
            throw;
        }
    }
    for (TPendingFile* File : Files)
        File->DropOld();
}

// Offsets are signed 32-bit in every file: a data set past 2 GiB cannot be addressed.
int32_t CheckedOffset(size_t Offset, const std::string& Path) {
    if (static_cast<int64_t>(Offset) > kLargestOffset)
        RaiseRefusedInput({Path}, "the data set is too large (offsets past 2 GiB)");
    return static_cast<int32_t>(Offset);
}
} // namespace

std::vector<std::string> WriteDataSet(const std::string& DicPath,
                                      const std::vector<TIndexedRecord>& Records) {
    const std::string TxtPath = ChangeFileExt(DicPath, ".txt");
    const std::string InvPath = ChangeFileExt(DicPath, ".inv");
    const TDataSetFolder Folder(DicPath);

    std::string Text;
    std::map<std::string, TStoredList> Postings;
    // The union of every word's list, which answers "*" without reading them all, and the traits
    // of its entries.
    std::vector<int32_t> EveryRecord;
    std::string EveryTraits;
    for (const TIndexedRecord& Record : Records) {
        const int32_t Offset = CheckedOffset(Text.size(), TxtPath);
        Text += Record.Text;
        Text += "\r\n";
        for (const std::string& Word : Record.Words) {
            TStoredList& List = Postings[Word];
            if (!List.Offsets.empty() && List.Offsets.back() == Offset)
                continue;
            List.Offsets.push_back(Offset);
            const auto Match = Record.Matches.find(Word);
            AppendStoredMatch(List.Matches, Match == Record.Matches.end()
                                                ? TWordMatch{TWordSource::Title}
                                                : Match->second);
        }
        if (!Record.Words.empty()) {
            EveryRecord.push_back(Offset);
            AppendStoredTraits(EveryTraits, Record.Traits);
        }
    }

    const int32_t Stamp = NewStamp();
    std::string Inverted;
    std::string Dictionary = std::to_string(Postings.size()) + " " + std::to_string(Stamp) + "\r\n";
    for (const auto& [Word, List] : Postings) {
        Dictionary += Word + "," + std::to_string(CheckedOffset(Inverted.size(), InvPath)) + "\r\n";
        AppendList(Inverted, List.Offsets);
        Inverted += List.Matches;
    }
    const int32_t EveryRecordAt = CheckedOffset(Inverted.size(), InvPath);
    AppendList(Inverted, EveryRecord);
    Inverted += EveryTraits;
    Inverted += kRankingMark;
    Text += TextTrailer(Stamp);
    Inverted += InvertedTrailer({Stamp, EveryRecordAt});

    TPendingFile TxtFile(TxtPath);
    TPendingFile InvFile(InvPath);
    TPendingFile DicFile(DicPath);
    TxtFile.Write(Text);
    InvFile.Write(Inverted);
    DicFile.Write(Dictionary);
    CommitTogether({&TxtFile, &InvFile, &DicFile});
    Folder.Sync();
    if (Folder.Warning().empty())
        return {};
    return {Folder.Warning()};
}

} // namespace buscacid
