#include "support/Fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using namespace buscacid;

namespace {

// buscacid-consulta run as a process over a data set that buscacid-indexar built.
class ConsultaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFile(Dir.Path("s.fonte"), "A01.0 Febre tif\xC3\xB3ide|Nota: x\n"
                                       "R50.9 Febre n\xC3\xA3o especificada\n"
                                       "-X1 Tra\xC3\xA7o\n");
        const TProgramRun Build =
            RunProgram({BUSCACID_INDEXAR, Dir.Path("s.fonte"), "-o", Dir.Path("cid10n4a.dic")});
        ASSERT_EQ(Build.ExitStatus, 0) << Build.Err;
    }

    TProgramRun Consulta(std::vector<std::string> Arguments, const std::string& WorkingDir = "") {
        Arguments.insert(Arguments.begin(), BUSCACID_CONSULTA);
        return RunProgram(Arguments, WorkingDir);
    }

    TProgramRun ConsultaDic(std::vector<std::string> Arguments) {
        Arguments.insert(Arguments.begin(), {"--dic", Dir.Path("cid10n4a.dic")});
        return Consulta(Arguments);
    }

    TempDir Dir;
};

TEST_F(ConsultaTest, PrintsTheCountAndTheLinesInUtf8) {
    const TProgramRun Run = ConsultaDic({"febre"});
    EXPECT_EQ(Run.ExitStatus, 0);
    EXPECT_EQ(Run.Out,
              "Qtd: 2\n A01.0    Febre tif\xC3\xB3ide\n R50.9    Febre n\xC3\xA3o especificada\n");
    EXPECT_EQ(Run.Err, "");
}

TEST_F(ConsultaTest, RawPrintsTheListsBytes) {
    const TProgramRun Run = ConsultaDic({"--raw", "TIF\xC3\x93IDE"});
    EXPECT_EQ(Run.ExitStatus, 0);
    EXPECT_EQ(Run.Out, "Qtd: 1\n A01.0    Febre tif\xF3ide\n");
}

TEST_F(ConsultaTest, ExitStatusTellsWhatWasFound) {
    struct Case {
        std::vector<std::string> Words;
        int Status;
        const char* Out;
    };
    const Case Cases[] = {
        {{"febre", "tifoide"}, 0, "Qtd: 1\n A01.0    Febre tif\xC3\xB3ide\n"},
        {{"febre", "nada"}, 1, "Qtd: 0\n"},
        {{"\t"}, 1, ""},
        {{"", " "}, 1, ""},
        {{"febre\xE2\x9C\x93"}, 1, "Qtd: 0\n"},
        {{"--", "-x1"}, 0, "Qtd: 1\n -X1       Tra\xC3\xA7o\n"},
    };
    for (const Case& C : Cases) {
        const TProgramRun Run = ConsultaDic(C.Words);
        EXPECT_EQ(Run.ExitStatus, C.Status) << C.Words[0];
        EXPECT_EQ(Run.Out, C.Out) << C.Words[0];
    }
}

// A search that finds nothing offers what finds something: on standard error, so that standard
// output and the status stay as they are, or after "Qtd: 0" with --ofertas.
TEST_F(ConsultaTest, OffersWhenNothingIsFound) {
    const TProgramRun Typo = ConsultaDic({"tifode"});
    EXPECT_EQ(Typo.ExitStatus, 1);
    EXPECT_EQ(Typo.Out, "Qtd: 0\n");
    EXPECT_EQ(Typo.Err, "Voc\xC3\xAA quis dizer: tifoide (1)\n");

    const TProgramRun ForScripts = ConsultaDic({"--ofertas", "Febre", "tra\xC3\xA7o"});
    EXPECT_EQ(ForScripts.ExitStatus, 1);
    EXPECT_EQ(ForScripts.Out, "Qtd: 0\nVoc\xC3\xAA quis dizer: tra\xC3\xA7o (1)\n"
                              "Voc\xC3\xAA quis dizer: Febre (2)\n");
    EXPECT_EQ(ForScripts.Err, "");

    const TProgramRun Found = ConsultaDic({"--ofertas", "febre"});
    EXPECT_EQ(Found.ExitStatus, 0);
    EXPECT_EQ(Found.Out.find("quis dizer"), std::string::npos);
    EXPECT_EQ(ConsultaDic({"xyzzy"}).Err, "");
}

