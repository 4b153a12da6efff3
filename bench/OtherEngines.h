#pragma once

#include "bench/BenchDataSets.h"
#include "dataset/PostingList.h"

#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
namespace Xapian {
class Database;
class MSet;
} // namespace Xapian

namespace buscacid {

// The engines a developer would otherwise pick, loaded with the same entries and the same words,
// each answering a query (index-form words, a prefix ending in "*") with the record offsets of
// the entries that hold every word, ascending, as the search does; or, as a list is filled, with
// the head (code and title) of each entry found, which each engine stores beside its words.

// SQLite FTS5, unicode61 tokenizer with diacritics removed; ".", "-", "#" and "/" belong to
// tokens so that codes and hyphenated words stay whole, as in the dictionary.
class SqliteEngine {
  public:
    explicit SqliteEngine(const TBenchDataSet& DataSet);
    ~SqliteEngine();
    TPostingList Search(const std::vector<std::string>& Words);
    std::vector<std::string> SearchHeads(const std::vector<std::string>& Words);
    // The database file, for the sqlite3 shell.
    const std::string& Path() const { return Path_; }
    // The FTS5 query for Words.
    static std::string MatchExpression(const std::vector<std::string>& Words);

  private:
    // Steps Statement for Words ("*" alone reads the table) and gives each row to Row.
    template <typename RowAction>
    void Run(bool Heads, const std::vector<std::string>& Words, RowAction Row);

    const TBenchDataSet& DataSet_;
    std::string Path_;
    sqlite3* Database_ = nullptr;
    sqlite3_stmt* Match_ = nullptr;
    sqlite3_stmt* All_ = nullptr;
    sqlite3_stmt* MatchHeads_ = nullptr;
    sqlite3_stmt* AllHeads_ = nullptr;
};

// Xapian with one boolean term per word, documents in entry order.
class XapianEngine {
  public:
    explicit XapianEngine(const TBenchDataSet& DataSet);
    ~XapianEngine();
    TPostingList Search(const std::vector<std::string>& Words);
    std::vector<std::string> SearchHeads(const std::vector<std::string>& Words);

  private:
    // The documents that hold every word, in entry order.
    Xapian::MSet Matches(const std::vector<std::string>& Words);

    const TBenchDataSet& DataSet_;
    std::unique_ptr<Xapian::Database> Database_;
};

// The engines loaded with the full data set, once per run.
SqliteEngine& FullSqlite();
XapianEngine& FullXapian();

} // namespace buscacid
