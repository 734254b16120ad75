#pragma once
// "Análise de Ausências" on the dashboard list kit: club, member status,
// the member search, the absence range or "Sem entradas", the tag mode and
// chips; the sending menu over the ticked members.

#include "Frame.DashboardList.h"
#include "Frame.FilterParams.h"
#include "ViewModel.AccReqAccesses.Absence.Dashboard.h"

class QFrame;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TFrameMemberSearch;
class iTagStrip;

class TFrameAccReqAccessesAbsenceDashboard : public TDashboardListFrame {
    Q_OBJECT
public:
    TFrameAccReqAccessesAbsenceDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                         const TFrameFilterParams& aFrameFilterParams, std::function<void(int)> aFrameShortcutCredits);
    ~TFrameAccReqAccessesAbsenceDashboard() override;

    // Empties the tag chips and loads with the record applied to the drawer.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams);
    TViewModelAccReqAccessesAbsenceDashboard* ViewModel() const { return FVM; }
    const TFrameFilterParams& FrameFilterParams() const { return FFrameFilterParamsGlobal; }
    // The member search's choice, and dropping it.
    void EntityChosen(qint64 aId, const QString& aName);
    void CancelSearchEntity();
    // The query of the next load with what the drawer shows.
    TAccessAbsenceQuery CurrentQuery() const;

    QLineEdit* edtEntity = nullptr;
    QToolButton* btnSearchEntity = nullptr;
    QToolButton* btnClearEntity = nullptr;
    QRadioButton* rbAbsentBetween = nullptr;
    QRadioButton* rbSleepers = nullptr;
    QSpinBox* nbAbsenceDaysFrom = nullptr;
    QSpinBox* nbAbsenceDaysTo = nullptr;
    QFrame* gplClient = nullptr;
    TFrameMemberSearch* ffrmMemberSearch = nullptr;
    iTagStrip* frmTagNames = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override { return TViewModelAccReqAccessesAbsenceDashboard::Search(CurrentQuery()); }
    void BeforeLoad() override;
    QString LoadRefusal() const override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;
    QList<TSendRecipient> RecipientsOf(int aMailingType) const override { return FVM->Recipients(aMailingType); }

private:
    TViewModelAccReqAccessesAbsenceDashboard* FVM;
    TFrameFilterParams FFrameFilterParamsGlobal;
    bool FApplyParams = true;
};
