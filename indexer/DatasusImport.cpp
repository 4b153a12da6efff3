/*
 * Turns the four DATASUS CID-10 tables, plus a supplement in the subcategory layout, into the
 * records and index words of a data set. Chapters and groups are read as category ranges.
 * Categories, subcategories and then supplement rows are merged into one map keyed by the code
 * without its dot. Each entry's record is built from its title, the ranges holding it, its
 * category, flags, paired codes and exclusions; its words, matches and traits follow from that
 * record. BuildFromDatasus hands the records to WriteDataSet.
 */
#include "indexer/DatasusImport.h"

#include "indexer/BuildError.h"
#include "indexer/BuiltInLists.h"
#include "indexer/DatasusTable.h"
#include "indexer/InputFile.h"
#include "indexer/RecordRules.h"
#include "indexer/WordExtraction.h"
#include "search/CodeSyntax.h"

#include <filesystem>
#include <map>
#include <set>

namespace buscacid {

namespace {
constexpr const char* kChaptersFile = "CID-10-CAPITULOS.CSV";
constexpr const char* kGroupsFile = "CID-10-GRUPOS.CSV";
constexpr const char* kCategoriesFile = "CID-10-CATEGORIAS.CSV";
constexpr const char* kSubcategoriesFile = "CID-10-SUBCATEGORIAS.CSV";
// The Windows-1252 dagger byte, written in the record wherever the tables have "+".
constexpr char kDagger = '\x86';

// Table columns, by position in the header.
enum TChapterColumn { kChapterNumber, kChapterFirst, kChapterLast, kChapterTitle };
// Positions must match the header lists given to ReadDatasusTable below: reordering a header
// without its enum reads the wrong fields.
enum TGroupColumn { kGroupFirst, kGroupLast, kGroupTitle };
// The order of the category table's header, which CategoryEntries passes to ReadDatasusTable.
enum TCategoryColumn {
    kCategoryCode,
    kCategoryClass,
    kCategoryTitle,
    kCategoryShort,
    kCategoryRefer,
    kCategoryExcluded
};
// The order of kSubcategoryHeader, used for both the subcategory table and the supplement.
enum TSubcategoryColumn {
    kSubCode,
    kSubClass,
    kSubSex,
    kSubDeath,
    kSubTitle,
    kSubShort,
    kSubRefer,
    kSubExcluded
};

// A chapter or group: the categories from First to Last, both inclusive.
struct TRange {
    std::string First;
    std::string Last;
    std::string Title;

