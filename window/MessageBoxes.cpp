/*
 * Both boxes take their caption from the running program's file path through ApplicationTitle and
 * run modally through exec, so each call returns only once the box is dismissed; the error text is
 * decoded from Windows-1252.
 */
#include "window/MessageBoxes.h"

#include "dataset/InOutError.h"
#include "window/ApplicationTitle.h"
#include "window/Cp1252Text.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace buscacid {

namespace {
QString Title() {
    return ApplicationTitle(QCoreApplication::applicationFilePath());
}
} // namespace

void ShowPlainMessage(const QString& Text) {
    QMessageBox Box(QMessageBox::NoIcon, Title(), Text, QMessageBox::Ok);
    Box.exec();
}

void ShowErrorBox(QWidget* Parent, const std::exception& Error) {
    QMessageBox Box(QMessageBox::Critical, Title(), FromCp1252(ErrorBoxText(Error.what())),
                    QMessageBox::Ok, Parent);
    Box.exec();
}

} // namespace buscacid
