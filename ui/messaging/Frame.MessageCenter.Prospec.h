#pragma once
// The prospects of the message centre ("Prospects"): the contact list over
// one page of prospects (open, won or lost), with the club, stage,
// salesman and reason filters, the text search, the date kinds and the
// sort in its drawer, and the page bar under the grid.

#include "Frame.ContactList.h"
#include "ViewModel.Prospec.Search.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class TClubPicker;
class TDashboardPickers;
class TFramePageNavigation;
class TFrameSearchWithButtonAndPopup;

class TFrameMessageCenterProspec : public TFrameContactList, public iSearchObject {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;

    TFrameMessageCenterProspec(QWidget* aOwner, TFrameShortcut aFrameShortcut, std::function<void(int)> aFrameShortcutCredits,
                               std::function<void(const QString&)> aShowFrame = {}, bool aConfigureForSmallSearch = false,
                               std::function<void()> aParentUIUpdate = {});
    ~TFrameMessageCenterProspec() override;

    TViewModelProspecSearch* ViewModel() const { return FVM; }
    void LoadData() override;
    // The status the radios choose.
    int Status() const;
    // The arguments the next load sends.
    TProspecSearchArgs CurrentArgs() const;

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    QRadioButton* rbOpen = nullptr;
    QRadioButton* rbWon = nullptr;
    QRadioButton* rbLost = nullptr;
    QLineEdit* edtSearch = nullptr;
    TClubPicker* ffrmSmallSearchClub = nullptr;
    QWidget* lytStage = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchStage = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchSaleman = nullptr;
    QLabel* lblReason = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchStatusR = nullptr;
    QComboBox* cbSort = nullptr;
    QPushButton* btnSortDirection = nullptr;
    QCheckBox* swAllFilters = nullptr;
    QWidget* lytDates = nullptr;
    QComboBox* cbDate = nullptr;
    QDateEdit* deBegin = nullptr;
    QDateEdit* deEnd = nullptr;
    TFramePageNavigation* frmPageNavigation = nullptr;

protected:
    int CountSelected() const override { return FVM->GetCountSelected(); }
    QList<TSendRecipient> Recipients(int aMailingType) const override { return FVM->Recipients(aMailingType); }
    QString CountText() const override;
    void OpenLink(int aSourceRow, const QString& aField, qint64 aId) override;
    void ShowResults() override;

private:
    void BuildFilter();
    void ShowFilters();
    void StatusToggled();

    TViewModelProspecSearch* FVM;
    TFrameShortcut FFrameShortcut;
    bool FIsLoading = true;
    std::unique_ptr<TDashboardPickers> FPickers;
};
