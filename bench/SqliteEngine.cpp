/*
 * Loads a benchmark data set into an SQLite FTS5 table and answers AND queries of words and
 * prefixes through four prepared statements. Each record becomes one row with rowid i+1, its words
 * joined by blanks in UTF-8, and its head stored unindexed. The constructor must finish before
 * Search or SearchHeads is called. Each query binds, steps and resets one statement. Rows come
 * back in rowid order and are mapped back to the data set's offsets.
 */
#include "bench/OtherEngines.h"

#include "dataset/Windows1252.h"
#include "search/ResultLine.h"

#include <sqlite3.h>

#include <stdexcept>

namespace buscacid {

namespace {
// SQLITE_DONE and SQLITE_ROW also count as success, so step results can pass through here. Any
// other status throws with the connection's last error message.
void Check(sqlite3* Database, int Status) {
    if (Status != SQLITE_OK && Status != SQLITE_DONE && Status != SQLITE_ROW)
        throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(Database));
}
} // namespace

SqliteEngine::SqliteEngine(const TBenchDataSet& DataSet)
    : DataSet_(DataSet), Path_(BenchFolder() + "/fts5.sqlite") {
    Check(Database_, sqlite3_open(Path_.c_str(), &Database_));
    // Journaling and syncing are off, and all inserts run in one transaction that is committed at
    // the end. The tokenizer strips diacritics and keeps '.', '-', '#' and '/' as parts of a
    // token.
    Check(Database_,
          sqlite3_exec(Database_,
                       "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
                       "CREATE VIRTUAL TABLE entries USING fts5(words, head UNINDEXED, tokenize = "
                       "\"unicode61 remove_diacritics 2 tokenchars '.-#/'\");"
                       "BEGIN;",
                       nullptr, nullptr, nullptr));
    sqlite3_stmt* Insert = nullptr;
    Check(Database_,
          sqlite3_prepare_v2(Database_, "INSERT INTO entries(rowid, words, head) VALUES(?, ?, ?)",
                             -1, &Insert, nullptr));
    for (size_t i = 0; i < DataSet.Records.size(); ++i) {
        std::string Words;
        for (const std::string& Word : DataSet.Records[i].Words)
            Words += Cp1252ToUtf8(Word) + " ";
        // The rowid is the record's index plus one; Search subtracts one to find its offset.
        sqlite3_bind_int64(Insert, 1, static_cast<sqlite3_int64>(i + 1));
        sqlite3_bind_text(Insert, 2, Words.c_str(), -1, SQLITE_TRANSIENT);
        const std::string_view Head = RecordHead(DataSet.Records[i].Text);
        sqlite3_bind_text(Insert, 3, Head.data(), static_cast<int>(Head.size()), SQLITE_TRANSIENT);
        Check(Database_, sqlite3_step(Insert));
        // The reset lets the same statement be stepped again with the next record's bindings.
        sqlite3_reset(Insert);
    }
    sqlite3_finalize(Insert);
    Check(Database_, sqlite3_exec(Database_, "COMMIT;", nullptr, nullptr, nullptr));
    const auto Prepare = [this](const char* Sql, sqlite3_stmt*& Statement) {
        Check(Database_, sqlite3_prepare_v2(Database_, Sql, -1, &Statement, nullptr));
    };
    Prepare("SELECT rowid FROM entries WHERE entries MATCH ? ORDER BY rowid", Match_);
    Prepare("SELECT rowid FROM entries ORDER BY rowid", All_);
    Prepare("SELECT head FROM entries WHERE entries MATCH ? ORDER BY rowid", MatchHeads_);
    Prepare("SELECT head FROM entries ORDER BY rowid", AllHeads_);
}

SqliteEngine::~SqliteEngine() {
    sqlite3_finalize(Match_);
    sqlite3_finalize(All_);
    sqlite3_finalize(MatchHeads_);
    sqlite3_finalize(AllHeads_);
    sqlite3_close(Database_);
}

std::string SqliteEngine::MatchExpression(const std::vector<std::string>& Words) {
    std::string Expression;
    for (const std::string& Word : Words) {
        // A trailing '*' becomes an FTS5 prefix query, and every word is quoted: {"febre",
        // "amar*"} turns into "febre" AND "amar"*.
        const bool Prefix = Word.back() == '*';
        Expression += (Expression.empty() ? "\"" : " AND \"") +
                      Cp1252ToUtf8(Prefix ? Word.substr(0, Word.size() - 1) : Word) + "\"" +
                      (Prefix ? "*" : "");
    }
    return Expression;
}

template <typename RowAction>
void SqliteEngine::Run(bool Heads, const std::vector<std::string>& Words, RowAction Row) {
    // FTS5 has no query for every row: "*" alone reads the table.
    const bool Everything = Words.size() == 1 && Words[0] == "*";
    sqlite3_stmt* Statement =
        Everything ? (Heads ? AllHeads_ : All_) : (Heads ? MatchHeads_ : Match_);
    if (!Everything)
        sqlite3_bind_text(Statement, 1, MatchExpression(Words).c_str(), -1, SQLITE_TRANSIENT);
    int Status;
    while ((Status = sqlite3_step(Statement)) == SQLITE_ROW)
        Row(Statement);
    // The loop ends on the first status other than SQLITE_ROW. SQLITE_DONE passes Check, and
    // anything else throws before the reset.
    Check(Database_, Status);
    sqlite3_reset(Statement);
}

TPostingList SqliteEngine::Search(const std::vector<std::string>& Words) {
    TPostingList Found;
    Run(false, Words, [&](sqlite3_stmt* Row) {
        Found.push_back(DataSet_.Offsets[static_cast<size_t>(sqlite3_column_int64(Row, 0) - 1)]);
    });
    return Found;
}

std::vector<std::string> SqliteEngine::SearchHeads(const std::vector<std::string>& Words) {
    std::vector<std::string> Heads;
    Run(true, Words, [&](sqlite3_stmt* Row) {
        Heads.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(Row, 0)),
                           static_cast<size_t>(sqlite3_column_bytes(Row, 0)));
    });
    return Heads;
}

SqliteEngine& FullSqlite() {
    static SqliteEngine Engine(FullDataSet());
    return Engine;
}

} // namespace buscacid
