#pragma once
// The member editor: one member of the club in a workspace tab. A header
// row, eleven tabs that host the member's frames, the option bar, and the
// panels over it for the status changes (cancel, re-enrol, suspend and
// their undo) and the header's actions. An existing member opens on
// "Quotas"; a new one (nothing, or a record that names no member) runs as a
// wizard over "Dados Pessoais", "Dados de Acesso", "Financeiro" and
// "Planos" until its first save.
//
// Every server call runs on the view model's task runner; the form is
// disabled while a load, save or status change runs, and the editor will
// not close during a save or status change.

#include "Frame.FilterParams.h"
#include "Frame.h"
#include "Sys.DateTime.h"
#include "iMember.SubFrame.h"
#include "iView.Refresh.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QDateEdit;
class iSendMailingPanel;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TDBObject;
class TFrameEntity;
class TFrameHeaderMemberV2;
class TFrameMember;
class TFrameMenuOptions;
class TFrameNavigation;
class TLookupButton;
class TMember;
class TOverlayPopup;
class TProspecView;
struct TRecordChange;
class TViewModelMemberCRUD;
enum class TMemberStatusAction;
class iMemberEditState;
class iMemberSubFrame;

// The list of won prospects behind "Importar Prospect Ganho". The sales
// area builds it; the program installs its maker (SetProspectPickerFactory).
class iProspectPicker {
public:
    virtual ~iProspectPicker() = default;
    virtual QWidget* PickerWidget() = 0;
    // Loads the won prospects, no filter text, the default column.
    virtual void RefreshPicker() = 0;
};

