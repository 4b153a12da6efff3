#include "dataset/DictionaryFile.h"

#include "dataset/InOutError.h"
#include "dataset/IntegerText.h"

#include <algorithm>
#include <cstdint>

namespace {
// Room for the declared words plus one, but never more than the file can hold: a word line takes at
// least two bytes (a comma and a digit), so a header that declares more words than that cannot be
// honest and must not decide how much memory is taken.
int32_t DictionaryCapacity(int32_t WordCount, size_t TextSize) {
    const int64_t Declared = int64_t{WordCount} + 1;
    const int64_t MostTheFileHolds = static_cast<int64_t>(TextSize / 2) + 1;
    return static_cast<int32_t>(std::clamp<int64_t>(Declared, 0, MostTheFileHolds));
}
} // namespace

void NextField(std::string& Line, std::string& Field) {
    const size_t Comma = Line.find(',');
    if (Comma == std::string::npos) {
        Field = std::move(Line);
        Line.clear();
        return;
    }
    Field = Line.substr(0, Comma);
    Line.erase(0, Comma + 1);
}

void LoadDictionary(TextFile& DicFile, TDataSet& DataSet) {
    DataSet.WordCount = DicFile.ReadInteger();
    DataSet.BuildStamp = DicFile.ReadInteger();
    DicFile.SkipLine();
    IndexInit(DataSet.Dictionary, DictionaryCapacity(DataSet.WordCount, DicFile.Size()));
    std::vector<TWordEntry> Entries;
    // The words read before a failure stay in the table, as they would inserted one by one.
    try {
        std::string Word;
        std::string Offset;
        while (!DicFile.Eof()) {
            const TErrorPlace Place = DicFile.Place();
            std::string Line = DicFile.ReadLine();
            NextField(Line, Word);
            NextField(Line, Offset);
            try {
                Entries.push_back({Word, StrToInt(Offset)});
            } catch (ConvertError& Error) {
                Error.SetPlace(Place);
                throw;
            }
        }
    } catch (...) {
        IndexLoad(DataSet.Dictionary, std::move(Entries));
        throw;
    }
    IndexLoad(DataSet.Dictionary, std::move(Entries));
}
