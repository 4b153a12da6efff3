/*
 * Builds a Xapian database in the bench folder and answers AND queries of words, prefixes and "*"
 * with unweighted matches in ascending document id order. Each record becomes one document, with
 * every word as a boolean term and the record's head as its data. Document ids start at 1 in
 * record order, so an id minus one indexes the data set's offsets.
 */
#include "bench/OtherEngines.h"

#include "search/ResultLine.h"

#include <xapian.h>

namespace buscacid {

XapianEngine::XapianEngine(const TBenchDataSet& DataSet) : DataSet_(DataSet) {
    const std::string Path = BenchFolder() + "/xapian";
    {
        Xapian::WritableDatabase Writable(Path, Xapian::DB_CREATE_OR_OVERWRITE);
        for (const TIndexedRecord& Record : DataSet.Records) {
            Xapian::Document Document;
            Document.set_data(std::string(RecordHead(Record.Text)));
            for (const std::string& Word : Record.Words)
                Document.add_boolean_term(Word);
            Writable.add_document(Document);
        }
        Writable.commit();
    }
    Database_ = std::make_unique<Xapian::Database>(Path);
}

XapianEngine::~XapianEngine() = default;

Xapian::MSet XapianEngine::Matches(const std::vector<std::string>& Words) {
    std::vector<Xapian::Query> Parts;
    for (const std::string& Word : Words) {
        // A lone "*" matches every document, a trailing '*' becomes a wildcard on the rest of the
        // word, and anything else is an exact term.
        if (Word == "*")
            Parts.push_back(Xapian::Query::MatchAll);
        else if (Word.back() == '*')
            Parts.emplace_back(Xapian::Query::OP_WILDCARD, Word.substr(0, Word.size() - 1));
        else
            Parts.emplace_back(Word);
    }
    Xapian::Enquire Enquire(*Database_);
    Enquire.set_query(Xapian::Query(Xapian::Query::OP_AND, Parts.begin(), Parts.end()));
    Enquire.set_weighting_scheme(Xapian::BoolWeight());
    Enquire.set_docid_order(Xapian::Enquire::ASCENDING);
    // Asking for as many matches as there are documents means no match is cut off.
    return Enquire.get_mset(0, Database_->get_doccount());
}

TPostingList XapianEngine::Search(const std::vector<std::string>& Words) {
    const Xapian::MSet Found = Matches(Words);
    TPostingList Offsets;
    Offsets.reserve(Found.size());
    for (Xapian::MSetIterator Match = Found.begin(); Match != Found.end(); ++Match)
        Offsets.push_back(DataSet_.Offsets[*Match - 1]);
    return Offsets;
}

std::vector<std::string> XapianEngine::SearchHeads(const std::vector<std::string>& Words) {
    const Xapian::MSet Found = Matches(Words);
    std::vector<std::string> Heads;
    Heads.reserve(Found.size());
    for (Xapian::MSetIterator Match = Found.begin(); Match != Found.end(); ++Match)
        Heads.push_back(Match.get_document().get_data());
    return Heads;
}

XapianEngine& FullXapian() {
    static XapianEngine Engine(FullDataSet());
    return Engine;
}

} // namespace buscacid
