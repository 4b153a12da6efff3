#pragma once

#include "dataset/DataSet.h"

#include <optional>
#include <string>
#include <vector>

namespace buscacid {

// The dictionary file used when the command line does not name exactly one.
inline constexpr const char* kDefaultDicFileName = "cid10n4a.dic";

// The dictionary file's path from the command-line arguments (the program's name not among them):
// the one argument unchanged, or the default name with none or with two or more.
std::string SettleDicFileName(const std::vector<std::string>& Arguments);

// "Arquivo <path> não encontrado". A path is the file system's bytes, not text of the data set, so
// the message is UTF-8, as file names are on this system.
std::string MissingFileMessage(const std::string& Path);

// Opens the data set named by Arguments into DataSet, in this order: the dictionary file is checked
// and loaded whole, then the text file is checked and opened, then the inverted file.
// Gives the path of the first of the three files that does not exist (or is a folder); the caller
// shows its MissingFileMessage and ends the program. Any other failure raises its file error,
// or UnusableFileError for a file that cannot be a data file, and leaves DataSet as far as it was
// set up. Files of different builds (their stamps differ, FORMAT.md) are opened again twice, a
// tenth of a second apart, in case a builder is replacing them; then DataSetReplacedError says so,
// and DataSet holds nothing of them. How the dictionary is read: loaded whole into the table, or
// searched where it lies when the builder's stamp shows it in order (TDictionaryBisection), until
// LoadWholeDictionary: for a program that looks up a few words and ends, and for a window that must
// appear before it loads every word. A dictionary without the stamp is then loaded whole all the
// same.
enum class TDictionaryReading { Whole, Lookups };

std::optional<std::string> OpenDataSet(TDataSet& DataSet, const std::vector<std::string>& Arguments,
                                       TDictionaryReading Reading = TDictionaryReading::Whole);

// Loads the whole dictionary into DataSet.Dictionary when it is searched where it lies, for the
// offers and the dictionary list, which read every word; nothing when it is loaded already. It
// reads the file opened for the lookups, not the one its path names now, and raises
// DataSetReplacedError (RaiseChangedBuild) when that file was rewritten in place by another build
// since. Raises what loading the dictionary raises, and the dictionary is then still searched where
// it lies.
void LoadWholeDictionary(TDataSet& DataSet);

} // namespace buscacid
