// What the window makes the user wait for: an entry rendered and finished, the dictionary list
// filled and opened, and searches, from Return to the list painted.

#include "bench/BenchDataSets.h"
#include "bench/BenchRegistry.h"
#include "dataset/DataSetOpening.h"
#include "display/EntryDisplay.h"
#include "display/MemoryRichView.h"
#include "window/BraceFont.h"
#include "window/BuscaCodigo.h"
#include "window/QtRichView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <cstdlib>

namespace buscacid {

namespace {
// The demo entry with braces whose record is longest.
size_t LongestBracedEntry() {
    const TBenchDataSet& Demo = DemoDataSet();
    size_t Longest = 0;
    // A record counts as braced when its text holds '@'. The scan starts with entry 0 as the
    // longest, so 0 is the answer when no braced record is longer than it.
    for (size_t i = 0; i < Demo.Records.size(); ++i)
        if (Demo.Records[i].Text.find('@') != std::string::npos &&
            Demo.Records[i].Text.size() > Demo.Records[Longest].Text.size())
            Longest = i;
    return Longest;
}

void RenderEntry(benchmark::State& State, RichView& View) {
    TDataSet DataSet;
    // A true result from OpenDataSet ends the process, because the timed loop needs the demo
    // dictionary open.
    if (OpenDataSet(DataSet, {DemoDataSet().DicPath}))
        std::abort();
    const size_t Entry = LongestBracedEntry();
    const int32_t Offset = DemoDataSet().Offsets[Entry];
    const std::string BraceFont = BraceFontName();
    TDisplayFlags Flags;
    // Every iteration renders the same entry with default flags into the view the caller built, so
    // the two render benchmarks differ only in their view.
    for (auto _ : State)
        ShowEntry(DataSet.TxtFile, Offset, View, Flags, BraceFont);
    State.SetLabel(std::to_string(DemoDataSet().Records[Entry].Text.size()) + "-byte record");
}

// Counts the paints of a widget: a measurement of the window stops when the user could see.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& Painted) : Painted_(Painted) {
        // The filter is installed here and removed in the destructor, so the watched widget must
        // outlive the counter.
        Painted_.installEventFilter(this);
    }
    ~PaintCounter() override { Painted_.removeEventFilter(this); }
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched == &Painted_ && Event->type() == QEvent::Paint)
            ++Count;
        // Returning false lets every event through, so counting never changes what the widget
        // does.
        return false;
    }
    int Count = 0;

  private:
    QWidget& Painted_;
};

TBuscaCodigo& FullWindow() {
    // The window is built and shown once on first use and never deleted, so every window benchmark
    // shares one window holding the full data set.
    static TBuscaCodigo* Window = [] {
        auto* Opened = new TBuscaCodigo({QString::fromStdString(FullDataSet().DicPath)});
        Opened->show();
        return Opened;
    }();
    return *Window;
}
} // namespace

void RegisterWindowBenchmarks() {
    benchmark::RegisterBenchmark("entry/render and finish, in-memory view",
                                 [](benchmark::State& State) {
                                     TMemoryRichView View;
                                     RenderEntry(State, View);
                                 });
    benchmark::RegisterBenchmark("entry/render and finish, Qt view", [](benchmark::State& State) {
        QTextEdit Edit;
        Edit.setFont(QFont(QStringLiteral("Arial"), 9));
        QtRichView View(Edit);
        RenderEntry(State, View);
    });
    benchmark::RegisterBenchmark("window/dictionary list filled and opened", [](benchmark::State&
                                                                                    State) {
        auto* Button = FullWindow().findChild<QToolButton*>(QStringLiteral("bAtivaDicionario"));
        auto* Box = FullWindow().findChild<QComboBox*>(QStringLiteral("cbChave"));
        for (auto _ : State) {
            // Only the first click of each pair is timed; the untimed second click toggles the
            // button back, so every timed click starts alike.
            QTest::mouseClick(Button, Qt::LeftButton);
            State.PauseTiming();
            QTest::mouseClick(Button, Qt::LeftButton);
            State.ResumeTiming();
        }
        // One more pair of clicks after the loop opens the list to read its word count for the
        // label, then closes it.
        QTest::mouseClick(Button, Qt::LeftButton);
        State.SetLabel(std::to_string(Box->count()) + " words");
        QTest::mouseClick(Button, Qt::LeftButton);
    })->UseRealTime();
    for (const char* Typed : {"*", "neoplasia maligna", "febre"})
        benchmark::RegisterBenchmark(
            (std::string("window/Return to the list painted/") + Typed).c_str(),
            [Typed](benchmark::State& State) {
                auto* Box = FullWindow().findChild<QComboBox*>(QStringLiteral("cbChave"));
                auto* Lista = FullWindow().findChild<QListView*>(QStringLiteral("Lista"));
                PaintCounter Paints(*Lista->viewport());
                // The text is set once, so each Return reruns the same search.
                Box->setEditText(QString::fromUtf8(Typed));
                for (auto _ : State) {
                    const int Before = Paints.Count;
                    QTest::keyClick(Box->lineEdit(), Qt::Key_Return);
                    // This spins the event loop until the list's viewport has painted since
                    // Return, so the time ends when the user could see the list.
                    while (Paints.Count == Before)
                        QCoreApplication::processEvents();
                }
                State.SetLabel(std::to_string(Lista->model()->rowCount()) + " lines");
            })
            ->UseRealTime();
}

} // namespace buscacid
