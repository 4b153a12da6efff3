// buscacid-consulta over data sets damaged on purpose: a message on standard error and exit
// status 2 for a failure, never a crash, never a hang.

#include "support/Fixture.h"
#include "support/HostileDataSets.h"

#include <gtest/gtest.h>

using namespace buscacid;

namespace {

TEST(HostileDataSet, TheTerminalToolAnswersEveryDamageWithItsMessage) {
    for (const THostileDataSet& Case : HostileDataSets()) {
        TempDir Dir;
        WriteHostileDataSet(Case, Dir);
        const TProgramRun Run =
            RunProgram({BUSCACID_CONSULTA, "--dic", Dir.Path("cid.dic"), Case.Query});
        EXPECT_EQ(Run.ExitStatus, Case.ConsultaStatus) << Case.Name;
        EXPECT_EQ(Run.Out, WithPaths(Case.ConsultaOut, Dir)) << Case.Name;
        EXPECT_EQ(Run.Err, WithPaths(Case.ConsultaErr, Dir)) << Case.Name;
    }
}

// The batch reads a data set as the single search does: for every case, the same count, or the same
// message and status 2.
TEST(HostileDataSet, TheBatchAnswersAsTheSingleSearch) {
    for (const THostileDataSet& Case : HostileDataSets()) {
        TempDir Dir;
        WriteHostileDataSet(Case, Dir);
        WriteFile(Dir.Path("pesquisas"), std::string(Case.Query) + "\n");
        const TProgramRun Single =
            RunProgram({BUSCACID_CONSULTA, "--dic", Dir.Path("cid.dic"), Case.Query});
        const TProgramRun Batch = RunBatch(Dir.Path("cid.dic"), Dir.Path("pesquisas"));
        if (Single.ExitStatus == 2) {
            EXPECT_EQ(Batch.ExitStatus, 2) << Case.Name;
            EXPECT_EQ(Batch.Err, Single.Err) << Case.Name;
            continue;
        }
        EXPECT_EQ(Batch.ExitStatus, 0) << Case.Name;
        const std::string Count = Single.Out.substr(5, Single.Out.find('\n') - 5);
        EXPECT_EQ(Batch.Out.substr(0, Batch.Out.find('\n'))
                      .substr(std::string(Case.Query).size() + 1, Count.size() + 1),
                  Count + "\t")
            << Case.Name;
    }
}

// A range reads the list of every record and the records it names, as the search "*" does: on every
// damaged data set it fails with the message of "*", or lists what it found, never crashes.
TEST(HostileDataSet, ARangeFailsAsTheSearchOfEveryEntry) {
    for (const THostileDataSet& Case : HostileDataSets()) {
        TempDir Dir;
        WriteHostileDataSet(Case, Dir);
        const TProgramRun Every =
            RunProgram({BUSCACID_CONSULTA, "--dic", Dir.Path("cid.dic"), "*"});
        const TProgramRun Range =
            RunProgram({BUSCACID_CONSULTA, "--dic", Dir.Path("cid.dic"), "A00-Z99"});
        ASSERT_NE(Range.ExitStatus, -1) << Case.Name;
        if (Range.ExitStatus == 2) {
            EXPECT_EQ(Every.ExitStatus, 2) << Case.Name;
            EXPECT_EQ(Range.Err, Every.Err) << Case.Name;
            continue;
        }
        EXPECT_EQ(Range.Err, "") << Case.Name;
        EXPECT_EQ(Range.Out.substr(0, 5), "Qtd: ") << Case.Name;
    }
}

} // namespace
