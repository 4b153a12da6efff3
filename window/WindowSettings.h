#pragma once

#include <QByteArray>
#include <QString>

namespace buscacid {

// What the window keeps of itself from one run to the next, in the user's configuration folder
// (SettingsFilePath). Every field has the value of a first start by default.
struct TWindowSettings {
    // QWidget::saveGeometry: the size and place of the window when it was last not maximised.
    QByteArray Geometry;
    bool Maximized = true;
    // QSplitter::saveState of the split between the result list and the entry.
    QByteArray Split;
    // TZoom's step; -1 for the text's own size.
    int ZoomStep = -1;
    bool RelevanceOrder = false;
    // The dictionary of the data set last opened.
    QString DataSet;
    // Whether the searches and the entries opened are kept (favourites are kept regardless).
    bool KeepHistory = true;
};

// The settings as the file holds them; a missing file gives the defaults, and so does a file that
// cannot be read or parsed, with one line on standard error. A value of the wrong type is its
// default.
TWindowSettings ReadWindowSettings();

// Writes Settings, atomically (a reader sees the old file or the new one, whole). Two windows that
// close one after the other: the last one's settings win. A failure is one line on standard error.
void WriteWindowSettings(const TWindowSettings& Settings);

} // namespace buscacid