// A code range that finds nothing lists its entries in place of "Qtd: 0" and the offers: one count,
// the lines, --show of an entry of the range; a range without entries is a search that found
// nothing, without offers.
TEST_F(ConsultaTest, CodeRangeThatFindsNothingListsItsEntries) {
    struct Case {
        std::vector<std::string> Words;
        int Status;
        const char* Out;
    };
    const Case Cases[] = {
        {{"a00-r99"},
         0,
         "Qtd: 2\n A01.0    Febre tif\xC3\xB3ide\n R50.9    Febre n\xC3\xA3o especificada\n"},
        {{"--", "A01", "-", "A01.9"}, 0, "Qtd: 1\n A01.0    Febre tif\xC3\xB3ide\n"},
        {{"--raw", "--show", "2", "A00-R99"},
         0,
         "Qtd: 2\n A01.0    Febre tif\xF3ide\n R50.9    Febre n\xE3o especificada\n"
         "\nFebre n\xE3o especificada\n"},
        {{"C00-C99"}, 1, "Qtd: 0\n"},
        {{"--ofertas", "--ordem", "relevancia", "C00-C99"}, 1, "Qtd: 0\n"},
    };
    for (const Case& C : Cases) {
        const TProgramRun Run = ConsultaDic(C.Words);
        EXPECT_EQ(Run.ExitStatus, C.Status) << C.Words.back();
        EXPECT_EQ(Run.Out, C.Out) << C.Words.back();
        EXPECT_EQ(Run.Err, "") << C.Words.back();
    }
    const TProgramRun Outside = ConsultaDic({"--show", "3", "A00-R99"});
    EXPECT_EQ(Outside.ExitStatus, 2);
    EXPECT_EQ(Outside.Err,
              "buscacid-consulta: N\xC3\xA3o h\xC3\xA1 entrada 3: a pesquisa achou 2.\n");

    WriteFile(Dir.Path("pesquisas"), "a00-a99\nC00-C99\nR50.9-R50.9\n");
    for (const char* Order : {"", "--ordem relevancia"}) {
        const TProgramRun Batch = RunBatch(Dir.Path("cid10n4a.dic"), Dir.Path("pesquisas"), Order);
        EXPECT_EQ(Batch.ExitStatus, 0) << Order;
        EXPECT_EQ(Batch.Out, "a00-a99\t1\tA01.0\tFebre tif\xC3\xB3ide\n"
                             "C00-C99\t0\t\t\n"
                             "R50.9-R50.9\t1\tR50.9\tFebre n\xC3\xA3o especificada\n")
            << Order;
    }
}

// Output that cannot be written is an error, never a success with the output lost.
TEST_F(ConsultaTest, FailedOutputIsAnError) {
    const std::string Consulta =
        std::string(BUSCACID_CONSULTA) + " --dic " + Dir.Path("cid10n4a.dic") + " febre";
    struct Case {
        const char* Redirection;
        const char* Reason;
    };
    for (const Case& C : {Case{" > /dev/full", "Disk full"}, Case{" >&-", "Bad file descriptor"}}) {
        const TProgramRun Run = RunProgram({"/bin/sh", "-c", Consulta + C.Redirection});
        EXPECT_EQ(Run.ExitStatus, 2) << C.Redirection;
        EXPECT_EQ(Run.Err, std::string("buscacid-consulta: sa\xC3\xAD"
                                       "da padr\xC3\xA3o: ") +
                               C.Reason + ".\n")
            << C.Redirection;
    }
}

