#pragma once
// The members of the message centre ("Clientes"): the contact list over the
// members of a status pair, with the club, staff, status, "Desde", the
// reason of the chosen status and the tag filters in its drawer.

#include "Frame.ContactList.h"
#include "ViewModel.MessageCenter.Members.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>

class QDateEdit;
class QStackedWidget;
class TClubPicker;
class TDashboardPickers;
class TFrameSearchWithButtonAndPopup;
class iTagStrip;

class TFrameMessageCenterMembers : public TFrameContactList, public iSearchObject {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;

    TFrameMessageCenterMembers(QWidget* aOwner, TFrameShortcut aFrameShortcut, std::function<void(int)> aFrameShortcutCredits);
    ~TFrameMessageCenterMembers() override;

    TViewModelMessageCenterMembers* ViewModel() const { return FVM; }
    void LoadData() override;
    // The query the next load sends.
    TMessageCenterMembersQuery CurrentQuery() const;
    // A status chosen (as its lookup reports it): the reason area follows.
    void ChooseStatus(int aId, const QString& aDescription);

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    TClubPicker* ffrmSmallSearchClub = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchStaff = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchStatus = nullptr;
    QDateEdit* deStartDate = nullptr;
    QLabel* lblReason = nullptr;
    QStackedWidget* tcReason = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchLeadingSource = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchCancelationReason = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchStandByReason = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTags = nullptr;
    iTagStrip* frmTagNames = nullptr;

protected:
    int CountSelected() const override { return FVM->GetCountSelected(); }
    QList<TSendRecipient> Recipients(int aMailingType) const override { return FVM->Recipients(aMailingType); }
    QString CountText() const override { return FVM->CountText(); }
    void OpenLink(int aSourceRow, const QString& aField, qint64 aId) override;

private:
    void BuildFilter();
    void ShowFilters();

    TViewModelMessageCenterMembers* FVM;
    TFrameShortcut FFrameShortcut;
    std::unique_ptr<TDashboardPickers> FPickers;
    std::unique_ptr<TMemberView> FOpened;
};
