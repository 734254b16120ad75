#pragma once
// The online pack editor: the pack editor with the online fields on
// "Dados Gerais", the plans and the clubs where every one of them is sold
// on "Planos incluídos", and the detailed description on "Descrição do
// pack". A pack without plans is not saved.

#include "Frame.PackCRUD.h"

class QDoubleSpinBox;
class QPlainTextEdit;
class QSpinBox;
class TPerProdLookup;
class TViewModelPackOnlineCRUD;

class TFramePackOnlineCRUD : public TFramePackCRUD {
    Q_OBJECT
public:
    static inline const QString Unavailable = QStringLiteral("Indisponível para venda");
    TFramePackOnlineCRUD(QWidget* aOwner, const TDBObject* aPack, iDestroyFrame* aDestroyFrame);
    TViewModelPackOnlineCRUD* OnlineViewModel() const { return FVMOnline; }
    void RefreshClubs();

    QSpinBox* nmbPublishOrder = nullptr;
    TPerProdLookup* ffrmSmallSearchHighlight = nullptr;
    QDoubleSpinBox* edAdvertisedPrice = nullptr;
    QLineEdit* edAdvertisedPeriodicity = nullptr;
    QSpinBox* nmbOfferDays = nullptr;
    QSpinBox* nmbPayAllUntilDays = nullptr;
    QLineEdit* edPaymentNote = nullptr;
    TPerProdLookup* ffrmSmallSearchRequestIBAN = nullptr;
    QPlainTextEdit* mmRemarks = nullptr;
    QListWidget* lbClubs = nullptr;

protected:
    void ItemsChanged() override { RefreshClubs(); }
    bool AddPlan(const TPerProd* aPlan, QString& aError) override;
    bool ValidateFrame(QString& aErrorInfo) override;
    // Errors of the online pack show in the information popup.
    void ShowFailure(const QString& aText) override { ShowBaseInfoMessage(aText); }

private:
    void BuildOnline();
    TViewModelPackOnlineCRUD* FVMOnline;
};
