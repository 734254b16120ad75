#pragma once
// The trainer's page of one member ("P-Cliente: " and the member's code):
// a header with the member's photo, tags and four buttons (last entry,
// attachments, add menu, training options), the tabs "Perfil", "Planos de
// Treino", "Avaliações Físicas", "Questionários", "Sessões PT" and "Notas"
// and the option bar. The tabs' editors are made on the first visit and
// kept; while one holds unsaved changes the other tabs (but the notes) are
// locked. Opened without a member it asks for one ("SELECIONE UM CLIENTE").
// Rules are the view model's; overlays are layers over the page.

#include "Frame.FilterParams.h"
#include "Frame.h"
#include "Screen.Unbuilt.h"
#include "Sys.DateTime.h"
#include "ViewModel.Training.h"
#include "iView.Refresh.h"
#include "iNotesTab.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QTabWidget;
class TAnchoredPopup;
class TDBObject;
class TFrameAsstChart;
class TFrameFAsstCRUDV2;
class TFrameFAsstRefTables;
class TFrameFaQuestCRUD;
class TFrameHeader;
class TFrameMemberContractedPlans;
class TFrameMemberLastEntry;
class TFrameMemberProfile;
class TFrameMemberSearch;
class iSendMailingPanel;
class TFrameMenuOptions;
class TFrameMyDialog;
class TFrameReportPreview;
class TFrameWktPMbrCRUD;
class TMember;
class TPrintedFile;
class TViewModelTraining;
class iAgendaOverlay;