    // Compared byte by byte as strings, so "A00" <= "A05" <= "A09" holds.
    bool Holds(const std::string& Category) const { return First <= Category && Category <= Last; }
};

// One entry as the tables give it; codes without their dot.
struct TEntry {
    // The row the entry comes from, for its refusal.
    TErrorPlace Source;
    std::string Title;
    // RecordText reads only Class "+" or "*", Sex "F" or "M", and Death "N"; any other value adds
    // no segment.
    std::string Class;
    std::string Sex;
    std::string Death;
    // Kept as the table has it; PairedCodes cleans it when printing.
    std::string Refer;
    // The excluded codes without their dot, in the table's order.
    std::vector<std::string> Excluded;
};

// A code as the tables write it, without its dot: "J06" or "J069".
bool IsTableCode(const std::string& Code) {
    // For "J069", the first kCategoryLength bytes must be a category, and the one byte after them,
    // if any, a digit. A code longer than that byte, or ending in a non-digit, fails.
    return IsCategoryCode(std::string_view(Code).substr(0, kCategoryLength)) &&
           (Code.size() == kCategoryLength ||
            (Code.size() == kCategoryLength + 1 && IsAsciiDigit(Code[kCategoryLength])));
}

std::string Printed(const std::string& Code) {
    // "J069" becomes "J06.9"; a bare category comes back unchanged.
    return Code.size() > kCategoryLength
               ? Code.substr(0, kCategoryLength) + "." + Code.substr(kCategoryLength)
               : Code;
}

// A table's text as the text file can hold it: the record separators "|" and "\" taken out (one
// title has a stray "|" inside a word), runs of blanks made one, no blank at either end.
std::string Clean(const std::string& Text) {
    // For "a | b": the "|" is dropped, the second blank then follows a blank and is dropped,
    // giving "a b". Leading blanks fall to the Result.empty() test. Tabs are kept.
    std::string Result;
    for (const char Byte : Text) {
        if (Byte == '|' || Byte == '\\')
            continue;
        if (Byte == ' ' && (Result.empty() || Result.back() == ' '))
            continue;
        Result += Byte;
    }
    // Runs were already collapsed, so at most one trailing blank remains.
    if (!Result.empty() && Result.back() == ' ')
        Result.pop_back();
    return Result;
}

// The paired codes as printed: a dagger for "+", a blank after each comma.
std::string PairedCodes(const std::string& Refer) {
    std::string Result;
    // For "A17+,B90" this gives "A17", the dagger, ", B90". The field is cleaned first, so its
    // blanks are already collapsed.
    for (const char Byte : Clean(Refer)) {
        if (Byte == '+')
            Result += kDagger;
        else if (Byte == ',')
            Result += ", ";
        else
            Result += Byte;
    }
    return Result;
}

std::vector<std::string> ExcludedCodes(const TDatasusTable& Table, const TTableRow& Row,
                                       const std::string& Field) {
    std::vector<std::string> Codes;
    size_t Start = 0;
    // Comma-separated pieces, each cleaned and checked with IsTableCode. An empty field gives no
    // codes, and a comma at the very end adds no piece, since Start then reaches the field's size.
    while (Start < Field.size()) {
        const size_t End = std::min(Field.find(',', Start), Field.size());
        const std::string Code = Clean(Field.substr(Start, End - Start));
        if (!IsTableCode(Code))
            Table.Refuse(Row, "excluded code \"" + QuotedInput(Code) + "\" is not a CID-10 code");
        Codes.push_back(Code);
        Start = End + 1;
    }
    return Codes;
}

std::string CheckedCode(const TDatasusTable& Table, const TTableRow& Row, const std::string& Code,
                        bool CategoryOnly) {
    // Chapter and group bounds and category rows must be bare categories; subcategory and
    // supplement rows may carry the extra digit.
    if (CategoryOnly ? !IsCategoryCode(Code) : !IsTableCode(Code))
        Table.Refuse(Row, "\"" + QuotedInput(Code) + "\" is not a CID-10 " +
                              std::string(CategoryOnly ? "category" : "code"));
    return Code;
}

std::vector<TRange> ReadRanges(const std::string& Dir, const std::string& FileName,
                               const std::vector<std::string>& Header, size_t FirstColumn,
                               size_t TitleColumn) {
    const TDatasusTable Table = ReadDatasusTable(Dir, FileName, Header);
    std::vector<TRange> Ranges;
    // Last is read at FirstColumn + 1 because both range enums put Last right after First.
    for (const TTableRow& Row : Table.Rows)
        Ranges.push_back({CheckedCode(Table, Row, Row.Fields[FirstColumn], true),
                          CheckedCode(Table, Row, Row.Fields[FirstColumn + 1], true),
                          Clean(Row.Fields[TitleColumn])});
    return Ranges;
}

// Among the ranges holding Category, the one that starts latest wins, and at equal starts the one
// that ends earliest. For groups A00-B99 and A15-A19, category A17 gets A15-A19. Null when no
// range holds it.
const TRange* Innermost(const std::vector<TRange>& Ranges, const std::string& Category) {
    const TRange* Found = nullptr;
    for (const TRange& Range : Ranges)
        if (Range.Holds(Category) && (Found == nullptr || Range.First > Found->First ||
                                      (Range.First == Found->First && Range.Last < Found->Last)))
            Found = &Range;
    return Found;
}

const std::vector<std::string> kSubcategoryHeader = {"SUBCAT",     "CLASSIF",   "RESTRSEXO",
                                                     "CAUSAOBITO", "DESCRICAO", "DESCRABREV",
                                                     "REFER",      "EXCLUIDOS"};

using TEntries = std::map<std::string, TEntry>;

// Sex and Death stay empty here; a category without subcategories gets them when its row in the
// subcategory table merges into this entry.
TEntries CategoryEntries(const std::string& Dir) {
    TEntries Entries;
    const TDatasusTable Categories = ReadDatasusTable(
        Dir, kCategoriesFile, {"CAT", "CLASSIF", "DESCRICAO", "DESCRABREV", "REFER", "EXCLUIDOS"});
    for (const TTableRow& Row : Categories.Rows) {
        const std::string Code =
            CheckedCode(Categories, Row, Clean(Row.Fields[kCategoryCode]), true);
        const TEntry Entry{{Categories.Path, static_cast<int>(Row.Line)},
                           Clean(Row.Fields[kCategoryTitle]),
                           Clean(Row.Fields[kCategoryClass]),
                           "",
                           "",
                           Row.Fields[kCategoryRefer],
                           ExcludedCodes(Categories, Row, Row.Fields[kCategoryExcluded])};
        // emplace leaves an existing code untouched, and the false result reports the duplicate.
        if (!Entries.emplace(Code, Entry).second)
            Categories.Refuse(Row, "code " + Code + " appears twice");
    }
    return Entries;
}

// Merges the rows of a table in the subcategory layout into Entries: a new code makes an entry; a
// category without subcategories stands in the subcategory table too, and its flags join its
// entry. When Added is true every code must be new: the rows add to the tables.
void MergeSubcategoryRows(const TDatasusTable& Table, bool Added, TEntries& Entries) {
    // Codes counts only this table's rows. A code repeated inside one table is refused, while a
    // category that also came from the category table is merged.
    std::set<std::string> Codes;
    for (const TTableRow& Row : Table.Rows) {
        const std::string Code = CheckedCode(Table, Row, Clean(Row.Fields[kSubCode]), false);
        if (!Codes.insert(Code).second)
            Table.Refuse(Row, "code " + Code + " appears twice");
        // For the supplement, any code already read from the tables is refused, so its rows can
        // only add entries.
        if (Added && Entries.count(Code) > 0)
            Table.Refuse(Row, "code " + Code + " is already in the tables");
        // operator[] makes an empty entry for a new code. For an existing one, Fill sets only
        // fields that are still empty, so the category row's title, class and refer win and the
        // subcategory row adds Sex and Death.
        TEntry& Entry = Entries[Code];
        const auto Fill = [](std::string& Field, const std::string& Value) {
            if (Field.empty())
                Field = Value;
        };
        // A merged category keeps the place of its category row, so refusals point there.
        if (Entry.Source.File.empty())
            Entry.Source = {Table.Path, static_cast<int>(Row.Line)};
        Fill(Entry.Title, Clean(Row.Fields[kSubTitle]));
        Fill(Entry.Class, Clean(Row.Fields[kSubClass]));
        Fill(Entry.Sex, Clean(Row.Fields[kSubSex]));
        Fill(Entry.Death, Clean(Row.Fields[kSubDeath]));
        Fill(Entry.Refer, Row.Fields[kSubRefer]);
        if (Entry.Excluded.empty())
            Entry.Excluded = ExcludedCodes(Table, Row, Row.Fields[kSubExcluded]);
    }
}

// The record of the entry Code: its head, the segments of its place and flags, its exclusions.
std::string RecordText(const std::string& Code, const TEntry& Entry, const TEntries& Entries,
                       const std::vector<TRange>& Chapters, const std::vector<TRange>& Groups) {
    // The category part of both a category code and a subcategory code.
    const std::string Category = Code.substr(0, kCategoryLength);
    std::string Text = Printed(Code) + " " + Entry.Title;
    std::vector<std::string> Segments;
    // Every chapter holding the category gives a segment, while groups give only the innermost
    // one.
    for (const TRange& Chapter : Chapters)
        if (Chapter.Holds(Category))
            Segments.push_back(Chapter.Title + " (" + Chapter.First + "-" + Chapter.Last + ")");
    if (const TRange* Group = Innermost(Groups, Category))
        Segments.push_back("Grupo " + Group->First + "-" + Group->Last + ": " + Group->Title);
    // Only a subcategory gets its category's segment, and only when that category has an entry.
    if (Code.size() > kCategoryLength && Entries.count(Category) > 0)
        Segments.push_back("Categoria " + Category + ": " + Entries.at(Category).Title);
    if (Entry.Sex == "F" || Entry.Sex == "M")
        Segments.push_back(std::string("Somente para o sexo ") +
                           (Entry.Sex == "F" ? "feminino" : "masculino"));
    if (Entry.Death == "N")
        Segments.push_back("N\xE3o deve ser usado como causa b\xE1sica de \xF3"
                           "bito");
    const std::string Paired = PairedCodes(Entry.Refer);
    // Class "+" and "*" name the other side of the pair. For any other class, paired codes become
    // a plain cross-reference.
    if (Entry.Class == "+")
        Segments.push_back(std::string("C\xF3"
                                       "digo de etiologia (") +
                           kDagger + ")" +
                           (Paired.empty() ? "" : "; manifesta\xE7\xE3o em " + Paired));
    else if (Entry.Class == "*")
        Segments.push_back("C\xF3"
                           "digo de manifesta\xE7\xE3o (*)" +
                           (Paired.empty() ? std::string() : "; etiologia em " + Paired));
    else if (!Paired.empty())
        Segments.push_back("Ver tamb\xE9m " + Paired);
    // The first segment always counts as an inclusion: exclusions need one before them.
    if (Segments.empty() && !Entry.Excluded.empty())
        Segments.emplace_back();
    // Segments are joined with "|". The first exclusion opens with "\" and later ones with "|".
    // With one chapter "Ch" A00-B99, no group, and an exclusion B01 whose entry is titled "Y",
    // code A000 titled "X" gives "A00.0 X|Ch (A00-B99)\B01 Y".
    for (const std::string& Segment : Segments)
        Text += "|" + Segment;
    for (size_t i = 0; i < Entry.Excluded.size(); ++i) {
        const std::string& Excluded = Entry.Excluded[i];
        Text += (i == 0 ? "\\" : "|") + Printed(Excluded);
        // An excluded code with no entry of its own is printed without a title.
        if (const auto Found = Entries.find(Excluded); Found != Entries.end())
            Text += " " + Found->second.Title;
    }
    return Text;
}
} // namespace

std::vector<std::string> DatasusTablePaths(const std::string& Dir) {
    std::vector<std::string> Paths;
    // The paths in the order chapters, groups, categories, subcategories.
    for (const char* Name : {kChaptersFile, kGroupsFile, kCategoriesFile, kSubcategoriesFile})
        Paths.push_back((std::filesystem::path(Dir) / Name).string());
    return Paths;
}

TTableSupplement BuiltInSupplement() {
    // The supplement compiled into the program, named after its list file so that refusals point
    // at that name.
    return {"acrescimos.csv", std::string(BuiltInList("acrescimos.csv"))};
}

TTableSupplement ReadSupplement(const std::string& Path) {
    return {Path, ReadInputFile(Path)};
}

std::vector<TIndexedRecord> ImportDatasusTables(const std::string& Dir,
                                                const TTableSupplement& Supplement,
                                                const TIndexVariants& Variants) {
    const std::vector<TRange> Chapters =
        ReadRanges(Dir, kChaptersFile, {"NUMCAP", "CATINIC", "CATFIM", "DESCRICAO", "DESCRABREV"},
                   kChapterFirst, kChapterTitle);
    const std::vector<TRange> Groups =
        ReadRanges(Dir, kGroupsFile, {"CATINIC", "CATFIM", "DESCRICAO", "DESCRABREV"}, kGroupFirst,
                   kGroupTitle);
    // Categories come first, then the subcategory table, then the supplement with Added set. This
    // order lets category rows win the merged fields, and lets the supplement only add codes.
    TEntries Entries = CategoryEntries(Dir);
    MergeSubcategoryRows(ReadDatasusTable(Dir, kSubcategoriesFile, kSubcategoryHeader), false,
                         Entries);
    MergeSubcategoryRows(ParseDatasusTable(Supplement.Name, Supplement.Bytes, kSubcategoryHeader),
                         true, Entries);

    std::vector<TIndexedRecord> Records;
    TVariantIndexer Indexer(Variants);
    // The map is ordered by dotless code, so a category comes before its subcategories ("J06" <
    // "J069").
    for (const auto& [Code, Entry] : Entries) {
        TIndexedRecord Record{RecordText(Code, Entry, Entries, Chapters, Groups), {}, {}, {}};
        std::vector<std::string> TitleWords;
        AppendTextWords(Entry.Title, TitleWords);
        // Code words come first, then title words; variants are derived from the title words only.
        AppendCodeWords(Printed(Code), Record.Words);
        Record.Words.insert(Record.Words.end(), TitleWords.begin(), TitleWords.end());
        NoteRecordWords(Record.Text, Record.Matches);
        Indexer.AppendVariants(TitleWords, Record.Words, Record.Matches);
        Record.Traits = RecordTraits(Record.Text, Variants.FrequentCodes);
        // A record that RecordFault refuses is reported at the table row its entry came from.
        if (const std::string Fault = RecordFault(Record.Text); !Fault.empty())
            RaiseRefusedInput(Entry.Source, Fault);
        Records.push_back(std::move(Record));
    }
    if (Records.empty())
        RaiseRefusedInput({Dir}, "nenhuma entrada");
    // CheckTermUse runs once, after every entry has passed through Indexer.
    Indexer.CheckTermUse();
    return Records;
}

std::vector<std::string> BuildFromDatasus(const std::string& Dir,
                                          const TTableSupplement& Supplement,
                                          const std::string& DicPath,
                                          const TIndexVariants& Variants) {
    // The tables are read and checked in full, as the argument, before WriteDataSet touches the
    // folder.
    return WriteDataSet(DicPath, ImportDatasusTables(Dir, Supplement, Variants));
}

} // namespace buscacid
