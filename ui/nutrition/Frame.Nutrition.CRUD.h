#pragma once
// The nutritionist's consultation screen for one member: the record header
// (photo, code, name, tags and four shortcut buttons), the tabs "Perfil",
// "Questionários", "Diário Alimentar", "Avaliação Nutricional", "Plano
// Alimentar", "Recomendações" and "Notas", and the option bar. The member
// is loaded in a job of the view model; each hosted editor (made on its
// tab's first visit through the makers of NutritionRecord.Tabs.h) loads
// and saves its own data and reports its edit state here: while it holds
// changes the other tabs are locked, and this screen decides save, cancel
// and close. Opened without a member, it asks for one first.

#include "Frame.h"
#include "Screen.Unbuilt.h"
#include "NutritionRecord.Tabs.h"
#include "Sys.DateTime.h"
#include "ViewModel.Nutrition.h"
#include "iNotesTab.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QStackedLayout;
class QTabWidget;
class TDBObject;
class TFrameAsstChart;
class TFrameFAsstRefTables;
class TFrameHeader;
class TFrameMemberSearch;
class TFrameMenuOptions;
class TFrameMyDialog;
class TFrameNutritionProfile;
class TFrameReportPreview;
class TMember;
class TNutritionRecordOverlay;
class TPrintedFile;

