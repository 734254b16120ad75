#pragma once
// The client wallets ("Carteira de Clientes") of trainers and nutritionists:
// one screen over the family table of its view model. The title, the ticks
// with their counter and actions menu (hand-over, sends), the export, the
// grid, the pager and add button, and the filter drawer. Created for
// selection it is the member picker of the training page and of the
// nutrition record: no ticks, add, counter or export.

#include "Frame.FilterParams.h"
#include "Frame.h"
#include "ViewModel.MemberWallet.h"
#include "iView.Refresh.h"

#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QToolButton;
class TClubPicker;
class TDataGrid;
class TFilterDrawer;
class TFramePageNavigation;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class iSendMailingPanel;
class iTagStrip;

class TFrameMemberWallet : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    using TCredits = std::function<void(int)>;

    // Takes aViewModel (parented here).
    TFrameMemberWallet(QWidget* aOwner, TViewModelMemberWallet* aViewModel, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                       const TFrameFilterParams& aFrameFilterParams, TCredits aFrameShortcutCredits, bool aConfigureForSelection);
    ~TFrameMemberWallet() override;

    TViewModelMemberWallet* ViewModel() const { return FVM; }
    bool IsForSelection() const { return FForSelection; }
    // Reloads with the filters shown, on the same page.
    void RefreshFrame();
    // The dashboard's filters, then a load on the same page.
    void RefreshFrameWithParams(const TFrameFilterParams& aParams);
    // "Ver resultados": page 1.
    void ShowResults();
    void LoadData();
    MemberWallet::TQuery CurrentQuery() const;

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;
    void AutoHideDialog() override;

    // The actions a user clicks.
    void ActionsClick();
    void HandOverClick();
    void ConfirmHandOverClick();
    void SendClick(int aEntry);
    void ExportClick();

    QLabel* lblTitle = nullptr;
    QPushButton* btnSelected = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnFilter = nullptr;
    QPushButton* btnAdd = nullptr;
    TDataGrid* grdData = nullptr;
    TFramePageNavigation* frmPageNavigation = nullptr;
    // The actions menu and its entries.
    QWidget* pppActions = nullptr;
    QPushButton* btnHandOver = nullptr;
    QPushButton* btnSendSMS = nullptr;
    QPushButton* btnSendApp = nullptr;
    QPushButton* btnSendEmail = nullptr;
    QPushButton* btnSendWhatsApp = nullptr;
    // The hand-over box.
    QWidget* lytHandOver = nullptr;
    QToolButton* btnCloseHandOver = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchStaffForChange = nullptr;
    QPushButton* btnConfirmHandOver = nullptr;
    // The sending panel's layer.
    QWidget* lytSendMailing = nullptr;
    iSendMailingPanel* SendPanel() const { return FSendPanel; }
    // The drawer.
    TFilterDrawer* mtvFilter = nullptr;
    TClubPicker* ffrmSmallSearchClub = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchStaff = nullptr;
    QLineEdit* edtMember = nullptr;
    QRadioButton* rdbCodName = nullptr;
    QRadioButton* rdbPhone = nullptr;
    QRadioButton* rdbEmail = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchFirst = nullptr;
    QWidget* lytFirstDates = nullptr;
    QDateEdit* dteFirstBegin = nullptr;
    QDateEdit* dteFirstEnd = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchSecond = nullptr;
    QWidget* lytSecondDates = nullptr;
    QDateEdit* dteSecondBegin = nullptr;
    QDateEdit* dteSecondEnd = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchSessioX = nullptr;
    QCheckBox* btnShowSuspended = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTags = nullptr;
    iTagStrip* ffrmTagNames = nullptr;

    bool ShowSuspended() const { return FShowSuspended; }
    int SearchColumn() const { return FSearchColumn; }

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void BuildFilter();
    void BuildOverlays(TCredits aCredits);
    void SetUp(const TFrameFilterParams& aParams);
    void ShowFilters();
    void ShowSelectedCount();
    void ShowDateRow(bool aFirst, bool aShown);
    void PlaceOverlays();
    void LinkClick(int aSourceRow);
    void OpenSendPanel(int aKind, bool aConsentCheck);
    void HideSendPanel();

    TViewModelMemberWallet* FVM;
    iDestroyFrame* FDestroyFrame;
    TFrameShortcut FFrameShortcut;
    bool FForSelection;
    bool FIsLoading = true;
    bool FShowSuspended = false;
    int FSearchColumn = 0;
    TFrameSmallSearchForPopup* FStaffList = nullptr;
    TFrameSmallSearchForPopup* FStaffForChangeList = nullptr;
    TFrameSmallSearchForPopup* FFirstList = nullptr;
    TFrameSmallSearchForPopup* FSecondList = nullptr;
    TFrameSmallSearchForPopup* FSessioXList = nullptr;
    TFrameSmallSearchForPopup* FTagModeList = nullptr;
    iSendMailingPanel* FSendPanel = nullptr;
};

class TFrameTrainerMemberWallet : public TFrameMemberWallet {
    Q_OBJECT
public:
    using TShowFramePTSessionsDetails = std::function<void(const TFrameFilterParams&, int, bool)>;
    TFrameTrainerMemberWallet(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                              TShowFramePTSessionsDetails aShowFramePTSessionsDetails, const TFrameFilterParams& aFrameFilterParams,
                              TCredits aFrameShortcutCredits, bool aConfigureForSelection);
    TViewModelTrainerMemberWallet* TrainerViewModel() const;

private:
    // Kept, not called.
    TShowFramePTSessionsDetails FShowFramePTSessionsDetails;
};

class TFrameNutrioMemberWallet : public TFrameMemberWallet {
    Q_OBJECT
public:
    TFrameNutrioMemberWallet(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                             const TFrameFilterParams& aFrameFilterParams, TCredits aFrameShortcutCredits, bool aConfigureForSelection);
    TViewModelNutrioMemberWallet* NutrioViewModel() const;
};
