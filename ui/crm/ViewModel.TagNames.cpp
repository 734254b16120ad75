/*
 * Keeps a record's tags as one text and turns it into catalogue entries for display. The text
 * helpers split, build and compare items, and AddTag, RemoveTag and Shown rest on them, so an item
 * has the same form everywhere. LoadTagList fills the catalogue through a task, from the shared
 * cache or from the server, and hands the result to FTagList. The cache slot is read and written
 * only under its mutex, and its content is const, so a reader may go on using a catalogue after
 * the slot is reset.
 */
#include "ViewModel.TagNames.h"

#include "DB.Client.Tag.h"
#include "DB.Client.TagWkt.h"
#include "DB.Schema.h"

#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex& CacheMutex() {
    static QMutex m;
    return m;
}

// Returns the slot itself, not a copy, so the caller must hold CacheMutex for as long as it uses
// the reference.
std::shared_ptr<const TTagCatalogue>& CacheSlot() {
    static std::shared_ptr<const TTagCatalogue> cache;
    return cache;
}

// Case follows the default locale, so both sides of a comparison must pass through here; a plain
// toUpper can differ, as with the Turkish i.
QString Upper(const QString& aText) { return QLocale().toUpper(aText); }

template <typename T>
TTagCatalogue CopiesOf(const TDBList<T>* aList) {
    // Entries are plain values, so they outlive the client and its list. A null list gives an
    // empty catalogue.
    TTagCatalogue out;
    if (aList)
        for (const T* t : *aList) out << TTagEntry{t->Id(), t->TagName(), t->DisplayColor()};
    return out;
}

}  // namespace