class TFrameNutritionCRUD : public TfrFrame,
                            public iReportPreview,
                            public iDestroyFrame,
                            public iObserver,
                            public iMenuOptions,
                            public iSearchObject {
    Q_OBJECT
public:
    using TTab = TViewModelNutrition::TTab;
    using TFrameSetTitle = std::function<void(const QString& aCustomCod)>;
    // The main window's dashboard detail of a member over a period.
    using TOpenDashboarDetail = std::function<void(TMember* aMember, TDateTime aStart, TDateTime aEnd, int aOpenType)>;
    using TFrameShortcutCredits = std::function<void(int)>;
    // What the "Notas" tab holds (the notes and access blocks of another
    // area); without one, a placeholder page.
    static void SetNotesMaker(NotesTab::TMaker aMaker);
    static bool HasNotesMaker();
    // The member choice of "SELECIONE UM CLIENTE": a higher area installs its
    // picker (the nutritionist's client wallet); without one the member search.
    using TMemberChoiceMaker = std::function<QWidget*(QWidget* aParent, std::function<void(qint64 aMemberId)> aChosen)>;
    static void SetMemberChoiceMaker(TMemberChoiceMaker aMaker);
    static bool HasMemberChoiceMaker();
    // Where the record's placeholders are listed: "Ficha nutricional: <aWhere>".
    static inline const QString UnbuiltRecord = QStringLiteral("Ficha nutricional");
    static TUnbuiltPlace UnbuiltPlace(const QString& aName, const QString& aWhere);
    // The place of a tab whose editor nobody installed.
    static TUnbuiltPlace TabPlace(TNutritionRecordTab aTab);
    static inline const QString NotesPlaceName = QStringLiteral("TFrameNutritionCRUD.TFrameNotAccCRUD");
    static inline const QString NotesPlaceWhere = QStringLiteral("separador Notas");

    static inline const QString FClassName = QStringLiteral("TNutrition");
    static inline const QString SelectClientTitle = QStringLiteral("SELECIONE UM CLIENTE");
    static inline const QString SaveNotifyTitle = QStringLiteral("Guardar e notificar?");
    static inline const QString SaveNotifyText =
        QStringLiteral("Pretende enviar uma notificação para o cliente a informar desta alteração?");
    static inline const QString CancelTitle = QStringLiteral("Cancelar alterações?");
    static inline const QString CancelText =
        QStringLiteral("Foram feitas alterações. Ao fechar o formulário estas alterações serão perdidas. Continuar?");
    static inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");

    // aDataObj names the member (see TViewModelNutrition::MemberIdOf) or is
    // null: then the client choice opens first.
    TFrameNutritionCRUD(QWidget* aOwner, TDBObject* aDataObj, iDestroyFrame* aDestroyFrame, TFrameSetTitle aFrameSetTitle,
                        TOpenDashboarDetail aOpenDashboarDetail, TFrameShortcutCredits aFrameShortcutCredits);
    ~TFrameNutritionCRUD() override;

    // The member of the card loaded; 0 while none (choosing, loading, not found).
    qint64 MemberId() const;
    // Refills the profile tab.
    void RefreshFrame();
    // Shows the tab and the record that aRecord names (a list's row: the
    // meal-plan tab on that plan), now or once the member is loaded; an
    // edit under way is left as it is.
    void OpenOn(const TDBObject* aRecord);
    TViewModelNutrition* ViewModel() const { return FVMNutrition; }
    TStateObj StateObj() const { return FStateObj; }
    TTab ActiveTab() const;
    void SelectTab(TTab aTab);
    // The editor of a tab once made (null before the first visit or without a maker).
    const TNutritionTabEditor* Editor(TTab aTab) const;
    QWidget* TabPage(TTab aTab) const;
    TFrameNutritionProfile* Profile() const { return frmProfile; }
    TFrameMemberSearch* MemberPicker() const { return ffrmMemberSearch; }
    // The installed member choice, once shown (null with the member search).
    QWidget* MemberChoice() const { return FMemberChoice; }
    // The "Tabelas" overlay's tables, once opened.
    TFrameFAsstRefTables* RefTables() const { return ffrmFAsstRefTables; }
    // The "HISTÓRICO" overlay's charts, once opened.
    TFrameAsstChart* Charts() const { return ffrmAsstChart; }
    // Shows the tables: on "Avaliação Nutricional" set to the member and the
    // assessment's date first.
    void ShowRefTables();
    // "Ver evolução": the member's measurement charts (with a birthday and a gender).
    void ShowEvolution();
    // The last question asked (save and notify, cancel), while it is open.
    TFrameMyDialog* LastQuestion() const { return FQuestion; }
    // Reloads the appointments (the editors' refresh after a save).
    void RefreshEventList();
    void RefreshTaskXList();
    // The main window's dashboard detail of the member over the last 30 days
    // (nothing without the callback).
    void OpenDashboardDetail(int aOpenType);

    // iObserver: an editor's edit state (and Unchanged from this screen).
    void Update(TStateObj aStateObj) override;
    // iMenuOptions: the option bar.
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
    // iDestroyFrame: the embedded frames ask to close the screen.
    void DestroyFrame(QWidget* aContainer) override;
    // iReportPreview
    void CloseReportPreview() override;
    void HideBrowser() override;
    void UnHideBrowser() override;
    void AutoHideDialog() override;
    // iSearchObject: the header's lookup does nothing here.
    void SearchObject(TSearchedObject&) override {}
    void CancelSearchObject() override {}

    TFrameHeader* frmHeader = nullptr;
    QTabWidget* tcNutrition = nullptr;
    TFrameMenuOptions* frmMenuOptions = nullptr;
    TFrameNutritionProfile* frmProfile = nullptr;
    TNutritionRecordOverlay* gplSelectClient = nullptr;
    TNutritionRecordOverlay* gplPrintPreview = nullptr;
    TNutritionRecordOverlay* gplTables = nullptr;
    TNutritionRecordOverlay* gplChart = nullptr;

signals:
    // A member load ended (whatever its outcome).
    void MemberLoadFinished(TViewModelNutrition::TLoadOutcome aOutcome);

private:
    void StartMemberLoad(qint64 aMemberId);
    void MemberLoaded(TViewModelNutrition::TLoadOutcome aOutcome, const QString& aError);
    void ShowClientChoice();
    void ClientChosen(qint64 aMemberId);
    void TabChanged(int aIndex);
    void ShowRecordOnTab();
    TNutritionTabEditor* EnsureEditor(TTab aTab);
    void ApplyEditState();
    void ShowPreview(std::shared_ptr<TPrintedFile> aFile, const QString& aTitle);
    void SaveActive(bool aSendNotify);
    void CloseScreen();

    TViewModelNutrition* FVMNutrition;
    iDestroyFrame* FDestroyFrame;
    TFrameSetTitle FFrameSetTitle;
    TOpenDashboarDetail FOpenDashboarDetail;
    TFrameShortcutCredits FFrameShortcutCredits;

public:
    // The message-credits screen of a mailing type (the message panel's shortcut).
    const TFrameShortcutCredits& FrameShortcutCredits() const { return FFrameShortcutCredits; }

private:
    TStateObj FStateObj = TStateObj::Unchanged;
    bool FMemberUsable = false;  // loaded and not refused: the tabs work
    bool FNotesAllowed = false;
    TViewModelNutrition::TRecordOnTab FRecordOnTab;
    QWidget* lytBackground = nullptr;
    std::array<QWidget*, TViewModelNutrition::TabCount> FPages{};
    std::array<std::unique_ptr<TNutritionTabEditor>, TViewModelNutrition::TabCount> FEditors;
    std::array<bool, TViewModelNutrition::TabCount> FTried{};
    iNotesTab* frmNotAccCRUD = nullptr;
    TFrameMemberSearch* ffrmMemberSearch = nullptr;
    QWidget* FMemberChoice = nullptr;
    TFrameReportPreview* frmReportPreview = nullptr;
    TFrameFAsstRefTables* ffrmFAsstRefTables = nullptr;
    TFrameAsstChart* ffrmAsstChart = nullptr;
    QPointer<TFrameMyDialog> FQuestion;
};
