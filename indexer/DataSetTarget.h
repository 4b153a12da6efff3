#pragma once

#include <string>
#include <vector>

// The three paths of the data set whose dictionary is DicPath: the dictionary, the text file and
// the inverted file.
std::vector<std::string> DataSetPaths(const std::string& DicPath);

// Raises BuildError "path: reason" when the data set DicPath cannot be written, so that a build
// refuses before it reads anything: its folder does not exist or is no folder, one of its three
// paths is a folder, or one of them is one of the Inputs (the same file on disk, by any name: the
// build would destroy what it reads).
void CheckDataSetTarget(const std::string& DicPath, const std::vector<std::string>& Inputs);

// The folder of a data set, held by one build while it lives: an exclusive lock on the folder, so
// that a second builder refuses at once instead of mixing its files with this one's; and the
// temporary files that a killed build of this data set left there removed. The lock ends with it,
// or with the process.
class TDataSetFolder {
  public:
    // Raises BuildError "folder: reason" when the folder cannot be opened or is held by another
    // build.
    explicit TDataSetFolder(const std::string& DicPath);
    TDataSetFolder(const TDataSetFolder&) = delete;
    TDataSetFolder& operator=(const TDataSetFolder&) = delete;
    ~TDataSetFolder();

    // Makes the renames of a commit durable, as far as the system does: a failed sync raises
    // nothing, the renames being done already.
    void Sync() const;

  private:
    int Descriptor_ = -1;
};
