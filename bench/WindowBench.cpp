// What the window makes the user wait for: an entry rendered and finished, the dictionary list
// filled and opened, and a search that lists every entry.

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
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <cstdlib>

namespace {
// The demo entry with braces whose record is longest.
size_t LongestBracedEntry() {
    const TBenchDataSet& Demo = DemoDataSet();
    size_t Longest = 0;
    for (size_t i = 0; i < Demo.Records.size(); ++i)
        if (Demo.Records[i].Text.find('@') != std::string::npos &&
            Demo.Records[i].Text.size() > Demo.Records[Longest].Text.size())
            Longest = i;
    return Longest;
}

void RenderEntry(benchmark::State& State, RichView& View) {
    TDataSet DataSet;
    if (OpenDataSet(DataSet, {DemoDataSet().DicPath}))
        std::abort();
    const size_t Entry = LongestBracedEntry();
    const int32_t Offset = DemoDataSet().Offsets[Entry];
    const size_t BlankAt = DemoDataSet().Records[Entry].Text.find(' ') + 1;
    const std::string BraceFont = BraceFontName();
    TDisplayFlags Flags;
    for (auto _ : State)
        ShowEntry(DataSet.TxtFile, Offset, BlankAt, View, Flags, BraceFont);
    State.SetLabel(std::to_string(DemoDataSet().Records[Entry].Text.size()) + "-byte record");
}

TBuscaCodigo& FullWindow() {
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
                                     MemoryRichView View;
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
            QTest::mouseClick(Button, Qt::LeftButton);
            State.PauseTiming();
            QTest::mouseClick(Button, Qt::LeftButton);
            State.ResumeTiming();
        }
        QTest::mouseClick(Button, Qt::LeftButton);
        State.SetLabel(std::to_string(Box->count()) + " words");
        QTest::mouseClick(Button, Qt::LeftButton);
    })->UseRealTime();
    benchmark::RegisterBenchmark("window/search listing every entry", [](benchmark::State& State) {
        auto* Box = FullWindow().findChild<QComboBox*>(QStringLiteral("cbChave"));
        auto* Lista = FullWindow().findChild<QListWidget*>(QStringLiteral("Lista"));
        Box->setEditText(QStringLiteral("*"));
        for (auto _ : State)
            QTest::keyClick(Box->lineEdit(), Qt::Key_Return);
        State.SetLabel(std::to_string(Lista->count()) + " lines");
    })->UseRealTime();
}
