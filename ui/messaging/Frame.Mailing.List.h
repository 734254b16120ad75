#pragma once
// The frame the three history lists share: the header ("Filtro", the
// title), the count, the grid, the filter drawer (period, status, recipient
// text, club) and the read-only detail of one message. A load runs on the
// view model's channel, so the newest one wins; the frame is disabled
// while it runs and while the detail shows.

#include "Frame.FilterParams.h"
#include "Frame.h"
#include "iView.Refresh.h"

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class TClubPicker;
class TDataGrid;
class TFilterDrawer;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelMailingList;

// An e-mail body is shown, never fetched from: every resource it names
// (remote, file or data) loads as nothing.
class TMailBodyBrowser;

struct TMailingListSetup {
    // The enumeration of the status picker ("TMailingSt", "TStNotif"); empty: the status combo.
    QString StatusEnum = QStringLiteral("TMailingSt");
    QString AllStatusText = QStringLiteral("Todos");
    // The recipient text filters the rows (the push list hides it).
    bool RecipientFilter = true;
    // The detail shows the body as HTML, with the subject.
    bool HtmlDetail = false;
    // A click on the id link opens the detail.
    bool IdOpensDetail = true;
    // A load with the record applies its club (the e-mail list keeps the settings' club).
    bool ApplyRecordClub = true;
    bool WhiteBackground = false;
};

class TFrameMailingList : public TfrFrame, public iSearchObject, public iDestroyFrame {
    Q_OBJECT
public:
    ~TFrameMailingList() override;

    // A new filter record, loaded with it applied.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams);
    // One load; aSetParamsFilter: the record's period and club (and an empty recipient text) first.
    void LoadData(bool aSetParamsFilter);
    const TFrameFilterParams& FilterParams() const { return FFrameFilterParamsGlobal; }
    TViewModelMailingList* ListViewModel() const { return FViewModel; }
    bool IsDetailShown() const;

    // iSearchObject: the status picker's choice.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    // iDestroyFrame: passed on with this frame's owner.
    void DestroyFrame(QWidget*) override;

    QPushButton* btnFilterMaster = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblCount = nullptr;
    TDataGrid* grdData = nullptr;
    TFilterDrawer* mtvFilter = nullptr;
    QDateEdit* deBeginDate = nullptr;
    QDateEdit* deEndDate = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmStatus = nullptr;
    TFrameSmallSearchForPopup* ffrmStatusOS = nullptr;
    QComboBox* cmbMailingStatusId = nullptr;
    QLineEdit* edtToEmailCellPhone = nullptr;
    TClubPicker* ffrmClub = nullptr;
    QFrame* lytSMSInformation = nullptr;
    QLabel* lblContact = nullptr;
    QLabel* lblSendIn = nullptr;
    QLabel* lblSentIn = nullptr;
    QLabel* lblRecipient = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblAssunto = nullptr;
    QPlainTextEdit* mmMessage = nullptr;
    QTextBrowser* tbBody = nullptr;
    QPushButton* btnCloseDetail = nullptr;

protected:
    TFrameMailingList(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const TFrameFilterParams& aFrameFilterParams,
                      TViewModelMailingList* aViewModel, const TMailingListSetup& aSetup);
    // Ends the derived constructor: the first load, with the record applied.
    void StartList();
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void BuildDrawer();
    void BuildDetail();
    void ShowPicks();
    void ShowDetail(int aRow);
    void HideDetail();
    void PlaceDetail();
    void LoadEnded();

    iDestroyFrame* FDestroyFrame;
    TFrameFilterParams FFrameFilterParamsGlobal;
    TViewModelMailingList* FViewModel;
    TMailingListSetup FSetup;
    QWidget* FBackground = nullptr;
};
