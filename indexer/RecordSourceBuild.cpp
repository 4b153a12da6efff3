#include "indexer/RecordSourceBuild.h"

#include "indexer/DataSetWriter.h"
#include "indexer/RecordSource.h"
#include "indexer/WordExtraction.h"

void BuildFromRecordSource(const std::string& SourcePath, const std::string& DicPath) {
    std::vector<TIndexedRecord> Records;
    for (std::string& Text : ReadRecordSource(SourcePath)) {
        TIndexedRecord Record{std::move(Text), {}};
        AppendRecordWords(Record.Text, Record.Words);
        Records.push_back(std::move(Record));
    }
    WriteDataSet(DicPath, Records);
}
