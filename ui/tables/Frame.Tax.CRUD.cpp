#include "Frame.Tax.CRUD.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.DateBox.h"
#include "Frame.Header.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "SmallSearch.Load.h"
#include "Sys.BindSource.h"
#include "TaxDecor.h"
#include "ViewModel.Tax.CRUD.h"
#include "Ui.NumberBox.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Opens an enumeration's list on a click of its picker.
void OpenTaxEnumOnClick(QObject* aContext, const RecordPicker::TPicker& aPicker) {
    QObject::connect(aPicker.Button->btnObjctId, &QAbstractButton::clicked, aContext, [button = aPicker.Button, list = aPicker.List] {
        button->StartSearch();
        list->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
    });
}

}  // namespace

TFrameTaxCRUD::TFrameTaxCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame)
    : TFrameTaxCRUD(aOwner, aClass, aDestroyFrame, new TViewModelTaxCRUD()) {}

TFrameTaxCRUD::TFrameTaxCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame, TViewModelTaxCRUD* aViewModel)
    : TFrameReferenceCRUD(aOwner, *TablesMembers::OfClass(QStringLiteral("TTax")), aViewModel, aDestroyFrame),
      FVMTaxCRUD(aViewModel) {
    frmHeader->setContentsMargins(8, 0, 8, 0);
    gplDetail->setColumnStretch(0, 0);
    gplDetail->setColumnStretch(1, 0);
    gplDetail->setColumnMinimumWidth(0, 200);
    gplDetail->setColumnMinimumWidth(1, 200);
    QWidget* parent = rcDetailBackground;
    const RecordPicker::TPicker code = RecordPicker::MakePicker(parent, this, QStringLiteral("ffrmSmallSearchTaxCode"),
                                                                QStringLiteral("TTaxCode"), QStringLiteral("Description"), 100, false);
    const RecordPicker::TPicker region = RecordPicker::MakePicker(parent, this, QStringLiteral("ffrmSmallSearchTaxRegion"),
                                                                  QStringLiteral("TTaxRegionId"), QStringLiteral("Description"), 100, false);
    const RecordPicker::TPicker country = RecordPicker::MakeCodePicker(parent, this, QStringLiteral("ffrmSmallSearchCountry"),
                                                                       QStringLiteral("TCountry"), QStringLiteral("Name"),
                                                                       QStringLiteral("CountryCode"), 180, false);
    const RecordPicker::TPicker taxEx = RecordPicker::MakeCodePicker(parent, this, QStringLiteral("ffrmSmallSearchTaxEx"),
                                                                     QStringLiteral("TTaxEx"), QStringLiteral("Description"),
                                                                     QStringLiteral("TaxExceptionCode"), 180, true);
    ffrmSmallSearchTaxCode = code.Button;
    ffrmSmallSearchTaxCodeOS = code.List;
    ffrmSmallSearchTaxRegion = region.Button;
    ffrmSmallSearchTaxRegionOS = region.List;
    ffrmSmallSearchCountry = country.Button;
    ffrmSmallSearchCountryOS = country.List;
    ffrmSmallSearchTaxEx = taxEx.Button;
    ffrmSmallSearchTaxExOS = taxEx.List;

    AddCaption(QStringLiteral("Tipo de taxa"), 0, 0);
    AddCaption(QStringLiteral("Taxa (%)"), 0, 1);
    AddField(ffrmSmallSearchTaxCode, 1, 0);
    nmbTaxPercente = new TNumberBox(parent);
    nmbTaxPercente->setObjectName(QStringLiteral("nmbTaxPercente"));
    nmbTaxPercente->setRange(0, 100);
    nmbTaxPercente->setDecimals(2);
    nmbTaxPercente->setButtonSymbols(QAbstractSpinBox::NoButtons);
    nmbTaxPercente->setMaximumWidth(90);
    AddField(nmbTaxPercente, 1, 1);
    AddCaption(QStringLiteral("Descrição"), 2, 0, 2);
    edDescription = NewEdit(QStringLiteral("edDescription"), 30);
    AddField(edDescription, 3, 0, 2);
    AddCaption(QStringLiteral("País"), 4, 0);
    AddCaption(QStringLiteral("Espaço fiscal"), 4, 1);
    AddField(ffrmSmallSearchCountry, 5, 0);
    AddField(ffrmSmallSearchTaxRegion, 5, 1);
    AddCaption(QStringLiteral("Motivo de isenção"), 6, 0, 2);
    AddField(ffrmSmallSearchTaxEx, 7, 0, 2);
    AddCaption(QStringLiteral("Última data legal de aplicação da taxa"), 8, 0, 2);
    auto* dateRow = new QWidget(parent);
    auto* dateLay = new QHBoxLayout(dateRow);
    dateLay->setContentsMargins(0, 0, 0, 0);
    dtTaxExpiration = NewBlankableDateBox(dateRow, QStringLiteral("dtTaxExpiration"), true);
    btnClearTaxExpiration = new QToolButton(dateRow);
    btnClearTaxExpiration->setObjectName(QStringLiteral("btnClearTaxExpiration"));
    btnClearTaxExpiration->setText(QStringLiteral("✕"));
    btnClearTaxExpiration->setToolTip(QStringLiteral("Limpar"));
    btnClearTaxExpiration->setCursor(Qt::PointingHandCursor);
    dateLay->addWidget(dtTaxExpiration, 1);
    dateLay->addWidget(btnClearTaxExpiration);
    AddField(dateRow, 9, 0);
    EndFields(10);

    TBindSource* bind = FVMTaxCRUD->BindSource();
    bind->Bind(edDescription, "Description");
    bind->Bind(nmbTaxPercente, "TaxPercente");
    bind->BindCustom(ffrmSmallSearchTaxCode->btnObjctId, "TaxCode", RecordPicker::ButtonText(ffrmSmallSearchTaxCode->btnObjctId));
    bind->BindCustom(ffrmSmallSearchTaxRegion->btnObjctId, "Region", RecordPicker::ButtonText(ffrmSmallSearchTaxRegion->btnObjctId));
    bind->BindCustom(ffrmSmallSearchCountry->btnObjctId, "CountryName", RecordPicker::ButtonText(ffrmSmallSearchCountry->btnObjctId));
    bind->BindCustom(ffrmSmallSearchTaxEx->btnObjctId, "TaxExDescription", RecordPicker::ButtonText(ffrmSmallSearchTaxEx->btnObjctId));
    OpenTaxEnumOnClick(this, code);
    OpenTaxEnumOnClick(this, region);
    RecordPicker::OpenOnClick(this, taxEx);
    // The country list marks the rate's country.
    connect(ffrmSmallSearchCountry->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchCountry->StartSearch();
        ffrmSmallSearchCountryOS->RefreshFrame(TSmallSearchType::ByDescription, true, FVMTaxCRUD->GetCountryId(), TLookupId::None);
    });
    connect(dtTaxExpiration, &QDateEdit::dateChanged, this, [this](const QDate& aDate) {
        if (Showing()) return;
        FVMTaxCRUD->SetTaxExpiration(aDate == dtTaxExpiration->minimumDate() ? QDate() : aDate);
        ShowDate();
    });
    connect(btnClearTaxExpiration, &QToolButton::clicked, this, [this] {
        if (!FVMTaxCRUD->TaxDecor()) return;
        FVMTaxCRUD->SetTaxExpiration(QDate());
        ShowDate();
    });
    Start(aClass);
}

