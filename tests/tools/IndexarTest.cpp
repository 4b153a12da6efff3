// buscacid-indexar run as a process, as an administrator or a script runs it: what it refuses
// before it touches anything, and what a reader sees while it replaces a data set.

#include "dataset/BuildStamp.h"
#include "indexer/PendingFile.h"
#include "indexer/TemporaryFiles.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace buscacid;

namespace {

const std::string kSource = "A00 C\xC3\xB3lera comum\nA01 Febre tif\xC3\xB3ide comum\n";

class IndexarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFile(Dir.Path("s.fonte"), kSource);
        ASSERT_EQ(Indexar({Dir.Path("s.fonte"), "-o", Dic}).ExitStatus, 0);
        Before = DataSetBytes();
    }

    TProgramRun Indexar(std::vector<std::string> Arguments) {
        Arguments.insert(Arguments.begin(), BUSCACID_INDEXAR);
        return RunProgram(Arguments);
    }

    // The program run by the shell, for redirections and limits.
    TProgramRun Shell(const std::string& Command) { return RunProgram({"/bin/sh", "-c", Command}); }

    std::string DataSetBytes() {
        return ReadFile(Dir.Path("cid.dic")) + ReadFile(Dir.Path("cid.txt")) +
               ReadFile(Dir.Path("cid.inv"));
    }

    // The names in the folder, hidden ones included.
    std::set<std::string> Names() {
        std::set<std::string> Found;
        for (const auto& Entry : std::filesystem::directory_iterator(Dir.Root()))
            Found.insert(Entry.path().filename().string());
        return Found;
    }

    TempDir Dir;
    const std::string Dic = Dir.Path("cid.dic");
    std::string Before;
};

TEST_F(IndexarTest, SourceReadFromAPipe) {
    const std::string Indexar = BUSCACID_INDEXAR;
    for (const std::string& Command :
         {"cat " + Dir.Path("s.fonte") + " | " + Indexar + " /dev/stdin -o " + Dic,
          Indexar + " /dev/stdin -o " + Dic + " < " + Dir.Path("s.fonte")}) {
        std::filesystem::remove(Dic);
        const TProgramRun Run = Shell(Command);
        EXPECT_EQ(Run.ExitStatus, 0) << Command << Run.Err;
        EXPECT_EQ(RunProgram({BUSCACID_CONSULTA, "--dic", Dic, "comum"}).Out.substr(0, 7),
                  "Qtd: 2\n")
            << Command;
    }
}

// Each refusal comes before the build reads or writes anything: the data set stays as it was,
// and no temporary file is left.
TEST_F(IndexarTest, RefusesWhatItCannotDoBeforeTouchingAnything) {
    WriteFile(Dir.Path("vazia.fonte"), "# nada\n\n");
    std::filesystem::create_directory(Dir.Path("pasta.dic"));
    mkfifo(Dir.Path("fifo").c_str(), 0600);
    struct Case {
        std::vector<std::string> Arguments;
        std::string Message;
    };
    const Case Cases[] = {
        {{Dir.Path("vazia.fonte"), "-o", Dic}, Dir.Path("vazia.fonte") + ": nenhuma entrada"},
        {{Dir.Path("fifo"), "-o", Dic}, Dir.Path("fifo") + ": nenhuma entrada"},
        {{"/dev/null", "-o", Dic}, "/dev/null: nenhuma entrada"},
        {{Dir.Path("s.fonte"), "-o", Dir.Path("pasta.dic")},
         Dir.Path("pasta.dic") + ": is a folder"},
        {{Dir.Path("s.fonte"), "-o", Dir.Path("s.fonte")},
         Dir.Path("s.fonte") + ": is " + Dir.Path("s.fonte") +
             ", which the build reads: it would be destroyed"},
        {{Dir.Path("cid.txt"), "-o", Dic},
         Dir.Path("cid.txt") + ": is " + Dir.Path("cid.txt") +
             ", which the build reads: it would be destroyed"},
        // The output folder is checked before the source is even read.
        {{Dir.Path("nenhuma.fonte"), "-o", Dir.Path("nao/cid.dic")},
         Dir.Path("nao") + ": File not found"},
        {{Dir.Root(), "-o", Dic}, Dir.Root() + ": is a folder, not a file"},
    };
    for (const Case& C : Cases) {
        const TProgramRun Run = Indexar(C.Arguments);
        EXPECT_EQ(Run.ExitStatus, 1) << C.Message;
        EXPECT_EQ(Run.Err, "buscacid-indexar: " + C.Message + "\n");
        EXPECT_EQ(DataSetBytes(), Before) << C.Message;
    }
    EXPECT_EQ(Names(), (std::set<std::string>{"cid.dic", "cid.inv", "cid.txt", "fifo", "pasta.dic",
                                              "s.fonte", "vazia.fonte"}));
}

