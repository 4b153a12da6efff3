/*
 * Reads and writes the window's settings in an INI file at SettingsFilePath. Before either step
 * the file goes through ReadUserFile, so QSettings never opens a FIFO or a file over the limit. A
 * file that fails that check, or one QSettings cannot parse, leaves every field at its default,
 * and its problem is told once. Writing creates the folder first and reports a failed write once.
 */
#include "window/WindowSettings.h"

#include "window/UserFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace buscacid {

namespace {
const QString kGeometry = QStringLiteral("janela/geometria");
const QString kMaximized = QStringLiteral("janela/maximizada");
const QString kSplit = QStringLiteral("janela/divisao");
const QString kZoom = QStringLiteral("janela/zoom");
const QString kOrder = QStringLiteral("lista/ordem");
const QString kDataSet = QStringLiteral("dados/dicionario");
const QString kKeepHistory = QStringLiteral("historico/guardar");
const QString kRelevance = QStringLiteral("relevancia");

// Whether the settings file may be handed to QSettings, which would block on a FIFO and read a
// file of any size whole.
bool Readable(const QString& Path) {
    // Only the check matters: the content read is thrown away.
    QByteArray Unused;
    QString Problem;
    if (ReadUserFile(Path, Unused, Problem))
        return true;
    TellOnce(QStringLiteral("configura\u00E7\u00F5es ignoradas: ") + Problem);
    return false;
}

bool BoolOr(const QSettings& Stored, const QString& Key, bool Default) {
    const QString Text = Stored.value(Key).toString();
    // Only the exact texts "true" and "false" count; an absent key or a value such as "1" or "yes"
    // keeps Default.
    if (Text == QStringLiteral("true"))
        return true;
    if (Text == QStringLiteral("false"))
        return false;
    return Default;
}
} // namespace

TWindowSettings ReadWindowSettings() {
    TWindowSettings Settings;
    const QString Path = SettingsFilePath();
    if (!Readable(Path))
        return Settings;
    const QSettings Stored(Path, QSettings::IniFormat);
    if (Stored.status() != QSettings::NoError) {
        TellOnce(QStringLiteral("configura\u00E7\u00F5es ignoradas: ") + Path +
                 QStringLiteral(" n\u00E3o p\u00F4de ser lido"));
        return Settings;
    }
    Settings.Geometry = Stored.value(kGeometry).toByteArray();
    Settings.Maximized = BoolOr(Stored, kMaximized, Settings.Maximized);
    Settings.Split = Stored.value(kSplit).toByteArray();
    bool IsNumber = false;
    const int Zoom = Stored.value(kZoom).toInt(&IsNumber);
    // A zoom that is not a number, such as "abc", keeps the default ZoomStep.
    if (IsNumber)
        Settings.ZoomStep = Zoom;
    // Any other order text, or none, means code order.
    Settings.RelevanceOrder = Stored.value(kOrder).toString() == kRelevance;
    Settings.DataSet = Stored.value(kDataSet).toString();
    Settings.KeepHistory = BoolOr(Stored, kKeepHistory, Settings.KeepHistory);
    return Settings;
}

void WriteWindowSettings(const TWindowSettings& Settings) {
    const QString Path = SettingsFilePath();
    const QString NotKept = QStringLiteral("configura\u00E7\u00F5es n\u00E3o guardadas em ") + Path;
    // An existing file that fails the check is left as it is rather than overwritten; an absent
    // one passes and is created.
    if (!Readable(Path))
        return;
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(Path).path())) {
        TellOnce(NotKept);
        return;
    }
    QSettings Stored(Path, QSettings::IniFormat);
    Stored.setValue(kGeometry, Settings.Geometry);
    Stored.setValue(kMaximized, Settings.Maximized);
    Stored.setValue(kSplit, Settings.Split);
    Stored.setValue(kZoom, Settings.ZoomStep);
    // Only kRelevance is ever compared on reading, so "codigo" stands for every other order.
    Stored.setValue(kOrder, Settings.RelevanceOrder ? kRelevance : QStringLiteral("codigo"));
    Stored.setValue(kDataSet, Settings.DataSet);
    Stored.setValue(kKeepHistory, Settings.KeepHistory);
    Stored.sync();
    // The status is checked after sync, which writes the file at once.
    if (Stored.status() != QSettings::NoError)
        TellOnce(NotKept);
}

} // namespace buscacid
