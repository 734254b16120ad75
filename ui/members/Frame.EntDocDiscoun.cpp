#include "Frame.EntDocDiscoun.h"

#include "DB.Client.Discoun.h"
#include "DB.Schema.h"
#include "EntDocDecor.h"
#include "Members.Layout.h"
#include "Members.Widgets.h"
#include "ViewModel.EntDoc.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrameEntDocDiscoun::TFrameEntDocDiscoun(QWidget* aParent, iObserver* aObserver) : TfrFrame(aParent), FVMEntDoc(new TViewModelEntDoc(this)) {
    setObjectName(QStringLiteral("TFrameEntDocDiscoun"));
    MembersLayout::PaintFrame(this);
    FVMEntDoc->SetObserver(aObserver);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 8, 16, 8);
    root->addWidget(MembersLayout::Title(QStringLiteral("Grupos de desconto"), this));
    auto* label = MembersLayout::Label(QStringLiteral("Desconto"), this);
    label->setToolTip(HintText);
    root->addWidget(label);
    frmSmallSearchDiscount = new TLookupButton(QStringLiteral("frmSmallSearchDiscount"), this, this);
    frmSmallSearchDiscount->SetLoad(LookupLoad<TDBClientDiscoun>([](TDBClientDiscoun& c) { return c.GetAll2(true, true, 1); },
                                                                [](const TDiscoun& d) { return d.Description(); }));
    frmSmallSearchDiscount->SetExtraRow(0, QStringLiteral("(sem desconto)"), nullptr);
    connect(frmSmallSearchDiscount->btnObjctId(), &QPushButton::clicked, this, [this] {
        frmSmallSearchDiscount->StartSearch(FVMEntDoc->EntDocDecor() ? FVMEntDoc->EntDocDecor()->DiscounId() : 0);
    });
    root->addWidget(frmSmallSearchDiscount);
    root->addStretch(1);
}

void TFrameEntDocDiscoun::RefreshFrame(TEntDoc* aEntDoc) {
    FVMEntDoc->SetEntDoc(aEntDoc);
    ShowDiscount();
}

bool TFrameEntDocDiscoun::ValidateFrame(QString& aErrorInfo) { return FVMEntDoc->ValidateRequiredColunms(aErrorInfo); }

void TFrameEntDocDiscoun::ShowDiscount() {
    const TEntDocDecor* w = FVMEntDoc->EntDocDecor();
    frmSmallSearchDiscount->btnObjctId()->setText(w ? w->DiscounDesc() : QString());
}

void TFrameEntDocDiscoun::SearchObject(TSearchedObject& aObject) {
    if (aObject.Object && !dynamic_cast<const TDiscoun*>(aObject.Object)) return;
    FVMEntDoc->SetDiscoun(dynamic_cast<const TDiscoun*>(aObject.Object));
    frmSmallSearchDiscount->EndSearch();
    ShowDiscount();
}

void TFrameEntDocDiscoun::CancelSearchObject() { frmSmallSearchDiscount->EndSearch(); }

void TFrameEntDocDiscoun::Update(TStateObj aStateObj) { FVMEntDoc->Update(aStateObj); }
