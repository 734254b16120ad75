#include "Frame.Country.CRUD.h"

#include "DB.Schema.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "SmallSearch.Load.h"
#include "Sys.BindSource.h"
#include "ViewModel.Country.CRUD.h"

#include <QAbstractButton>
#include <QLineEdit>

TFrameCountryCRUD::TFrameCountryCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame)
    : TFrameCountryCRUD(aOwner, aClass, aDestroyFrame, new TViewModelCountryCRUD()) {}

TFrameCountryCRUD::TFrameCountryCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame,
                                     TViewModelCountryCRUD* aViewModel)
    : TFrameReferenceCRUD(aOwner, *TablesMembers::OfClass(QStringLiteral("TCountry")), aViewModel, aDestroyFrame),
      FVMCountryCRUD(aViewModel) {
    AddCaption(QStringLiteral("Código"), 0, 0, 1, true);
    edCountryCode = NewEdit(QStringLiteral("edCountryCode"), 2);
    AddField(edCountryCode, 1, 0);
    AddCaption(QStringLiteral("Nome"), 2, 0, 2, true);
    edName = NewEdit(QStringLiteral("edName"), 30);
    AddField(edName, 3, 0, 2);
    AddCaption(QStringLiteral("Moeda"), 4, 0);
    // The blank first row stands for "no currency".
    const RecordPicker::TPicker currenc = RecordPicker::MakePicker(rcDetailBackground, this, QStringLiteral("ffrmSmallSearchCurrenc"),
                                                                   QStringLiteral("TCurrenc"), QStringLiteral("Name"), 96,
                                                                   QString(), TLookupId::None);
    ffrmSmallSearchCurrenc = currenc.Button;
    ffrmSmallSearchCurrencOS = currenc.List;
    AddField(ffrmSmallSearchCurrenc, 5, 0);
    AddCaption(QStringLiteral("Indicativo"), 6, 0);
    edPhoneCode = NewEdit(QStringLiteral("edPhoneCode"), 10);
    AddField(edPhoneCode, 7, 0);
    EndFields(8);
    TBindSource* bind = FVMCountryCRUD->BindSource();
    bind->Bind(edCountryCode, "CountryCode");
    bind->Bind(edName, "Name");
    bind->Bind(edPhoneCode, "PhoneCode");
    bind->BindCustom(ffrmSmallSearchCurrenc->btnObjctId, "CurrencName", RecordPicker::ButtonText(ffrmSmallSearchCurrenc->btnObjctId));
    RecordPicker::OpenOnClick(this, currenc);
    Start(aClass);
}

void TFrameCountryCRUD::SearchObject(TSearchedObject& aObject) {
    const auto* currenc = dynamic_cast<const TCurrenc*>(aObject.Object);
    if (!currenc) return;
    FVMCountryCRUD->SetCurrenc(currenc);
    ffrmSmallSearchCurrenc->EndSearch();
}

QWidget* TFrameCountryCRUD::FirstEdit() const { return edCountryCode; }
