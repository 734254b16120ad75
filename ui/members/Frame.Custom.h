#pragma once
// The customer-code tab: the code of a member or company customer and, for
// a new member, the button that brings in a won prospect. The code is
// editable only for a saved customer and when the installation allows it;
// the server gives a new customer its code on the first save.

#include "Frame.h"
#include "iMember.SubFrame.h"
#include "iView.Refresh.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TCustom;
class TViewModelCustom;

class TFrameCustom : public TfrFrame, public iObserver, public iMemberSubFrame {
    Q_OBJECT
public:
    explicit TFrameCustom(QWidget* aParent = nullptr);
    TFrameCustom(QWidget* aOwner, iObserver* aObserver);
    ~TFrameCustom() override;

    void InitFrame(iObserver* aObserver);
    void SetObserver(iObserver* aObserver);
    void RefreshFrame(TCustom* aCustom);
    bool ValidateFrame(QString& aErrorInfo);
    void Update(TStateObj aStateObj) override;

    void SetMemberViewModel(TViewModelMemberCRUD* aViewModel) override;
    void ShowMember() override;

    // The host's handlers of the prospect button and link.
    void SetOnConvertProspect(std::function<void()> aHandler) { FOnConvertProspect = std::move(aHandler); }
    void SetOnFromProspecClick(std::function<void()> aHandler) { FOnFromProspec = std::move(aHandler); }
    // Members only: a company customer is never made from a prospect.
    void SetProspectImport(bool aAllowed);

    QLabel* lblCustomCod() const { return FCodeLabel; }
    QLineEdit* edCustomCod() const { return FCustomCod; }
    QLabel* lblFromProspecId() const { return FFromProspec; }
    QPushButton* btnConvertProspect() const { return FConvertProspect; }
    TViewModelCustom* ViewModel() const { return FVMCustom; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    TViewModelCustom* FVMCustom = nullptr;
    TViewModelMemberCRUD* FMemberViewModel = nullptr;
    QLabel* FCodeLabel = nullptr;
    QLineEdit* FCustomCod = nullptr;
    QLabel* FFromProspec = nullptr;
    QPushButton* FConvertProspect = nullptr;
    std::function<void()> FOnConvertProspect;
    std::function<void()> FOnFromProspec;
    bool FProspectImport = true;
};
