#pragma once
// The payment panel's "Associar Colaboradores": the salesman, trainer and
// nutritionist this document is credited to, each picked from a list whose
// first, empty row stands for none.

#include "Frame.h"
#include "iView.Lookup.h"
#include "iView.Refresh.h"

class QLabel;
class TBindSource;
class TDocumen;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelInvItemEntity;

class TFrameInvItemEntity : public TfrFrame, public iSearchObject, public iObserver {
    Q_OBJECT
public:
    TFrameInvItemEntity(QWidget* aParent, iObserver* aObserver);
    ~TFrameInvItemEntity() override;

    void RefreshFrame(TDocumen* aDocument);
    void Update(TStateObj aStateObj) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    TViewModelInvItemEntity* ViewModel() const { return FVMInvItemEntity; }
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTrainer = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchNutrio = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchSaleMan = nullptr;

private:
    void ShowNames();

    TViewModelInvItemEntity* FVMInvItemEntity;
    iObserver* FiObserver;
};
