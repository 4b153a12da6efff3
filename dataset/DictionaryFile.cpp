/*
 * Reads a dictionary's text into the data set's word table. NextField splits off comma-separated
 * fields. LoadDictionary reads the two header numbers, skips the rest of that line, and records
 * each word line as a slot: the word's byte offset and length within the file's text, plus its
 * value. It then hands the text and all slots to IndexLoad, both when reading ends and when it
 * fails.
 */
#include "dataset/DictionaryFile.h"

#include "dataset/InOutError.h"
#include "dataset/IntegerText.h"

#include <algorithm>
#include <cstdint>

namespace buscacid {

void NextField(std::string_view& Line, std::string_view& Field) {
    const size_t Comma = Line.find(',');
    Field = Line.substr(0, Comma);
    // Comma + 1 drops the comma itself. For example, Line "ABC,12" leaves Field "ABC" and Line
    // "12", while Line "ABC" leaves Field "ABC" and Line empty.
    Line.remove_prefix(Comma == std::string_view::npos ? Line.size() : Comma + 1);
}

void LoadDictionary(TTextFile& DicFile, TDataSet& DataSet) {
    DataSet.WordCount = DicFile.ReadInteger();
    DataSet.BuildStamp = DicFile.ReadInteger();
    DicFile.SkipLine();
    std::vector<TWordSlot> Lines;
    // The words read before a failure stay in the table, as they would inserted one by one.
    const auto Keep = [&] { IndexLoad(DataSet.Dictionary, DicFile.TakeText(), std::move(Lines)); };
    try {
        while (!DicFile.Eof()) {
            const int Line = DicFile.Line();
            std::string_view Rest = DicFile.ReadLineView();
            std::string_view Word;
            std::string_view Offset;
            NextField(Rest, Word);
            NextField(Rest, Offset);
            try {
                // The word is kept as an offset and length into DicFile's text, held as 32-bit
                // values, not as a view. This keeps it meaningful once TakeText moves that text
                // into the table.
                Lines.push_back({static_cast<uint32_t>(Word.data() - DicFile.Text().data()),
                                 static_cast<uint32_t>(Word.size()), StrToInt(Offset)});
            } catch (ConvertError& Error) {
                // Line was taken before ReadLineView moved past the line, so the conversion error
                // names the line whose offset failed.
                Error.SetPlace(DicFile.PlaceOfLine(Line));
                throw;
            }
        }
    } catch (...) {
        Keep();
        throw;
    }
    Keep();
}

} // namespace buscacid
