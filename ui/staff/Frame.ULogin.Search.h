#pragma once
// The log of sign-in attempts in a workspace tab: the grid of the attempts
// (newest first), their count, and the filter drawer (period, application,
// result, e-mail). Only the support login chooses the application and
// exports the list.

#include "Frame.FilterParams.h"
#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TDataGrid;
class TFilterDrawer;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelULoginSearch;
class TDBObject;

class TFrameULoginSearch : public TfrFrame, public iSearchObject, public iDestroyFrame {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    static inline const QString CountFormat = QStringLiteral("%1 SESSÕES");

    TFrameULoginSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                       const TFrameFilterParams& aFrameFilterParams, int aModuleId, const QString& aUserEmail);
    ~TFrameULoginSearch() override;

    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, int aModuleId, const QString& aUserEmail);
    // "Ver resultados": a newer load replaces one still running.
    void LoadData();
    void btnExportMasterClick();

    // iSearchObject
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    // iDestroyFrame
    void DestroyFrame(QWidget*) override;

    TViewModelULoginSearch* ViewModel() const { return FVMULoginSearch; }
    QPushButton* const btnFilterMaster;
    QPushButton* const btnExportMaster;
    QLabel* const lblTitle;
    QLabel* const lblMessageCount;
    TDataGrid* const grdData;
    TFilterDrawer* mtvFilter() const { return FDrawer; }
    QDateEdit* deBeginDate() const { return FBegin; }
    QDateEdit* deEndDate() const { return FEnd; }
    QLineEdit* edtUserEmailFilter() const { return FEmail; }
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchModule() const { return FModulePicker; }
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchMessageKind() const { return FMessagePicker; }
    TFrameSmallSearchForPopup* ffrmSmallSearchModuleOS() const { return FModuleList; }
    TFrameSmallSearchForPopup* ffrmSmallSearchMessageKindOS() const { return FMessageList; }

private:
    void ApplyFilters(const TFrameFilterParams& aParams, int aModuleId, const QString& aUserEmail);
    void ShowFilterTexts();
    void ShowCount();
    TFrameSearchWithButtonAndPopup* MakePicker(const QString& aCaption, const char* aName, const QString& aClassName,
                                               const QString& aAllText, TFrameSmallSearchForPopup*& aList);

    bool FIsLoading = true;
    iDestroyFrame* FDestroyFrame;
    TFrameShortcut FFrameShortcut;
    TViewModelULoginSearch* FVMULoginSearch;
    TFilterDrawer* FDrawer = nullptr;
    QDateEdit* FBegin = nullptr;
    QDateEdit* FEnd = nullptr;
    QLineEdit* FEmail = nullptr;
    TFrameSearchWithButtonAndPopup* FModulePicker = nullptr;
    TFrameSearchWithButtonAndPopup* FMessagePicker = nullptr;
    TFrameSmallSearchForPopup* FModuleList = nullptr;
    TFrameSmallSearchForPopup* FMessageList = nullptr;
};
