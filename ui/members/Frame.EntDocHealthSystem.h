#pragma once
// The health-subsystem number of a customer. It edits the entity in memory
// and tells the host of every change; the host saves the entity.

#include "Frame.h"
#include "iMember.SubFrame.h"
#include "iView.Refresh.h"

class QLineEdit;
class TEntDoc;
class TViewModelEntDoc;

class TFrameEntDocHealthSystem : public TfrFrame, public iObserver, public iMemberSubFrame {
    Q_OBJECT
public:
    static constexpr int MaxLength = 30;

    explicit TFrameEntDocHealthSystem(QWidget* aParent = nullptr);
    TFrameEntDocHealthSystem(QWidget* aOwner, iObserver* aObserver);
    ~TFrameEntDocHealthSystem() override;

    void InitFrame(iObserver* aObserver);
    void SetObserver(iObserver* aObserver);
    void RefreshFrame(TEntDoc* aEntDoc);
    bool ValidateFrame(QString& aErrorInfo);
    void Update(TStateObj aStateObj) override;
    bool IsLoading() const { return FIsLoading; }

    void SetMemberViewModel(TViewModelMemberCRUD* aViewModel) override;
    void ShowMember() override;

    QLineEdit* edHealthSystem() const { return FHealthSystem; }
    TViewModelEntDoc* ViewModel() const { return FVMEntDoc; }

private:
    TViewModelEntDoc* FVMEntDoc = nullptr;
    TViewModelMemberCRUD* FMemberViewModel = nullptr;
    QLineEdit* FHealthSystem = nullptr;
    bool FIsLoading = false;
};
