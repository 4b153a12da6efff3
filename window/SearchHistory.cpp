/*
 * Keeps each searched text once, newest first, at most kRemembered, skipping blank ones.
 */
#include "window/SearchHistory.h"

void TSearchHistory::Add(const QString& Typed) {
    if (Typed.trimmed().isEmpty())
        return;
    Searches_.removeAll(Typed);
    Searches_.prepend(Typed);
    while (Searches_.size() > kRemembered)
        Searches_.removeLast();
}
