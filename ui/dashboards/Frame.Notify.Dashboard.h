#pragma once
// "Notas de Clientes": the list of member notes on the dashboard list kit,
// with its six pickers, the note-date and block-date periods, the member
// link and the send menu over the ticked members.

#include "Frame.DashboardList.h"
#include "Frame.FilterParams.h"

class QDateEdit;
class QRadioButton;
class TViewModelNotifyDashboard;

class TFrameNotifyDashboard : public TDashboardListFrame {
    Q_OBJECT
public:
    TFrameNotifyDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                          const TFrameFilterParams& aFrameFilterParams, std::function<void(int)> aFrameShortcutCredits);
    ~TFrameNotifyDashboard() override;

    // A load with the record applied to the drawer first.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams);
    TViewModelNotifyDashboard* ViewModel() const { return FVM; }

    QRadioButton* rdbNoteDate = nullptr;
    QRadioButton* rdbBlockDate = nullptr;
    QDateEdit* dteNoteBegin = nullptr;
    QDateEdit* dteNoteEnd = nullptr;
    QDateEdit* dteBlockBegin = nullptr;
    QDateEdit* dteBlockEnd = nullptr;
    QWidget* lytBlockType = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    void BeforeLoad() override;
    void Picked(const QString& aBinding) override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;
    std::optional<TSendRecipient> RecipientOf(const TDBObject& aRow, int aMailingType) const override;

private:
    void ApplyParams(const TFrameFilterParams& aParams);
    void ShowBlockType(bool aShown);
    void UseNoteDates(bool aNoteDates);

    TViewModelNotifyDashboard* FVM;
    iDestroyFrame* FDestroyFrame;
    TFrameFilterParams FFrameFilterParamsGlobal;
    bool FApplyParams = true;
};