class TFrameMemberCRUD : public TfrFrame,
                         public iSearchObject,
                         public iReportPreview,
                         public iNavigation,
                         public iDestroyFrame,
                         public iObserver,
                         public iMenuOptions,
                         public iSearchEntity {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    using TFrameSetTitle = std::function<void(const QString&)>;
    using TFrameSalesPendProd = std::function<void(TDBObject*, const QList<int>&)>;
    using TFrameSales = std::function<void(TDBObject*, TDateTime, TDateTime, const QList<int>&)>;
    using TOpenDashboarDetail = std::function<void(TMember*, TDateTime, TDateTime, int)>;
    using TFrameOpenProspec = std::function<void(TDBObject*)>;
    using TFrameShortcutCredits = std::function<void(int)>;
    // aPicked gets the chosen prospect (a TProspecView); aShow is called
    // when the list wants to be seen.
    using TProspectPickerFactory =
        std::function<iProspectPicker*(QWidget* aOwner, std::function<void(TDBObject*)> aPicked, std::function<void()> aShow)>;
    static void SetProspectPickerFactory(TProspectPickerFactory aFactory);
    static bool HasProspectPickerFactory();
    static TProspectPickerFactory ProspectPickerFactory();
    // The member's agenda behind "Novo Agendamento" (the classes area builds
    // it; the program installs its maker). aParams: the current week of the
    // signed-in staff member; the agenda is shown over the editor and closed
    // by aClose.
    using TCalendarMaker = std::function<TfrFrame*(QWidget* aParent, TFrameMemberCRUD& aEditor, TMember* aMember,
                                                   const TFrameFilterParams& aParams, std::function<void()> aClose)>;
    static void SetCalendarMaker(TCalendarMaker aMaker);
    static bool HasCalendarMaker();

    // The tabs, in their order.
    enum TTab { tiEntity, tiCard, tiFinancial, tiEntDoc, tiAgreement, tiContract, tiCurrAcc, tiPenProd, tiNotity, tiSchCEnt,
                tiDashboard, tiDrinkMc, TabCount };
    // The frames the tabs host (one slot each; see MakeSubFrame).
    enum TSubFrame { sfCustom, sfEntDocHealthSystem, sfEntityRGPD, sfIdent, sfUserX, sfCustomBIV2, sfEntDocDiscounV2, sfEntDocV2,
                     sfMbrStat, sfEntPro, sfMemberAssocEntities, sfPerPay, sfContracts, sfEntityDocumen, sfPenProd, sfNotAcc,
                     sfSchCEnt, sfDashboard, sfEntityDrinkMc, SubFrameCount };

    static inline const QString NoClubPermission = QStringLiteral("Utilizador sem permissões (clube) para esta operação");
    static inline const QString NoRolePermission = QStringLiteral("Utilizador sem permissões para esta operação.");
    static inline const QString SaveError = QStringLiteral("Ocorreu um erro na gravação!");
    static inline const QString CardError =
        QStringLiteral("Não foi possível ler o cartão.\r\nVerifique as ligações do leitor e a posição do cartão.");
    static inline const QString NotDefined = QStringLiteral("(não definido)");
    // The member was anonymised by another screen while the editor held
    // unsaved edits: they could never be saved, the stored record is shown.
    static inline const QString AnonymisedElsewhere =
        QStringLiteral("O cliente foi anonimizado noutro ecrã; as alterações por gravar foram descartadas.");

    // A tab's frame that a higher area builds (sales, plans, documents): the
    // area installs its maker from its screens/ files at start-up; a slot
    // without one shows a placeholder page. The editor hands the frame its
    // view model when it implements iMemberSubFrame.
    using TSubFrameMaker = std::function<TfrFrame*(QWidget* aParent, TFrameMemberCRUD& aEditor)>;
    static void SetSubFrameMaker(TSubFrame aSlot, TSubFrameMaker aMaker);
    using TSlotDescription = TEditorSlotDescription<TSubFrame>;
    static QList<TSlotDescription> SlotTable();
    // The layers that still show a placeholder: the frame class each stands
    // for and the action that opens it.
    struct TLayerDescription {
        QString FrameClass;
        QString Action;
    };
    static QList<TLayerDescription> PlaceholderLayers();
    // Where the editor's placeholders are listed: "Ficha de cliente: <aWhere>".
    static inline const QString UnbuiltEditor = QStringLiteral("Ficha de cliente");
    static TUnbuiltPlace UnbuiltPlace(const QString& aName, const QString& aWhere);
    static TUnbuiltPlace LayerPlace(const TLayerDescription& aLayer) { return UnbuiltPlace(aLayer.FrameClass, aLayer.Action); }
    // The NPS answers list: the screen the factory builds under this name.
    static inline const QString SurveyResponseScreen = QStringLiteral("TFrameSurveyResponseSearch");
    // Where "Como funciona?" of the survey dialog leads: a setting, with our help page as default.
    static QString NPSHelpAddress();

    // aEntity names the member (TMember, TMemberView, TMemberWithTrainer or
    // TMemberWithNutrio); anything else starts a new member, filled from
    // aProspecForConvert when given. aFrameShortcut is not used.
    TFrameMemberCRUD(QWidget* aOwner, TDBObject* aEntity, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                     TFrameSetTitle aFrameSetTitle, TFrameSalesPendProd aFrameSalesPendProd, TFrameSales aFrameSales,
                     TOpenDashboarDetail aOpenDashboarDetail, TFrameOpenProspec aFrameOpenProspec,
                     TFrameShortcutCredits aFrameShortcutCredits, TProspecView* aProspecForConvert);
    ~TFrameMemberCRUD() override;

    // What the user reads of a server's answer: its message, else on success
    // aEmptySuccess (nothing when empty), on failure SaveError.
    static QString AnswerText(bool aSuccess, const QString& aMessage, const QString& aEmptySuccess = QString());
    // The member's Id named by a record (0: a new member).
    static qint32 MemberIdOf(const TDBObject* aEntity);

    void RefreshFrame();
    void RefreshFramePerpay();
    void RefreshFramePenProd();
    // The pending-products tab's caption for a count ("": none pending).
    void SetPenProdTitle(const QString& aCount);
    // The current-account tab's caption for the member's balance.
    void SetCurrAccTitle(double aBalance);
    int MemberId() const;
    bool IsLoadingData() const override;
    // Reads the member again (asks first when there are unsaved edits).
    void ReloadMemberData();

    // iSearchObject: the reasons picked in the two lookups.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    // iReportPreview
    void CloseReportPreview() override;
    void HideBrowser() override {}
    void UnHideBrowser() override {}
    // iNavigation
    void NavigationClick(int aIndex) override;
    // iDestroyFrame
    void DestroyFrame(QWidget*) override { CloseFrame(); }
    void CloseFrame();
    // iObserver
    void Update(TStateObj aStateObj) override;
    // iMenuOptions
    void NewOption() override;
    void NextOption() override;
    void BackOption() override;
    void CancelNewOption() override {}
    void CancelEditOption() override { CloseFrame(); }
    void CancelDeleteOption() override {}
    void EditOption() override;
    void SaveOption() override;
    void DeleteOption() override {}
    void CloseOption() override {}
    // iSearchEntity: another member in the same editor.
    void SearchEntity(TDBObject* aEntity) override;
    void AutoHideDialog() override;

    // ---- status changes
    void btnPaidClick();
    void btnCanceledClick();
    void btnStandByClick();
    // The suspension asked from elsewhere (the quotas' own), its dates those given (none: blank).
    void StandByFor(const TDateTime& aBegin, const TDateTime& aEnd);
    void lblCancelFutureStatusClick();
    void btnConfirmChangeStatusClick();
    void btnOption2Click();
    void btnCancelChangeStatusClick();
    void btnConfirmChangeStatusToStandByClick();
    void btnCancelChangeStatusToStandByClick();
    void btnStatusRClick();
    void btnStatusRSuspenseClick();

    // ---- header actions
    void lbiNewSMSClick();
    void lbiNewPushClick();
    void lbiNewEventClick();
    void lbiNewTaskXClick() { lbiNewEventClick(); }
    void lbiSendNPSClick();
    void btnConfirmSendNPSClick();
    void btnNPSClick();
    void btnDropboxClick();
    void btnFileLinkClick();
    // The customer-code frame's prospect import and its "converted from" link.
    void btnConvertProspectClick();
    void btnSelectProspectCloseClick();
    // Fills the new member from a prospect (a TProspecView; anything else is ignored).
    void CopyFromProspect(TDBObject* aObject);
    void lblFromProspecIdClick();
    void lblCustomBiClick();
    void btnReadCCClick();
    void OpenSendMailing(int aMailingType);
    // The activity tab's "Confirmar opção": the member's interest in plans
    // and assessments, saved with the member.
    void btnConfirmChangeOptsClick();

    // The callbacks given at creation, for the frames a higher area installs.
    const TFrameSales& FrameSales() const { return FFrameSales; }
    const TFrameSalesPendProd& FrameSalesPendProd() const { return FFrameSalesPendProd; }
    const TOpenDashboarDetail& OpenDashboarDetail() const { return FOpenDashboarDetail; }

    // ---- parts, for hosts and tests
    TViewModelMemberCRUD* ViewModel() const { return FVMMemberCRUD; }
    TStateObj StateObj() const { return FStateObj; }
    QTabWidget* tcClient() const { return FTabs; }
    QWidget* gplBackground() const { return FBackground; }
    TFrameHeaderMemberV2* frmHeaderEntity() const { return FHeader; }
    TFrameNavigation* frmNavigation() const { return FNavigation; }
    TFrameMenuOptions* frmMenuOptions() const { return FMenuOptions; }
    TFrameEntity* frmEntity() const { return FEntity; }
    TFrameMember* frmMember() const { return FMember; }
    TfrFrame* SubFrame(TSubFrame aSlot) const { return FSlots[aSlot].Frame; }
    bool IsSubFrameLoaded(TSubFrame aSlot) const { return FSlots[aSlot].Loaded; }
    bool IsWizard() const { return FWizard; }
    bool IsTaskRunning() const;
    // The overlays.
    TOverlayPopup* gplChangeStatus() const { return FChangeStatus; }
    TOverlayPopup* gplChangeStatusToStandBy() const { return FStandByPopup; }
    TOverlayPopup* gplPlaceholder() const { return FPlaceholderPopup; }
    TOverlayPopup* gplSelectProspect() const { return FSelectProspect; }
    iProspectPicker* ffrmProspecSearchMbr() const { return FProspectPicker; }
    TOverlayPopup* gplSurveyResponse() const { return FSurveyResponse; }
    TOverlayPopup* gplDropbox() const { return FDropboxLayer; }
    TfrFrame* ffrmSurveyResponseSearch() const { return FSurveyResponseFrame; }
    QLabel* lblSelectProspectTitle() const { return FSelectProspectTitle; }
    // The text of the placeholder the overlay shows last.
    QLabel* lblPlaceholder() const;
    QLabel* lblChangeStatusTitle() const { return FChangeStatusTitle; }
    QLabel* lblStatusRId() const { return FStatusRLabel; }
    QLabel* lblHintChangeStatus() const { return FHintChangeStatus; }
    QDateEdit* dteChangeStatus() const { return FChangeStatusDate; }
    QRadioButton* rbCancelContractFrom() const { return FCancelFrom; }
    QRadioButton* rbCancelContractNow() const { return FCancelNow; }
    QPushButton* btnConfirmChangeStatus() const { return FConfirmChangeStatus; }
    QPushButton* btnOption2() const { return FOption2; }
    QLabel* lblStandByHint() const { return FStandByHint; }
    QDateEdit* dtpStartToSuspense() const { return FStartToSuspense; }
    QDateEdit* dtpEndToSuspense() const { return FEndToSuspense; }
    TLookupButton* ffrmSmallSearchStatusR() const { return FStatusRLookup; }
    TLookupButton* ffrmSmallSearchStatusRSuspense() const { return FStatusRSuspenseLookup; }
    // The agenda filter of the last new event (for the agenda, when it exists).
    const TFrameFilterParams& CalendarFilter() const { return FCalendarFilter; }
    // A suspension date edit that shows no date.
    static bool IsEmptyDate(const QDateEdit* aEdit);
    static void SetEmptyDate(QDateEdit* aEdit);

protected:
    void resizeEvent(QResizeEvent* aEvent) override;
    const TDBObject* ChangesRecord() const override;

private:
    // Moving on to aTarget from a step with a value that cannot be saved:
    // refused, the value named and given the focus (true).
    bool StepRefused(int aTarget);
    // The wizard's one move: the tab, the step bar and the option bar of that
    // step together (outside the wizard only the tab).
    void GoToStep(int aTab);
    // The personal step's own checks (e-mail, cell phone, NIF): refused, the
    // wizard is on that step and the user told why.
    bool EntityStepRefused();
    friend struct TMemberBuiltInSlots;
    struct TSlot {
        TfrFrame* Frame = nullptr;
        iMemberSubFrame* Sub = nullptr;
        bool Loaded = false;
    };
    void BuildLayout();
    void BuildStatusPanels();
    void WireHeader();
    TfrFrame* MakeSubFrame(TSubFrame aSlot, QWidget* aParent);
    void ShowSubFrame(TSubFrame aSlot);
    // Every hosted frame that follows the edit state.
    void ForEachEditState(const std::function<void(iMemberEditState&)>& aDo);
    // aKeepTab: a reload stays on the tab the user is on (else "Quotas").
    void LoadMember(qint32 aId, bool aKeepTab = false);
    // The login panel's work for a load or save job (nothing without the panel).
    iMemberUserX::TWork UserXWork(bool aFirstSave);
    void ShowPartText();
    void AfterLoad(bool aSuccess, const QString& aMessage, bool aKeepTab);
    void FinishLoading();
    void tcClientChange(int aIndex);
    void SetTabCaption(TTab aTab, const QString& aText, bool aError);
    void ShowPenProdCount();
    void ShowFavouritePlan();
    void SetWizardLayout(bool aWizard);
    void ShowTabsOfMember();
    void Save();
    void AfterSave(bool aNew, qint32 aProspecId, bool aSuccess, const QString& aMessage);
    bool CheckClub();
    bool CheckRole(quint16 aRole);
    bool CheckStatusAction(quint16 aRole);
    // The state menu's action for the member shown (the view model's rule).
    void RunStatusAction(TMemberStatusAction aAction, quint16 aRole);
    void OpenChangeStatus(bool aReEnrol);
    void OpenStandBy();
    void StartWrite();
    void EndWrite();
    // Records of the member written elsewhere: the tabs that show them are
    // marked and read again once no load or write runs.
    void RecordsChanged(const TRecordChange& aChange);
    void ApplyRecordChanges();
    bool HasUnsavedEdits() const;
    void StatusDone(int aKind, bool aSuccess, const QString& aMessage);
    void ShowPlaceholderOverlay(const QString& aTitle, const TUnbuiltPlace& aPlace, const QString& aText);
    void BuildSelectProspect();
    // aLoading: the copy of a prospect given at creation (ends the first load).
    void CopyProspect(qint32 aProspecId, bool aLoading);
    // Runs aDo at once, or after the user agreed to lose the edits.
    void AskBeforeDiscarding(std::function<void()> aDo);
    void ShowOverlay(TOverlayPopup* aPopup);
    void HideOverlay(TOverlayPopup* aPopup);

    TViewModelMemberCRUD* FVMMemberCRUD = nullptr;
    TStateObj FStateObj = TStateObj::Unchanged;
    iDestroyFrame* FDestroyFrame = nullptr;
    TFrameSetTitle FFrameSetTitle;
    TFrameSales FFrameSales;
    TFrameSalesPendProd FFrameSalesPendProd;
    TOpenDashboarDetail FOpenDashboarDetail;
    TFrameOpenProspec FFrameOpenProspec;
    TFrameShortcutCredits FFrameShortcutCredits;
    // Opens a record's editor (the payer's from the header's link).
    TFrameShortcut FFrameShortcut;
    // The payer's record the link opened (the opener reads it).
    std::unique_ptr<TDBObject> FPayerRecord;
    qint32 FStartId = 0;
    bool FWizard = false;
    // The server keeps the drink machine's settings: the tab "Controlo de Bebidas" is offered.
    bool FDrinkMcSection = false;
    bool FLoading = false;
    bool FWriting = false;
    bool FSchCEntLoaded = false;
    // A refresh right after a save: the billing tab checks the BIC again.
    bool FAfterSave = false;
    TFrameFilterParams FCalendarFilter;
    TOverlayPopup* FCalendarPopup = nullptr;
    TOverlayPopup* FSendMailingPopup = nullptr;
    iSendMailingPanel* FSendMailing = nullptr;

    QWidget* FBackground = nullptr;
    QGridLayout* FGrid = nullptr;
    TFrameHeaderMemberV2* FHeader = nullptr;
    TFrameNavigation* FNavigation = nullptr;
    QTabWidget* FTabs = nullptr;
    TFrameMenuOptions* FMenuOptions = nullptr;
    TFrameEntity* FEntity = nullptr;
    TFrameMember* FMember = nullptr;
    std::array<TSlot, SubFrameCount> FSlots{};
    // Written elsewhere and not shown yet.
    std::array<bool, SubFrameCount> FStaleSlots{};
    bool FMemberStale = false;
    // Anonymised elsewhere: read again whatever the edits.
    bool FMemberAnonymised = false;

    TOverlayPopup* FChangeStatus = nullptr;
    QLabel* FChangeStatusTitle = nullptr;
    QDateEdit* FChangeStatusDate = nullptr;
    QLabel* FStatusRLabel = nullptr;
    QString FStatusRMissing;
    QLabel* FHintChangeStatus = nullptr;
    QRadioButton* FCancelFrom = nullptr;
    QRadioButton* FCancelNow = nullptr;
    QPushButton* FConfirmChangeStatus = nullptr;
    QPushButton* FOption2 = nullptr;
    bool FReEnrolMode = false;
    TLookupButton* FStatusRLookup = nullptr;

    TOverlayPopup* FStandByPopup = nullptr;
    QLabel* FStandByHint = nullptr;
    // The dates the next suspension opens with (zero: blank).
    TDateTime FStandByBegin, FStandByEnd;
    QDateEdit* FStartToSuspense = nullptr;
    QDateEdit* FEndToSuspense = nullptr;
    TLookupButton* FStatusRSuspenseLookup = nullptr;

    TOverlayPopup* FPlaceholderPopup = nullptr;
    TOverlayPopup* FSelectProspect = nullptr;
    QLabel* FSelectProspectTitle = nullptr;
    TOverlayPopup* FSurveyResponse = nullptr;
    // The member's "Comercial" cloud folder (the files area's panel).
    TOverlayPopup* FDropboxLayer = nullptr;
    class iDropboxPanel* FDropbox = nullptr;
    QPointer<TfrFrame> FSurveyResponseFrame;
    qint64 FSurveyResponseMember = 0;
    std::unique_ptr<iDestroyFrame> FSurveyResponseCloser;
    QWidget* FProspectHolder = nullptr;
    iProspectPicker* FProspectPicker = nullptr;
    QLabel* FPlaceholderTitle = nullptr;
    QWidget* FPlaceholderHolder = nullptr;
};
