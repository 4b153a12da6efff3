/*
 * Supplies a table of data sets damaged on purpose, each giving the bytes of a dictionary, an
 * inverted file and a text file, with the status, output and messages expected from the terminal
 * tool and the window. A test takes a case from HostileDataSets and writes it into a TempDir with
 * WriteHostileDataSet. It then passes the expected strings through WithPaths with the same
 * TempDir, so "{dic}", "{txt}" and "{inv}" become the very paths the files were written to.
 */
#include "support/HostileDataSets.h"

#include "dataset/BuildStamp.h"
#include "support/Fixture.h"

#include <filesystem>
#include <sys/stat.h>

namespace buscacid {

namespace {
// Concatenates Int32Bytes of each element in order, so List({2, 20, 0}) is the bytes of 2, then of
// 20, then of 0. The cases use the first element as the count and the rest as offsets, so List({3,
// 0}) claims three offsets but holds one.
std::string List(std::initializer_list<int32_t> Elements) {
    std::string Bytes;
    for (const int32_t Element : Elements)
        Bytes += Int32Bytes(Element);
    return Bytes;
}

// A list of 100 offsets, more than the records of kText can have.
std::string List100() {
    std::string Bytes = Int32Bytes(100);
    for (int32_t Offset = 0; Offset < 100; ++Offset)
        Bytes += Int32Bytes(Offset);
    return Bytes;
}

// A header line and one word whose value, 0, is where its list starts in the inverted file; cases
// that change only that value, to 400 or -4, damage the dictionary alone. Lines end in CR LF: the
// LF-only case finds nothing.
const std::string kDictionary = "1 1\r\nFEBRE,0\r\n";
// The one record kFound prints: kGoodList's offset 0 points at its start, while offset 4 in
// "record offset inside a record" lands within it.
const std::string kText = "A00 Febre tif\xF3ide\r\n";
const std::string kGoodList = List({1, 0});
const std::string kFound = "Qtd: 1\n A00       Febre tif\xC3\xB3ide\n";
// Expected messages keep the placeholders, which WithPaths fills in with the paths of the data
// set.
const std::string kBeyondTheText = "buscacid-consulta: {txt}: Read beyond end of file.\n";
const std::string kBeyondTheLists = "buscacid-consulta: {inv}: Read beyond end of file.\n";
// A value that a message must not quote whole: its first 40 bytes, then an ellipsis.
const std::string kLongValue(10'000'000, '7');
const std::string kLongValueQuoted = std::string(40, '7') + "\xE2\x80\xA6";
// Literals are split after a hex escape whose next character is a hex digit, as "\xAD" before
// "do", because an escape takes every hex digit after it and would swallow the letter; the same
// holds for "\x1A" before "FEBRE" in the table.
const std::string kTwoBuilds = "Os arquivos {dic}, {txt} e {inv} n\xC3\xA3o s\xC3\xA3o da mesma "
                               "montagem: o conjunto de dados est\xC3\xA1 sendo substitu\xC3\xAD"
                               "do ou ficou pela metade";
} // namespace

const std::vector<THostileDataSet>& HostileDataSets() {
    using enum TTextStands;
    // Built once, on the first call, and kept for the rest of the program, so the returned
    // reference stays valid. An entry lists, in order, the name, the three files' bytes, what
    // stands at the text file's place, the query, the terminal tool's status, output and error,
    // then the window's two boxes and count, with "" for no message. Stamped cases give 5 to the
    // dictionary header's second number, InvertedTrailer and TextTrailer alike; "files of two
    // builds" gives the text file 6.
    static const std::vector<THostileDataSet> Cases = {
        {"postings offset beyond the end", "1 1\r\nFEBRE,400\r\n", kGoodList, kText, AsFile,
         "febre", 2, "", kBeyondTheLists, "", "Read beyond end of file.", "..."},
        {"count running past the end", kDictionary, List({3, 0}), kText, AsFile, "febre", 2, "",
         kBeyondTheLists, "", "Read beyond end of file.", "..."},
        {"negative count", kDictionary, List({-1, 0}), kText, AsFile, "febre", 2, "",
         kBeyondTheLists, "", "Read beyond end of file.", "..."},
        {"list out of order", "1 2\r\nFEBRE,0\r\n", List({2, 20, 0}),
         kText + "A01 Febre paratif\xF3ide\r\n", AsFile, "febre", 2, "", kBeyondTheLists, "",
         "Read beyond end of file.", "..."},
        {"list with a repeated offset", kDictionary, List({2, 0, 0}), kText, AsFile, "febre", 2, "",
         kBeyondTheLists, "", "Read beyond end of file.", "..."},
        {"negative offset", "1 1\r\nFEBRE,-4\r\n", kGoodList, kText, AsFile, "febre", 2, "",
         "buscacid-consulta: {inv}: I/O error 131.\n", "", "I/O error 131.", "..."},
        {"record offset past the end of the text file", kDictionary, List({1, 400}), kText, AsFile,
         "febre", 2, "Qtd: 1\n", kBeyondTheText, "", "Read beyond end of file.", "1"},
        {"empty text file", kDictionary, kGoodList, "", AsFile, "febre", 2, "", kBeyondTheLists, "",
         "Read beyond end of file.", "..."},
        {"record offset inside a record", kDictionary, List({1, 4}), kText, AsFile, "febre", 2,
         "Qtd: 1\n", kBeyondTheText, "", "Read beyond end of file.", "1"},
        {"list longer than the text file can hold", kDictionary, List100(), kText, AsFile, "febre",
         2, "", kBeyondTheLists, "", "Read beyond end of file.", "..."},
        {"empty line in the dictionary", "1 1\r\nFEBRE,0\r\n\r\n", kGoodList, kText, AsFile,
         "febre", 2, "", "buscacid-consulta: {dic}:3: '' is not a valid integer value.\n",
         "'' is not a valid integer value.", "I/O error 103.", "..."},
        {"bad number in the dictionary", "1 1\r\nFEBRE,x1\r\n", kGoodList, kText, AsFile, "febre",
         2, "", "buscacid-consulta: {dic}:2: 'x1' is not a valid integer value.\n",
         "'x1' is not a valid integer value.", "", "0"},
        {"escape sequences in a dictionary value", "1 1\r\nFEBRE,\x1B]0;PWNED\x07\x1B[2J\r\n",
         kGoodList, kText, AsFile, "febre", 2, "",
         "buscacid-consulta: {dic}:2: '^[]0;PWNED^G^[[2J' is not a valid integer value.\n",
         "'^[]0;PWNED^G^[[2J' is not a valid integer value.", "", "0"},
        {"dictionary value of 10 MB", "1 1\r\nFEBRE," + kLongValue + "\r\n", kGoodList, kText,
         AsFile, "febre", 2, "",
         "buscacid-consulta: {dic}:2: '" + kLongValueQuoted + "' is not a valid integer value.\n",
         "'" + kLongValueQuoted + "' is not a valid integer value.", "", "0"},
        {"dictionary without its header", "FEBRE,0\r\n", kGoodList, kText, AsFile, "febre", 2, "",
         "buscacid-consulta: {dic}:1: Invalid numeric input.\n", "Invalid numeric input.", "", "0"},
        {"dictionary with LF-only lines", "1 1\nFEBRE,0\n", kGoodList, kText, AsFile, "febre", 1,
         "Qtd: 0\n", "", "", "", "0"},
        {"0x1A in the middle of the dictionary",
         "2 1\r\nA,0\r\n\x1A"
         "FEBRE,0\r\n",
         kGoodList, kText, AsFile, "febre", 1, "Qtd: 0\n", "", "", "", "0"},
        {"header count of 2,147,483,647", "2147483647 1\r\nFEBRE,0\r\n", kGoodList, kText, AsFile,
         "febre", 0, kFound, "", "", "", "1"},
        {"record without CR at the end of the file", kDictionary, kGoodList, "A00 Febre tif\xF3ide",
         AsFile, "febre", 0, kFound, "", "", "", "1"},
        {"escape sequence in a record", kDictionary, kGoodList, "A00 Febre\x1B[2J tif\xF3ide\r\n",
         AsFile, "febre", 0, "Qtd: 1\n A00       Febre^[[2J tif\xC3\xB3ide\n", "", "", "", "1"},
        {"stamped files of one build", "1 5\r\nFEBRE,0\r\n", kGoodList + InvertedTrailer({5, 0}),
         kText + TextTrailer(5), AsFile, "febre", 0, kFound, "", "", "", "1"},
        {"files of two builds", "1 5\r\nFEBRE,0\r\n", kGoodList + InvertedTrailer({5, 0}),
         kText + TextTrailer(6), AsFile, "febre", 2, "", "buscacid-consulta: " + kTwoBuilds + ".\n",
         kTwoBuilds + ".", "", "0"},
        {"stamped inverted file beside an unstamped text file", "1 5\r\nFEBRE,0\r\n",
         kGoodList + InvertedTrailer({5, 0}), kText, AsFile, "febre", 2, "",
         "buscacid-consulta: " + kTwoBuilds + ".\n", kTwoBuilds + ".", "", "0"},
        {"list of every record past the end", "1 5\r\nFEBRE,0\r\n",
         kGoodList + InvertedTrailer({5, 400}), kText + TextTrailer(5), AsFile, "*", 2, "",
         kBeyondTheLists, "", "Read beyond end of file.", "..."},
        {"list of every record out of order", "1 5\r\nFEBRE,0\r\n",
         kGoodList + List({2, 20, 0}) + InvertedTrailer({5, 8}),
         kText + "A01 Febre paratif\xF3ide\r\n" + TextTrailer(5), AsFile, "*", 2, "",
         kBeyondTheLists, "", "Read beyond end of file.", "..."},
        {"list of every record not ending at the trailer", "1 5\r\nFEBRE,0\r\n",
         kGoodList + kGoodList + InvertedTrailer({5, 0}), kText + TextTrailer(5), AsFile, "*", 2,
         "", kBeyondTheLists, "", "Read beyond end of file.", "..."},
        {"last record without its line end before the trailer", "1 5\r\nFEBRE,0\r\n",
         kGoodList + InvertedTrailer({5, 0}), "A00 Febre tif\xF3ide" + TextTrailer(5), AsFile,
         "febre", 2, "", kBeyondTheText, "Read beyond end of file.", "I/O error 103.", "..."},
        {"word out of its place in a stamped dictionary",
         "2 5\r\nA,0\r\nZZSINONIMO,0\r\nFEBRE,0\r\n", kGoodList + InvertedTrailer({5, 0}),
         kText + TextTrailer(5), AsFile, "febre", 0, kFound, "", "", "", "1"},
        {"0x1A in a stamped dictionary", "2 5\r\nA,0\r\n\x1A\r\nFEBRE,0\r\n",
         kGoodList + InvertedTrailer({5, 0}), kText + TextTrailer(5), AsFile, "febre", 1,
         "Qtd: 0\n", "", "", "", "0"},
        {"folder where the text file should be", kDictionary, kGoodList, "", AsFolder, "febre", 2,
         "", "Arquivo {txt} n\xC3\xA3o encontrado\n", "", "", ""},
        {"FIFO where the text file should be", kDictionary, kGoodList, "", AsFifo, "febre", 2, "",
         "buscacid-consulta: Arquivo {txt} n\xC3\xA3o \xC3\xA9 um arquivo comum.\n",
         "Arquivo {txt} n\xC3\xA3o \xC3\xA9 um arquivo comum.", "I/O error 103.", "..."},
    };
    return Cases;
}

// Case.Text is written only when it stands AsFile; the folder and FIFO cases leave it unused, and
// each of them gives "".
void WriteHostileDataSet(const THostileDataSet& Case, const TempDir& Dir) {
    WriteFile(Dir.Path("cid.dic"), Case.Dictionary);
    WriteFile(Dir.Path("cid.inv"), Case.Inverted);
    // An earlier case written into the same Dir may have left a folder or FIFO named cid.txt.
    // remove_all clears either, or a plain file, and does nothing when the name is absent, so each
    // kind below starts from nothing.
    std::filesystem::remove_all(Dir.Path("cid.txt"));
    switch (Case.TextStands) {
    case TTextStands::AsFile:
        WriteFile(Dir.Path("cid.txt"), Case.Text);
        break;
    case TTextStands::AsFolder:
        std::filesystem::create_directory(Dir.Path("cid.txt"));
        break;
    case TTextStands::AsFifo:
        mkfifo(Dir.Path("cid.txt").c_str(), 0600);
        break;
    }
}

// Text arrives by value, so the caller's string stays as it was. With Dir rooted at R, "{inv}:
// Read beyond end of file." becomes "R/cid.inv: Read beyond end of file.".
std::string WithPaths(std::string Text, const TempDir& Dir) {
    for (const char* Name : {"dic", "txt", "inv"}) {
        const std::string Placeholder = std::string("{") + Name + "}";
        // Each search starts again at the front, so this relies on the inserted path not holding
        // the placeholder itself.
        for (size_t At; (At = Text.find(Placeholder)) != std::string::npos;)
            Text.replace(At, Placeholder.size(), Dir.Path(std::string("cid.") + Name));
    }
    return Text;
}

} // namespace buscacid
