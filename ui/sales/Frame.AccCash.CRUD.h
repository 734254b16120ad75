#pragma once
// The cash account editor ("Conta caixa"): name, active flag, document
// series, user and club of a till. Built as the bank account editor; the
// header can pick another till, which asks first when there are unsaved
// edits.

#include "Frame.AccAccount.CRUD.h"
#include "iView.Refresh.h"

class TAccCash;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelAccCashCRUD;

class TFrameAccCashCRUD : public TFrameAccAccountCRUD {
    Q_OBJECT
public:
    static inline const QString DiscardQuestion =
        QStringLiteral("Existem alterações por gravar nesta conta. Pretende descartá-las?");

    TFrameAccCashCRUD(QWidget* aOwner, const TDBObject* aAccCash, iDestroyFrame* aDestroyFrame);
    ~TFrameAccCashCRUD() override;

    TViewModelAccCashCRUD* ViewModel() const { return FVMAccCashCRUD; }
    qint64 AccCashId() const { return RecordId(); }

    // A till picked in the header (asks over unsaved edits), or a club,
    // user or series of the pickers.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    TFrameSearchWithButtonAndPopup* ffrmSmallSearchUserX = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchUserXOS = nullptr;

protected:
    bool Pick(const TSearchedObject& aObject) override;

private:
    void ShowAccCash(const TAccCash* aAccCash);
    TViewModelAccCashCRUD* FVMAccCashCRUD;
};
