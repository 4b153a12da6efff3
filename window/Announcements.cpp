#include "window/Announcements.h"

#include "window/AccessibleNames.h"
#include "window/OfferBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace buscacid {

namespace {
const QString kAnnouncerName = QStringLiteral("Anuncio");

// The notification: no size, no focus, never drawn.
class TAnnouncer : public QWidget {
  public:
    TAnnouncer() {
        setObjectName(kAnnouncerName);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        Flush_.setSingleShot(true);
        Flush_.setInterval(0);
        QObject::connect(&Flush_, &QTimer::timeout, this, &TAnnouncer::Say);
    }

    void Add(const QString& Announcement) {
        Pending_.append(Announcement);
        Flush_.start();
    }

  private:
    QStringList Pending_;
    QTimer Flush_;

    // Showing again is what a screen reader hears: hidden first, so that the notification becomes
    // showing with its new name.
    void Say() {
        hide();
        setAccessibleName(Pending_.join(QLatin1Char(' ')));
        Pending_.clear();
        show();
    }
};

QAccessibleInterface* AnnouncerInterface(const QString&, QObject* Object) {
    if (auto* Announcer = dynamic_cast<TAnnouncer*>(Object))
        return new QAccessibleWidget(Announcer, QAccessible::Notification);
    return nullptr;
}

// The window's notification, made at the first announcement.
TAnnouncer& AnnouncerOf(QWidget& Window) {
    // The announcer has no meta-object of its own, so it is recognised by its type.
    if (auto* Announcer = dynamic_cast<TAnnouncer*>(
            Window.findChild<QWidget*>(kAnnouncerName, Qt::FindDirectChildrenOnly)))
        return *Announcer;
    [[maybe_unused]] static const bool FactoryInstalled =
        (QAccessible::installFactory(AnnouncerInterface), true);
    // Made whole before it joins the window, where its accessible interface is first asked for:
    // the factory recognises only a finished announcer.
    auto* Announcer = new TAnnouncer;
    Announcer->setParent(&Window);
    return *Announcer;
}

// A label's name followed by what it shows.
void NameAfterShownText(QWidget& Window, const QString& ObjectName) {
    auto* Label = Window.findChild<QLabel*>(ObjectName);
    if (!Label)
        return;
    const QString Name = AccessibleNameOf(ObjectName);
    Label->setAccessibleName(Label->text().isEmpty() ? Name
                                                     : Name + QStringLiteral(": ") + Label->text());
}
} // namespace

void AnnounceSearch(QWidget& Window) {
    NameAfterShownText(Window, QStringLiteral("Label4"));
    NameAfterShownText(Window, QStringLiteral("Label3"));
}

void AnnounceCount(QWidget& Window, int32_t Count) {
    NameAfterShownText(Window, QStringLiteral("Label4"));
    AnnouncerOf(Window).Add(Count == 0   ? QStringLiteral("Nenhuma entrada encontrada.")
                            : Count == 1 ? QStringLiteral("1 entrada encontrada.")
                                         : QStringLiteral("%1 entradas encontradas.").arg(Count));
}

void AnnounceOffers(const TOfferBar& Offers) {
    QStringList Offered;
    for (const QPushButton* Link : Offers.Links()) {
        if (!Link->isHidden())
            Offered.append(Link->text());
    }
    const auto* Caption = Offers.findChild<QLabel*>();
    if (Offered.isEmpty() || !Caption)
        return;
    AnnouncerOf(*Offers.window())
        .Add(Caption->text() + QLatin1Char(' ') + Offered.join(QStringLiteral(", ")) +
             QLatin1Char('.'));
}

void AnnounceEntry(QWidget& Window, const QString& Line) {
    NameAfterShownText(Window, QStringLiteral("Label3"));
    AnnouncerOf(Window).Add(QStringLiteral("Entrada %1.").arg(Line.simplified()));
}

} // namespace buscacid
