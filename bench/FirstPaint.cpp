// buscacid_first_paint: a program that starts, opens a window and ends as soon as the window has
// been painted, so that the benchmarks time a start-up from outside, as a user waits for it.
//
//   buscacid_first_paint buscacid DICTIONARY   the lookup window on a data set, as buscacid opens
//   it buscacid_first_paint minimal               the floor: a Qt Widgets window with a line edit,
//   a
//                                              list and a text view, and nothing else

#include "window/BuscaCodigo.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QStringListModel>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace buscacid;

namespace {
// Ends the program once the first paint of the window has run to its end: every widget of a
// window is painted in one pass, and the pass ends before the next event.
class EndAfterFirstPaint : public QObject {
  public:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && !Ending_) {
            Ending_ = true;
            QTimer::singleShot(0, [] { _exit(0); });
        }
        return QObject::eventFilter(Watched, Event);
    }

  private:
    bool Ending_ = false;
};

std::unique_ptr<QMainWindow> MinimalWindow() {
    auto Window = std::make_unique<QMainWindow>();
    auto* Client = new QWidget;
    auto* Column = new QVBoxLayout(Client);
    Column->addWidget(new QLineEdit);
    auto* List = new QListView;
    List->setModel(new QStringListModel(List));
    Column->addWidget(List);
    Column->addWidget(new QTextEdit);
    Window->setCentralWidget(Client);
    return Window;
}
} // namespace

int main(int argc, char** argv) {
    QApplication Application(argc, argv);
    const QStringList Arguments = QApplication::arguments();
    EndAfterFirstPaint Ender;
    Application.installEventFilter(&Ender);
    std::unique_ptr<QMainWindow> Window;
    if (Arguments.size() == 2 && Arguments[1] == QStringLiteral("minimal")) {
        Window = MinimalWindow();
    } else if (Arguments.size() == 3 && Arguments[1] == QStringLiteral("buscacid")) {
        Window = std::make_unique<TBuscaCodigo>(QStringList{Arguments[2]});
    } else {
        std::fputs("uso: buscacid_first_paint minimal | buscacid DICIONARIO\n", stderr);
        return 2;
    }
    Window->showMaximized();
    return QApplication::exec();
}
