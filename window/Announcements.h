#pragma once

#include <QString>

#include <cstdint>

class QWidget;

namespace buscacid {

class TOfferBar;

// What the window tells a screen reader of its own accord: the count after a search, the offers
// of a search that found nothing, and the entry chosen in the list.
//
// Qt 6.4 has no announcement of its own, and on the accessibility bus a label has a name and no
// text: a screen reader hears a change of a label's name only while the label has the focus,
// which the count never has. So an announcement is said by a notification, an object of the
// window that is never drawn (it has no size) and whose name is the announcement: a screen reader
// speaks a notification when it becomes showing, as it does an alert. The announcements of one
// turn of the event loop are said together, after the handler that made them has moved the focus,
// so that the focus does not cut them short: a search that found nothing says its count and its
// offers at once. The last announcement stays readable as the notification's name.
//
// The count and the code labels carry what they show after their name ("Quantidade de entradas:
// 12"), so that a screen reader that reads the window finds them there.
//
// Window is the main window; its controls are found by their object names.

// A search started: the count and the code labels were emptied. Nothing is said.
void AnnounceSearch(QWidget& Window);

// The search found Count entries.
void AnnounceCount(QWidget& Window, int32_t Count);

// Offers shows the searches offered in place of one that found nothing.
void AnnounceOffers(const TOfferBar& Offers);

// The entry of the list's Line (as the list shows it: code and title) is shown.
void AnnounceEntry(QWidget& Window, const QString& Line);

} // namespace buscacid
