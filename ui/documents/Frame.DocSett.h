/*
 * Declares five blocks with one shape: a frame that owns the widgets, a view model that holds the
 * values, and the iSearchObject and iDocEditorBlock interfaces through which picks and records
 * come in. An editor combines several of them over one record, and each takes the part of it that
 * its RefreshFrame type names. BlockName gives each class a distinct fixed name.
 */
#pragma once
// The blocks of a document type's "Detalhe" tab, each a frame over its view
// model: the fields every type has (TFrameDocSett), the invoice-like ones
// (TFrameInvSett), the sales cost price (TFrameInvSeCu), the purchase price
// rules (TFrameInvSeSu) and the settlement fields (TFramePaySett). Each
// reports its edits to the editor (the observer it is made with).

#include "Documents.EditorSkeleton.h"
#include "Frame.h"
#include "iView.Refresh.h"

class QCheckBox;
class QLineEdit;
class TDocSett;
class TInvSeCu;
class TInvSeSu;
class TInvSett;
class TPaySett;
class TViewModelDocSett;
class TViewModelInvSeCu;
class TViewModelInvSeSu;
class TViewModelInvSett;
class TViewModelPaySett;

class TFrameDocSett : public TfrFrame, public iSearchObject, public iDocEditorBlock {
    Q_OBJECT
public:
    TFrameDocSett(QWidget* aOwner, iObserver* aObserver);
    TViewModelDocSett* ViewModel() const { return FViewModel; }
    // RefreshBlock ends here with null when the record is not a TDocSett.
    void RefreshFrame(TDocSett* aDocSett);
    bool ValidateFrame(QString& aErrorInfo) override;
    QString BlockName() const override { return QStringLiteral("DocSett"); }
    void RefreshBlock(TDBObject* aRecord) override;
    void SearchObject(TSearchedObject& aObject) override;
    // Nothing to undo on a cancelled search: the view model is changed only when a pick arrives in
    // SearchObject.
    void CancelSearchObject() override {}

private:
    TViewModelDocSett* FViewModel;
    QLineEdit* edTypeCode;
    QLineEdit* edName;
    QLineEdit* edDescription;
    QCheckBox* chkEnabled;
    QCheckBox* chkSequenceControl;
    QCheckBox* chkFinancial;
    // Its pick is recognised by the enumeration name, so the name in the constructor and in
    // SearchObject must agree.
    DocEditorParts::TDocPicker FCurrentAccount;
};

class TFrameInvSett : public TfrFrame, public iSearchObject, public iDocEditorBlock {
    Q_OBJECT
public:
    TFrameInvSett(QWidget* aOwner, iObserver* aObserver);
    TViewModelInvSett* ViewModel() const { return FViewModel; }
    // Beyond handing over the record it resets two lookups that depend on it: the sales type list
    // and the settlement class.
    void RefreshFrame(TInvSett* aInvSett);
    bool ValidateFrame(QString& aErrorInfo) override;
    // The SAF-T type lookup follows the class.
    void UpdateSalesType();
    QString BlockName() const override { return QStringLiteral("InvSett"); }
    void RefreshBlock(TDBObject* aRecord) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

private:
    TViewModelInvSett* FViewModel;
    QCheckBox* chkSignedHash;
    QCheckBox* chkVATIncluded;
    // Holds the sales type caption and button, which are enabled and disabled together.
    QWidget* lytSalesTypeId;
    DocEditorParts::TDocPicker FTypeSource;
    // The one lookup whose enumeration changes while the frame lives; UpdateSalesType names the
    // current one.
    DocEditorParts::TDocPicker FSalesType;
    DocEditorParts::TDocPicker FMovStock;
    // Picks a record, unlike the three enumeration lookups above it, and can be emptied through
    // its empty row.
    DocEditorParts::TDocPicker FPaySett;
};

class TFrameInvSeCu : public TfrFrame, public iSearchObject, public iDocEditorBlock {
    Q_OBJECT
public:
    TFrameInvSeCu(QWidget* aOwner, iObserver* aObserver);
    TViewModelInvSeCu* ViewModel() const { return FViewModel; }
    void RefreshFrame(TInvSeCu* aInvSeCu);
    bool ValidateFrame(QString& aErrorInfo) override;
    QString BlockName() const override { return QStringLiteral("InvSeCu"); }
    void RefreshBlock(TDBObject* aRecord) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

private:
    TViewModelInvSeCu* FViewModel;
    // The block's only input; its text is bound to CostPriceDesc and its value set through
    // SetCostPriceId.
    DocEditorParts::TDocPicker FCostPrice;
};

class TFrameInvSeSu : public TfrFrame, public iSearchObject, public iDocEditorBlock {
    Q_OBJECT
public:
    TFrameInvSeSu(QWidget* aOwner, iObserver* aObserver);
    TViewModelInvSeSu* ViewModel() const { return FViewModel; }
    void RefreshFrame(TInvSeSu* aInvSeSu);
    bool ValidateFrame(QString& aErrorInfo) override;
    QString BlockName() const override { return QStringLiteral("InvSeSu"); }
    void RefreshBlock(TDBObject* aRecord) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

private:
    TViewModelInvSeSu* FViewModel;
    // Bound directly to UpdateCostPriceId; it does not enable or disable the unit price lookup in
    // this frame.
    QCheckBox* chkUpdateCostPriceId;
    DocEditorParts::TDocPicker FUnitPrice;
};

class TFramePaySett : public TfrFrame, public iSearchObject, public iDocEditorBlock {
    Q_OBJECT
public:
    TFramePaySett(QWidget* aOwner, iObserver* aObserver);
    TViewModelPaySett* ViewModel() const { return FViewModel; }
    // Takes the TPaySett base, so customer and supplier settlement types go through the same
    // fields.
    void RefreshFrame(TPaySett* aPaySett);
    bool ValidateFrame(QString& aErrorInfo) override;
    QString BlockName() const override { return QStringLiteral("PaySett"); }
    void RefreshBlock(TDBObject* aRecord) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

private:
    TViewModelPaySett* FViewModel;
    DocEditorParts::TDocPicker FPaymentType;
    // Shares SearchObject with FPaymentType and is told from it by the enumeration name.
    DocEditorParts::TDocPicker FAccountMovement;
};