void TFrameTaxCRUD::ShowRecord() { ShowDate(); }

void TFrameTaxCRUD::ShowDate() {
    const TTaxDecor* d = FVMTaxCRUD->TaxDecor();
    const QSignalBlocker block(dtTaxExpiration);
    if (!d || d->TaxExpirationEmpty()) dtTaxExpiration->setDate(dtTaxExpiration->minimumDate());
    else dtTaxExpiration->setDate(d->TaxExpiration().Date());
}

void TFrameTaxCRUD::SearchObject(TSearchedObject& aObject) {
    if (aObject.IsEmpty()) {
        FVMTaxCRUD->SetTaxExId(nullptr);
        ffrmSmallSearchTaxEx->EndSearch();
    } else if (const auto* country = dynamic_cast<const TCountry*>(aObject.Object)) {
        FVMTaxCRUD->SetCountry(country);
        ffrmSmallSearchCountry->EndSearch();
    } else if (aObject.Entry) {
        if (aObject.Entry->EnumName() == QLatin1String("TTaxCode")) {
            FVMTaxCRUD->SetTaxCode(aObject.Entry);
            ffrmSmallSearchTaxCode->EndSearch();
        } else if (aObject.Entry->EnumName() == QLatin1String("TTaxRegionId")) {
            FVMTaxCRUD->SetRegion(aObject.Entry);
            ffrmSmallSearchTaxRegion->EndSearch();
        }
    } else if (const auto* taxEx = dynamic_cast<const TTaxEx*>(aObject.Object)) {
        // The blank first row stands for no exemption.
        FVMTaxCRUD->SetTaxExId(taxEx->Id() == TLookupId::None ? nullptr : taxEx);
        ffrmSmallSearchTaxEx->EndSearch();
    }
}