// Standard output a pipe whose reader is gone, with SIGPIPE ignored as a service manager or a
// script may leave it: the write fails with EPIPE, which the message gives in words.
TEST_F(ConsultaTest, BrokenPipeIsAnErrorInWords) {
    int Pipe[2];
    ASSERT_EQ(pipe(Pipe), 0);
    close(Pipe[0]);
    const std::string ErrPath = Dir.Path("err");
    const pid_t Child = fork();
    if (Child == 0) {
        signal(SIGPIPE, SIG_IGN);
        dup2(Pipe[1], 1);
        dup2(open(ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        const std::string Dic = Dir.Path("cid10n4a.dic");
        execl(BUSCACID_CONSULTA, BUSCACID_CONSULTA, "--dic", Dic.c_str(), "febre", nullptr);
        _exit(127);
    }
    close(Pipe[1]);
    int Status = 0;
    waitpid(Child, &Status, 0);
    ASSERT_TRUE(WIFEXITED(Status));
    EXPECT_EQ(WEXITSTATUS(Status), 2);
    EXPECT_EQ(ReadFile(ErrPath), "buscacid-consulta: sa\xC3\xAD"
                                 "da padr\xC3\xA3o: Broken pipe.\n");
}

// Many queries in one process: a line per entry found, a line with 0 for a query that finds none.
TEST_F(ConsultaTest, BatchAnswersEveryQueryOfStandardInput) {
    WriteFile(Dir.Path("pesquisas"), "febre\r\nnada\n\ntif\xC3\xB3ide\n");
    const TProgramRun Run = RunBatch(Dir.Path("cid10n4a.dic"), Dir.Path("pesquisas"));
    EXPECT_EQ(Run.ExitStatus, 0);
    EXPECT_EQ(Run.Out, "febre\t2\tA01.0\tFebre tif\xC3\xB3ide\n"
                       "febre\t2\tR50.9\tFebre n\xC3\xA3o especificada\n"
                       "nada\t0\t\t\n"
                       "\t0\t\t\n"
                       "tif\xC3\xB3ide\t1\tA01.0\tFebre tif\xC3\xB3ide\n");
    EXPECT_EQ(Run.Err, "");
    for (const std::vector<std::string>& Mixed :
         {std::vector<std::string>{"--lote", "febre"}, {"--lote", "--show", "1"}})
        EXPECT_EQ(ConsultaDic(Mixed).ExitStatus, 2);
}

// Input that cannot be read is an error, never a finished batch: a closed standard input is empty
// (never the data set's text file on descriptor 0), a folder is an error; a tab is a blank, a line
// that is not UTF-8 is Windows-1252, and a line too long is refused with its number while the
// batch goes on.
TEST_F(ConsultaTest, BatchInputThatCannotBeReadIsAnError) {
    const std::string Batch =
        std::string(BUSCACID_CONSULTA) + " --dic " + Dir.Path("cid10n4a.dic") + " --lote";
    const TProgramRun Closed = RunProgram({"/bin/sh", "-c", Batch + " <&-"});
    EXPECT_EQ(Closed.ExitStatus, 0);
    EXPECT_EQ(Closed.Out, "");

    const TProgramRun Folder = RunBatch(Dir.Path("cid10n4a.dic"), "/");
    EXPECT_EQ(Folder.ExitStatus, 2);
    EXPECT_EQ(Folder.Out, "");
    EXPECT_EQ(Folder.Err, "buscacid-consulta: entrada padr\xC3\xA3o: File access denied.\n");

    std::string Long(70000, 'a');
    WriteFile(Dir.Path("pesquisas"), "febre\ttifoide\ntif\xF3ide\n" + Long + "\nR50.9\n");
    const TProgramRun Lines = RunBatch(Dir.Path("cid10n4a.dic"), Dir.Path("pesquisas"));
    EXPECT_EQ(Lines.ExitStatus, 2);
    EXPECT_EQ(Lines.Out, "febre tifoide\t1\tA01.0\tFebre tif\xC3\xB3ide\n"
                         "tif\xC3\xB3ide\t1\tA01.0\tFebre tif\xC3\xB3ide\n"
                         "R50.9\t1\tR50.9\tFebre n\xC3\xA3o especificada\n");
    EXPECT_EQ(Lines.Err, "buscacid-consulta: entrada padr\xC3\xA3o:3: pesquisa de mais de 65536 "
                         "bytes, n\xC3\xA3o feita\n");
}

// A query of more distinct words than the search takes is refused with a message, on the command
// line (status 2) and in a batch (the line's number, the batch goes on, status 2 at its end); the
// same word any number of times is searched.
TEST_F(ConsultaTest, QueryOfTooManyDistinctWordsIsRefused) {
    std::vector<std::string> Words;
    for (int i = 0; i < 65; ++i)
        Words.push_back("febre" + std::to_string(i));
    const std::string Message =
        "A pesquisa tem 65 palavras diferentes: o m\xC3\xA1ximo \xC3\xA9 64.";
    const TProgramRun Run = ConsultaDic(Words);
    EXPECT_EQ(Run.ExitStatus, 2);
    EXPECT_EQ(Run.Out, "");
    EXPECT_EQ(Run.Err, "buscacid-consulta: " + Message + "\n");

    const std::vector<std::string> Repeated(5000, "febre");
    EXPECT_EQ(ConsultaDic(Repeated).Out, ConsultaDic({"febre"}).Out);

    std::string TooMany;
    for (const std::string& Word : Words)
        TooMany += Word + " ";
    WriteFile(Dir.Path("pesquisas"), "tifoide\n" + TooMany + "\nR50.9\n");
    const TProgramRun Batch = RunBatch(Dir.Path("cid10n4a.dic"), Dir.Path("pesquisas"));
    EXPECT_EQ(Batch.ExitStatus, 2);
    EXPECT_EQ(Batch.Out, "tifoide\t1\tA01.0\tFebre tif\xC3\xB3ide\n"
                         "R50.9\t1\tR50.9\tFebre n\xC3\xA3o especificada\n");
    EXPECT_EQ(Batch.Err, "buscacid-consulta: entrada padr\xC3\xA3o:2: " + Message + "\n");
}

// The relevance order: the same entries, the best answer first; when nothing holds every word,
// the entries that hold part of it after "Qtd: 0", marked, each of which --show shows.
TEST_F(ConsultaTest, RelevanceOrder) {
    const TProgramRun Ranked = ConsultaDic({"--ordem", "relevancia", "febre"});
    EXPECT_EQ(Ranked.ExitStatus, 0);
    EXPECT_EQ(Ranked.Out,
              "Qtd: 2\n R50.9    Febre n\xC3\xA3o especificada\n A01.0    Febre tif\xC3\xB3ide\n");
    EXPECT_EQ(ConsultaDic({"--ordem", "codigo", "febre"}).Out, ConsultaDic({"febre"}).Out);

    const TProgramRun Partial =
        ConsultaDic({"--ordem", "relev\xC3\xA2ncia", "--show", "1", "tifoide", "cronica"});
    EXPECT_EQ(Partial.ExitStatus, 1);
    EXPECT_EQ(Partial.Out, "Qtd: 0\n A01.0    Febre tif\xC3\xB3ide (parcial)\n\n"
                           "Febre tif\xC3\xB3ide\n    Nota: x\n");
    EXPECT_EQ(Partial.Err, "Voc\xC3\xAA quis dizer: tifoide (1)\n");
    EXPECT_EQ(ConsultaDic({"--ordem", "relevancia", "xyzzy"}).Out, "Qtd: 0\n");

    WriteFile(Dir.Path("pesquisas"), "febre\nfebre cronica\nxyzzy\n");
    const TProgramRun Batch =
        RunBatch(Dir.Path("cid10n4a.dic"), Dir.Path("pesquisas"), "--ordem relevancia --max 1");
    EXPECT_EQ(Batch.ExitStatus, 0);
    EXPECT_EQ(Batch.Out, "febre\t2\tR50.9\tFebre n\xC3\xA3o especificada\n"
                         "febre cronica\t0\tR50.9\tFebre n\xC3\xA3o especificada\tparcial\n"
                         "xyzzy\t0\t\t\n");
}

// A data set built before the relevance order had ranking data is searched in code order; the
// relevance order is refused with a message that names its inverted file.
TEST_F(ConsultaTest, RelevanceOrderNeedsRankingData) {
    std::string Inverted = ReadFile(Dir.Path("cid10n4a.inv"));
    const std::string Mark = "buscacid ordem\r\n";
    Inverted.erase(Inverted.find(Mark), Mark.size());
    WriteFile(Dir.Path("cid10n4a.inv"), Inverted);
    EXPECT_EQ(ConsultaDic({"febre"}).ExitStatus, 0);
    const std::string Message = "buscacid-consulta: O arquivo " + Dir.Path("cid10n4a.inv") +
                                " n\xC3\xA3o tem os dados da ordem de relev\xC3\xA2ncia: monte o "
                                "conjunto de dados de novo com buscacid-indexar.\n";
    for (const std::vector<std::string>& Arguments :
         {std::vector<std::string>{"--ordem", "relevancia", "febre"},
          {"--ordem", "relevancia", "--lote"}}) {
        const TProgramRun Run = ConsultaDic(Arguments);
        EXPECT_EQ(Run.ExitStatus, 2);
        EXPECT_EQ(Run.Out, "");
        EXPECT_EQ(Run.Err, Message);
    }
}

TEST_F(ConsultaTest, UsageErrors) {
    for (const std::vector<std::string>& Arguments : {std::vector<std::string>{},
                                                      {"--raw"},
                                                      {"--dic"},
                                                      {"-x1"},
                                                      {"--"},
                                                      {"--ordem", "alfa", "x"},
                                                      {"--ordem"},
                                                      {"--max", "3", "febre"},
                                                      {"--lote", "--max", "0"},
                                                      {"--lote", "--max", "x"}}) {
        const TProgramRun Run = Consulta(Arguments);
        EXPECT_EQ(Run.ExitStatus, 2);
        EXPECT_NE(Run.Err.find("uso: buscacid-consulta"), std::string::npos);
    }
    const TProgramRun Help = Consulta({"--help"});
    EXPECT_EQ(Help.ExitStatus, 0);
    EXPECT_NE(Help.Out.find("--dic"), std::string::npos);
}

TEST_F(ConsultaTest, DefaultDataSetIsInTheWorkingFolder) {
    const TProgramRun Here = Consulta({"febre"}, Dir.Path(""));
    EXPECT_EQ(Here.ExitStatus, 0);
    EXPECT_EQ(Here.Out.substr(0, 7), "Qtd: 2\n");
    TempDir Elsewhere;
    const TProgramRun There = Consulta({"febre"}, Elsewhere.Path(""));
    EXPECT_EQ(There.ExitStatus, 2);
    EXPECT_EQ(There.Out, "");
    EXPECT_EQ(There.Err, "Arquivo cid10n4a.dic n\xC3\xA3o encontrado\n");
}

TEST_F(ConsultaTest, MissingFileIsNamedAsGiven) {
    std::filesystem::remove(Dir.Path("cid10n4a.inv"));
    const TProgramRun Run = ConsultaDic({"febre"});
    EXPECT_EQ(Run.ExitStatus, 2);
    EXPECT_EQ(Run.Err, "Arquivo " + Dir.Path("cid10n4a.inv") + " n\xC3\xA3o encontrado\n");
}

// The message names the file, and the line where there is one, before the error's fixed text.
TEST_F(ConsultaTest, DamagedDataSetGivesTheErrorWhereItHappened) {
    WriteFile(Dir.Path("cid10n4a.dic"), "1 0\r\nFEBRE,0\r\n");
    WriteFile(Dir.Path("cid10n4a.txt"), "A01.0 Febre\r\n");
    WriteFile(Dir.Path("cid10n4a.inv"), Int32Bytes(7));
    const TProgramRun Damaged = ConsultaDic({"febre"});
    EXPECT_EQ(Damaged.ExitStatus, 2);
    EXPECT_EQ(Damaged.Out, "");
    EXPECT_EQ(Damaged.Err,
              "buscacid-consulta: " + Dir.Path("cid10n4a.inv") + ": Read beyond end of file.\n");

    WriteFile(Dir.Path("cid10n4a.dic"), "1 0\r\nFEBRE,x\r\n");
    const TProgramRun BadDictionary = ConsultaDic({"febre"});
    EXPECT_EQ(BadDictionary.ExitStatus, 2);
    EXPECT_EQ(BadDictionary.Err, "buscacid-consulta: " + Dir.Path("cid10n4a.dic") +
                                     ":2: 'x' is not a valid integer value.\n");
}

TEST_F(ConsultaTest, ShowPrintsTheFinishedEntry) {
    const TProgramRun Run = ConsultaDic({"--show", "1", "tifoide"});
    EXPECT_EQ(Run.ExitStatus, 0);
    EXPECT_EQ(Run.Out,
              "Qtd: 1\n A01.0    Febre tif\xC3\xB3ide\n\nFebre tif\xC3\xB3ide\n    Nota: x\n");
}

TEST_F(ConsultaTest, ShowOutsideTheListIsAnError) {
    for (const char* K : {"0", "3", "-1"}) {
        const TProgramRun Run = ConsultaDic({"--show", K, "febre"});
        EXPECT_EQ(Run.ExitStatus, 2);
        EXPECT_EQ(Run.Out.substr(0, 7), "Qtd: 2\n");
        EXPECT_EQ(Run.Err, "buscacid-consulta: N\xC3\xA3o h\xC3\xA1 entrada " + std::string(K) +
                               ": a pesquisa achou 2.\n");
    }
    const TProgramRun NotANumber = ConsultaDic({"--show", "x", "febre"});
    EXPECT_EQ(NotANumber.ExitStatus, 2);
    EXPECT_NE(NotANumber.Err.find("uso:"), std::string::npos);
}

// Two entries shown in one run share the display's state: a brace group the first leaves open
// goes on in the second. The second has no "@1@" of its own, so its left brace's bottom keeps its
// placeholder character: the left-brace pieces are drawn only for an entry that opens a group.
TEST(ConsultaShow, BraceGroupLeftOpenCarriesIntoTheNextEntryShown) {
    TempDir Dir;
    WriteFile(Dir.Path("s.fonte"), "A01 Um|a@1@meio\tdireita\nA02 Dois|b@#@|c@2@\n");
    ASSERT_EQ(
        RunProgram({BUSCACID_INDEXAR, Dir.Path("s.fonte"), "-o", Dir.Path("c.dic")}).ExitStatus, 0);
    const TProgramRun Run = RunProgram(
        {BUSCACID_CONSULTA, "--dic", Dir.Path("c.dic"), "--show", "1", "--show", "2", "a0*"});
    EXPECT_EQ(Run.ExitStatus, 0);
    EXPECT_EQ(Run.Out, "Qtd: 2\n A01       Um\n A02       Dois\n"
                       "\nUm\n    a" +
                           std::string(27, ' ') + "\u23AB   meio" + std::string(24, ' ') +
                           "\u23A7   direita\n"
                           "\nDois\n    b" +
                           std::string(27, ' ') + "\u23AA" + std::string(31, ' ') +
                           "\u23AA\n"
                           "    c" +
                           std::string(27, ' ') + "\u23AD" + std::string(31, ' ') + "\u201E\n");
    const TProgramRun Raw = RunProgram({BUSCACID_CONSULTA, "--dic", Dir.Path("c.dic"), "--raw",
                                        "--show", "2", "--show", "1", "a0*"});
    EXPECT_EQ(Raw.Out, "Qtd: 2\n A01       Um\n A02       Dois\n"
                       "\nDois\n    b\t\xA6   \n    c\t\xFE   \t\x84\n"
                       "\nUm\n    a\t\x82   meio\t\x83   direita\n");
}

TEST(Indexar, RefusesABadSourceNamingItsLine) {
    TempDir Dir;
    WriteFile(Dir.Path("s.fonte"), "A00 ok\n\nA01 \xC3\n");
    const TProgramRun Run =
        RunProgram({BUSCACID_INDEXAR, Dir.Path("s.fonte"), "-o", Dir.Path("cid.dic")});
    EXPECT_EQ(Run.ExitStatus, 1);
    EXPECT_EQ(Run.Err, "buscacid-indexar: " + Dir.Path("s.fonte") + ":3: not UTF-8\n");
    EXPECT_FALSE(std::filesystem::exists(Dir.Path("cid.dic")));
    EXPECT_FALSE(std::filesystem::exists(Dir.Path("cid.txt")));
}

TEST(Indexar, BuildsFromThePublicTablesOrSaysWhyNot) {
    TempDir Dir;
    const TProgramRun Missing =
        RunProgram({BUSCACID_INDEXAR, "--datasus", Dir.Path("none"), "-o", Dir.Path("c.dic")});
    EXPECT_EQ(Missing.ExitStatus, 1);
    EXPECT_EQ(Missing.Err,
              "buscacid-indexar: " + Dir.Path("none/CID-10-CAPITULOS.CSV") + ": File not found\n");
    WriteFile(Dir.Path("CID-10-CAPITULOS.CSV"), "NUMCAP;CATINIC;CATFIM;DESCRICAO;DESCRABREV;\n");
    WriteFile(Dir.Path("CID-10-GRUPOS.CSV"), "CATINIC;CATFIM;DESCRICAO;DESCRABREV;\n");
    WriteFile(Dir.Path("CID-10-CATEGORIAS.CSV"),
              "CAT;CLASSIF;DESCRICAO;DESCRABREV;REFER;EXCLUIDOS;\nA00;;C\xF3lera;x;;;\n");
    WriteFile(Dir.Path("CID-10-SUBCATEGORIAS.CSV"),
              "SUBCAT;CLASSIF;RESTRSEXO;CAUSAOBITO;DESCRICAO;DESCRABREV;REFER;EXCLUIDOS;\n");
    ASSERT_EQ(RunProgram({BUSCACID_INDEXAR, "--datasus", Dir.Path(""), "-o", Dir.Path("c.dic")})
                  .ExitStatus,
              0);
    EXPECT_EQ(RunProgram({BUSCACID_CONSULTA, "--dic", Dir.Path("c.dic"), "colera"}).Out,
              "Qtd: 1\n A00       C\xC3\xB3lera\n");
}

TEST(Indexar, UsageAndHelp) {
    EXPECT_EQ(RunProgram({BUSCACID_INDEXAR}).ExitStatus, 2);
    EXPECT_EQ(RunProgram({BUSCACID_INDEXAR, "a.fonte", "--datasus", "d", "-o", "c.dic"}).ExitStatus,
              2);
    EXPECT_EQ(RunProgram({BUSCACID_INDEXAR, "a.fonte"}).ExitStatus, 2);
    EXPECT_EQ(RunProgram({BUSCACID_INDEXAR, "a", "b", "-o", "c"}).ExitStatus, 2);
    const TProgramRun Help = RunProgram({BUSCACID_INDEXAR, "--help"});
    EXPECT_EQ(Help.ExitStatus, 0);
    EXPECT_NE(Help.Out.find("--datasus PASTA -o SAIDA.dic"), std::string::npos);
}

TEST(DemoDataSet, ListsTheFeverEntries) {
    const TProgramRun Run =
        RunProgram({BUSCACID_CONSULTA, "--dic", BUSCACID_DEMO_DIC, "tif\xC3\xB3ide"});
    EXPECT_EQ(Run.ExitStatus, 0);
    EXPECT_EQ(Run.Out, "Qtd: 2\n A01       Febres tif\xC3\xB3ide e paratif\xC3\xB3ide\n"
                       " A01.0    Febre tif\xC3\xB3ide\n");
}

} // namespace
