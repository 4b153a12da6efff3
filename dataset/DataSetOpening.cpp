#include "dataset/DataSetOpening.h"

#include "dataset/BuildStamp.h"
#include "dataset/DictionaryFile.h"
#include "dataset/FileServices.h"
#include "dataset/InOutError.h"
#include "dataset/TextFile.h"
#include "dataset/Windows1252.h"

#include <chrono>
#include <thread>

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

std::optional<int32_t> TextStamp(const BlockFile& TxtFile) {
    const int64_t Size = TxtFile.Size();
    if (Size < static_cast<int64_t>(kTrailerSize))
        return std::nullopt;
    std::string Tail(kTrailerSize, '\0');
    Tail.resize(
        TxtFile.ReadUpTo(Size - static_cast<int64_t>(kTrailerSize), Tail.data(), Tail.size()));
    return TrailerStamp(Tail);
}

// True when the three files are of one build: both trailers hold the dictionary's stamp, or
// neither file has a trailer (a data set that another program wrote).
bool OfOneBuild(const TDataSet& DataSet) {
    const std::optional<int32_t> Text = TextStamp(DataSet.TxtFile);
    const std::optional<int32_t> Inverted = DataSet.InvFile.Stamp();
    if (!Text && !Inverted)
        return true;
    return Text == DataSet.BuildStamp && Inverted == DataSet.BuildStamp;
}

std::optional<std::string> OpenFiles(TDataSet& DataSet) {
    if (!FileExists(DataSet.DicFileName))
        return DataSet.DicFileName;
    TextFile DicFile;
    DicFile.Open(DataSet.DicFileName);
    LoadDictionary(DicFile, DataSet);

    DataSet.TxtFileName = ChangeFileExt(DataSet.DicFileName, ".txt");
    if (!FileExists(DataSet.TxtFileName))
        return DataSet.TxtFileName;
    DataSet.TxtFile.Open(DataSet.TxtFileName);

    DataSet.InvFileName = ChangeFileExt(DataSet.DicFileName, ".inv");
    if (!FileExists(DataSet.InvFileName))
        return DataSet.InvFileName;
    DataSet.InvFile.Open(DataSet.InvFileName);
    return std::nullopt;
}
} // namespace

std::optional<std::string> OpenDataSet(TDataSet& DataSet,
                                       const std::vector<std::string>& Arguments) {
    for (int Attempt = 1;; ++Attempt) {
        DataSet = TDataSet{};
        DataSet.DicFileName = SettleDicFileName(Arguments);
        if (std::optional<std::string> Missing = OpenFiles(DataSet))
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
    throw DataSetError("Os arquivos " + Files +
                       " n\xE3o s\xE3o da mesma montagem: o conjunto de dados est\xE1 sendo "
                       "substitu\xED"
                       "do ou ficou pela metade");
}
