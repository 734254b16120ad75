#include "Frame.Currenc.CRUD.h"

#include "Sys.BindSource.h"
#include "ViewModel.Currenc.CRUD.h"

#include <QLineEdit>

TFrameCurrencCRUD::TFrameCurrencCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame)
    : TFrameCurrencCRUD(aOwner, aClass, aDestroyFrame, new TViewModelCurrencCRUD()) {}

TFrameCurrencCRUD::TFrameCurrencCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame,
                                     TViewModelCurrencCRUD* aViewModel)
    : TFrameReferenceCRUD(aOwner, *TablesMembers::OfClass(QStringLiteral("TCurrenc")), aViewModel, aDestroyFrame),
      FVMCurrencCRUD(aViewModel) {
    AddCaption(QStringLiteral("Código (ISO 4217)"), 0, 0, 1, true);
    edCurrencyCode = NewEdit(QStringLiteral("edCurrencyCode"), 5);
    AddField(edCurrencyCode, 1, 0);
    AddCaption(QStringLiteral("Nome"), 2, 0, 2, true);
    edName = NewEdit(QStringLiteral("edName"), 30);
    AddField(edName, 3, 0, 2);
    AddCaption(QStringLiteral("Parte interna - singular"), 4, 0);
    AddCaption(QStringLiteral("Parte inteira - plural"), 4, 1);
    edSingleName = NewEdit(QStringLiteral("edSingleName"), 20);
    edPluralName = NewEdit(QStringLiteral("edPluralName"), 20);
    AddField(edSingleName, 5, 0);
    AddField(edPluralName, 5, 1);
    AddCaption(QStringLiteral("Parte decimal - singular"), 6, 0);
    AddCaption(QStringLiteral("Parte decimal- plural"), 6, 1);
    edSingleDecimalName = NewEdit(QStringLiteral("edSingleDecimalName"), 20);
    edPluralDecimalName = NewEdit(QStringLiteral("edPluralDecimalName"), 20);
    AddField(edSingleDecimalName, 7, 0);
    AddField(edPluralDecimalName, 7, 1);
    EndFields(8);
    TBindSource* bind = FVMCurrencCRUD->BindSource();
    bind->Bind(edCurrencyCode, "CurrencyCode");
    bind->Bind(edName, "Name");
    bind->Bind(edPluralName, "PluralName");
    bind->Bind(edSingleName, "SingleName");
    bind->Bind(edPluralDecimalName, "PluralDecimalName");
    bind->Bind(edSingleDecimalName, "SingleDecimalName");
    Start(aClass);
}

QWidget* TFrameCurrencCRUD::FirstEdit() const { return edCurrencyCode; }
