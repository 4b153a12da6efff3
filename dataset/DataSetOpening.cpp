#include "dataset/DataSetOpening.h"

#include "dataset/BuildStamp.h"
#include "dataset/DictionaryFile.h"
#include "dataset/FileServices.h"
#include "dataset/InOutError.h"
#include "dataset/TextFile.h"
#include "dataset/Windows1252.h"

#include <chrono>
#include <thread>

namespace buscacid {

std::string SettleDicFileName(const std::vector<std::string>& Arguments) {
    return Arguments.size() == 1 ? Arguments.front() : std::string(kDefaultDicFileName);
}

std::string MissingFileMessage(const std::string& Path) {
    return "Arquivo " + Path + " n\u00E3o encontrado";
}

namespace {
// Opening again after files of different builds gives a builder that is replacing them this
// moment the time to finish.
constexpr int kOpeningAttempts = 3;
constexpr auto kPauseBetweenAttempts = std::chrono::milliseconds(100);
// The dictionary's header is looked for in its first block.
constexpr size_t kHeaderBlock = 4096;

std::optional<int32_t> TextStamp(const TBlockFile& TxtFile) {
    return TextTrailerStamp(TxtFile.Tail(kTextTrailerSize));
}

// True when the three files are of one build: both trailers hold the dictionary's stamp, or
// neither file has a trailer (a data set that another program wrote).
bool OfOneBuild(const TDataSet& DataSet) {
    const std::optional<int32_t>& Text = DataSet.TxtFile.Stamp();
    const std::optional<TInvertedTrailer>& Inverted = DataSet.InvFile.Trailer();
    if (!Text && !Inverted)
        return true;
    return Text == DataSet.BuildStamp && Inverted && Inverted->Stamp == DataSet.BuildStamp;
}

// True when the trailers of the text file and the inverted file at these paths hold Stamp.
bool FilesOfStamp(const std::string& TxtPath, const std::string& InvPath, int32_t Stamp) {
    TBlockFile Text;
    Text.Open(TxtPath);
    TBlockFile Inverted;
    Inverted.Open(InvPath);
    const std::optional<TInvertedTrailer> Trailer =
        InvertedTrailerOf(Inverted.Tail(kInvertedTrailerSize));
    return TextStamp(Text) == Stamp && Trailer && Trailer->Stamp == Stamp;
}

// Opens the dictionary to be searched where it lies, when its header fits the first block and the
// trailers of the text and inverted files carry its stamp. False, with nothing done, otherwise.
bool OpenForLookups(TDataSet& DataSet) {
    try {
        TBlockFile Dictionary;
        Dictionary.Open(DataSet.DicFileName);
        std::string Head(kHeaderBlock, '\0');
        Head.resize(Dictionary.ReadUpTo(0, Head.data(), Head.size()));
        TTextFile Header;
        Header.Assign(std::move(Head), DataSet.DicFileName);
        const int32_t WordCount = Header.ReadInteger();
        const int32_t Stamp = Header.ReadInteger();
        Header.SkipLine();
        if (Header.Eof() && Dictionary.Size() > static_cast<int64_t>(Header.Position()))
            return false;
        if (!FilesOfStamp(ChangeFileExt(DataSet.DicFileName, ".txt"),
                          ChangeFileExt(DataSet.DicFileName, ".inv"), Stamp))
            return false;
        if (!DataSet.DictionaryFile.Open(std::move(Dictionary),
                                         static_cast<int64_t>(Header.Position()), Stamp))
            return false;
        DataSet.WordCount = WordCount;
        DataSet.BuildStamp = Stamp;
        return true;
    } catch (const std::exception&) {
        // Whatever is wrong is found, and reported in its place, by the whole reading.
        return false;
    }
}

std::optional<std::string> OpenFiles(TDataSet& DataSet, TDictionaryReading Reading) {
    if (!FileExists(DataSet.DicFileName))
        return DataSet.DicFileName;
    if (Reading == TDictionaryReading::Whole || !OpenForLookups(DataSet)) {
        TTextFile DicFile;
        DicFile.Open(DataSet.DicFileName);
        LoadDictionary(DicFile, DataSet);
    }

    DataSet.TxtFileName = ChangeFileExt(DataSet.DicFileName, ".txt");
    if (!FileExists(DataSet.TxtFileName))
        return DataSet.TxtFileName;
    DataSet.TxtFile.Open(DataSet.TxtFileName);

    DataSet.InvFileName = ChangeFileExt(DataSet.DicFileName, ".inv");
    if (!FileExists(DataSet.InvFileName))
        return DataSet.InvFileName;
    DataSet.InvFile.Open(DataSet.InvFileName);
    DataSet.InvFile.LimitLists(DataSet.TxtFile.File().Size());
    return std::nullopt;
}
} // namespace

std::optional<std::string> OpenDataSet(TDataSet& DataSet, const std::vector<std::string>& Arguments,
                                       TDictionaryReading Reading) {
    for (int Attempt = 1;; ++Attempt) {
        DataSet = TDataSet{};
        DataSet.DicFileName = SettleDicFileName(Arguments);
        if (std::optional<std::string> Missing = OpenFiles(DataSet, Reading))
            return Missing;
        if (OfOneBuild(DataSet))
            return std::nullopt;
        if (Attempt == kOpeningAttempts)
            break;
        std::this_thread::sleep_for(kPauseBetweenAttempts);
    }
    const std::string Files = Utf8ToCp1252Lossy(DataSet.DicFileName) + ", " +
                              Utf8ToCp1252Lossy(DataSet.TxtFileName) + " e " +
                              Utf8ToCp1252Lossy(DataSet.InvFileName);
    // Files of different builds must not be read as one data set: nothing of them is kept.
    const std::string Name = DataSet.DicFileName;
    DataSet = TDataSet{};
    DataSet.DicFileName = Name;
    throw DataSetReplacedError(
        "Os arquivos " + Files +
        " n\xE3o s\xE3o da mesma montagem: o conjunto de dados est\xE1 sendo "
        "substitu\xED"
        "do ou ficou pela metade");
}

void LoadWholeDictionary(TDataSet& DataSet) {
    if (!DataSet.DictionaryFile.IsOpen())
        return;
    TLoadedDictionary Loaded = DataSet.DictionaryFile.LoadWhole();
    DataSet.WordCount = Loaded.WordCount;
    DataSet.Dictionary = std::move(Loaded.Table);
    DataSet.DictionaryFile = TDictionaryBisection{};
}

} // namespace buscacid
