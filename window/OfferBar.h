#pragma once

#include "search/Offers.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;

namespace buscacid {

// "Você quis dizer:" and up to kMostOffers links, each an offered query with its count, shown over
// the empty result list after a search that found nothing. Each link is a button: Tab reaches it,
// Enter or Space chooses it, as a click does.
class TOfferBar : public QWidget {
  public:
    // Lies over the top of List's empty area; hidden until Show.
    explicit TOfferBar(QWidget& List);

    // Shows Offers, or hides the bar when there are none.
    void Show(const std::vector<TOffer>& Offers);

    // Receives the query (Windows-1252) of the link that the user chooses.
    void SetChoiceHandler(std::function<void(const std::string& Query)> Handler);

    // The links in their order, hidden ones included: they follow the search box in the tab order.
    const std::vector<QPushButton*>& Links() const { return Links_; }

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    QLabel* Caption_ = nullptr;
    std::vector<QPushButton*> Links_;
    std::vector<std::string> Queries_;
    std::function<void(const std::string&)> Chosen_;
};

} // namespace buscacid
