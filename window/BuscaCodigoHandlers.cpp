// The handlers of the search, the entry display and the searches started from the entry view.

#include "dataset/DataSetOpening.h"
#include "dataset/InOutError.h"
#include "display/EntryDisplay.h"
#include "search/CodeRangeListing.h"
#include "search/Offers.h"
#include "window/Announcements.h"
#include "window/BraceFont.h"
#include "window/BuscaCodigo.h"
#include "window/Cp1252Text.h"
#include "window/EntryLinks.h"
#include "window/MatchHighlight.h"
#include "window/MessageBoxes.h"
#include "window/OfferBar.h"
#include "window/ResultListModel.h"
#include "window/ResultListView.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QTextEdit>
#include <QTimer>

void TBuscaCodigo::bProcuraClick() {
    RunGuarded(this, [this] {
        Searched_ = cbChave->currentText();
        AddSearch(Searched_);
        if (!State_.DictionaryShown)
            ShowHistory();
        const std::string Typed = ToCp1252(Searched_);
        Matched_ = std::make_unique<TMatchedWords>(Typed, WindowWordPartners());
        LinhasDelegate_->SetMatched(Matched_.get());
        if (ReopenDataSet_)
            OpenTheDataSet();
        try {
            const bool RangeListed =
                RunSearchOrRange(State_.DataSet, Typed, State_.Result, *this, State_.Order);
            if (NothingFound_ && !RangeListed) {
                LoadWholeDictionary(State_.DataSet);
                Ofertas->Show(FindOffers(State_.DataSet, Typed));
                AnnounceOffers(*Ofertas);
                if (State_.Order == TOrder::Relevance)
                    ListPartialMatches(State_.DataSet, Typed, State_.Result, *this);
                KeepOffersClear();
            }
        } catch (const DataSetError&) {
            // A file rewritten by another build: the box says so, and the next search opens the
            // data set again, whole, as it is then.
            Linhas->Show();
            ReopenDataSet_ = true;
            throw;
        } catch (...) {
            // A failed read leaves the lines listed before it.
            Linhas->Show();
            throw;
        }
    });
}

void TBuscaCodigo::cbOrdemChange() {
    State_.Order = cbOrdem->currentIndex() == 1 ? TOrder::Relevance : TOrder::Code;
    if (Searched_.isEmpty())
        return;
    cbChave->setEditText(Searched_);
    bProcuraClick();
}

void TBuscaCodigo::KeepOffersClear() {
    constexpr int kGap = 8;
    Lista->KeepTopFree(Ofertas->isVisible() && Linhas->rowCount() > 0 ? Ofertas->height() + kGap
                                                                      : 0);
}

void TBuscaCodigo::OfertaClick(const std::string& Query) {
    cbChave->setEditText(FromCp1252(Query));
    bProcuraClick();
}

void TBuscaCodigo::SearchStarted() {
    NothingFound_ = false;
    OpenedTimer_->stop();
    ShownEntry_.clear();
    aFavorito->setEnabled(false);
    Ofertas->Show({});
    Lista->KeepTopFree(0);
    Linhas->Clear();
    DetalheView_->Clear();
    Label4->setText(QStringLiteral("..."));
    Label4->repaint();
    Label3->clear();
    Label3->repaint();
    AnnounceSearch(*this);
}

void TBuscaCodigo::QueryEmpty() {
    Label4->clear();
    Label4->repaint();
}

void TBuscaCodigo::ResultCounted(int32_t Count) {
    NothingFound_ = Count == 0;
    Label4->setText(QString::number(Count));
    AnnounceCount(*this, Count);
}

void TBuscaCodigo::EntryListed(const TResultEntry& Entry) {
    Linhas->Add(Entry);
}

void TBuscaCodigo::ListingFinished() {
    Linhas->Show();
    Lista->setFocus();
    Lista->setCurrentIndex(QModelIndex());
}

void TBuscaCodigo::ListaClick() {
    const QModelIndex Current = Lista->currentIndex();
    if (!Current.isValid() || !Lista->selectionModel()->isSelected(Current))
        return;
    const int Index = Current.row();
    RunGuarded(this, [&] {
        Label3->clear();
        Panel2->repaint();
        Label3->setText(FromCp1252(ListedCode(Linhas->Entry(Index))));
        Label3->adjustSize();
        Label3->repaint();
        AnnounceEntry(*this, FromCp1252(Linhas->Line(Index)));
        if (State_.BraceFont.empty())
            State_.BraceFont = BraceFontName();
        try {
            ShowEntry(State_.DataSet.TxtFile,
                      State_.Result.ResultList.at(static_cast<size_t>(Index)), *DetalheView_,
                      State_.Flags, State_.BraceFont);
            MarkRangeLinks(*Detalhe->document(), Detalhe->palette().color(QPalette::Link));
            if (Matched_)
                HighlightMatches(*Detalhe->document(), *Matched_);
        } catch (const DataSetError&) {
            ReopenDataSet_ = true;
            throw;
        }
        EntryShown(KeptEntry(ListedEntry(Index)));
        Lista->setFocus();
    });
}

void TBuscaCodigo::DetalheSelectionChange() {
    if (DetalheView_->SelectionLength() <= 0 || !State_.Flags.SelectionSearch)
        return;
    const std::u32string Selected = DetalheView_->SelectedText();
    cbChave->setEditText(
        QString::fromUcs4(Selected.data(), static_cast<qsizetype>(Selected.size())));
    bProcuraClick();
}

void TBuscaCodigo::FollowRangeLink(const QString& Query) {
    cbChave->setEditText(Query);
    bProcuraClick();
}

void TBuscaCodigo::Label3DblClick() {
    const QString Code = Label3->text();
    if (Code.isEmpty())
        return;
    cbChave->setEditText(Code.left(3));
    bProcuraClick();
}

void TBuscaCodigo::cbChaveKeyPress() {
    bProcuraClick();
}
