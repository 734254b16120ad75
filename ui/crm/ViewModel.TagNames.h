#pragma once
// The tags of one record as one text of "#NAME;" items, matched to the tag
// catalogue without regard to case; adding and removing items; the colour
// texts of the catalogue; and the catalogue cache every chips editor of the
// process shares (club tags only; muscle tags are asked for every time).

#include "ViewModel.Base.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class iObserver;

// One catalogue entry as the editors keep it (a copy of the server's).
struct TTagEntry {
    qint64 Id = 0;
    QString TagName;
    QString DisplayColor;
};
using TTagCatalogue = QList<TTagEntry>;

namespace TagText {
// The items of a text, in order ("#vip;#Novo;" -> "#vip", "#Novo").
QStringList Items(const QString& aTagNames);
// The item of a name: "#" + the name in upper case + ";".
QString ItemOf(const QString& aTagName);
// The first catalogue entry an item denotes; -1 when none.
int Match(const TTagCatalogue& aCatalogue, const QString& aItem);
// A colour text: "#AARRGGBB", "$AARRGGBB" or a colour name; false when it
// does not parse (an empty text included).
bool ParseColor(const QString& aText, QColor& aColor);
// The text the editor stores for a colour: its name when it has one, else
// "#AARRGGBB".
QString ColorText(const QColor& aColor);
// Rows of chips in a width: each width counts with aMargins; 32 for one row,
// 32 x (rows + 1) for more.
int ChipAreaHeight(const QList<int>& aWidths, int aMargins, int aAreaWidth);
}  // namespace TagText

class TViewModelTagNames : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int MaxChips = 20;
    TViewModelTagNames(bool aMuscles, QObject* aParent = nullptr);

    const QString& TagNames() const { return FTagNames; }
    void SetTagNames(const QString& aTagNames) { FTagNames = aTagNames; }
    const TTagCatalogue& TagList() const { return FTagList; }
    void SetTagList(TTagCatalogue aList) { FTagList = std::move(aList); }
    // The entries the text shows (or every entry), in order.
    TTagCatalogue Shown(bool aLoadAllTags) const;

    // Appends the entry's item; aIsPerProd refuses one already there (the
    // muscle tags always do). False when nothing changed.
    bool AddTag(const TTagEntry* aTag, bool aIsPerProd);
    // Removes the first item of the name (case ignored); the text is written
    // back in upper case with ";". False when nothing changed.
    bool RemoveTag(const QString& aTagName);

    // Loads the catalogue on a worker (the cache when it knows every item
    // of aTagNames, unless aFresh), then aDone on the GUI thread.
    void LoadTagList(const QString& aTagNames, bool aFresh, std::function<void()> aDone,
                     std::function<void(const QString&)> aFailed);
    // The shared cache (tests); empty drops it.
    static void ResetCache();
    static std::shared_ptr<const TTagCatalogue> Cache();

private:
    bool FMuscles;
    QString FTagNames;
    TTagCatalogue FTagList;
};
