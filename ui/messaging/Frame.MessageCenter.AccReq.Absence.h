#pragma once
// The message centre's "Ausentes": the contact list over the members absent
// between two numbers of days ("Ausentes entre") or without entries ("Sem
// entradas"), by club, status and tags.

#include "Frame.ContactList.h"
#include "ViewModel.AccReq.Absence.h"
#include "iView.Refresh.h"

#include <memory>

class QRadioButton;
class QSpinBox;
class TDashboardPickers;
class TFrameSearchWithButtonAndPopup;
class iTagStrip;

class TFrameMessageCenterAccReqAbsence : public TFrameContactList, public iSearchObject {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;

    TFrameMessageCenterAccReqAbsence(QWidget* aOwner, TFrameShortcut aFrameShortcut, std::function<void(int)> aFrameShortcutCredits);
    ~TFrameMessageCenterAccReqAbsence() override;

    TViewModelAccReqAbsence* ViewModel() const { return FVM; }
    void LoadData() override;
    bool IsLoading() const { return FVM->IsLoading(); }

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    TFrameSearchWithButtonAndPopup* ffrmSmallSearchClub = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchMemberStatus = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTags = nullptr;
    QRadioButton* rbAbsentBetween = nullptr;
    QRadioButton* rbSleepers = nullptr;
    QSpinBox* nbAbsenceDaysFrom = nullptr;
    QSpinBox* nbAbsenceDaysTo = nullptr;
    iTagStrip* frmTagNames = nullptr;

protected:
    int CountSelected() const override { return FVM->GetCountSelected(); }
    QList<TSendRecipient> Recipients(int aMailingType) const override { return FVM->Recipients(aMailingType); }
    QString CountText() const override { return AccReqAbsence::CountText(FVM->RowCount()); }
    void OpenLink(int aSourceRow, const QString& aField, qint64 aId) override;

private:
    TViewModelAccReqAbsence* FVM;
    TFrameShortcut FFrameShortcut;
    std::unique_ptr<TDashboardPickers> FPickers;
};
