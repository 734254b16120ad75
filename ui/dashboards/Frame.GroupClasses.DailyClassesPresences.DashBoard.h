#pragma once
// "Análise de Marcações " on the dashboard list kit: the pickers ("Turma"
// only with class groups in use), the class dates and times, the member box
// with its "SELECIONE UM CLIENTE" layer, the summary over the grid, the
// sort by column, the member link, ticks and the send menu.

#include "Frame.DashboardMemberList.h"
#include "Frame.FilterParams.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QTimeEdit;
class QToolButton;
class TFrameMemberSearch;
class TViewModelGroupClassesDailyClassesPresencesDashBoard;

class TFrameGroupClassesDailyClassesPresencesDashBoard : public TDashboardMemberListFrame {
    Q_OBJECT
public:
    TFrameGroupClassesDailyClassesPresencesDashBoard(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams, TFrameShortcut aFrameShortcut,
                                                     std::function<void(int)> aFrameShortcutCredits);
    // A load; with aLoadFiltersByTFrameFilterParms the panel first shows the record.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, bool aLoadFiltersByTFrameFilterParms);
    TViewModelGroupClassesDailyClassesPresencesDashBoard* ViewModel() const { return FVM; }
    // The member filter (-9999999: every member; -8888888: the guests).
    int MemberFilter() const { return FFrameFilterParamsGlobal.EntityId; }

    QDateEdit* dteStartDate = nullptr;
    QDateEdit* dteEndDate = nullptr;
    QTimeEdit* tmeStartTime = nullptr;
    QTimeEdit* tmeEndTime = nullptr;
    QLabel* lblClassDt = nullptr;
    QLineEdit* edtEntityNameCode = nullptr;
    QToolButton* sebSearchEntity = nullptr;
    QToolButton* cebClearEntity = nullptr;
    QFrame* lytSelectClient = nullptr;
    TFrameMemberSearch* frmMemberSearch = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    void AfterLoad() override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;
    QString LoadRefusal() const override;
    void RecordShown(const TFrameFilterParams& aRecord) override;
    std::optional<TSendRecipient> RecipientOf(const TDBObject& aRow, int aMailingType) const override;

private:
    void SearchEntity();
    void MemberChosen(const TDBObject* aMember);
    void ClearEntity();

    TViewModelGroupClassesDailyClassesPresencesDashBoard* FVM;
    TFrameFilterParams FFrameFilterParamsGlobal;
    bool FApplyRecord = false;
};
