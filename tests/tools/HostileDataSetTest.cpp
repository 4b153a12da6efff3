// buscacid-consulta over data sets damaged on purpose: a message on standard error and exit
// status 2 for a failure, never a crash, never a hang.

#include "support/Fixture.h"
#include "support/HostileDataSets.h"

#include <gtest/gtest.h>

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

} // namespace
