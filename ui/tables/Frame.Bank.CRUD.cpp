/*
 * Builds the bank form on a three-column grid, binds its four edits to the view model's properties
 * and then starts the editor on the given record. The base class supplies the grid and the field
 * helpers.
 */
#include "Frame.Bank.CRUD.h"

#include "Sys.BindSource.h"
#include "ViewModel.Bank.CRUD.h"

#include <QGridLayout>
#include <QLineEdit>

// Creates the view model here and delegates, so that the base class and FVMBankCRUD receive the
// same object.
TFrameBankCRUD::TFrameBankCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame)
    : TFrameBankCRUD(aOwner, aClass, aDestroyFrame, new TViewModelBankCRUD()) {}

TFrameBankCRUD::TFrameBankCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame,
                               TViewModelBankCRUD* aViewModel)
    : TFrameReferenceCRUD(aOwner, *TablesMembers::OfClass(QStringLiteral("TBank")), aViewModel, aDestroyFrame),
      FVMBankCRUD(aViewModel) {
    gplDetail->setColumnStretch(0, 0);
    gplDetail->setColumnMinimumWidth(0, 120);
    // Captions and edits alternate by row: 0 and 1 for the designation across three columns, 2 and
    // 3 for the three codes. EndFields then gets 4, the next free row.
    AddCaption(QStringLiteral("Designação"), 0, 0, 3, true);
    edDescription = NewEdit(QStringLiteral("edDescription"), 30);
    AddField(edDescription, 1, 0, 3);
    AddCaption(QStringLiteral("Código País"), 2, 0, 1, true);
    AddCaption(QStringLiteral("Código Bancário"), 2, 1, 1, true);
    AddCaption(QStringLiteral("BIC SWIFT"), 2, 2, 1, true);
    edCountryCode = NewEdit(QStringLiteral("edCountryCode"), 2);
    edCountryCode->setPlaceholderText(QStringLiteral("PT"));
    edBankCode = NewEdit(QStringLiteral("edBankCode"), 20);
    edBIC = NewEdit(QStringLiteral("edBIC"), 11);
    AddField(edCountryCode, 3, 0);
    AddField(edBankCode, 3, 1);
    AddField(edBIC, 3, 2);
    EndFields(4);
    TBindSource* bind = FVMBankCRUD->BindSource();
    bind->Bind(edDescription, "Description");
    bind->Bind(edCountryCode, "CountryCode");
    bind->Bind(edBankCode, "BankCode");
    bind->Bind(edBIC, "BIC");
    // Comes last, because the edits must exist and be bound before a record is shown.
    Start(aClass);
}

QWidget* TFrameBankCRUD::FirstEdit() const { return edDescription; }
