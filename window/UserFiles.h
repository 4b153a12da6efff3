#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace buscacid {

// Where the window keeps what it remembers for its user, by the desktop's conventions: the settings
// in the configuration folder ($XDG_CONFIG_HOME/buscacid, ~/.config/buscacid by default), the lists
// of codes and searches in the data folder ($XDG_DATA_HOME/buscacid, ~/.local/share/buscacid). Both
// are read again from the environment at every call, so that a test may point them elsewhere.
QString SettingsFilePath();
QString KeptListPath(const QString& Name);

// Whether the window starts clean and keeps nothing: the option --sem-config among Arguments (which
// it removes from them), or the environment variable BUSCACID_SEM_CONFIG set to anything but empty.
bool TakeNoMemoryOption(QStringList& Arguments);

// Reads a file of the user's folders whole into Content. False, with Problem saying why, when the
// path is not a regular file (a FIFO there would block the window), is larger than kLargestUserFile
// or cannot be read; an absent file is read as empty.
constexpr qint64 kLargestUserFile = 1 << 20;
bool ReadUserFile(const QString& Path, QByteArray& Content, QString& Problem);

// One line on standard error about what the window could not keep or read, each text once a run.
void TellOnce(const QString& Problem);

} // namespace buscacid