namespace TagText {

QStringList Items(const QString& aTagNames) { return aTagNames.split(QLatin1Char(';'), Qt::SkipEmptyParts); }

QString ItemOf(const QString& aTagName) { return QStringLiteral("#") + Upper(aTagName) + QLatin1Char(';'); }

int Match(const TTagCatalogue& aCatalogue, const QString& aItem) {
    // The "#" is part of the comparison: "#vip" finds an entry named "Vip", while "vip" alone
    // finds nothing.
    const QString item = Upper(aItem);
    for (int i = 0; i < aCatalogue.size(); ++i)
        if (QStringLiteral("#") + Upper(aCatalogue.at(i).TagName) == item) return i;
    return -1;
}

bool ParseColor(const QString& aText, QColor& aColor) {
    const QString t = aText.trimmed();
    if (t.isEmpty()) return false;
    // Nine characters are the mark and eight hex digits, alpha first: "$80FF0000" is red at about
    // half opacity. A shorter "#FF0000" falls through and is refused at the end, though Qt would
    // accept it.
    if ((t.startsWith(QLatin1Char('#')) || t.startsWith(QLatin1Char('$'))) && t.size() == 9) {
        bool ok = false;
        const quint32 argb = t.mid(1).toUInt(&ok, 16);
        if (!ok) return false;
        aColor = QColor::fromRgba(argb);
        return true;
    }
    // Names of the desktop's palette that Qt does not know, or knows as
    // another colour.
    static const QHash<QString, QRgb> own{{QStringLiteral("moneygreen"), 0xFFC0DCC0}, {QStringLiteral("skyblue"), 0xFFA6CAF0},
                                          {QStringLiteral("cream"), 0xFFFFFBF0},      {QStringLiteral("medgray"), 0xFFA0A0A4},
                                          {QStringLiteral("ltgray"), 0xFFC0C0C0},     {QStringLiteral("dkgray"), 0xFF808080}};
    const QString name = t.toLower();
    // Looked up before Qt's own names, otherwise "skyblue" would get Qt's different shade.
    if (const auto it = own.constFind(name); it != own.cend()) {
        aColor = QColor::fromRgba(it.value());
        return true;
    }
    if (!QColor::isValidColorName(name) || name.startsWith(QLatin1Char('#'))) return false;
    aColor = QColor::fromString(name);
    return aColor.isValid();
}

QString ColorText(const QColor& aColor) {
    static const char* const names[] = {"Black", "White", "Red", "Green", "Blue", "Yellow", "Navy", "Purple",
                                        "Teal",  "Gray",  "Silver", "Lime", "Fuchsia", "Aqua", "Maroon", "Olive"};
    for (const char* n : names) {
        QColor c;
        // Alpha counts in the match: opaque red becomes "Red", the same red with alpha 80 becomes
        // "#80FF0000".
        if (ParseColor(QString::fromLatin1(n), c) && c.rgba() == aColor.rgba()) return QString::fromLatin1(n);
    }
    // Padding keeps leading zeros, so the text has the nine characters ParseColor asks for even
    // when alpha is 0.
    return QLatin1Char('#') + QString::number(aColor.rgba(), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

int ChipAreaHeight(const QList<int>& aWidths, int aMargins, int aAreaWidth) {
    int rows = 1, running = 0;
    for (int w : aWidths) {
        running += w + aMargins;
        // The chip that does not fit opens the next row. Widths 100, 100, 100 with margins 10 in
        // an area of 250 run 110, 220, 330: two rows, height 96.
        if (running > aAreaWidth) {
            ++rows;
            running = w + aMargins;
        }
    }
    return rows == 1 ? 32 : 32 * (rows + 1);
}

}  // namespace TagText

TViewModelTagNames::TViewModelTagNames(bool aMuscles, QObject* aParent) : TViewModelBase(aParent), FMuscles(aMuscles) {}

TTagCatalogue TViewModelTagNames::Shown(bool aLoadAllTags) const {
    if (aLoadAllTags) return FTagList;
    TTagCatalogue out;
    for (const QString& item : TagText::Items(FTagNames))
        if (const int i = TagText::Match(FTagList, item); i >= 0) out << FTagList.at(i);
    return out;
}

bool TViewModelTagNames::AddTag(const TTagEntry* aTag, bool aIsPerProd) {
    if (!aTag) return false;
    // The item carries "#" and ";", so the search for "#VIP;" is not satisfied by "#VIPS;".
    const QString item = TagText::ItemOf(aTag->TagName);
    if ((aIsPerProd || FMuscles) && Upper(FTagNames).contains(item)) return false;
    FTagNames += item;
    return true;
}

bool TViewModelTagNames::RemoveTag(const QString& aTagName) {
    if (aTagName.trimmed().isEmpty()) return false;
    // Items come without their ";", so it is cut here too. Removing "vip" from "#vip;#Novo;#VIP;"
    // leaves "#NOVO;#VIP;".
    const QString wanted = TagText::ItemOf(aTagName).chopped(1);
    QStringList items = TagText::Items(FTagNames);
    for (int i = 0; i < items.size(); ++i) {
        if (Upper(items.at(i)) != wanted) continue;
        items.removeAt(i);
        QString text;
        for (const QString& it : items) text += Upper(it) + QLatin1Char(';');
        FTagNames = text;
        return true;
    }
    return false;
}

void TViewModelTagNames::ResetCache() {
    QMutexLocker lock(&CacheMutex());
    CacheSlot().reset();
}

std::shared_ptr<const TTagCatalogue> TViewModelTagNames::Cache() {
    QMutexLocker lock(&CacheMutex());
    return CacheSlot();
}

void TViewModelTagNames::LoadTagList(const QString& aTagNames, bool aFresh, std::function<void()> aDone,
                                     std::function<void(const QString&)> aFailed) {
    // Set at once, before the load ends, and kept if the load fails; only the catalogue is emptied
    // then.
    FTagNames = aTagNames;
    const bool muscles = FMuscles;
    Tasks().Run(
        QStringLiteral("tags"),
        [aTagNames, aFresh, muscles] {
            if (muscles) {
                TDBClientTagWkt client;
                const auto list = client.GetAll();
                return CopiesOf(list.get());
            }
            if (!aFresh) {
                if (const auto cache = Cache()) {
                    // One unknown item is enough to ask the server again, as the tag may be newer
                    // than the cache. A text without items is satisfied by whatever cache exists.
                    bool all = true;
                    for (const QString& item : TagText::Items(aTagNames))
                        if (TagText::Match(*cache, item) < 0) all = false;
                    if (all) return *cache;
                }
            }
            // Dropped first: a failed reload leaves no cache, so the next
            // load asks the server again.
            ResetCache();
            TDBClientTag client;
            const auto list = client.GetAll();
            TTagCatalogue copies = CopiesOf(list.get());
            // Locked only after the server has answered, so other editors can use the cache during
            // the request.
            QMutexLocker lock(&CacheMutex());
            CacheSlot() = std::make_shared<const TTagCatalogue>(copies);
            return copies;
        },
        [this, aDone](TTagCatalogue&& aList) {
            FTagList = std::move(aList);
            if (aDone) aDone();
        },
        [this, aFailed](const QString& aText) {
            FTagList.clear();
            if (aFailed) aFailed(aText);
        });
}
