#include "dataset/DataSetOpening.h"

#include "dataset/DictionaryFile.h"
#include "dataset/FileServices.h"
#include "dataset/TextFile.h"

std::string SettleDicFileName(const std::vector<std::string>& Arguments) {
    return Arguments.size() == 1 ? Arguments.front() : std::string(kDefaultDicFileName);
}

std::string MissingFileMessage(const std::string& Path) {
    return "Arquivo " + Path + " n\u00E3o encontrado";
}

std::optional<std::string> OpenDataSet(TDataSet& DataSet,
                                       const std::vector<std::string>& Arguments) {
    DataSet.DicFileName = SettleDicFileName(Arguments);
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
