#include "window/KeptList.h"

#include "window/UserFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <utility>

namespace buscacid {

namespace {
// Long enough for the other window's read and write of a small file; a lock left by a window that
// died is taken over once it is older than this.
constexpr int kLockWaitMs = 2000;

// An item fits on one line of the file: no control character but the tab that divides its fields.
bool Storable(const QString& Item) {
    if (Item.isEmpty())
        return false;
    for (const QChar Character : Item)
        if (Character.category() == QChar::Other_Control && Character != QLatin1Char('\t'))
            return false;
    return true;
}
} // namespace

TKeptList::TKeptList(QString Name, int Limit, bool Kept)
    : Name_(std::move(Name)), Limit_(Limit), Kept_(Kept) {
    if (Kept_)
        Load();
}

QString TKeptList::Path() const {
    return KeptListPath(Name_);
}

const QStringList& TKeptList::Items() {
    if (Kept_)
        Load();
    return Items_;
}

bool TKeptList::Load() {
    QByteArray Content;
    QString Problem;
    if (!ReadUserFile(Path(), Content, Problem)) {
        TellOnce(Problem);
        return false;
    }
    QStringDecoder Utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString Text = Utf8.decode(Content);
    QStringList Items;
    bool Damaged = Utf8.hasError();
    if (!Damaged) {
        for (const QString& Line : Text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!Storable(Line))
                Damaged = true;
            else if (Items.size() < Limit_ && !Items.contains(Line))
                Items.append(Line);
        }
    }
    if (Damaged)
        TellOnce(Path() + QStringLiteral(": linhas ileg\u00EDveis ignoradas"));
    Damaged_ = Damaged;
    Items_ = Items;
    return true;
}

void TKeptList::Change(const std::function<void(QStringList&)>& Change) {
    if (!Kept_) {
        Apply(Change);
        return;
    }
    const QString File = Path();
    const QString NotKept = File + QStringLiteral(" n\u00E3o p\u00F4de ser guardado");
    QDir().mkpath(QFileInfo(File).path());
    QLockFile Lock(File + QStringLiteral(".lock"));
    Lock.setStaleLockTime(kLockWaitMs);
    const bool Locked = Lock.tryLock(kLockWaitMs);
    // A path that is not a file of its own (a FIFO, a folder) is left as it is.
    const bool Loaded = Load();
    Apply(Change);
    if (!Locked || !Loaded) {
        TellOnce(NotKept);
        Kept_ = false;
        return;
    }
    Store();
}

void TKeptList::Apply(const std::function<void(QStringList&)>& Change) {
    Change(Items_);
    Items_.removeIf([](const QString& Item) { return !Storable(Item); });
    Items_.removeDuplicates();
    while (Items_.size() > Limit_)
        Items_.removeLast();
}

void TKeptList::Store() {
    const QString File = Path();
    if (Damaged_) {
        const QString Copy = File + QStringLiteral(".danificado");
        QFile::remove(Copy);
        if (!QFile::copy(File, Copy)) {
            TellOnce(File + QStringLiteral(" n\u00E3o p\u00F4de ser copiado; fica como est\u00E1"));
            return;
        }
        Damaged_ = false;
    }
    QSaveFile Saved(File);
    if (Saved.open(QIODevice::WriteOnly)) {
        for (const QString& Item : std::as_const(Items_))
            Saved.write((Item + QLatin1Char('\n')).toUtf8());
        if (Saved.commit())
            return;
    }
    TellOnce(File + QStringLiteral(" n\u00E3o p\u00F4de ser guardado: ") + Saved.errorString());
    Kept_ = false;
}

} // namespace buscacid
