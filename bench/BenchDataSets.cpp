/*
 * Builds and writes the data sets the benchmarks run on. Each set is kept in a function-local
 * static, so it is built once per run and shared by every benchmark that asks for it. The full set
 * is imported from the public tables when their subcategory file exists. Otherwise the demo
 * source's records are repeated through Copied up to kClassificationEntries entries, and
 * GrownDataSet repeats the full set's records Factor times in the same way. Written stores each
 * set under its own subfolder of BenchFolder and works out each record's offset.
 */
#include "bench/BenchDataSets.h"

#include "dataset/DataSetOpening.h"
#include "indexer/DatasusImport.h"
#include "indexer/RecordSource.h"
#include "indexer/WordExtraction.h"
#include "support/Harness.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

namespace buscacid {

namespace {
// The number of entries the demo records are repeated to when the public tables are absent;
// FullDataSetOrigin's text quotes the same number.
constexpr size_t kClassificationEntries = 14233;
// Words of this many bytes or more get a per-copy suffix in Copied, so shorter words are shared by
// every copy and their lists grow with the copies.
constexpr size_t kLongWord = 9;

bool HasPublicTables() {
    return std::filesystem::exists(std::string(BUSCACID_DATASUS_DIR) + "/CID-10-SUBCATEGORIAS.CSV");
}

std::vector<TIndexedRecord> DemoRecords() {
    std::vector<TIndexedRecord> Records;
    for (std::string& Text : ReadRecordSource(BUSCACID_DEMO_SOURCE)) {
        TIndexedRecord Record{std::move(Text), {}, {}, {}};
        AppendRecordWords(Record.Text, Record.Words);
        Records.push_back(std::move(Record));
    }
    return Records;
}

// Copy Copy of Record; copy 0 is the record itself.
TIndexedRecord Copied(const TIndexedRecord& Record, size_t Copy) {
    if (Copy == 0)
        return Record;
    const std::string Suffix = std::to_string(Copy);
    // The code ends at the first space and the suffix goes there: "A00 X" with Copy 2 becomes
    // "A00/2 X".
    const size_t CodeEnd = Record.Text.find(' ');
    TIndexedRecord Result{
        Record.Text.substr(0, CodeEnd) + "/" + Suffix + Record.Text.substr(CodeEnd), {}, {}, {}};
    for (const std::string& Word : Record.Words)
        Result.Words.push_back(Word.size() >= kLongWord ? Word + "#" + Suffix : Word);
    // The suffixed code, in index form, is added as one more word so that a search for it finds
    // this copy.
    Result.Words.push_back(IndexForm(Result.Text.substr(0, Result.Text.find(' '))));
    return Result;
}

TBenchDataSet Written(std::vector<TIndexedRecord> Records, const std::string& Name) {
    TBenchDataSet DataSet{BenchFolder() + "/" + Name + "/cid10n4a.dic", std::move(Records), {}};
    std::filesystem::create_directories(BenchFolder() + "/" + Name);
    WriteDataSet(DataSet.DicPath, DataSet.Records);
    // Offsets assume each record takes its text plus two bytes of line end, from byte 0. Records
    // of 5 and 7 bytes get offsets 0 and 7. The sum is kept in 64 bits and narrowed to int32 when
    // stored.
    int64_t Offset = 0;
    for (const TIndexedRecord& Record : DataSet.Records) {
        DataSet.Offsets.push_back(static_cast<int32_t>(Offset));
        Offset += static_cast<int64_t>(Record.Text.size()) + 2;
    }
    return DataSet;
}

std::vector<TIndexedRecord> ClassificationRecords() {
    // When the public tables exist they are imported as they are and the demo source is not read.
    if (HasPublicTables())
        return ImportDatasusTables(BUSCACID_DATASUS_DIR, BuiltInSupplement(), StandardVariants());
    const std::vector<TIndexedRecord> Demo = DemoRecords();
    std::vector<TIndexedRecord> Records;
    for (size_t i = 0; i < kClassificationEntries; ++i)
        Records.push_back(Copied(Demo[i % Demo.size()], i / Demo.size()));
    return Records;
}
} // namespace

std::string BenchFolder() {
    // One static folder serves the whole run; every data set's subfolder and the other benchmark
    // files are written inside it.
    static const TempDir Folder;
    return Folder.Root();
}

std::string FullDataSetOrigin() {
    return HasPublicTables() ? "the public CID-10 tables"
                             : "the demo entries repeated to 14,233 entries (public tables absent)";
}

const TBenchDataSet& FullDataSet() {
    static const TBenchDataSet DataSet = Written(ClassificationRecords(), "full");
    return DataSet;
}

const TDataSet& OpenedFullDataSet() {
    return OpenedForTheProcess(FullDataSet().DicPath);
}

const TBenchDataSet& GrownDataSet(int Factor) {
    static std::map<int, std::unique_ptr<TBenchDataSet>> Grown;
    // operator[] inserts an empty pointer for a new Factor, so each factor's set is built on its
    // first call and reused afterwards.
    std::unique_ptr<TBenchDataSet>& DataSet = Grown[Factor];
    if (!DataSet) {
        std::vector<TIndexedRecord> Records;
        // Copy 0 is the full records unchanged, so factor 10 holds the full set once as it is plus
        // nine suffixed copies.
        for (int Copy = 0; Copy < Factor; ++Copy)
            for (const TIndexedRecord& Record : FullDataSet().Records)
                Records.push_back(Copied(Record, static_cast<size_t>(Copy)));
        DataSet = std::make_unique<TBenchDataSet>(
            Written(std::move(Records), "grown" + std::to_string(Factor)));
    }
    return *DataSet;
}

const TBenchDataSet& DemoDataSet() {
    static const TBenchDataSet DataSet = Written(DemoRecords(), "demo");
    return DataSet;
}

} // namespace buscacid
