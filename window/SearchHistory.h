#pragma once

#include <QString>
#include <QStringList>

// The searches of this run, newest first, for the search box's drop-down list: at most
// kRemembered, each text once (a search run again moves to the top), blank ones left out. Nothing
// of it outlives the run.
class TSearchHistory {
  public:
    static constexpr int kRemembered = 20;

    // Remembers Typed, the search box's text as it was searched.
    void Add(const QString& Typed);

    const QStringList& Searches() const { return Searches_; }

  private:
    QStringList Searches_;
};
