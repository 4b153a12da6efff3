/*
 * Reads the records of a source and gathers for each one its searchable words, its title words,
 * its noted matches and its traits. It lets TVariantIndexer add variant words from the title
 * words, and writes the data set only when at least one record was read.
 */
#include "indexer/RecordSourceBuild.h"

#include "dataset/RecordLayout.h"
#include "indexer/BuildError.h"
#include "indexer/DataSetWriter.h"
#include "indexer/RecordSource.h"
#include "indexer/WordExtraction.h"

namespace buscacid {

std::vector<std::string> BuildFromRecordSource(const std::string& SourcePath,
                                               const std::string& DicPath,
                                               const TIndexVariants& Variants) {
    std::vector<TIndexedRecord> Records;
    TVariantIndexer Indexer(Variants);
    for (std::string& Text : ReadRecordSource(SourcePath)) {
        TIndexedRecord Record{std::move(Text), {}, {}, {}};
        AppendRecordWords(Record.Text, Record.Words);
        const std::string_view Head = SplitRecord(Record.Text).Head;
        std::vector<std::string> TitleWords;
        // The title is the head after its first blank; a head with no blank is a bare code and
        // gives no title words.
        if (const size_t Blank = Head.find(' '); Blank != std::string_view::npos)
            AppendTextWords(Head.substr(Blank + 1), TitleWords);
        NoteRecordWords(Record.Text, Record.Matches);
        Indexer.AppendVariants(TitleWords, Record.Words, Record.Matches);
        Record.Traits = RecordTraits(Record.Text, Variants.FrequentCodes);
        Records.push_back(std::move(Record));
    }
    // An empty data set would replace a good one and answer every search with nothing.
    if (Records.empty())
        RaiseRefusedInput({SourcePath}, "nenhuma entrada");
    // This runs after every record went through AppendVariants and before WriteDataSet, so nothing
    // is written if it raises.
    Indexer.CheckTermUse();
    return WriteDataSet(DicPath, Records);
}

} // namespace buscacid
