/*
 * Wires a search button to its drop-down list and hands the outcome to the owner's callbacks. A
 * click only raises OpenRequested; the owner answers with Open, which starts the button's search
 * and then refreshes the list. Picks and cancels come back through the iSearchObject methods; both
 * end the search, but only a pick reaches Picked.
 */
#include "SchClasPicker.h"

#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"

#include <QVBoxLayout>

TSchClasPicker::TSchClasPicker(QWidget* aParent, const QString& aObjectName, const TSchClasPickerSetup& aSetup)
    : QWidget(aParent), FSetup(aSetup) {
    setObjectName(aObjectName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FButton = new TFrameSearchWithButtonAndPopup(this, QStringLiteral("MyLightGrayButton"), 100, false);
    FButton->btnObjctId->setObjectName(aObjectName + QStringLiteral("Button"));
    FButton->setMinimumHeight(34);
    layout->addWidget(FButton);
    // An extra row is asked for only when its text is filled, so an id given with an empty text
    // has no effect.
    FLookup = new TFrameSmallSearchForPopup(this, this, aSetup.Column, false, QString(), aSetup.ClearItem, !aSetup.Extra1Text.isEmpty(),
                                            aSetup.Extra1Text, aSetup.Extra1Id, true, !aSetup.Extra2Text.isEmpty(), aSetup.Extra2Text,
                                            aSetup.Extra2Id);
    FLookup->setObjectName(aObjectName + QStringLiteral("List"));
    FLookup->SetClassName(aSetup.ClassName);
    FButton->ffrmObjectSearch = FLookup;
    FButton->Init();
    connect(FButton->btnObjctId, &QAbstractButton::clicked, this, [this] {
        // Read at click time, so the owner may set it after construction; until then a click does
        // nothing.
        if (OpenRequested) OpenRequested();
    });
}

TSchClasPicker::~TSchClasPicker() = default;

void TSchClasPicker::SetText(const QString& aText) { FButton->btnObjctId->setText(aText); }
QString TSchClasPicker::Text() const { return FButton->btnObjctId->text(); }
QAbstractButton* TSchClasPicker::Button() const { return FButton->btnObjctId; }

void TSchClasPicker::Open(qint64 aSelectedId, qint64 aSearchParam) {
    FButton->StartSearch();
    FLookup->RefreshFrame(FSetup.Kind, true, aSelectedId, aSearchParam);
}

void TSchClasPicker::Close() { FButton->EndSearch(); }
bool TSchClasPicker::IsOpen() const { return FButton->IsSearching(); }

void TSchClasPicker::SearchObject(TSearchedObject& aObject) {
    // Ended before Picked runs, so the handler may call Open again.
    FButton->EndSearch();
    if (Picked) Picked(aObject);
}

void TSchClasPicker::CancelSearchObject() { FButton->EndSearch(); }
