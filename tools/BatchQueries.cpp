#include "tools/BatchQueries.h"

#include "dataset/TextRecord.h"
#include "dataset/Windows1252.h"
#include "display/TerminalText.h"
#include "search/QueryText.h"
#include "search/ResultLine.h"
#include "search/Search.h"

#include <string>

void RunBatchQueries(const TDataSet& DataSet, std::istream& In, bool Raw, TStandardOutput& Out) {
    const auto Shown = [Raw](std::string_view Text) {
        return Raw ? std::string(Text) : TerminalLine(Text);
    };
    TPostingList Found;
    for (std::string Line; std::getline(In, Line);) {
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        const std::string Typed = Utf8ToCp1252Lossy(Line);
        const std::string Query = NormaliseQuery(Typed);
        Found.clear();
        if (!Query.empty())
            EvaluateQuery(DataSet, Query, Found);
        DataSet.TxtFile.Refresh();
        const std::string Prefix = Shown(Typed) + "\t" + std::to_string(Found.size()) + "\t";
        if (Found.empty())
            Out.Write(Prefix + "\t\n");
        for (const int32_t Offset : Found) {
            const std::string_view Record = ReadRecordLine(DataSet.TxtFile, Offset);
            const std::string_view Head = RecordHead(Record);
            const size_t Blank = Head.find(' ');
            const std::string_view Code = Head.substr(0, Blank);
            const std::string_view Title =
                Blank == std::string_view::npos ? std::string_view() : Head.substr(Blank + 1);
            Out.Write(Prefix + Shown(Code) + "\t" + Shown(Title) + "\n");
        }
    }
}
