#pragma once

#include <QString>

class QWidget;

namespace buscacid {

// Gives every control of the window an accessible name and description in Portuguese, for screen
// readers only: what the window shows stays as it is. The controls are found by their object
// names, so the call holds whatever the layout; a control that the window lacks is passed over.
// The order control keeps the name and the description that the window gives it.
void NameControls(QWidget& Window);

// The accessible name that NameControls gives the control named ObjectName; empty for a control
// outside its table.
QString AccessibleNameOf(const QString& ObjectName);

} // namespace buscacid
