#pragma once
// The screen every club-wide list of members' records shares: the title, the
// selection counter with its "more" menu whose one action deletes the
// ticked record, the export, the grid with its tick and link columns, the
// page bar, and the filter drawer (club, staff member, member text, one of
// three filter modes, tag mode and tag chips). A list derives from it with
// its view model (a TViewModelMemberRecordList) and its texts, sets its
// first filters, then calls Start.

#include "Frame.FilterParams.h"
#include "Frame.h"
#include "ViewModel.MemberRecordList.h"
#include "iView.Refresh.h"

#include <QColor>

#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TClubPicker;
class TDataGrid;
class TFilterDrawer;
class TFramePageNavigation;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class iTagStrip;

// Whose records a list shows: the staff filter's kind and the wallet a list
// opens on.
enum class TMemberRecordStaff { Trainer, Nutritionist };

// The texts and choices of one list's screen.
struct TMemberRecordListLook {
    // The texts of a list of plans, and of a list of assessments (aKind:
    // "física", "nutricional"), with the staff filter of aStaff.
    static TMemberRecordListLook Plans(TMemberRecordStaff aStaff);
    static TMemberRecordListLook Assessments(const QString& aKind, TMemberRecordStaff aStaff);
    // The state marks: aPictures (states 0..3) in grey, red, green, orange.
    void SetPictures(const QStringList& aPictures);

    QString MemberLabel = QStringLiteral("Cliente");
    QString StaffLabel;             // "Professor", "Nutricionista"
    QString StaffClass;             // the staff lookup: "TTrainerView", "TNutrioView"
    bool StaffAfterMember = false;  // the staff filter below the member text
    QString DueRadio;               // "Próximas avaliações entre"
    QString InsertRadio;            // "Avaliações inseridas entre"
    QString StateRadio;             // "Estado da avaliação"
    QString StatusClass;            // the state lookup: "TAssessmentAssignedWkt"
    QString DeleteItem;             // "Eliminar avaliação"
    QString DeleteTitle, DeleteText, DeleteYes, DeleteNo;
    QString ExportTitle;            // the sheet's title
    // The state pictures the state cells name (states 0..3), with their colour.
    QList<std::pair<QString, QColor>> Pictures;
    // A refresh without insertion dates empties the tag chips too.
    bool ClearTagsOnStateRefresh = true;
    // The filter record's staff member is its nutritionist (else its trainer).
    bool StaffIsNutritionist = false;
};

class TFrameMemberRecordList : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    using TFilterMode = MemberRecordList::TFilterMode;

    // Takes aViewModel (made by the list, parented here).
    TFrameMemberRecordList(QWidget* aOwner, TViewModelMemberRecordList* aViewModel, TMemberRecordListLook aLook,
                           iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut);
    ~TFrameMemberRecordList() override;

    // New filters from the opener, then a load.
    void RefreshFrame(const TFrameFilterParams& aParams);
    // A load with the filters shown (the refresh broadcast).
    void RefreshFrame2();
    void LoadData();
    // The query the next load sends.
    MemberRecordList::TQuery CurrentQuery() const;
    TViewModelMemberRecordList* ListViewModel() const { return FVM; }
    TFilterMode Mode() const;
    void SetMode(TFilterMode aMode);
    // The filters shown on the pickers' buttons.
    void ShowFilters();
    QString TagNames() const;

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void AutoHideDialog() override;

    // The widgets a user and a test reach.
    QLabel* lblTitle = nullptr;
    QPushButton* btnFilter = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnSelected = nullptr;
    QWidget* pppMore = nullptr;
    QPushButton* btnDelete = nullptr;
    TDataGrid* grdData = nullptr;
    TFramePageNavigation* frmPageNavigation = nullptr;
    TFilterDrawer* mtvFilter = nullptr;
    TClubPicker* ffrmSmallSearchClub = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchStaff = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchStatus = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTags = nullptr;
    QRadioButton* rdbDueDate = nullptr;
    QRadioButton* rdbInsertDate = nullptr;
    QRadioButton* rdbState = nullptr;
    QDateEdit* dteDueBegin = nullptr;
    QDateEdit* dteDueEnd = nullptr;
    QDateEdit* dteInsertBegin = nullptr;
    QDateEdit* dteInsertEnd = nullptr;
    QLineEdit* edtMember = nullptr;
    iTagStrip* ffrmTagNames = nullptr;