// A list of one's own whose terms each mark every entry is refused at the first term's mark past
// 200, with its line, and the data set stays; with "+amplo" the term is indexed.
TEST_F(IndexarTest, FloodingTermListIsRefusedAtItsLine) {
    std::string Source;
    for (int Entry = 100; Entry < 350; ++Entry)
        Source += "A" + std::to_string(Entry) + " Dor comum\n";
    WriteFile(Dir.Path("muitas.fonte"), Source);
    std::string Terms = "# termos\n";
    for (int Line = 1; Line <= 1000; ++Line)
        Terms += "termo" + std::to_string(Line) + " = comum\n";
    WriteFile(Dir.Path("termos.txt"), Terms);
    const TProgramRun Run =
        Indexar({"--termos", Dir.Path("termos.txt"), Dir.Path("muitas.fonte"), "-o", Dic});
    EXPECT_EQ(Run.ExitStatus, 1);
    EXPECT_EQ(Run.Err, "buscacid-indexar: " + Dir.Path("termos.txt") +
                           ":2: it marks more than 200 entries; write +amplo on its line if it "
                           "should\n");
    EXPECT_EQ(DataSetBytes(), Before);

    WriteFile(Dir.Path("termos.txt"), "sofrimento = comum +amplo\n");
    ASSERT_EQ(
        Indexar({"--termos", Dir.Path("termos.txt"), Dir.Path("muitas.fonte"), "-o", Dic}).Err, "");
    EXPECT_EQ(RunProgram({BUSCACID_CONSULTA, "--dic", Dic, "sofrimento"}).Out.substr(0, 9),
              "Qtd: 250\n");
}

TEST_F(IndexarTest, SecondBuilderOfAFolderRefusesWhileTheFirstWrites) {
    const int Folder = open(Dir.Root().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(Folder, LOCK_EX | LOCK_NB), 0);
    const TProgramRun Run = Indexar({Dir.Path("s.fonte"), "-o", Dic});
    close(Folder);
    EXPECT_EQ(Run.ExitStatus, 1);
    EXPECT_EQ(Run.Err, "buscacid-indexar: " + Dir.Root() +
                           ": another buscacid-indexar is writing a data set here\n");
    EXPECT_EQ(DataSetBytes(), Before);
}

TEST_F(IndexarTest, TemporaryFilesOfAKilledBuildAreRemovedByTheNext) {
    for (const char* Name : {".cid.txt.buscacid-Ab12Cd", ".cid.dic.buscacid-xyzXYZ"})
        WriteFile(Dir.Path(Name), "half");
    WriteFile(Dir.Path(".cid.dic.copia"), "the user's");
    ASSERT_EQ(Indexar({Dir.Path("s.fonte"), "-o", Dic}).ExitStatus, 0);
    EXPECT_EQ(Names(), (std::set<std::string>{".cid.dic.copia", "cid.dic", "cid.inv", "cid.txt",
                                              "s.fonte"}));
}

// A file-size limit makes a write fail instead of killing the builder without a word.
TEST_F(IndexarTest, FileSizeLimitGivesDiskFull) {
    const TProgramRun Run = Shell("ulimit -f 1; exec " + std::string(BUSCACID_INDEXAR) + " " +
                                  BUSCACID_SOURCE_DIR "/demo/cid10-demo.fonte -o " + Dic);
    EXPECT_EQ(Run.ExitStatus, 1);
    EXPECT_NE(Run.Err.find(": Disk full\n"), std::string::npos) << Run.Err;
    EXPECT_EQ(DataSetBytes(), Before);
    EXPECT_EQ(Names().size(), 4u);
}

// SIGTERM while the files are written: the temporary ones go, the program ends by the signal.
TEST(IndexarSignals, TemporaryFilesGoWithTheSignal) {
    TempDir Dir;
    const pid_t Child = fork();
    if (Child == 0) {
        InstallBuildSignalHandlers();
        TPendingFile Written(Dir.Path("cid.txt"));
        Written.Write("half a build");
        raise(SIGTERM);
        _exit(0);
    }
    int Status = 0;
    waitpid(Child, &Status, 0);
    EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGTERM);
    EXPECT_TRUE(std::filesystem::is_empty(Dir.Root()));
}

// A reader running while a build replaces the data set sees the whole old data set, the whole new
// one, or the message that the files are of different builds: never a mix read as valid. Once the
// build has ended, the reader sees the data set it built, whole. Builds go back and forth between
// two sources, and the reader reads again and again while each runs.
TEST_F(IndexarTest, ReaderDuringRebuildsSeesOneBuildOrAMessage) {
    WriteFile(Dir.Path("b.fonte"), "B00 Beta comum\n");
    const std::string OldList = "Qtd: 2\n A00       C\xC3\xB3lera comum\n"
                                " A01       Febre tif\xC3\xB3ide comum\n";
    const std::string NewList = "Qtd: 1\n B00       Beta comum\n";
    const auto Read = [&] { return RunProgram({BUSCACID_CONSULTA, "--dic", Dic, "comum"}); };
    for (int Build = 0; Build < 20; ++Build) {
        const bool ToNew = Build % 2 == 0;
        const std::string Source = Dir.Path(ToNew ? "b.fonte" : "s.fonte");
        const pid_t Builder = fork();
        if (Builder == 0) {
            const int Quiet = open("/dev/null", O_WRONLY);
            dup2(Quiet, STDOUT_FILENO);
            dup2(Quiet, STDERR_FILENO);
            execl(BUSCACID_INDEXAR, BUSCACID_INDEXAR, Source.c_str(), "-o", Dic.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        int Status = 0;
        do {
            const TProgramRun Run = Read();
            if (Run.ExitStatus == 0) {
                EXPECT_TRUE(Run.Out == OldList || Run.Out == NewList) << Run.Out;
            } else {
                EXPECT_EQ(Run.ExitStatus, 2) << Run.Out << Run.Err;
                EXPECT_NE(Run.Err.find("n\xC3\xA3o s\xC3\xA3o da mesma montagem"),
                          std::string::npos)
                    << Run.Err;
            }
        } while (waitpid(Builder, &Status, WNOHANG) == 0);
        ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << "build " << Build;
        const TProgramRun After = Read();
        EXPECT_EQ(After.ExitStatus, 0) << After.Err;
        EXPECT_EQ(After.Out, ToNew ? NewList : OldList) << "after build " << Build;
    }
}

} // namespace
