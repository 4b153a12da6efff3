#include "tools/BatchQueries.h"

#include "dataset/TextRecord.h"
#include "dataset/Windows1252.h"
#include "display/TerminalText.h"
#include "search/PartialMatches.h"
#include "search/QueryText.h"
#include "search/ResultLine.h"
#include "search/Search.h"

#include <string>

void RunBatchQueries(const TDataSet& DataSet, std::istream& In, const TBatchOptions& Options,
                     TStandardOutput& Out) {
    const auto Shown = [&Options](std::string_view Text) {
        return Options.Raw ? std::string(Text) : TerminalLine(Text);
    };
    const bool Ranked = Options.Order == TOrder::Relevance;
    TPostingList Found;
    for (std::string Line; std::getline(In, Line);) {
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        const std::string Typed = Utf8ToCp1252Lossy(Line);
        const std::string Query = NormaliseQuery(Typed);
        Found.clear();
        if (!Query.empty()) {
            EvaluateQuery(DataSet, Query, Found);
            if (Ranked)
                RankResult(DataSet, Query, Found);
        }
        const std::string Prefix = Shown(Typed) + "\t" + std::to_string(Found.size()) + "\t";
        std::string Mark = "\n";
        if (Found.empty() && Ranked && !Query.empty()) {
            Found = FindPartialMatches(DataSet, Typed);
            Mark = "\tparcial\n";
        }
        if (Found.empty())
            Out.Write(Prefix + "\t\n");
        if (Options.MostPerQuery > 0 && Found.size() > Options.MostPerQuery)
            Found.resize(Options.MostPerQuery);
        DataSet.TxtFile.Refresh();
        for (const int32_t Offset : Found) {
            const std::string_view Record = ReadRecordLine(DataSet.TxtFile, Offset);
            const std::string_view Head = RecordHead(Record);
            const size_t Blank = Head.find(' ');
            const std::string_view Code = Head.substr(0, Blank);
            const std::string_view Title =
                Blank == std::string_view::npos ? std::string_view() : Head.substr(Blank + 1);
            Out.Write(Prefix + Shown(Code) + "\t" + Shown(Title) + Mark);
        }
    }
}
