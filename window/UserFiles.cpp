/*
 * Builds the paths of the user's files under the desktop's standard folders, reads such a file
 * with a size limit, and prints each problem once on standard error.
 */
#include "window/UserFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <cstdio>

namespace buscacid {

namespace {
// writableLocation gives a folder with no trailing slash, so this adds the slash before a file
// name.
const QString kFolder = QStringLiteral("/buscacid/");

QString UserFolder(QStandardPaths::StandardLocation Location) {
    return QStandardPaths::writableLocation(Location) + kFolder;
}
} // namespace

QString SettingsFilePath() {
    return UserFolder(QStandardPaths::GenericConfigLocation) + QStringLiteral("buscacid.conf");
}

QString KeptListPath(const QString& Name) {
    return UserFolder(QStandardPaths::GenericDataLocation) + Name;
}

bool TakeNoMemoryOption(QStringList& Arguments) {
    // Every copy of the option is removed from Arguments.
    const bool Asked = Arguments.removeAll(QStringLiteral("--sem-config")) > 0;
    return Asked || !qEnvironmentVariableIsEmpty("BUSCACID_SEM_CONFIG");
}

bool ReadUserFile(const QString& Path, QByteArray& Content, QString& Problem) {
    Content.clear();
    const QFileInfo Info(Path);
    // An absent file gives true, an empty Content and Problem untouched.
    if (!Info.exists())
        return true;
    if (!Info.isFile()) {
        Problem = Path + QStringLiteral(" n\u00E3o \u00E9 um arquivo comum");
        return false;
    }
    if (Info.size() > kLargestUserFile) {
        Problem = Path + QStringLiteral(" tem mais de 1 MiB");
        return false;
    }
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) {
        Problem = Path + QStringLiteral(": ") + File.errorString();
        return false;
    }
    // Reading one byte past the limit catches a file that grew after the size check.
    Content = File.read(kLargestUserFile + 1);
    if (File.error() != QFileDevice::NoError || Content.size() > kLargestUserFile) {
        Problem = Path + QStringLiteral(": ") + File.errorString();
        Content.clear();
        return false;
    }
    return true;
}

void TellOnce(const QString& Problem) {
    // The set lasts the whole run, so a repeated text prints once.
    static QSet<QString> Told;
    if (Told.contains(Problem))
        return;
    Told.insert(Problem);
    std::fprintf(stderr, "buscacid: %s\n", Problem.toUtf8().constData());
}

} // namespace buscacid
