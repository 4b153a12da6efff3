// Whole processes, start to exit: the terminal tool against the sqlite3 shell and grep.

#include "bench/BenchDataSets.h"
#include "bench/BenchRegistry.h"
#include "bench/OtherEngines.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

// The process environment, handed on unchanged to each spawned child.
extern char** environ;

namespace buscacid {

namespace {
constexpr int kBatchQueries = 20000;

// Runs Argv to its end, its output thrown away and its input read from Input when one is named.
void Run(const std::vector<std::string>& Argv, const std::string& Input = {}) {
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    // Standard input is replaced only when Input is named. Output and errors go to /dev/null, so
    // writing to a terminal is not part of the timing.
    if (!Input.empty())
        posix_spawn_file_actions_addopen(&Actions, 0, Input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> Arguments;
    for (const std::string& Argument : Argv)
        Arguments.push_back(const_cast<char*>(Argument.c_str()));
    Arguments.push_back(nullptr);
    pid_t Child = 0;
    // posix_spawnp searches PATH for Arguments[0], so "sqlite3" and "grep" are found by name; a
    // failed spawn aborts the whole run.
    if (posix_spawnp(&Child, Arguments[0], &Actions, nullptr, Arguments.data(), environ) != 0)
        std::abort();
    posix_spawn_file_actions_destroy(&Actions);
    int Status = 0;
    // Waiting for the child makes each iteration time a whole process from start to exit; its exit
    // status is not checked.
    waitpid(Child, &Status, 0);
}

void RegisterProcess(const std::string& Name, std::vector<std::string> Argv) {
    // Argv is copied into the closure because the caller's vector is gone once registration
    // returns. Real time is used because the work runs in the child, not in this process's CPU
    // time.
    benchmark::RegisterBenchmark(("process/" + Name).c_str(), [Argv](benchmark::State& State) {
        for (auto _ : State)
            Run(Argv);
    })->UseRealTime();
}

// One-word queries, the dictionary's words taken in turn, one per line.
std::string BatchQueries() {
    const TWordIndex& Dictionary = OpenedFullDataSet().Dictionary;
    const std::string Path = BenchFolder() + "/lote.txt";
    std::ofstream Queries(Path, std::ios::binary);
    for (int i = 0; i < kBatchQueries; ++i)
        Queries << Dictionary.At(1 + i % Dictionary.Count()).Word << '\n';
    return Path;
}
} // namespace

void RegisterProcessBenchmarks() {
    // Built here, before any benchmark runs, so that its database file exists for the sqlite3
    // shell.
    const SqliteEngine& Sqlite = FullSqlite();
    const std::string Dic = FullDataSet().DicPath;
    // Both list the head (code and title) of every entry found.
    const struct {
        const char* Typed;
        std::vector<std::string> Words;
    } Queries[] = {
        {"febre", {"FEBRE"}}, {"neoplasia maligna", {"NEOPLASIA", "MALIGNA"}}, {"*", {"*"}}};
    for (const auto& Query : Queries) {
        RegisterProcess(std::string("buscacid-consulta ") + Query.Typed,
                        {BUSCACID_CONSULTA_PATH, "--dic", Dic, Query.Typed});
        // For "*" no MATCH clause is added, so the shell lists every row in rowid order.
        const std::string Where =
            Query.Words[0] == "*"
                ? ""
                : " WHERE entries MATCH '" + SqliteEngine::MatchExpression(Query.Words) + "'";
        RegisterProcess(
            std::string("sqlite3 shell, FTS5 ") + Query.Typed,
            {"sqlite3", Sqlite.Path(), "SELECT head FROM entries" + Where + " ORDER BY rowid"});
    }
    // The text file's path is the dictionary path with its last four characters, ".dic", replaced
    // by ".txt".
    RegisterProcess("grep -c -i febre over the text file",
                    {"grep", "-c", "-i", "febre", Dic.substr(0, Dic.size() - 4) + ".txt"});
    benchmark::RegisterBenchmark(
        "process/buscacid-consulta --lote, 20,000 one-word queries",
        [Argv = std::vector<std::string>{BUSCACID_CONSULTA_PATH, "--dic", Dic, "--lote"},
         Input = BatchQueries()](benchmark::State& State) {
            for (auto _ : State)
                Run(Argv, Input);
            // Items processed counts queries, so the report gives queries per second.
            State.SetItemsProcessed(State.iterations() * kBatchQueries);
        })
        ->UseRealTime();
    // Both window runs end at the first paint, so the pair sets the lookup window's start-up
    // beside a bare Qt Widgets floor.
    RegisterProcess("window start-up to the first paint/buscacid",
                    {BUSCACID_FIRST_PAINT_PATH, "buscacid", Dic});
    RegisterProcess("window start-up to the first paint/minimal Qt Widgets window",
                    {BUSCACID_FIRST_PAINT_PATH, "minimal"});
}

} // namespace buscacid
