#pragma once
// "Detalhe de Acessos": the access list on the dashboard list kit, with its
// six pickers, the period and hours, the name-or-code text and its member
// search, the tag chips, the visible columns, the distinct-days switch, the
// delete of one passage and the send menu over the people listed.

#include "Frame.DashboardList.h"
#include "Frame.FilterParams.h"

class QCheckBox;
class QDateEdit;
class QFrame;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QToolButton;
class TFrameMemberSearch;
class TViewModelAccReqAccessesDetailsDashboard;
class iTagStrip;

class TFrameAccReqAccessesDetailsDashboard : public TDashboardListFrame {
    Q_OBJECT
public:
    TFrameAccReqAccessesDetailsDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                         const TFrameFilterParams& aFrameFilterParams, std::function<void(int)> aFrameShortcutCredits);
    ~TFrameAccReqAccessesDetailsDashboard() override;

    // A load with the record applied to the drawer first.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams);
    TViewModelAccReqAccessesDetailsDashboard* ViewModel() const { return FVM; }
    const TFrameFilterParams& FrameFilterParams() const { return FFrameFilterParamsGlobal; }
    void SearchObject(TSearchedObject& aObject) override;
    // Drops the member filter and empties the name-or-code text.
    void CancelSearchEntity();

    QDateEdit* dteBegin = nullptr;
    QDateEdit* dteEnd = nullptr;
    QTimeEdit* tmeBegin = nullptr;
    QTimeEdit* tmeEnd = nullptr;
    QLineEdit* edtEntity = nullptr;
    QToolButton* btnSearchEntity = nullptr;
    QToolButton* btnClearEntity = nullptr;
    QPushButton* btnDistincAccessByDay = nullptr;
    QPushButton* lbiDelete = nullptr;
    QFrame* gplClient = nullptr;
    QWidget* lytColumns = nullptr;
    TFrameMemberSearch* ffrmMemberSearch = nullptr;
    iTagStrip* ffrmTagNames = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    void BeforeLoad() override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;
    QList<TSendRecipient> RecipientsOf(int aMailingType) const override;

private:
    void ApplyParams(const TFrameFilterParams& aParams);
    void ReadParams();
    void SearchEntity();
    void EntityChosen(qint64 aId, const QString& aName);
    void DeleteClick();
    void ConfirmDelete(qint64 aId);

    TViewModelAccReqAccessesDetailsDashboard* FVM;
    iDestroyFrame* FDestroyFrame;
    TFrameFilterParams FFrameFilterParamsGlobal;
    bool FApplyParams = true;
    QList<QCheckBox*> FColumnChecks;
};
