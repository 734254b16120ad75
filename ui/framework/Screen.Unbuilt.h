#pragma once
// What the running program still shows as a placeholder: screens the
// factory cannot build, host tabs and callbacks whose maker nobody
// installed. Each place that hands out screens or hosts another area's frame
// adds a reporter that reads its own registrations, so the list cannot
// drift from what a user reaches. `Vantor --unbuilt` prints it.
//
// A placeholder on screen is made only by TUnbuilt::MakePlaceholder, which
// names its place; a test builds every screen and holds each placeholder it
// finds against the reporters' list.

#include <QFrame>
#include <QList>
#include <QString>

#include <functional>

class QLabel;

struct TUnbuiltPlace {
    // The screen, frame class, tab or callback that lands on a placeholder.
    QString Name;
    // Where a user reaches it ("Menu > Vendas > Faturação", "Ficha de cliente: separador Quotas").
    // Empty for a screen the factory cannot build, opened by whatever asked
    // for it (the shell lists every way to it).
    QString ReachedFrom;
    bool operator==(const TUnbuiltPlace&) const = default;
};

class TUnbuiltPlaceholder;

namespace TUnbuilt {

using TReporter = std::function<QList<TUnbuiltPlace>()>;

// A second reporter of the same source replaces the first.
void AddReporter(const QString& aSource, TReporter aReporter);
QStringList Sources();
// Every reporter's places, sorted by name then by where, without duplicates.
QList<TUnbuiltPlace> Collect();
// One line a place: "<name>\t<reached from>".
QStringList Lines(const QList<TUnbuiltPlace>& aPlaces);

// The one way to build a placeholder (a page, a tab, a panel, what a button
// opens): it names aPlace's frame, says it is not available yet and shows
// aText below (what it was opened for). Its place is noted in Made().
TUnbuiltPlaceholder* MakePlaceholder(QWidget* aParent, const TUnbuiltPlace& aPlace, const QString& aText = QString());
// A placeholder in aHolder, in place of the one it had (a panel that shows
// whichever unbuilt frame its last button asked for).
TUnbuiltPlaceholder* ReplacePlaceholder(QWidget* aHolder, const TUnbuiltPlace& aPlace, const QString& aText = QString());
// The places of the placeholders made in this process, each once, in order.
QList<TUnbuiltPlace> Made();
// Whether aListed holds aPlace; a place without a way (a screen the factory
// cannot build) is listed under any way to it.
bool Listed(const TUnbuiltPlace& aPlace, const QList<TUnbuiltPlace>& aListed);
// The frame class a place names ("TFrameNutritionCRUD.TFrameNotAccCRUD" names TFrameNotAccCRUD).
QString FrameOf(const TUnbuiltPlace& aPlace);

}  // namespace TUnbuilt

class TUnbuiltPlaceholder : public QFrame {
    Q_OBJECT
public:
    const TUnbuiltPlace& Place() const { return FPlace; }
    void SetText(const QString& aText);
    QLabel* lblTitle() const { return FTitle; }
    QLabel* lblFrame() const { return FFrame; }
    QLabel* lblText() const { return FText; }

private:
    friend TUnbuiltPlaceholder* TUnbuilt::MakePlaceholder(QWidget*, const TUnbuiltPlace&, const QString&);
    TUnbuiltPlaceholder(QWidget* aParent, const TUnbuiltPlace& aPlace, const QString& aText);
    TUnbuiltPlace FPlace;
    QLabel* FTitle;
    QLabel* FFrame;
    QLabel* FText;
};