class TFrameTrainingCRUD : public TfrFrame,
                           public iObserver,
                           public iDestroyFrame,
                           public iMenuOptions,
                           public iReportPreview,
                           public iSearchObject {
    Q_OBJECT
public:
    using TFrameSetTitle = std::function<void(const QString&)>;
    using TOpenDashboarDetail = std::function<void(TMember* aMember, TDateTime aFrom, TDateTime aTo, int aOpenType)>;
    using TFrameShortcutCredits = std::function<void(int)>;

    static inline const QString SelectMemberTitle = QStringLiteral("SELECIONE UM CLIENTE");
    static inline const QString NotifyTitle = QStringLiteral("Guardar e notificar?");
    static inline const QString NotifyText = QStringLiteral("Pretende enviar uma notificação para o cliente a informar desta alteração?");
    static inline const QString CancelTitle = QStringLiteral("Cancelar alterações?");
    static inline const QString CancelText =
        QStringLiteral("Foram feitas alterações. Ao fechar o formulário estas alterações serão perdidas. Continuar?");

    // The layers over the page, by name.
    static inline const QString LayerSelectMember = QStringLiteral("SelectMember");
    static inline const QString LayerContractedPlans = QStringLiteral("ContractedPlans");
    static inline const QString LayerEvolution = QStringLiteral("Evolution");
    static inline const QString LayerRefTables = QStringLiteral("RefTables");
    static inline const QString LayerPreview = QStringLiteral("Preview");
    static inline const QString LayerAgenda = QStringLiteral("Agenda");
    static inline const QString LayerPlaceholder = QStringLiteral("Placeholder");
    static inline const QString LayerSendMailing = QStringLiteral("SendMailing");
    static inline const QString LayerDropbox = QStringLiteral("Dropbox");

    // The frames of subsystems not built yet (or not installed) that the
    // page shows as a placeholder: the frame class and what opens it.
    struct TPlaceholder {
        QString FrameClass;
        QString Action;
    };
    static QList<TPlaceholder> Placeholders();
    // What the "Notas" tab holds (the notes and access blocks of another
    // area); without one, a placeholder page.
    static void SetNotesMaker(NotesTab::TMaker aMaker);
    static bool HasNotesMaker();
    // The member choice of "SELECIONE UM CLIENTE": a higher area installs its
    // picker (the trainer's client wallet); without one the member search.
    using TMemberChoiceMaker = std::function<QWidget*(QWidget* aParent, std::function<void(qint64 aMemberId)> aChosen)>;
    static void SetMemberChoiceMaker(TMemberChoiceMaker aMaker);
    static bool HasMemberChoiceMaker();
    // What the "Sessões PT" tab holds (the dashboards' session list, made
    // once; Show gives it the page's member each time the tab shows).
    struct TPTSessionsMaker {
        std::function<QWidget*(QWidget* aParent)> Make;
        std::function<void(QWidget* aList, qint64 aMemberId, const QString& aMemberName)> Show;
    };
    static void SetPTSessionsMaker(TPTSessionsMaker aMaker);
    static bool HasPTSessionsMaker();
    // Where `Vantor --unbuilt` lists one of them.
    static TUnbuiltPlace PlaceOf(const TPlaceholder& aPlaceholder);

    // aDataObj names the member (a member, a wallet row, a plan or an
    // assessment, row or record) or is null: then the page asks for one.
    TFrameTrainingCRUD(QWidget* aOwner, TDBObject* aDataObj, iDestroyFrame* aDestroyFrame, TFrameSetTitle aFrameSetTitle,
                       TOpenDashboarDetail aOpenDashboarDetail, TFrameShortcutCredits aFrameShortcutCredits);
    ~TFrameTrainingCRUD() override;

    // The member shown, 0 while none passed the checks.
    qint64 MemberId() const;
    // Fills the profile tab and the title from the view model.
    void RefreshFrame();
    // Shows the tab and the record that aRecord names (a list's row: the
    // plans' tab on that plan), now or once the member is loaded; an edit
    // under way is left as it is.
    void OpenOn(const TDBObject* aRecord);
    // The load (or the selection's load) has ended, whatever its outcome.
    bool IsLoaded() const { return FLoaded; }

    // A member picked in the selection layer.
    void SelectMember(qint64 aMemberId);
    // The actions a user starts.
    void OpenContractedPlans();
    void OpenLastEntry();
    void OpenAddMenu();
    void OpenTrainingOptions();
    void OpenEvolution();
    void OpenRefTables();
    void OpenAttachments();
    void NewSMS();
    void NewAppNotification();
    void NewTaskOrAppointment(bool aTask);
    void CloseLayer(const QString& aName);
    bool IsLayerShown(const QString& aName) const;
    QWidget* Layer(const QString& aName) const;

    // iObserver: the state an editor reports.
    void Update(TStateObj aStateObj) override;
    // iDestroyFrame: closing the page.
    void DestroyFrame(QWidget* aContainer) override;
    // iMenuOptions: the option bar's actions.
    void NewOption() override {}
    void NextOption() override {}
    void BackOption() override {}
    void CancelNewOption() override;
    void CancelEditOption() override;
    void CancelDeleteOption() override {}
    void EditOption() override {}
    void SaveOption() override;
    void DeleteOption() override {}
    void CloseOption() override;
    // iReportPreview.
    void CloseReportPreview() override;
    void HideBrowser() override;
    void UnHideBrowser() override;
    // iSearchObject: nothing is searched from the page itself.
    void SearchObject(TSearchedObject&) override {}
    void CancelSearchObject() override {}
    void AutoHideDialog() override;
    // What the editors' print hands over (any thread).
    void ReportPreview(std::shared_ptr<TPrintedFile> aFile, const QString& aTitle);

    // For hosts and tests.
    TViewModelTraining* ViewModel() const { return FVMTraining; }
    TStateObj StateObj() const { return FStateObj; }
    QTabWidget* tcTraining() const { return FTabs; }
    TFrameHeader* Header() const { return FHeader; }
    TFrameMenuOptions* OptionBar() const { return FOptionBar; }
    TFrameMemberProfile* ProfileFrame() const { return FProfile; }
    TFrameWktPMbrCRUD* PlanEditor() const { return FPlanEditor; }
    TFrameFAsstCRUDV2* AssessmentEditor() const { return FAssessmentEditor; }
    TFrameFaQuestCRUD* QuestEditor() const { return FQuestEditor; }
    TFrameFAsstRefTables* RefTables() const { return FRefTables; }
    TFrameAsstChart* EvolutionChart() const { return FChart; }
    TFrameMemberSearch* MemberPicker() const { return FMemberPicker; }
    // The installed member choice, once shown (null with the member search).
    QWidget* MemberChoice() const { return FMemberChoice; }
    TFrameMemberContractedPlans* ContractedPlans() const { return FContractedPlans; }
    TFrameReportPreview* Preview() const { return FPreview; }
    // The agenda over the page, once made (null without the agenda's maker).
    iAgendaOverlay* Agenda() const { return FAgenda; }
    TAnchoredPopup* AddMenu() const { return FAddMenu; }
    TAnchoredPopup* TrainingMenu() const { return FTrainingMenu; }
    TAnchoredPopup* LastEntryPopup() const { return FLastEntryPopup; }
    TFrameMemberLastEntry* LastEntry() const { return FLastEntry; }
    // The text of the placeholder the layer shows last.
    QLabel* PlaceholderText() const;
    // "Nova SMS" and "Nova Notificação (APP)": the framework's message panel, once made.
    iSendMailingPanel* SendMailingPanel() const { return FSendMailing; }
    class iDropboxPanel* AttachmentsPanel() const { return FDropbox; }
    // The notification question and the cancel question, once shown.
    TFrameMyDialog* NotifyDialog() const { return FNotifyDialog; }
    bool IsNotifyQuestionOpen() const;

signals:
    void LoadFinished();

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void BuildHeader();
    void BuildTabs();
    void LoadData(qint64 aMemberId);
    void ApplyLoad(int aResult, const QString& aText);
    void ShowMemberSelection();
    void ShowRecordOnTab();
    void TabChanged(int aIndex);
    void ShowTab(int aIndex);
    QWidget* MakeLayer(const QString& aName, const QString& aTitle, bool aLightHeader);
    QWidget* LayerBody(const QString& aName) const;
    void ShowLayer(const QString& aName);
    void ShowPlaceholder(const QString& aTitle, const TPlaceholder& aPlaceholder, const QString& aText);
    void OpenSendMailing(const QString& aTitle, int aMailingType);
    void AnswerNotify(bool aNotify);
    void AnswerCancel();
    bool EditorEnabled(int aTab) const;
    QWidget* EditorOf(int aTab) const;
    void FillLastEntry();
    void ProfileShortcut(int aOpenType);
    iAgendaOverlay* EnsureAgenda();
    void OpenAgenda(const TFrameFilterParams& aParams);
    void AgendaSaved();

    TViewModelTraining* FVMTraining = nullptr;
    QString FClassName = QStringLiteral("TTraining");
    iDestroyFrame* FDestroyFrame = nullptr;
    TFrameSetTitle FFrameSetTitle;
    TOpenDashboarDetail FOpenDashboarDetail;
    TFrameShortcutCredits FFrameShortcutCredits;
    TStateObj FStateObj = TStateObj::Unchanged;
    bool FLoaded = false;
    bool FNotesPermitted = false;
    TViewModelTraining::TRecordOnTab FRecordOnTab;
    iNotesTab* FNotes = nullptr;

    TFrameHeader* FHeader = nullptr;
    QTabWidget* FTabs = nullptr;
    QWidget* FTabPage[6] = {};
    TFrameMenuOptions* FOptionBar = nullptr;
    TFrameMemberProfile* FProfile = nullptr;
    TFrameWktPMbrCRUD* FPlanEditor = nullptr;
    TFrameFAsstCRUDV2* FAssessmentEditor = nullptr;
    TFrameFaQuestCRUD* FQuestEditor = nullptr;
    QWidget* FPTSessions = nullptr;
    TFrameFAsstRefTables* FRefTables = nullptr;
    TFrameAsstChart* FChart = nullptr;
    TFrameMemberSearch* FMemberPicker = nullptr;
    QWidget* FMemberChoice = nullptr;
    TFrameMemberContractedPlans* FContractedPlans = nullptr;
    TFrameReportPreview* FPreview = nullptr;
    iAgendaOverlay* FAgenda = nullptr;
    TAnchoredPopup* FAddMenu = nullptr;
    TAnchoredPopup* FTrainingMenu = nullptr;
    TAnchoredPopup* FLastEntryPopup = nullptr;
    TFrameMemberLastEntry* FLastEntry = nullptr;
    TFrameMyDialog* FNotifyDialog = nullptr;
    iSendMailingPanel* FSendMailing = nullptr;
    // The member's "Professor" cloud folder (the files area's panel).
    class iDropboxPanel* FDropbox = nullptr;
    QHash<QString, QWidget*> FLayers;
};
