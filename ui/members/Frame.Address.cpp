/*
 * Builds the address block and links it to its view model. RefreshFrame hands an address to the
 * view model, whose bind source connects it with the three edits. Typing goes the other way: it
 * raises Modified through Update to the observer.
 */
#include "Frame.Address.h"

#include "Members.Layout.h"
#include "Sys.BindSource.h"
#include "ViewModel.Address.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace MembersLayout;

TFrameAddress::TFrameAddress(QWidget* aOwner, iObserver* aObserver)
    : TfrFrame(aOwner), FVMAddress(new TViewModelAddress(this)) {
    // An owner named "frMember" gives "frMemberAddress"; without an owner the name is just
    // "Address".
    setObjectName((aOwner ? aOwner->objectName() : QString()) + QStringLiteral("Address"));
    PaintFrame(this);
    FVMAddress->SetObserver(aObserver);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    grid->addWidget(Title(QStringLiteral("Contactos"), this), 0, 0, 1, 2);
    grid->addWidget(Label(QStringLiteral("Morada"), this), 1, 0, 1, 2);
    FAddressDetail = Edit(QStringLiteral("edAddressDetail"), 200, this);
    grid->addWidget(FAddressDetail, 2, 0, 1, 2);
    grid->addWidget(Label(QStringLiteral("Código postal"), this), 3, 0);
    grid->addWidget(Label(QStringLiteral("Localidade"), this), 3, 1);
    FPostalCode = Edit(QStringLiteral("edPostalCode"), 20, this);
    FCity = Edit(QStringLiteral("edCity"), 50, this);
    grid->addWidget(FPostalCode, 4, 0);
    grid->addWidget(FCity, 4, 1);
    grid->setColumnStretch(0, 120);
    grid->setColumnStretch(1, 100);
    TBindSource* bind = FVMAddress->pbsAddressDecor();
    bind->Bind(FAddressDetail, "AddressDetail");
    bind->Bind(FCity, "City");
    bind->Bind(FPostalCode, "PostalCode");
    // textEdited fires for typing but not for setText, so filling the edits from an address does
    // not count as a change.
    for (QLineEdit* e : {FAddressDetail, FPostalCode, FCity}) connect(e, &QLineEdit::textEdited, this, [this] { edChangeTracking(); });
    WatchTasks(&FVMAddress->Tasks());
}

TFrameAddress::~TFrameAddress() = default;

void TFrameAddress::RefreshFrame(TAddress* aAddress) { FVMAddress->SetAddress(aAddress); }

bool TFrameAddress::ValidateFrame(QString& aErrorInfo) { return FVMAddress->ValidateRequiredColunms(aErrorInfo); }

void TFrameAddress::Update(TStateObj aStateObj) {
    // The observer is kept by the view model, not by the frame; without one the notice is dropped.
    if (iObserver* o = FVMAddress->Observer()) o->Update(aStateObj);
}

void TFrameAddress::edChangeTracking() { Update(TStateObj::Modified); }
