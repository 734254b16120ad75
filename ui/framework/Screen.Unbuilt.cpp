/*
 * Keeps two process-wide lists, the registered reporters and the places of the placeholders made
 * so far, and builds the placeholder widgets. Collect runs the reporters at the moment it is
 * called, so its answer follows what they read then, while Made only grows as MakePlaceholder
 * runs. Listed compares a place from the second list with places such as Collect returns. Neither
 * list has a lock, so they must not be used from several threads at once.
 */
#include "Screen.Unbuilt.h"

#include "Ui.Style.h"

#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The static inside the function is built at the first call, so a reporter added from another
// file's static initializer finds the map ready.
QMap<QString, TUnbuilt::TReporter>& reporters() {
    static QMap<QString, TUnbuilt::TReporter> map;
    return map;
}

QList<TUnbuiltPlace>& made() {
    static QList<TUnbuiltPlace> list;
    return list;
}
}  // namespace

void TUnbuilt::AddReporter(const QString& aSource, TReporter aReporter) {
    if (aSource.isEmpty() || !aReporter) return;
    reporters().insert(aSource, std::move(aReporter));
}

QStringList TUnbuilt::Sources() { return reporters().keys(); }

QList<TUnbuiltPlace> TUnbuilt::Collect() {
    QList<TUnbuiltPlace> all;
    for (const TReporter& r : std::as_const(reporters())) all += r();
    // Sorting by both fields puts equal places side by side, which std::unique needs because it
    // drops only adjacent duplicates.
    std::sort(all.begin(), all.end(), [](const TUnbuiltPlace& a, const TUnbuiltPlace& b) {
        return a.Name != b.Name ? a.Name < b.Name : a.ReachedFrom < b.ReachedFrom;
    });
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

QStringList TUnbuilt::Lines(const QList<TUnbuiltPlace>& aPlaces) {
    QStringList lines;
    lines.reserve(aPlaces.size());
    for (const TUnbuiltPlace& p : aPlaces) lines << p.Name + QLatin1Char('\t') + p.ReachedFrom;
    return lines;
}

TUnbuiltPlaceholder* TUnbuilt::MakePlaceholder(QWidget* aParent, const TUnbuiltPlace& aPlace, const QString& aText) {
    if (!made().contains(aPlace)) made() << aPlace;
    return new TUnbuiltPlaceholder(aParent, aPlace, aText);
}

TUnbuiltPlaceholder* TUnbuilt::ReplacePlaceholder(QWidget* aHolder, const TUnbuiltPlace& aPlace, const QString& aText) {
    const QList<TUnbuiltPlaceholder*> old = aHolder->findChildren<TUnbuiltPlaceholder*>(QString(), Qt::FindDirectChildrenOnly);
    for (TUnbuiltPlaceholder* p : old) {
        // deleteLater waits for the event loop, so hiding comes first: otherwise the old
        // placeholder would stay visible beside the new one until then.
        p->hide();
        p->deleteLater();
    }
    TUnbuiltPlaceholder* p = MakePlaceholder(aHolder, aPlace, aText);
    if (!aHolder->layout()) new QVBoxLayout(aHolder);
    aHolder->layout()->addWidget(p);
    // Qt leaves a child added to an already visible parent hidden until it is shown explicitly.
    p->show();
    return p;
}

QList<TUnbuiltPlace> TUnbuilt::Made() { return made(); }

bool TUnbuilt::Listed(const TUnbuiltPlace& aPlace, const QList<TUnbuiltPlace>& aListed) {
    if (!aPlace.ReachedFrom.isEmpty()) return aListed.contains(aPlace);
    return std::any_of(aListed.begin(), aListed.end(), [&aPlace](const TUnbuiltPlace& p) { return p.Name == aPlace.Name; });
}

// Index -1 takes the part after the last dot; a name without a dot comes back whole.
QString TUnbuilt::FrameOf(const TUnbuiltPlace& aPlace) { return aPlace.Name.section(QLatin1Char('.'), -1); }

TUnbuiltPlaceholder::TUnbuiltPlaceholder(QWidget* aParent, const TUnbuiltPlace& aPlace, const QString& aText)
    : QFrame(aParent), FPlace(aPlace), FTitle(new QLabel(QStringLiteral("Em construção"), this)),
      FFrame(new QLabel(QStringLiteral("%1 estará disponível numa próxima versão.").arg(TUnbuilt::FrameOf(aPlace)), this)),
      FText(new QLabel(this)) {
    setObjectName(QStringLiteral("unbuilt") + TUnbuilt::FrameOf(aPlace));
    FTitle->setObjectName(QStringLiteral("lblUnbuiltTitle"));
    FFrame->setObjectName(QStringLiteral("lblUnbuiltFrame"));
    FText->setObjectName(QStringLiteral("lblUnbuiltText"));
    QFont f = FTitle->font();
    f.setPixelSize(20);
    f.setBold(true);
    FTitle->setFont(f);
    TAppStyle::SetTextColor(FTitle, TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x33, 0x33, 0x33)));
    for (QLabel* l : {FTitle, FFrame, FText}) {
        // Plain text keeps Qt from reading a text with angle brackets as markup.
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
    }
    FText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(16, 16, 16, 16);
    rows->addStretch(1);
    rows->addWidget(FTitle);
    rows->addWidget(FFrame);
    rows->addWidget(FText);
    rows->addStretch(1);
    SetText(aText);
}

void TUnbuiltPlaceholder::SetText(const QString& aText) {
    FText->setText(aText);
    // A hidden label takes no room in the layout, so an empty text leaves no gap.
    FText->setVisible(!aText.isEmpty());
}