protected:
    // The opening: the opener's filter record (may be null), then the first load.
    void Start(const TFrameFilterParams* aParams);
    // The list's own server calls, run as tasks of its view model: a page
    // (shown, then aShown), and a delete followed on success by the page.
    using TError = std::function<void(const QString&)>;
    virtual void RunLoad(const MemberRecordList::TQuery& aQuery, std::function<void()> aShown, TError aError,
                         std::function<void()> aFinally) = 0;
    virtual void RunDelete(qint64 aId, const MemberRecordList::TQuery& aQuery,
                           std::function<void(const MemberRecordList::TDeleteResult&)> aDone, TError aError,
                           std::function<void()> aFinally) = 0;
    // The tick column shows (not in a list that picks a record).
    void SetTicksShown(bool aShown);
    // A staff wallet's row (of the list's staff) as the first filters: its
    // member in all states (aAllStates: that state's text). False when
    // aObjFilter is no such row.
    bool FilterByWallet(TDBObject* aObjFilter, const QString& aAllStates = QStringLiteral("Todos"));

private:
    void BuildFilter();
    void ApplyParams(const TFrameFilterParams& aParams, bool aFromRefresh);
    void ShowSelectedCount();
    void FinishLoad(bool aResetCounter);
    void DeleteClick();
    void DeleteTicked();
    void LinkClick(int aSourceRow);
    void ExportClick();

    TViewModelMemberRecordList* FVM;
    TMemberRecordListLook FLook;
    TFrameShortcut FFrameShortcut;
    iDestroyFrame* FDestroyFrame;
    bool FIsLoading = true;
    TFrameSmallSearchForPopup* FStaffList = nullptr;
    TFrameSmallSearchForPopup* FStatusList = nullptr;
    TFrameSmallSearchForPopup* FTagModeList = nullptr;
};

// The screen of a list whose view model TVM gives the static steps
// `TPage GetList(const TQuery&)` and `TDeleteResult Delete(qint64)`.
template <class TVM>
class TFrameMemberRecordListOf : public TFrameMemberRecordList {
public:
    TFrameMemberRecordListOf(QWidget* aOwner, TVM* aViewModel, TMemberRecordListLook aLook, iDestroyFrame* aDestroyFrame,
                             TFrameShortcut aFrameShortcut)
        : TFrameMemberRecordList(aOwner, aViewModel, std::move(aLook), aDestroyFrame, std::move(aFrameShortcut)), FTypedVM(aViewModel) {}
    TVM* ViewModel() const { return FTypedVM; }

protected:
    void RunLoad(const MemberRecordList::TQuery& aQuery, std::function<void()> aShown, TError aError,
                 std::function<void()> aFinally) override {
        FTypedVM->Tasks().Run(
            QStringLiteral("load"), [aQuery] { return TVM::GetList(aQuery); },
            [this, aShown](typename TVM::TPage&& aPage) {
                FTypedVM->SetPage(std::move(aPage));
                aShown();
            },
            std::move(aError), std::move(aFinally));
    }
    void RunDelete(qint64 aId, const MemberRecordList::TQuery& aQuery, std::function<void(const MemberRecordList::TDeleteResult&)> aDone,
                   TError aError, std::function<void()> aFinally) override {
        struct TDeleted {
            MemberRecordList::TDeleteResult Result;
            typename TVM::TPage Page;
        };
        FTypedVM->Tasks().Run(
            QStringLiteral("delete"),
            [aId, aQuery] {
                TDeleted d;
                d.Result = TVM::Delete(aId);
                if (d.Result.Success) d.Page = TVM::GetList(aQuery);
                return d;
            },
            [this, aDone](TDeleted&& d) {
                if (d.Result.Success) FTypedVM->SetPage(std::move(d.Page));
                aDone(d.Result);
            },
            std::move(aError), std::move(aFinally));
    }

private:
    TVM* FTypedVM;
};
