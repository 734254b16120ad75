#pragma once
// The staff editors: one frame for the five kinds of the club's own people
// (trainers, staff members, managers, nutritionists, salesmen), driven by
// the kind table of its view model. The header with the search for another
// person of the kind, the personal data and the active switch, the access
// data (the agenda switch, the cards, the logins); a new person is made in
// a two-step wizard. The editors delete nothing.

#include "Frame.h"
#include "ViewModel.StaffKind.CRUD.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>

class QScrollArea;
class QTabWidget;
class QWidget;
class TDBObject;
class TFrameCalendarAvailable;
class TFrameEntity;
class TFrameEntityDisabled;
class TFrameHeaderEntity;
class TFrameIdent;
class TFrameMenuOptions;
class TFrameNavigation;
class TFrameUserXCRUD;

class TFrameStaffKindCRUD : public TfrFrame,
                            public iNavigation,
                            public iDestroyFrame,
                            public iObserver,
                            public iMenuOptions,
                            public iSearchEntity {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    static constexpr int HeaderHeight = 84;
    static constexpr int MenuHeight = 42;
    static constexpr int TabHeight = 42;
    enum TTab { tiEntity, tiCard, tiDrinkMc };

    // aEntity: a record or a view row of the kind; anything else (or id 0)
    // starts a new one. aFrameRGPD opens the data-protection screen of a
    // saved record (the header's "RGPD" button).
    TFrameStaffKindCRUD(QWidget* aOwner, TStaffKind aKind, TDBObject* aEntity, iDestroyFrame* aDestroyFrame,
                        TFrameShortcut aFrameShortcut, TFrameShortcut aFrameRGPD);
    ~TFrameStaffKindCRUD() override;

    TStaffKind Kind() const { return FKind; }
    TViewModelStaffKindCRUD* ViewModel() const { return FVM; }
    // The id of the record shown; 0 when none or new.
    qint32 RecordId() const { return FVM->RecordId(); }
    void RefreshFrame();
    bool IsWizard() const;
    bool IsLoadingData() const override;
    void AutoHideDialog() override;

    // iNavigation
    void NavigationClick(int aIndex) override;
    // iDestroyFrame: cancels the load and the save, then asks the opener.
    void DestroyFrame(QWidget* aContainer) override;
    // iObserver
    void Update(TStateObj aStateObj) override;
    // iMenuOptions
    void NewOption() override;
    void NextOption() override;
    void BackOption() override;
    void CancelNewOption() override;
    void CancelEditOption() override;
    void CancelDeleteOption() override {}
    void EditOption() override;
    void SaveOption() override;
    void DeleteOption() override {}
    void CloseOption() override;
    // iSearchEntity: a record of the kind chosen in the header search.
    void SearchEntity(TDBObject* aEntity) override;

    QTabWidget* Tabs() const { return FTabs; }
    QWidget* HeaderRow() const { return FHeader; }
    QWidget* NavigationRow() const { return FNavRow; }
    QWidget* Background() const { return FBackground; }
    TFrameHeaderEntity* frmHeaderEntity() const { return FHeaderEntity; }
    TFrameNavigation* frmNavigation() const { return FNavigation; }
    TFrameMenuOptions* frmMenuOptions() const { return FMenu; }
    TFrameEntity* frmEntity() const { return FEntity; }
    TFrameIdent* frmIdent() const { return FIdent; }
    // Null for staff members, who have no logins.
    TFrameUserXCRUD* frmUserX() const { return FUserX; }
    TFrameCalendarAvailable* frmCalendarAvailable() const { return FCalendarAvailable; }
    TFrameEntityDisabled* frmEntityDisabled() const { return FEntityDisabled; }

private:
    void Build(TFrameShortcut aFrameShortcut);
    void Load(TDBObject* aEntity);
    // The stored record read and shown (the login panel with it).
    void ReadRecord(qint32 aId);
    void Save();
    void ShowSaved(bool aWasNew, const QString& aPanelText);
    void ReplaceRecord(TEntity* aRecord, std::shared_ptr<void> aOwner);
    void PaintTabs();
    void Step(int aDelta);
    void ShowNormalLayout();

    TStaffKind FKind;
    TViewModelStaffKindCRUD* FVM = nullptr;
    TFrameShortcut FFrameRGPD;
    iDestroyFrame* FDestroyFrame = nullptr;
    TStateObj FStateObj = TStateObj::Unchanged;

    QWidget* FBackground = nullptr;
    QWidget* FHeader = nullptr;
    TFrameHeaderEntity* FHeaderEntity = nullptr;
    QWidget* FNavRow = nullptr;
    TFrameNavigation* FNavigation = nullptr;
    TFrameMenuOptions* FMenu = nullptr;
    QTabWidget* FTabs = nullptr;
    TFrameEntity* FEntity = nullptr;
    TFrameIdent* FIdent = nullptr;
    TFrameUserXCRUD* FUserX = nullptr;
    TFrameCalendarAvailable* FCalendarAvailable = nullptr;
    TFrameEntityDisabled* FEntityDisabled = nullptr;
};
