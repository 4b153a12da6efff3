// buscacid-consulta over data sets damaged on purpose: a message on standard error and exit
// status 2 for a failure, never a crash.

#include "support/Fixture.h"
#include "support/HostileDataSets.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string WithPaths(std::string Text, const std::string& TxtPath) {
    const size_t At = Text.find("{txt}");
    return At == std::string::npos ? Text : Text.replace(At, 5, TxtPath);
}

TEST(HostileDataSet, TheTerminalToolAnswersEveryDamageWithItsMessage) {
    for (const THostileDataSet& Case : HostileDataSets()) {
        TempDir Dir;
        WriteFile(Dir.Path("cid.dic"), Case.Dictionary);
        WriteFile(Dir.Path("cid.inv"), Case.Inverted);
        if (Case.Folder)
            std::filesystem::create_directory(Dir.Path("cid.txt"));
        else
            WriteFile(Dir.Path("cid.txt"), Case.Text);
        const TProgramRun Run =
            RunProgram({BUSCACID_CONSULTA, "--dic", Dir.Path("cid.dic"), Case.Query});
        EXPECT_EQ(Run.ExitStatus, Case.ConsultaStatus) << Case.Name;
        EXPECT_EQ(Run.Out, Case.ConsultaOut) << Case.Name;
        EXPECT_EQ(Run.Err, WithPaths(Case.ConsultaErr, Dir.Path("cid.txt"))) << Case.Name;
    }
}

} // namespace
