#pragma once
// The birthdays of the message centre ("Aniversariantes"): the contact list
// over the members whose birthday falls in a period of less than a year,
// by club and member status.

#include "Frame.ContactList.h"
#include "Frame.FilterParams.h"
#include "ViewModel.DashboardList.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>

class QDateEdit;
class TClubPicker;
class TDashboardPickers;
class TFrameSearchWithButtonAndPopup;
class TViewModelBirthdayMember;

namespace MessageCenterBirthday {
inline const QString TooLong = QStringLiteral("O período selecionado não deve ultrapassar um ano");
inline const QString EndBeforeStart = QStringLiteral("A data de início não pode ser superior à data de fim.");
// Why a period is refused (empty: it loads): a year or more apart (days
// over 365.25, either way) first, then an end before the begin.
QString PeriodRefusal(const QDate& aBegin, const QDate& aEnd);
// "1 ANIVERSARIANTE", "0 ANIVERSARIANTES".
QString CountText(int aCount);
}  // namespace MessageCenterBirthday

class TFrameMessageCenterBirthdayMember : public TFrameContactList, public iSearchObject {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;

    TFrameMessageCenterBirthdayMember(QWidget* aOwner, TFrameShortcut aFrameShortcut, const TFrameFilterParams& aFrameFilterParams,
                                      std::function<void(int)> aFrameShortcutCredits);
    ~TFrameMessageCenterBirthdayMember() override;

    TViewModelBirthdayMember* ViewModel() const { return FVM; }
    const TFrameFilterParams& FilterParams() const { return FFilterParams; }
    void LoadData() override;
    // The lookups' buttons show the filters.
    void ShowFilters();

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    QDateEdit* deStartDate = nullptr;
    QDateEdit* deEndDate = nullptr;
    TClubPicker* ffrmSmallSearchClub = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchStatus = nullptr;

protected:
    int CountSelected() const override;
    QList<TSendRecipient> Recipients(int aMailingType) const override;
    QString CountText() const override;
    void OpenLink(int aSourceRow, const QString& aField, qint64 aId) override;
    void AfterSend() override;

private:
    TViewModelBirthdayMember* FVM;
    TFrameFilterParams FFilterParams;
    TFrameShortcut FFrameShortcut;
    // The status picker's value, told to the view model (shared with the
    // members' birthdays) on each pick.
    TDashboardBindings FBindings;
    std::unique_ptr<TDashboardPickers> FPickers;
};
