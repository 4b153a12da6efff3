#include "support/HostileDataSets.h"

#include "support/Fixture.h"

namespace {
std::string List(std::initializer_list<int32_t> Elements) {
    std::string Bytes;
    for (const int32_t Element : Elements)
        Bytes += Int32Bytes(Element);
    return Bytes;
}

const std::string kText = "A00 Febre tif\xF3ide\r\n";
const std::string kGoodList = List({1, 0});
const std::string kFound = "Qtd: 1\n A00       Febre tif\xC3\xB3ide\n";
} // namespace

const std::vector<THostileDataSet>& HostileDataSets() {
    static const std::vector<THostileDataSet> Cases = {
        {"postings offset beyond the end", "1 1\r\nFEBRE,400\r\n", kGoodList, kText, false, "febre",
         2, "", "Read beyond end of file.\n", "", "Read beyond end of file.", "..."},
        {"count running past the end", "1 1\r\nFEBRE,0\r\n", List({3, 0}), kText, false, "febre", 2,
         "", "Read beyond end of file.\n", "", "Read beyond end of file.", "..."},
        {"negative count", "1 1\r\nFEBRE,0\r\n", List({-1, 0}), kText, false, "febre", 2, "",
         "Read beyond end of file.\n", "", "Read beyond end of file.", "..."},
        {"negative offset", "1 1\r\nFEBRE,-4\r\n", kGoodList, kText, false, "febre", 2, "",
         "I/O error 131.\n", "", "I/O error 131.", "..."},
        {"empty line in the dictionary", "1 1\r\nFEBRE,0\r\n\r\n", kGoodList, kText, false, "febre",
         2, "", "'' is not a valid integer value.\n", "'' is not a valid integer value.",
         "I/O error 103.", "..."},
        {"bad number in the dictionary", "1 1\r\nFEBRE,x1\r\n", kGoodList, kText, false, "febre", 2,
         "", "'x1' is not a valid integer value.\n", "'x1' is not a valid integer value.", "", "0"},
        {"dictionary without its header", "FEBRE,0\r\n", kGoodList, kText, false, "febre", 2, "",
         "Invalid numeric input.\n", "Invalid numeric input.", "", "0"},
        {"dictionary with LF-only lines", "1 1\nFEBRE,0\n", kGoodList, kText, false, "febre", 1,
         "Qtd: 0\n", "", "", "", "0"},
        {"0x1A in the middle of the dictionary",
         "2 1\r\nA,0\r\n\x1A"
         "FEBRE,0\r\n",
         kGoodList, kText, false, "febre", 1, "Qtd: 0\n", "", "", "", "0"},
        {"header count of 2,147,483,647", "2147483647 1\r\nFEBRE,0\r\n", kGoodList, kText, false,
         "febre", 0, kFound, "", "", "", "1"},
        {"record without CR at the end of the file", "1 1\r\nFEBRE,0\r\n", kGoodList,
         "A00 Febre tif\xF3ide", false, "febre", 0, kFound, "", "", "", "1"},
        {"folder where the text file should be", "1 1\r\nFEBRE,0\r\n", kGoodList, "", true, "febre",
         2, "", "Arquivo {txt} n\xC3\xA3o encontrado\n", "", "", ""},
    };
    return Cases;
}
