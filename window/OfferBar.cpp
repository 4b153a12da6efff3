/*
 * Builds a row holding a caption and kMostOffers link buttons as a child widget laid over List,
 * and fills it from an offer list or hides it. Show stores each offered query in Queries_ at the
 * same index as its link. The click handler made in the constructor reads Queries_ by that index
 * and hands the query to the handler set by SetChoiceHandler. The bar places itself by hand rather
 * than through List's layout, and it follows List's width through an event filter installed on
 * List.
 */
#include "window/OfferBar.h"

#include "window/Cp1252Text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace buscacid {

namespace {
constexpr int kMargin = 4;
// A link, with a dotted frame while it has the keyboard focus.
const QString kLinkStyle = QStringLiteral(
    "QPushButton { color: palette(link); text-decoration: underline; background: transparent;"
    " border: 1px solid transparent; padding: 1px 3px; }"
    "QPushButton:focus { border-style: dotted; border-color: palette(window-text); }");
} // namespace

TOfferBar::TOfferBar(QWidget& List) : QWidget(&List) {
    setObjectName(QStringLiteral("Ofertas"));
    auto* Row = new QHBoxLayout(this);
    Row->setContentsMargins(0, 0, 0, 0);
    Row->setSpacing(2 * kMargin);
    Caption_ = new QLabel(QStringLiteral("Voc\u00EA quis dizer:"), this);
    Row->addWidget(Caption_);
    for (size_t i = 0; i < kMostOffers; ++i) {
        auto* Link = new QPushButton(this);
        Link->setObjectName(QStringLiteral("Oferta%1").arg(i + 1));
        Link->setStyleSheet(kLinkStyle);
        Link->setCursor(Qt::PointingHandCursor);
        // Enter on a focused link chooses it, as on the window's other buttons.
        Link->setAutoDefault(true);
        // Each link captures its index i, so a click does nothing when no handler is set or when i
        // lies beyond the queries of the last Show, as it does before the first Show.
        connect(Link, &QPushButton::clicked, this, [this, i] {
            if (Chosen_ && i < Queries_.size())
                Chosen_(Queries_[i]);
        });
        Row->addWidget(Link);
        Links_.push_back(Link);
    }
    Row->addStretch();
    List.installEventFilter(this);
    hide();
}

void TOfferBar::Show(const std::vector<TOffer>& Offers) {
    Queries_.clear();
    // The loop runs over the links, so offers beyond kMostOffers are dropped.
    for (size_t i = 0; i < Links_.size(); ++i) {
        const bool Offered = i < Offers.size();
        if (Offered) {
            Queries_.push_back(Offers[i].Query);
            Links_[i]->setText(
                QStringLiteral("%1 (%2)").arg(FromCp1252(Offers[i].Query)).arg(Offers[i].Count));
        }
        Links_[i]->setVisible(Offered);
    }
    setVisible(!Offers.empty());
    if (!Offers.empty())
        setGeometry(kMargin, kMargin, parentWidget()->width() - 2 * kMargin, sizeHint().height());
}

void TOfferBar::SetChoiceHandler(std::function<void(const std::string&)> Handler) {
    Chosen_ = std::move(Handler);
}

// Only the width follows List; the height set by Show stays.
bool TOfferBar::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == parentWidget() && Event->type() == QEvent::Resize && isVisible())
        resize(parentWidget()->width() - 2 * kMargin, height());
    return QWidget::eventFilter(Watched, Event);
}

} // namespace buscacid
