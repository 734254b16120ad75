/*
 * Runs the member editor: it loads a member into the view model, shows it in a header and tabs of
 * hosted frames, and saves it or changes its status. For a new member the same tabs serve as the
 * steps of a wizard. Loads and writes go to the view model, which answers through callbacks, and
 * its MemberChanged signal triggers RefreshFrame. FLoading and FWriting mark a load or a write
 * under way; record changes reported meanwhile wait as flags until ApplyRecordChanges runs. kSlots
 * and FSlots are both indexed by TSubFrame.
 */
#include "Frame.Member.CRUD.h"

#include "Frame.DateBox.h"

#include "Frame.EntityDrinkMc.h"
#include "iDropboxPanel.h"

#include "Agenda.Overlay.h"

#include "Frame.Contrac.SearchV2.h"
#include "Frame.CustomBIV2.h"
#include "Frame.EntDocDiscounV2.h"
#include "Frame.EntDocV2.h"
#include "Frame.Custom.h"
#include "Frame.EntDocHealthSystem.h"
#include "Frame.EntityRGPD.h"
#include "Frame.HeaderMemberV2.h"
#include "Frame.Ident.h"
#include "Frame.MbrStat.h"
#include "Frame.Member.DashboardV2.h"
#include "Frame.MemberAssocEntities.h"

#include "DB.Client.StatusR.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.EntDocTaxPayNumber.h"
#include "Frame.Entity.h"
#include "Frame.Member.CRUD.Parts.h"
#include "Frame.Member.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.Navigation.h"
#include "Frame.SendMailing.h"
#include "Members.Widgets.h"
#include "Record.Changes.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.BindSource.h"
#include "Sys.Connection.h"
#include "Sys.Style.Vantor.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Member.CRUD.h"
#include "iMember.SubFrame.h"

#include <QAbstractButton>
#include <QAction>
#include <QDateEdit>
#include <QPointer>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr quint16 kRoleEditMembers = 51;
constexpr quint16 kRoleCancelMembers = 53;
constexpr quint16 kRoleSendSMS = 801;
constexpr int kHeaderHeight = 84;
constexpr int kMailingSMS = 1;
constexpr int kMailingApp = 3;
// The address PIN of the citizen card: a setting of the module.
QString CitizenCardAddressPin() {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    return settings.GetValue(settings.ModuleSection(), QStringLiteral("CitizenCardAddressPIN"), QStringLiteral("8492"));
}
const QString kPlansAfterwards = QStringLiteral("Agora já pode adicionar os planos pretendidos à ficha de cliente.");

// The status tasks.
enum TStatusTask { stCancel, stEnable, stStandBy, stRemoveStandBy, stRevertCancel };

bool IsBlank(const QString& aText) { return aText.trimmed().isEmpty(); }

// Name is plain ASCII and becomes the page's object name through fromLatin1. Caption holds
// accented letters and must be decoded with fromUtf8.
struct TTabInfoRow {
    TFrameMemberCRUD::TTab Tab;
    const char* Name;
    const char* Caption;
};
// The rows must stand in the order of TTab: the tabs are added in row order, while the rest of the
// code uses TTab values as tab indexes, as in setTabVisible(tiEntDoc, false).
const TTabInfoRow kTabs[] = {
    {TFrameMemberCRUD::tiEntity, "tiEntity", "Dados Pessoais"},   {TFrameMemberCRUD::tiCard, "tiCard", "Dados de Acesso"},
    {TFrameMemberCRUD::tiFinancial, "tiFinancial", "Financeiro"}, {TFrameMemberCRUD::tiEntDoc, "tiEntDoc", "Planos"},
    {TFrameMemberCRUD::tiAgreement, "tiAgreement", "Quotas"},     {TFrameMemberCRUD::tiContract, "tiContract", "Contratos"},
    {TFrameMemberCRUD::tiCurrAcc, "tiCurrAcc", "Conta Corrente"}, {TFrameMemberCRUD::tiPenProd, "tiPenProd", "Pendentes"},
    {TFrameMemberCRUD::tiNotity, "tiNotity", "Notas"},            {TFrameMemberCRUD::tiSchCEnt, "tiSchCEnt", "Turmas"},
    {TFrameMemberCRUD::tiDashboard, "tiDashboard", "Atividade"},
    {TFrameMemberCRUD::tiDrinkMc, "tiDrinkMc", "Controlo de Bebidas"},
};

// Each hosted frame: the frame class it stands for, its caption, its tab
// and whether it loads on the tab's first selection.
struct TSlotInfo {
    const char* FrameClass;
    const char* Caption;
    TFrameMemberCRUD::TTab Tab;
    bool Lazy;
};
// One row for each TSubFrame, in the order of that enum, because kSlots[s] and FSlots[s] are read
// with the same index. A row out of place would put a frame on the wrong tab and load it at the
// wrong time.
const TSlotInfo kSlots[TFrameMemberCRUD::SubFrameCount] = {
    {"TFrameCustom", "Código de cliente", TFrameMemberCRUD::tiEntity, false},
    {"TFrameEntDocHealthSystem", "Número de utente de saúde", TFrameMemberCRUD::tiEntity, false},
    {"TFrameEntityRGPD", "Proteção de dados", TFrameMemberCRUD::tiEntity, false},
    {"TFrameIdent", "Cartões de identificação", TFrameMemberCRUD::tiCard, false},
    {"TFrameUserXCRUD", "Utilizadores de acesso", TFrameMemberCRUD::tiCard, true},
    {"TFrameCustomBIV2", "Titular de fatura", TFrameMemberCRUD::tiFinancial, false},
    {"TFrameEntDocDiscounV2", "Descontos", TFrameMemberCRUD::tiFinancial, false},
    {"TFrameEntDocV2", "Dados de faturação e pagamento", TFrameMemberCRUD::tiFinancial, true},
    {"TFrameMbrStat", "Dados da inscrição", TFrameMemberCRUD::tiEntDoc, false},
    {"TFrameEntProV2", "Planos do novo cliente", TFrameMemberCRUD::tiEntDoc, false},
    {"TFrameMemberAssocEntities", "Staff associado", TFrameMemberCRUD::tiEntDoc, false},
    {"TFramePerpayV2", "Quotas", TFrameMemberCRUD::tiAgreement, false},
    {"TFrameContracSearchV2", "Contratos e documentos", TFrameMemberCRUD::tiContract, true},
    {"TFrameEntityDocumen", "Conta corrente", TFrameMemberCRUD::tiCurrAcc, true},
    {"TFramePenProdSearch", "Produtos pendentes", TFrameMemberCRUD::tiPenProd, true},
    {"TFrameNotAccCRUD", "Notas e bloqueios de acesso", TFrameMemberCRUD::tiNotity, true},
    {"TFrameSchCEntSearch", "Turmas", TFrameMemberCRUD::tiSchCEnt, true},
    {"TFrameMemberDashboardV2", "Atividade", TFrameMemberCRUD::tiDashboard, true},
    {"TFrameEntityDrinkMc", "Controlo de Bebidas", TFrameMemberCRUD::tiDrinkMc, false},
};

// Returns the scroll area to add as a tab and hands back the layout of the sheet inside it. Frames
// go into that layout and take its parentWidget() as parent, so they scroll with the page.
QWidget* ScrollPage(QTabWidget* aTabs, QVBoxLayout*& aLayout) {
    auto* scroll = new QScrollArea(aTabs);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Each tab's content on a white sheet with a coloured top edge.
    auto* inner = new QWidget(scroll);
    inner->setAutoFillBackground(true);
    QPalette pal = inner->palette();
    pal.setColor(QPalette::Window, Qt::white);
    inner->setPalette(pal);
    aLayout = new QVBoxLayout(inner);
    aLayout->setContentsMargins(8, 4, 8, 4);
    aLayout->setSpacing(8);
    scroll->setWidget(inner);
    return scroll;
}

QPushButton* CrudButton(const QString& aText, QWidget* aParent, int aWidth) {
    auto* b = new QPushButton(aText, aParent);
    b->setMinimumWidth(aWidth);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLabel* WrappedLabel(const QString& aText, QWidget* aParent, const QColor& aColor = QColor()) {
    auto* l = new QLabel(aText, aParent);
    l->setWordWrap(true);
    if (aColor.isValid()) TAppStyle::SetTextColor(l, aColor);
    return l;
}

// The lowest date of the suspension edits, which stands for "no date". IsEmptyDate compares an
// edit with its minimumDate(), and SetEmptyDate puts it back there.
const QDate kNoDate(1900, 1, 1);

// The layers of other areas that open as a placeholder, and what opens them.
struct TLayerRow {
    const char* FrameClass;
    const char* Action;
};
// The values index kPlaceholderLayers, so the enum and the table below must keep the same order.
enum TPlaceholderLayer { plSendMailing, plCalendar, plDropbox };
const TLayerRow kPlaceholderLayers[] = {
    {"TFrameSendMailingV2", "Nova SMS / Nova Notificação (APP)"},
    {"TFrameCalendarV2", "Novo evento / Nova tarefa"},
    {"TFrameDropbox", "Anexos"},
};

TUnbuiltPlace layerPlace(const TLayerRow& aRow) {
    return TFrameMemberCRUD::UnbuiltPlace(QString::fromLatin1(aRow.FrameClass), QString::fromUtf8(aRow.Action));
}

}  // namespace

// ---------------------------------------------------------------- construction

QString TFrameMemberCRUD::AnswerText(bool aSuccess, const QString& aMessage, const QString& aEmptySuccess) {
    // A message that is not blank wins, on success and failure alike. Without one, a failure gives
    // SaveError and a success gives aEmptySuccess, so an NPS sent without an answer text shows
    // "NPS enviado.".
    if (!IsBlank(aMessage)) return aMessage;
    return aSuccess ? aEmptySuccess : SaveError;
}

// Finds the member's id in any of four record types; the last two are read through MemberId()
// instead of Id(). Null or another type gives 0, which the constructor takes as a request for a
// new member.
qint32 TFrameMemberCRUD::MemberIdOf(const TDBObject* aEntity) {
    if (const auto* m = dynamic_cast<const TMember*>(aEntity)) return qint32(m->Id());
    if (const auto* v = dynamic_cast<const TMemberView*>(aEntity)) return qint32(v->Id());
    if (const auto* t = dynamic_cast<const TMemberWithTrainer*>(aEntity)) return qint32(t->MemberId());
    if (const auto* n = dynamic_cast<const TMemberWithNutrio*>(aEntity)) return qint32(n->MemberId());
    return 0;
}

TFrameMemberCRUD::TFrameMemberCRUD(QWidget* aOwner, TDBObject* aEntity, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                   TFrameSetTitle aFrameSetTitle, TFrameSalesPendProd aFrameSalesPendProd, TFrameSales aFrameSales,
                                   TOpenDashboarDetail aOpenDashboarDetail, TFrameOpenProspec aFrameOpenProspec,
                                   TFrameShortcutCredits aFrameShortcutCredits, TProspecView* aProspecForConvert)
    : TfrFrame(aOwner),
      FDestroyFrame(aDestroyFrame),
      FFrameSetTitle(std::move(aFrameSetTitle)),
      FFrameSales(std::move(aFrameSales)),
      FFrameSalesPendProd(std::move(aFrameSalesPendProd)),
      FOpenDashboarDetail(std::move(aOpenDashboarDetail)),
      FFrameOpenProspec(std::move(aFrameOpenProspec)),
      FFrameShortcutCredits(std::move(aFrameShortcutCredits)),
      FFrameShortcut(std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("frmMemberCRUD"));
    // Set before anything is built, so IsLoadingData answers true and SaveOption refuses until
    // FinishLoading has run.
    StartLoadingData();
    FLoading = true;
    SetHasUserChanges(false);
    FStartId = MemberIdOf(aEntity);
    FVMMemberCRUD = new TViewModelMemberCRUD(this);
    WatchTasks(&FVMMemberCRUD->Tasks());
    // The order matters: BuildLayout makes the header, FEntity and the slots that WireHeader
    // connects, and both build steps need the view model made above.
    BuildLayout();
    BuildStatusPanels();
    WireHeader();
    // A member replaced by a load, save or status change is shown at once:
    // the frames never keep the one that goes.
    connect(FVMMemberCRUD, &TViewModelMemberCRUD::MemberChanged, this, [this](TMember*) { RefreshFrame(); });
    // Records of this member written anywhere (a sale, a credit note, a
    // direct-debit run, another screen's change of state or plans).
    connect(&TRecordChanges::GetInstance(), &TRecordChanges::Changed, this, &TFrameMemberCRUD::RecordsChanged);

    // The id is copied now because the timer fires after the constructor has returned, when the
    // caller's prospect record may be gone.
    const qint32 prospect = aProspecForConvert ? qint32(aProspecForConvert->Id()) : 0;
    // The load starts once the editor is in place (the owner may still be
    // placing it).
    QTimer::singleShot(0, this, [this, prospect] {
        if (FStartId != 0) {
            LoadMember(FStartId);
            return;
        }
        NewOption();
        // NewOption has just made the empty member, so this call takes it as the baseline that
        // later edits are compared with.
        Update(TStateObj::New);
        if (prospect == 0) {
            FinishLoading();
            return;
        }
        // CopyProspect ends the loading itself, in its callback, so FinishLoading is not called
        // here.
        CopyProspect(prospect, true);
    });
}

TFrameMemberCRUD::~TFrameMemberCRUD() {
    // The child frames and the view model are destroyed after this body, by the base class.
    // Dropping the pointer now keeps a frame from using, in its own destructor, a view model
    // deleted before it.
    for (TSlot& s : FSlots)
        if (s.Sub) s.Sub->SetMemberViewModel(nullptr);
}

// The frames this area builds for its own slots. Every other slot takes
// the maker a higher area installed, or stands as a placeholder page.
struct TMemberBuiltInSlots {
    // Creates the frame for a slot that this area owns and returns null for the others, which
    // sends MakeSubFrame on to the installed maker. The callbacks capture the editor by reference;
    // the frames sit inside it and go with it. A slot added here has to be added to IsBuilt as
    // well.
    static TfrFrame* Make(TFrameMemberCRUD& e, TFrameMemberCRUD::TSubFrame aSlot, QWidget* aParent) {
        using E = TFrameMemberCRUD;
        switch (aSlot) {
        case E::sfCustom: {
            auto* f = new TFrameCustom(aParent);
            f->setObjectName(QStringLiteral("Custom"));
            f->InitFrame(&e);
            f->SetOnConvertProspect([&e] { e.btnConvertProspectClick(); });
            f->SetOnFromProspecClick([&e] { e.lblFromProspecIdClick(); });
            return f;
        }
        case E::sfEntDocHealthSystem: {
            auto* f = new TFrameEntDocHealthSystem(aParent);
            f->setObjectName(QStringLiteral("EntDocHealthSystem"));
            f->InitFrame(&e);
            return f;
        }
        case E::sfEntityRGPD: {
            auto* f = new TFrameEntityRGPD(aParent);
            f->setObjectName(QStringLiteral("EntityRGPD"));
            f->InitFrame(&e, false);
            return f;
        }
        case E::sfIdent: {
            auto* f = new TFrameIdent(aParent);
            f->setObjectName(QStringLiteral("Ident"));
            f->InitFrame(&e, true);
            return f;
        }
        case E::sfMbrStat: {
            auto* f = new TFrameMbrStat(aParent);
            f->setObjectName(QStringLiteral("MbrStat"));
            return f;
        }
        case E::sfMemberAssocEntities: {
            auto* f = new TFrameMemberAssocEntities(aParent);
            f->setObjectName(QStringLiteral("MemberAssocEntities"));
            f->InitFrame(&e);
            return f;
        }
        case E::sfContracts: {
            auto* f = new TFrameContracSearchV2(aParent);
            f->setObjectName(QStringLiteral("Contracts"));
            // A contract sent writes a note: the notes tab shows it.
            f->SetRefreshNotifyAfterSendContract([&e] { e.ShowSubFrame(E::sfNotAcc); });
            return f;
        }
        // The billing tab: payer and holder keep each other in step.
        case E::sfCustomBIV2: {
            auto* f = new TFrameCustomBIV2(
                aParent,
                [&e](int aState) {
                    // The payment frame is looked up when the callback runs, not when it is made:
                    // the slots are built in order, and sfEntDocV2 does not exist yet while
                    // sfCustomBIV2 is created. If the cast fails, nothing happens.
                    if (auto* pay = dynamic_cast<TFrameEntDocV2*>(e.FSlots[E::sfEntDocV2].Frame)) pay->UpdateInvoiceHolderState(aState);
                },
                &e, e.FBackground);
            f->setObjectName(QStringLiteral("CustomBIV2"));
            return f;
        }
        case E::sfEntDocDiscounV2: {
            auto* f = new TFrameEntDocDiscounV2(
                aParent, &e, [&e] { e.RefreshFramePerpay(); }, [](const TDiscGrpData&) {}, e.FBackground);
            f->setObjectName(QStringLiteral("EntDocDiscounV2"));
            return f;
        }
        case E::sfEntDocV2: {
            auto* f = new TFrameEntDocV2(
                aParent,
                [&e](int aPayer) {
                    // The other half of the pair: the payer id reported by the payment frame is
                    // passed on to the holder frame.
                    if (auto* holder = dynamic_cast<TFrameCustomBIV2*>(e.FSlots[E::sfCustomBIV2].Frame))
                        holder->ChangeDebitDirectBillId(aPayer);
                },
                &e, e.FBackground);
            f->setObjectName(QStringLiteral("EntDocV2"));
            return f;
        }
        case E::sfDashboard: {
            auto* f = new TFrameMemberDashboardV2(aParent);
            f->setObjectName(QStringLiteral("Dashboard"));
            f->InitFrame(&e, e.FOpenDashboarDetail);
            // The button sits in the activity frame, but the editor handles the click because the
            // answer changes the member record.
            QObject::connect(f->btnConfirmOpt(), &QAbstractButton::clicked, &e, &TFrameMemberCRUD::btnConfirmChangeOptsClick);
            return f;
        }
        // Shown only where the server keeps the drink machine's settings.
        case E::sfEntityDrinkMc: {
            auto* f = new TFrameEntityDrinkMc(aParent, e.FBackground, &e);
            f->setObjectName(QStringLiteral("EntityDrinkMc"));
            QObject::connect(f, &TFrameEntityDrinkMc::SectionKnown, &e, [&e](bool aExists) {
                // The answer is kept even when the tab cannot change now, because ShowTabsOfMember
                // reads it again after a save.
                e.FDrinkMcSection = aExists;
                // The new member's wizard shows its own tabs; the tab follows when it ends.
                if (!e.FWizard && e.FTabs->isTabVisible(E::tiDashboard)) e.FTabs->setTabVisible(E::tiDrinkMc, aExists);
            });
            return f;
        }
        default:
            return nullptr;
        }
    }
    // The billing frames are shown the member here (they are no member
    // sub-frames: the company editor hosts their kind too).
    static bool Show(TFrameMemberCRUD& e, TFrameMemberCRUD::TSubFrame aSlot, bool aAfterSave) {
        // Handles the holder, discount, payment and drink frames and returns true when the slot
        // held one of them. False sends ShowSubFrame on to the iMemberSubFrame route. aAfterSave
        // reaches the payment frame alone.
        TMember* m = e.FVMMemberCRUD->Member();
        TfrFrame* f = e.FSlots[aSlot].Frame;
        if (auto* holder = dynamic_cast<TFrameCustomBIV2*>(f)) {
            holder->RefreshFrame(m);
            return true;
        }
        if (auto* discount = dynamic_cast<TFrameEntDocDiscounV2*>(f)) {
            discount->RefreshFrame(m);
            return true;
        }
        if (auto* pay = dynamic_cast<TFrameEntDocV2*>(f)) {
            pay->RefreshFrame(m, aAfterSave);
            return true;
        }
        if (auto* drink = dynamic_cast<TFrameEntityDrinkMc*>(f)) {
            drink->RefreshFrame(m);
            return true;
        }
        return false;
    }
    // Must list the same slots as Make. SetSubFrameMaker refuses a maker for them and SlotTable
    // reports them as built, so a slot left out here would be reported as unbuilt although Make
    // creates it.
    static bool IsBuilt(TFrameMemberCRUD::TSubFrame aSlot) {
        using E = TFrameMemberCRUD;
        switch (aSlot) {
        case E::sfCustom:
        case E::sfEntDocHealthSystem:
        case E::sfEntityRGPD:
        case E::sfIdent:
        case E::sfMbrStat:
        case E::sfMemberAssocEntities:
        case E::sfContracts:
        case E::sfCustomBIV2:
        case E::sfEntDocDiscounV2:
        case E::sfEntDocV2:
        case E::sfDashboard:
        case E::sfEntityDrinkMc: return true;
        default: return false;
        }
    }
};

namespace {
// The static inside the function is created on first use, so makers can be installed at start-up
// whatever the order of static initialisation. The array belongs to the program, not to one
// editor: an editor takes the makers that are installed while it is being constructed.
std::array<TFrameMemberCRUD::TSubFrameMaker, TFrameMemberCRUD::SubFrameCount>& memberSlotMakers() {
    static std::array<TFrameMemberCRUD::TSubFrameMaker, TFrameMemberCRUD::SubFrameCount> makers;
    return makers;
}
}  // namespace

void TFrameMemberCRUD::SetSubFrameMaker(TSubFrame aSlot, TSubFrameMaker aMaker) {
    // A slot out of range, or one that this area builds itself, is ignored without a message.
    if (aSlot < 0 || aSlot >= SubFrameCount || TMemberBuiltInSlots::IsBuilt(aSlot)) return;
    memberSlotMakers()[aSlot] = std::move(aMaker);
}

namespace {
// Kept in the same way as the slot makers. An empty function means that no calendar was installed,
// which is what HasCalendarMaker reports.
TFrameMemberCRUD::TCalendarMaker& memberCalendarMaker() {
    static TFrameMemberCRUD::TCalendarMaker maker;
    return maker;
}
}  // namespace

void TFrameMemberCRUD::SetCalendarMaker(TCalendarMaker aMaker) { memberCalendarMaker() = std::move(aMaker); }
bool TFrameMemberCRUD::HasCalendarMaker() { return bool(memberCalendarMaker()); }

QList<TFrameMemberCRUD::TLayerDescription> TFrameMemberCRUD::PlaceholderLayers() {
    QList<TLayerDescription> layers;
    for (const TLayerRow& r : kPlaceholderLayers) {
        // The rows are told apart by their address, since r refers to the table's own element. A
        // layer whose real panel is installed is left out of the list.
        if (&r == &kPlaceholderLayers[plCalendar] && HasCalendarMaker()) continue;
        if (&r == &kPlaceholderLayers[plDropbox] && DropboxPanel::HasMaker()) continue;
        if (&r == &kPlaceholderLayers[plSendMailing] && ProgramSendMailingPanelMaker()) continue;
        layers << TLayerDescription{QString::fromLatin1(r.FrameClass), QString::fromUtf8(r.Action)};
    }
    return layers;
}

TUnbuiltPlace TFrameMemberCRUD::UnbuiltPlace(const QString& aName, const QString& aWhere) {
    return TUnbuiltPlace{aName, QStringLiteral("%1: %2").arg(UnbuiltEditor, aWhere)};
}

QList<TFrameMemberCRUD::TSlotDescription> TFrameMemberCRUD::SlotTable() {
    QList<TSlotDescription> table;
    for (int s = 0; s < SubFrameCount; ++s) {
        const TSlotInfo& info = kSlots[s];
        TSlotDescription d;
        d.Slot = TSubFrame(s);
        d.FrameClass = QString::fromLatin1(info.FrameClass);
        d.Caption = QString::fromUtf8(info.Caption);
        for (const TTabInfoRow& t : kTabs)
            if (t.Tab == info.Tab) d.TabCaption = QString::fromUtf8(t.Caption);
        // An installed maker counts as built without being called. It may still return null for an
        // editor, and MakeSubFrame then falls back to the placeholder.
        d.Built = TMemberBuiltInSlots::IsBuilt(d.Slot) || bool(memberSlotMakers()[s]);
        table << d;
    }
    return table;
}

// Tries this area's own frame, then the installed maker, then a placeholder, so that every slot
// ends up with a frame. The many uses of FSlots[...].Frame without a null check rely on this.
TfrFrame* TFrameMemberCRUD::MakeSubFrame(TSubFrame aSlot, QWidget* aParent) {
    if (TfrFrame* f = TMemberBuiltInSlots::Make(*this, aSlot, aParent)) return f;
    if (const TSubFrameMaker& make = memberSlotMakers()[aSlot])
        if (TfrFrame* f = make(aParent, *this)) return f;
    const TSlotDescription d = SlotTable().at(aSlot);
    return new TMemberSubFramePlaceholder(aParent, EditorSlotPlace(UnbuiltEditor, d), d.Caption);
}

void TFrameMemberCRUD::BuildLayout() {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("gplBackground"));
    FBackground->setAutoFillBackground(true);
    QPalette pal = FBackground->palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor(QStringLiteral("FormBackgroundColor"), QColor(0xF2, 0xF2, 0xF2)));
    FBackground->setPalette(pal);
    outer->addWidget(FBackground);
    FGrid = new QGridLayout(FBackground);
    FGrid->setContentsMargins(0, 0, 0, 0);
    FGrid->setSpacing(0);

    FHeader = new TFrameHeaderMemberV2(FBackground);
    FHeader->FObserver = this;
    FHeader->FParentForTagSearch = this;
    FHeader->ConfigureSearchForMember();
    FGrid->addWidget(FHeader, 0, 0);
    FNavigation = new TFrameNavigation(FBackground);
    FNavigation->setObjectName(QStringLiteral("frmNavigation"));
    FNavigation->FiNavigation = this;
    FNavigation->setFixedHeight(kHeaderHeight);
    FNavigation->hide();
    FGrid->addWidget(FNavigation, 1, 0);

    FTabs = new QTabWidget(FBackground);
    FTabs->setObjectName(QStringLiteral("tcClient"));
    FTabs->setDocumentMode(true);
    FTabs->setContentsMargins(8, 0, 8, 0);
    FGrid->addWidget(FTabs, 2, 0);
    FGrid->setRowStretch(2, 1);

    // Indexed by TTab and filled while the tabs are added. The loop over the slots then appends
    // each frame to the layout of its tab, so the order of TSubFrame is also the order on the
    // page.
    std::array<QVBoxLayout*, TabCount> pages{};
    for (const TTabInfoRow& t : kTabs) {
        QWidget* page = ScrollPage(FTabs, pages[t.Tab]);
        page->setObjectName(QString::fromLatin1(t.Name));
        FTabs->addTab(page, QString::fromUtf8(t.Caption));
    }
    // The personal data: code, the person, the member, health number, consent.
    for (TSubFrame s = sfCustom; s < SubFrameCount; s = TSubFrame(s + 1)) {
        const TSlotInfo& info = kSlots[s];
        QVBoxLayout* page = pages[info.Tab];
        // FEntity and FMember are not slots, so they are put in by hand at this point, which
        // places them between the customer code and the health number.
        if (s == sfEntDocHealthSystem) {
            FEntity = new TFrameEntity(page->parentWidget());
            FEntity->setObjectName(QStringLiteral("Entity"));
            FEntity->InitFrame(this, true, true, false, false, true);
            FEntity->ShowCC();
            page->addWidget(FEntity);
            FMember = new TFrameMember(page->parentWidget());
            FMember->setObjectName(QStringLiteral("Member"));
            FMember->InitFrame(this);
            page->addWidget(FMember);
        }
        TSlot& slot = FSlots[s];
        slot.Frame = MakeSubFrame(s, page->parentWidget());
        // Sub stays null for a frame that does not implement iMemberSubFrame. ShowSubFrame tests
        // it after trying the frames it knows by type.
        slot.Sub = dynamic_cast<iMemberSubFrame*>(slot.Frame);
        if (slot.Sub) slot.Sub->SetMemberViewModel(FVMMemberCRUD);
        if (auto* observed = dynamic_cast<TfrFrame*>(slot.Frame)) observed->setProperty("memberSlot", int(s));
        // The activity tab scrolls by itself: it fills its page.
        page->addWidget(slot.Frame, s == sfDashboard ? 1 : 0);
    }
    // The closing stretch keeps the frames of a page at the top instead of spreading them over its
    // height.
    for (int t = 0; t < TabCount; ++t)
        if (t != tiDashboard) pages[t]->addStretch(1);
    // These are the tabs of a stored member. NewOption changes to the wizard's set, and
    // ShowTabsOfMember changes back after the save.
    FTabs->setTabVisible(tiEntDoc, false);
    FTabs->setTabVisible(tiPenProd, settings.EnablePenProd());
    FTabs->setTabVisible(tiSchCEnt, settings.UseSchCEnt());
    FTabs->setTabVisible(tiDrinkMc, false);
    TSysStyleVantor::TabPaintSimple(FTabs, 42, true);
    // Locked until FinishLoading finds a member or NewOption has made one.
    FTabs->setEnabled(false);
    // Connected after the tabs are built: adding the first tab already changes the current index,
    // and tcClientChange uses FEntity and the slots, which must exist by then.
    connect(FTabs, &QTabWidget::currentChanged, this, &TFrameMemberCRUD::tcClientChange);

    FMenuOptions = new TFrameMenuOptions(FBackground, TMenuState::Unchanged, TMode::Normal, 0, 3, true, false, false, false);
    FMenuOptions->setObjectName(QStringLiteral("frmMenuOptions"));
    FMenuOptions->FMenuOptions = this;
    FMenuOptions->setFixedHeight(42);
    FMenuOptions->btnSave->setEnabled(false);
    FGrid->addWidget(FMenuOptions, 3, 0);

    FPlaceholderPopup = new TOverlayPopup(this, QSize(560, 260), true);
    FPlaceholderPopup->setObjectName(QStringLiteral("gplPlaceholder"));
    auto* body = new QVBoxLayout(FPlaceholderPopup->Body());
    body->setContentsMargins(16, 12, 16, 12);
    FPlaceholderTitle = new QLabel(FPlaceholderPopup->Body());
    QFont f = FPlaceholderTitle->font();
    f.setPointSize(14);
    f.setBold(true);
    FPlaceholderTitle->setFont(f);
    FPlaceholderHolder = new QWidget(FPlaceholderPopup->Body());
    FPlaceholderHolder->setObjectName(QStringLiteral("pnlUnbuilt"));
    new QVBoxLayout(FPlaceholderHolder);
    FPlaceholderHolder->layout()->setContentsMargins(0, 0, 0, 0);
    auto* close = CrudButton(QStringLiteral("Fechar"), FPlaceholderPopup->Body(), 120);
    connect(close, &QPushButton::clicked, this, [this] { HideOverlay(FPlaceholderPopup); });
    body->addWidget(FPlaceholderTitle);
    body->addWidget(FPlaceholderHolder, 1);
    body->addWidget(close, 0, Qt::AlignRight);
}

// The header's controls and the editor's actions: the only place that
// knows the header (the member header binds here the same way).
void TFrameMemberCRUD::WireHeader() {
    TFrameHeaderMemberV2* h = FHeader;
    connect(h->btnPaid, &QAbstractButton::clicked, this, &TFrameMemberCRUD::btnPaidClick);
    connect(h->btnCanceled, &QAbstractButton::clicked, this, &TFrameMemberCRUD::btnCanceledClick);
    connect(h->btnStandBy, &QAbstractButton::clicked, this, &TFrameMemberCRUD::btnStandByClick);
    connect(h, &TFrameHeaderMemberV2::CancelFutureStatusClicked, this, &TFrameMemberCRUD::lblCancelFutureStatusClick);
    connect(h->btnNPS, &QAbstractButton::clicked, this, &TFrameMemberCRUD::btnNPSClick);
    connect(h->btnDropbox, &QAbstractButton::clicked, this, &TFrameMemberCRUD::btnDropboxClick);
    connect(h, &TFrameHeaderMemberV2::CustomBiClicked, this, &TFrameMemberCRUD::lblCustomBiClick);
    connect(h->lbiNewSMS, &QAbstractButton::clicked, this, &TFrameMemberCRUD::lbiNewSMSClick);
    connect(h->lbiNewPush, &QAbstractButton::clicked, this, &TFrameMemberCRUD::lbiNewPushClick);
    connect(h->lbiNewTaskX, &QAbstractButton::clicked, this, &TFrameMemberCRUD::lbiNewTaskXClick);
    connect(h->lbiNewEvent, &QAbstractButton::clicked, this, &TFrameMemberCRUD::lbiNewEventClick);
    connect(h->lbiSendNPS, &QAbstractButton::clicked, this, &TFrameMemberCRUD::lbiSendNPSClick);
    connect(FEntity->btnCC(), &QPushButton::clicked, this, &TFrameMemberCRUD::btnReadCCClick);
    connect(FEntity->btnFileLink(), &QPushButton::clicked, this, &TFrameMemberCRUD::btnFileLinkClick);
}

// ---------------------------------------------------------------- loading

void TFrameMemberCRUD::LoadMember(qint32 aId, bool aKeepTab) {
    // Marks the loading, locks the tabs and asks the view model for the member. AfterLoad receives
    // both success and failure, and the FinishLoading it leads to clears the state set here. With
    // aKeepTab the user stays on the current tab; without it the editor goes to the quotas.
    FLoading = true;
    StartLoadingData();
    FTabs->setEnabled(false);
    FVMMemberCRUD->GetMember(
        aId, true, [this, aKeepTab](bool aSuccess, const QString& aMessage) { AfterLoad(aSuccess, aMessage, aKeepTab); },
        UserXWork(false));
}

// Gives the access-user work that is handed to the view model together with a load or a save. A
// first save asks the panel for its save work, and the other calls ask for its load work. A slot
// whose frame does not implement iMemberUserX gives an empty work.
iMemberUserX::TWork TFrameMemberCRUD::UserXWork(bool aFirstSave) {
    auto* panel = dynamic_cast<iMemberUserX*>(FSlots[sfUserX].Frame);
    if (!panel) return {};
    return aFirstSave ? panel->SaveForNewUserWork() : panel->LoadDataWork();
}

void TFrameMemberCRUD::ShowPartText() {
    const QString text = FVMMemberCRUD->TakePartText();
    if (!text.isEmpty()) ShowBaseInfoMessage(text);
}

void TFrameMemberCRUD::AfterLoad(bool aSuccess, const QString& aMessage, bool aKeepTab) {
    // A success without a member is treated as a failure too, because the code further down uses
    // Member() without testing it.
    if (!aSuccess || !FVMMemberCRUD->Member()) {
        // Nothing to show: the editor says why and stays empty.
        ShowBaseErrorMessage(aMessage.isEmpty() ? QStringLiteral("O cliente não existe.") : aMessage);
        FinishLoading();
        return;
    }
    ShowFavouritePlan();
    ShowPartText();
    // These frames get the id as soon as the member is there, whether or not their tab has been
    // opened, since the captions of hidden tabs depend on them.
    for (const TSlot& s : FSlots)
        if (auto* listener = dynamic_cast<iMemberLoaded*>(s.Frame)) listener->MemberLoaded(qint32(FVMMemberCRUD->Member()->Id()));
    // The enrolment panel and the steps belong to a new member; a stored one is shown with the
    // header and the tab bar.
    FSlots[sfMbrStat].Frame->hide();
    SetWizardLayout(false);
    if (!aKeepTab) FTabs->setCurrentIndex(tiAgreement);
    Update(TStateObj::Unchanged);
    // The loading ends in this function. With pending products enabled it waits as the callback of
    // GetPenProdCount, otherwise it runs at once.
    auto finish = [this, aKeepTab] {
        ShowPenProdCount();
        FinishLoading();
        // The tab the user is on shows the member read again.
        if (aKeepTab && FTabs->currentIndex() >= 0) tcClientChange(FTabs->currentIndex());
    };
    if (TSysVarSettingsVantor::GetInstance().EnablePenProd()) FVMMemberCRUD->GetPenProdCount(finish);
    else finish();
}

void TFrameMemberCRUD::FinishLoading() {
    // FLoading must be false before the last call below: ApplyRecordChanges returns at once while
    // it is set, and the changes noted during the load would go on waiting.
    FLoading = false;
    StopLoadingData();
    // Without a member there is nothing to edit.
    FTabs->setEnabled(FVMMemberCRUD->Member() != nullptr);
    FBackground->setEnabled(true);
    StopCursor();
    UpdateEffects(FBackground);
    ApplyRecordChanges();
}

bool TFrameMemberCRUD::IsLoadingData() const { return FLoading || FWriting || TfrFrame::IsLoadingData(); }

// True for a write alone, whereas IsLoadingData answers true for loads as well.
bool TFrameMemberCRUD::IsTaskRunning() const { return FWriting; }

// Gives 0 both for a new member and for no member at all, so callers can use 0 to mean that
// nothing stored is shown.
int TFrameMemberCRUD::MemberId() const {
    const TMember* m = FVMMemberCRUD ? FVMMemberCRUD->Member() : nullptr;
    return m ? int(m->Id()) : 0;
}

// Shows the current member in one slot: first through the frames known by type, then through
// ShowMember of the sub-frame interface. Loaded is set only when one of the two routes was taken.
// FAfterSave is true just during the refresh that follows a save.
void TFrameMemberCRUD::ShowSubFrame(TSubFrame aSlot) {
    TSlot& s = FSlots[aSlot];
    if (TMemberBuiltInSlots::Show(*this, aSlot, FAfterSave)) {
        s.Loaded = true;
        return;
    }
    if (!s.Sub) return;
    s.Sub->ShowMember();
    s.Loaded = true;
}

// Runs on each MemberChanged and is also called directly after a save and after a prospect was
// copied, so it has to give the same result when it runs twice in a row.
void TFrameMemberCRUD::RefreshFrame() {
    TMember* m = FVMMemberCRUD->Member();
    if (!m) {
        // Nobody to show: the header would name the final consumer.
        FHeader->hide();
        if (FFrameSetTitle) FFrameSetTitle(QString());
        return;
    }
    FHeader->setVisible(!FWizard);
    FHeader->RefreshFrame(m, false, m->PhotoId() ? m->PhotoId() : m->PhotoIdTN());
    FEntity->RefreshFrame(m, false, 0);
    FMember->RefreshFrame(m);
    // The frames that show the member at once; the lazy ones reload on
    // their tab's next selection. A new member's payment section is bound
    // at once: what the wizard's user chooses there is the record's, and
    // goes with its first save.
    const bool isNew = m->Id() == 0;
    for (int s = 0; s < SubFrameCount; ++s) {
        if (!kSlots[s].Lazy || (isNew && s == sfEntDocV2)) ShowSubFrame(TSubFrame(s));
        else FSlots[s].Loaded = false;
    }
    // The classes tab has a loaded flag of its own, because tcClientChange treats it apart and
    // leaves it out of the general loop.
    FSchCEntLoaded = false;
    ShowFavouritePlan();
    // The title is read from the header's label, so this has to come after the header was
    // refreshed.
    if (FFrameSetTitle) FFrameSetTitle(FHeader->lblCustomCod->text());
    if (m->Id() == 0) {
        FMenuOptions->ChangeModeAndState(TMenuState::Modified, TMode::Wizard);
    } else {
        FNavigation->ClearNavigationItem();
        FMenuOptions->ChangeModeAndState(TMenuState::Modified, TMode::Normal);
        // NewOption disables the notes because a new member has no id to attach them to; here
        // there is one.
        FSlots[sfNotAcc].Frame->setEnabled(true);
    }
    // Without a separate invoice holder the payment data can be edited. With one, the enabled
    // state is left as it stands.
    if (!m->CustomIdBi()) FSlots[sfEntDocV2].Frame->setEnabled(true);
    // The option bar follows the edits, not the refresh.
    Update(FStateObj);
    const int current = FTabs->currentIndex();
    // While loading, AfterLoad chooses the tab and reads it, so nothing is read here.
    if (current >= 0 && !FLoading) tcClientChange(current);
}

// Applies while the quotas slot holds the placeholder; another frame fails the cast and nothing is
// done. No member, no plan or a plan without a description gives NotDefined.
void TFrameMemberCRUD::ShowFavouritePlan() {
    auto* perPay = dynamic_cast<TMemberSubFramePlaceholder*>(FSlots[sfPerPay].Frame);
    if (!perPay) return;
    const TMember* m = FVMMemberCRUD->Member();
    const TPerProd* plan = m ? m->PerProdIdA() : nullptr;
    perPay->SetDetail(QStringLiteral("Plano favorito: %1").arg(plan && !plan->Description().isEmpty() ? plan->Description() : NotDefined));
}

void TFrameMemberCRUD::SetTabCaption(TTab aTab, const QString& aText, bool aError) {
    // The colour is chosen in the order error, active tab, inactive tab. Outside the error case
    // the default is an invalid QColor, with which a Qt tab bar falls back on its normal text
    // colour.
    FTabs->setTabText(aTab, aText);
    const QString key = aError ? QStringLiteral("FormFontErrorColor")
                               : FTabs->currentIndex() == aTab ? QStringLiteral("TabTextActiveColor")
                                                               : QStringLiteral("TabTextInactiveColor");
    FTabs->tabBar()->setTabTextColor(aTab, TAppStyle::SettingColor(key, aError ? QColor(0xC7, 0x00, 0x39) : QColor()));
}

// The count arrives as text: "3" gives "Pendente (3)" in the error colour, and an empty text gives
// the plain caption. With pending products switched off the tab is hidden and is not touched.
void TFrameMemberCRUD::SetPenProdTitle(const QString& aCount) {
    if (!TSysVarSettingsVantor::GetInstance().EnablePenProd()) return;
    if (!aCount.isEmpty()) SetTabCaption(tiPenProd, QStringLiteral("Pendente (%1)").arg(aCount), true);
    else SetTabCaption(tiPenProd, QStringLiteral("Pendentes"), false);
}

// A balance of 0.004 becomes qRound64(0.4), which is 0, and keeps the plain colour. A balance of
// 0.01 becomes 1 and turns the caption to the error colour, and so does a negative balance of a
// cent or more.
void TFrameMemberCRUD::SetCurrAccTitle(double aBalance) {
    // In cents: a balance that rounds to nothing is settled.
    SetTabCaption(tiCurrAcc, QStringLiteral("Conta Corrente"), qRound64(aBalance * 100) != 0);
}

// Does the same as SetPenProdTitle with the number held by the view model, where 0 means no
// pending products.
void TFrameMemberCRUD::ShowPenProdCount() {
    if (!TSysVarSettingsVantor::GetInstance().EnablePenProd()) return;
    const int count = FVMMemberCRUD->PenProdCount();
    if (count != 0) SetTabCaption(tiPenProd, QStringLiteral("Pendente (%1)").arg(count), true);
    else SetTabCaption(tiPenProd, QStringLiteral("Pendentes"), false);
}

// Reads the data of a tab when it is first selected. The default branch shows the lazy slots of
// that tab that are not loaded yet, so coming back to it reads nothing until RefreshFrame or
// ApplyRecordChanges has cleared Loaded. A member with id 0 has no stored records to read.
void TFrameMemberCRUD::tcClientChange(int aIndex) {
    const TMember* m = FVMMemberCRUD->Member();
    const bool exists = m && m->Id() != 0;
    switch (aIndex) {
    case tiEntity:
        FEntity->RefreshFramePhoto();
        break;
    case tiSchCEnt:
        if (exists && TSysVarSettingsVantor::GetInstance().UseSchCEnt() && !FSchCEntLoaded) {
            ShowSubFrame(sfSchCEnt);
            FSchCEntLoaded = true;
        }
        break;
    default:
        if (!exists) break;
        for (int s = 0; s < SubFrameCount; ++s)
            if (kSlots[s].Lazy && kSlots[s].Tab == aIndex && s != sfSchCEnt && !FSlots[s].Loaded) ShowSubFrame(TSubFrame(s));
        break;
    }
}

void TFrameMemberCRUD::RefreshFramePerpay() {
    if (!FVMMemberCRUD->Member()) return;
    ShowSubFrame(sfPerPay);
    // A current account already opened is read again with the quotas; one not loaded yet waits for
    // its tab to be selected.
    if (FSlots[sfEntityDocumen].Loaded) ShowSubFrame(sfEntityDocumen);
}

void TFrameMemberCRUD::RefreshFramePenProd() {
    if (!FVMMemberCRUD->Member()) return;
    if (FSlots[sfPenProd].Loaded) ShowSubFrame(sfPenProd);
    // The count is asked for even when the tab was never opened, because its caption shows it.
    FVMMemberCRUD->GetPenProdCount([this] { ShowPenProdCount(); });
}

// ---------------------------------------------------------------- records written elsewhere

namespace {
// The tabs that show the member's records, read again when they change.
constexpr TFrameMemberCRUD::TSubFrame kRecordSlots[] = {TFrameMemberCRUD::sfPerPay, TFrameMemberCRUD::sfEntityDocumen,
                                                        TFrameMemberCRUD::sfPenProd, TFrameMemberCRUD::sfNotAcc,
                                                        TFrameMemberCRUD::sfDashboard};
}  // namespace

// Only notes what is out of date; the reading is left to ApplyRecordChanges, at once or when the
// load or write under way has ended. Several changes that arrive during one load are therefore
// answered by a single reading.
void TFrameMemberCRUD::RecordsChanged(const TRecordChange& aChange) {
    TMember* m = FVMMemberCRUD->Member();
    if (!m || m->Id() == 0) return;
    // A member billed to a holder has its documents in the holder's name.
    QList<qint64> shown{m->Id()};
    // If member 10 is billed to holder 25, the list is 10 and 25, and a change that names 25 alone
    // is enough to go on.
    if (const TCustom* holder = m->CustomIdBi()) shown << holder->Id();
    if (!aChange.TouchesAny(shown)) return;
    // The editor's own writes read the member again and show it whole.
    if (aChange.IsFrom(FVMMemberCRUD)) return;
    // A tab that wrote reloads itself.
    for (TSubFrame s : kRecordSlots)
        if (!aChange.IsFrom(FSlots[s].Frame)) FStaleSlots[s] = true;
    if (aChange.Kind == TRecordChangeKind::MemberState) FMemberStale = true;
    if (aChange.Kind == TRecordChangeKind::Anonymised) FMemberAnonymised = true;
    // A pending member turns active on the server once its first quota is
    // settled (a sale, a receipt, a direct debit, a discount, an
    // authorisation): the header's state is read again with it.
    constexpr int kPending = 2;
    if (m->MemberStatusId().ValueOrDefault() == kPending && RecordChangeKinds::Quotas().contains(aChange.Kind)) FMemberStale = true;
    ApplyRecordChanges();
}

// Both conditions are needed. SearchEntity sets FStateObj to Unchanged once the user has agreed to
// discard the edits, before the other member is read, and that alone has to end them here.
bool TFrameMemberCRUD::HasUnsavedEdits() const { return HasUserChanges() && FStateObj != TStateObj::Unchanged; }

// Works through the flags from the widest to the narrowest: an anonymised member, a changed member
// state, then single tabs. The first two read the whole member, so they drop the flags of the tabs
// along the way.
void TFrameMemberCRUD::ApplyRecordChanges() {
    // A load or write under way: its end comes back here.
    if (FLoading || FWriting) return;
    const int id = MemberId();
    if (id == 0) {
        // No stored member is shown, so the flags have nothing to refresh and are dropped.
        FMemberStale = false;
        FMemberAnonymised = false;
        FStaleSlots.fill(false);
        return;
    }
    // std::exchange clears the flag while reading it. This has to happen before LoadMember, whose
    // end calls this method again: a flag still set would start one load after another.
    if (std::exchange(FMemberAnonymised, false)) {
        // The personal data is gone for good: edits of it could never be
        // saved, so the anonymised record replaces them, and the user is told.
        const bool dropped = HasUnsavedEdits();
        FMemberStale = false;
        FStaleSlots.fill(false);
        LoadMember(id, true);
        // Whether edits were lost had to be asked before the load, because AfterLoad puts the
        // state back to Unchanged.
        if (dropped) ShowBaseInfoMessage(AnonymisedElsewhere);
        return;
    }
    // The flag is cleared even when unsaved edits keep the member as it is; in that case the tabs
    // below are still read.
    if (std::exchange(FMemberStale, false) && !HasUnsavedEdits()) {
        // The member read again, every tab with it, on the tab the user is on.
        FStaleSlots.fill(false);
        LoadMember(id, true);
        return;
    }
    // Unsaved edits are never replaced: the tabs of records alone are read again.
    bool any = false;
    for (TSubFrame s : kRecordSlots) {
        if (!std::exchange(FStaleSlots[s], false)) continue;
        // Set even for a tab that was never opened, because the captions refreshed at the end
        // count its records too.
        any = true;
        // There are four cases. A slot that is not lazy is shown now. A lazy one never opened
        // needs nothing, since its first selection reads it. A lazy one on screen is read now, and
        // one that was opened but is hidden just loses its Loaded flag.
        if (!kSlots[s].Lazy) ShowSubFrame(s);
        else if (!FSlots[s].Loaded) continue;
        else if (FTabs->currentIndex() == kSlots[s].Tab) ShowSubFrame(s);
        else FSlots[s].Loaded = false;  // read when its tab is chosen
    }
    if (!any) return;
    // The captions that count records: the balance, the notes, the pending products.
    for (const TSlot& s : FSlots)
        if (auto* listener = dynamic_cast<iMemberLoaded*>(s.Frame)) listener->MemberLoaded(id);
    if (TSysVarSettingsVantor::GetInstance().EnablePenProd()) FVMMemberCRUD->GetPenProdCount([this] { ShowPenProdCount(); });
}

// Runs aDo at once when there is nothing to lose, otherwise when the user answers yes. By then the
// caller has returned, so aDo must hold its values as copies, as the callers do with id.
void TFrameMemberCRUD::AskBeforeDiscarding(std::function<void()> aDo) {
    if (!HasUnsavedEdits()) {
        aDo();
        return;
    }
    ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Alterações por gravar"),
                 QStringLiteral("Existem alterações por gravar neste cliente. Pretende descartá-las?"),
                 QStringLiteral("Sim, descartar"), QStringLiteral("Não, voltar ao formulário"), std::move(aDo), {}, 160);
}

void TFrameMemberCRUD::ReloadMemberData() {
    const int id = MemberId();
    if (id == 0 || FLoading || FWriting) return;
    AskBeforeDiscarding([this, id] {
        // FinishLoading enables the background again, after a failed load too.
        FBackground->setEnabled(false);
        LoadMember(id);
    });
}

void TFrameMemberCRUD::SearchEntity(TDBObject* aEntity) {
    if (!aEntity) {
        FHeader->hide();
        return;
    }
    // Only a full TMember is accepted here, although MemberIdOf can also read the view types.
    if (!dynamic_cast<TMember*>(aEntity)) return;
    const qint32 id = MemberIdOf(aEntity);
    // The record is the caller's: the editor reads its own copy.
    AskBeforeDiscarding([this, id] {
        FStateObj = TStateObj::Unchanged;
        LoadMember(id);
    });
}

// ---------------------------------------------------------------- changes and the wizard

const TDBObject* TFrameMemberCRUD::ChangesRecord() const { return FVMMemberCRUD ? FVMMemberCRUD->Member() : nullptr; }

void TFrameMemberCRUD::Update(TStateObj aStateObj) {
    const TMember* m = FVMMemberCRUD ? FVMMemberCRUD->Member() : nullptr;
    if (!m || !m->CustomIdBi()) FSlots[sfEntDocV2].Frame->setEnabled(true);
    FStateObj = aStateObj;
    // New counts as changed as well, so a member that is not stored yet is treated as unsaved
    // throughout.
    const bool changed = aStateObj != TStateObj::Unchanged;
    // The tags the header shows are the stored member's: the record holds
    // them as edited, so that closing compares them with what was loaded.
    if (aStateObj == TStateObj::Modified && FHeader)
        if (TMember* edited = FVMMemberCRUD ? FVMMemberCRUD->Member() : nullptr; edited && edited->Id() != 0) edited->SetTagNames(FHeader->TagNames());
    SetHasUserChanges(changed);
    // What was loaded or made new: a change is told from it.
    if (aStateObj == TStateObj::Unchanged || aStateObj == TStateObj::New) TakeChangesBaseline();
    // In wizard mode the button is part of the steps, so its state is not touched here.
    if (FMenuOptions && FMenuOptions->Mode() == TMode::Normal) FMenuOptions->btnSave->setEnabled(changed);
    // Plans are added to the stored member only: unsaved edits hold them back.
    ForEachEditState([changed](iMemberEditState& aFrame) { aFrame.SetUnsavedMember(changed); });
}

// Calls aDo for the frames that implement iMemberEditState. The cast gives null for the others,
// which are passed over, so the callers need not know which slots take part.
void TFrameMemberCRUD::ForEachEditState(const std::function<void(iMemberEditState&)>& aDo) {
    for (const TSlot& s : FSlots)
        if (auto* f = dynamic_cast<iMemberEditState*>(s.Frame)) aDo(*f);
}

// The header and the steps bar take each other's place. The tab bar is hidden in the wizard, so
// that moving forward goes through NextOption and NavigationClick, which ask StepRefused first.
void TFrameMemberCRUD::SetWizardLayout(bool aWizard) {
    FWizard = aWizard;
    FHeader->setVisible(!aWizard);
    FNavigation->setVisible(aWizard);
    FTabs->tabBar()->setVisible(!aWizard);
}

// Turns the editor into the wizard for a new member: the tabs that need stored records are hidden,
// and the plans tab and the enrolment panel appear. NewMember has to run before the line that
// reads Member(), and the visibility of the tabs is settled before FTabs is given to the steps
// bar.
void TFrameMemberCRUD::NewOption() {
    for (TTab t : {tiDashboard, tiAgreement, tiCurrAcc, tiSchCEnt, tiContract, tiNotity, tiPenProd, tiDrinkMc}) FTabs->setTabVisible(t, false);
    FTabs->setTabVisible(tiEntDoc, true);
    FSlots[sfMbrStat].Frame->show();
    if (auto* first = dynamic_cast<TFrameMbrStat*>(FSlots[sfMbrStat].Frame)) first->InitFrame();
    FSlots[sfPerPay].Frame->setEnabled(false);
    FSlots[sfNotAcc].Frame->setEnabled(false);
    FVMMemberCRUD->NewMember();
    FTabs->setCurrentIndex(tiEntity);
    FSlots[sfEntDocV2].Frame->setEnabled(!FVMMemberCRUD->Member()->CustomIdBi());
    SetWizardLayout(true);
    FNavigation->InitFrame(FTabs, false);
    FNavigation->ResetPosition();
    FTabs->setEnabled(true);
}

// Tells whether the wizard must stay where it is and shows the reason itself; moving back or
// staying is never refused. A jump over several steps checks just the step being left, and
// SaveOption checks the contacts, the payment and the tax number again.
bool TFrameMemberCRUD::StepRefused(int aTarget) {
    if (!FWizard || aTarget <= FTabs->currentIndex()) return false;
    // Each step checks its own fields before the wizard leaves it forward.
    if (FTabs->currentIndex() == tiEntity) return EntityStepRefused();
    // A step holding a value that cannot be saved (the IBAN) keeps the wizard on it.
    if (FTabs->currentIndex() != tiFinancial) return false;
    auto* payment = dynamic_cast<TFrameEntDocV2*>(FSlots[sfEntDocV2].Frame);
    // Payment data that has not been loaded cannot be judged yet, so it does not hold the wizard
    // back.
    if (!payment || !FSlots[sfEntDocV2].Loaded || !payment->IsLoaded()) return false;
    const QString problem = payment->PaymentProblem(true);
    if (problem.isEmpty()) return false;
    ShowBaseInfoMessage(problem);
    return true;
}

// Checks the contacts first and the tax number second. When one is refused it goes to the personal
// data and tells the user, so a caller just has to stop on true. The payment fields of the check
// keep their defaults and add nothing to the text.
bool TFrameMemberCRUD::EntityStepRefused() {
    const TMember* m = FVMMemberCRUD->Member();
    if (!m) return false;
    TMemberSaveCheck check;
    check.Email = m->Email().ValueOrDefault();
    check.CellPhone = m->CellPhone().ValueOrDefault();
    if (const QString text = MemberSaveCheckText(check); !text.isEmpty()) {
        GoToStep(tiEntity);
        ShowBaseInfoMessage(text);
        return true;
    }
    TFrameEntDocTaxPayNumber* tax = FEntity ? FEntity->frmEntDocTaxPayNumber() : nullptr;
    // Refusal is asked first, so the step changes only when there is something to correct.
    if (!tax || tax->Refusal().isEmpty()) return false;
    GoToStep(tiEntity);
    tax->CheckTaxPayerNumber();
    return true;
}

void TFrameMemberCRUD::GoToStep(int aTab) { FNavigation->MoveTo(*FTabs, *FMenuOptions, aTab, FWizard); }

void TFrameMemberCRUD::NextOption() {
    // Hidden tabs are skipped. The wizard shows the first four tabs, so from the plans tab at
    // index 3 the search runs from 4 up to the tab count of 12, and the method returns without
    // moving.
    int next = FTabs->currentIndex() + 1;
    while (next < FTabs->count() && !FTabs->isTabVisible(next)) ++next;
    if (next >= FTabs->count() || StepRefused(next)) return;
    FMenuOptions->setEnabled(false);
    GoToStep(next);
    FMenuOptions->setEnabled(true);
}

void TFrameMemberCRUD::BackOption() {
    int previous = FTabs->currentIndex() - 1;
    while (previous >= 0 && !FTabs->isTabVisible(previous)) --previous;
    // Nothing is checked on the way back, so a step that is half filled can be left in this
    // direction.
    if (previous < 0) return;
    FMenuOptions->setEnabled(false);
    GoToStep(previous);
    FMenuOptions->setEnabled(true);
}

void TFrameMemberCRUD::NavigationClick(int aIndex) {
    if (aIndex < 0 || aIndex >= FTabs->count()) return;
    // Refused, the steps bar marks the step the wizard stays on.
    GoToStep(StepRefused(aIndex) ? FTabs->currentIndex() : aIndex);
}

void TFrameMemberCRUD::EditOption() {
    if (MemberId() != 0) FMenuOptions->ChangeModeAndState(TMenuState::Modified, TMode::Normal);
}

// Shows again what NewOption hid. The classes and pending products come back only if their
// settings allow it, and the drink tab follows the last answer its frame gave.
void TFrameMemberCRUD::ShowTabsOfMember() {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    FTabs->setTabVisible(tiEntDoc, false);
    FTabs->setTabVisible(tiSchCEnt, settings.UseSchCEnt());
    FTabs->setTabVisible(tiDrinkMc, FDrinkMcSection);
    for (TTab t : {tiEntity, tiDashboard, tiAgreement, tiContract, tiCurrAcc, tiNotity}) FTabs->setTabVisible(t, true);
    FTabs->setTabVisible(tiPenProd, settings.EnablePenProd());
    FTabs->setEnabled(true);
}

// ---------------------------------------------------------------- saving and closing

bool TFrameMemberCRUD::CheckClub() {
    const TMember* m = FVMMemberCRUD->Member();
    // A member without a club is checked as club 0. Like CheckRole, this method shows the refusal
    // itself, so a caller just has to stop on false.
    const qint32 club = m && m->ClubId() ? qint32(m->ClubId()->Id()) : 0;
    if (TSysVarPermissions::HasClubsUIPermission(club)) return true;
    ShowBaseInfoMessage(NoClubPermission);
    return false;
}

bool TFrameMemberCRUD::CheckRole(quint16 aRole) {
    if (TSysVarPermissions::HasRolesUIPermission(aRole)) return true;
    ShowBaseInfoMessage(NoRolePermission);
    return false;
}

// Asks for the permissions first, then checks the contacts and the payment, then the tax number,
// and calls Save last. A user who may not save is thus told so before being sent to correct
// fields.
void TFrameMemberCRUD::SaveOption() {
    TMember* m = FVMMemberCRUD->Member();
    if (!m || FWriting || FLoading) return;
    if (!CheckClub() || !CheckRole(kRoleEditMembers)) return;
    TMemberSaveCheck check;
    check.Email = m->Email().ValueOrDefault();
    check.CellPhone = m->CellPhone().ValueOrDefault();
    auto* payment = dynamic_cast<TFrameEntDocV2*>(FSlots[sfEntDocV2].Frame);
    check.PaymentLoaded = FSlots[sfEntDocV2].Loaded && payment && payment->IsLoaded();
    // PaymentLoaded is true only when payment is not null, so the test before it protects this
    // call. PaymentValid can be false only in that same case, which protects the next line.
    check.PaymentValid = !check.PaymentLoaded || payment->HasValidPaymentInfo();
    if (!check.PaymentValid) check.PaymentProblem = payment->PaymentProblem(true);
    if (const QString text = MemberSaveCheckText(check); !text.isEmpty()) {
        // Back on the step that holds the first field refused.
        TMemberSaveCheck personal = check;
        personal.PaymentLoaded = false;
        // The same check without the payment shows where the first problem is. With a bad e-mail
        // and a bad payment the text is not empty and the editor goes to the personal data; with a
        // bad payment alone it is empty and the editor goes to the financial tab.
        GoToStep(MemberSaveCheckText(personal).isEmpty() ? tiFinancial : tiEntity);
        ShowBaseInfoMessage(text);
        return;
    }
    // (Only the NIF is left to check.)
    if (EntityStepRefused()) return;
    // What was checked is what is kept.
    if (check.Email != TFrameEntity::HasNone) m->SetEmail(MemberEmailWithoutBlanks(check.Email));
    Save();
}

// Opens a write: FWriting refuses a second one, and the disabled background keeps the user from
// editing meanwhile. Each call needs an EndWrite, or the same steps done by hand as in
// btnReadCCClick, or the editor stays locked and the record changes keep waiting.
void TFrameMemberCRUD::StartWrite() {
    FWriting = true;
    StartLoadingData();
    StartCursor();
    FBackground->setEnabled(false);
}

void TFrameMemberCRUD::Save() {
    TMember* m = FVMMemberCRUD->Member();
    if (!m) return;
    // Kept for AfterSave: once the saved member has been read back it has an id, and MemberId()
    // could no longer tell that it was new.
    const bool isNew = m->Id() == 0;
    // A new member takes no tags from the header, which the wizard keeps hidden.
    if (!isNew) m->SetTagNames(FHeader->TagNames());
    TDateTime subscribed = TDateTime::Today();
    int reason = 0;
    if (const auto* first = dynamic_cast<const iMemberFirstRegistration*>(FSlots[sfMbrStat].Frame)) {
        subscribed = first->SubscriptionDate();
        reason = first->GetStatusRId();
    }
    const qint32 prospect = FVMMemberCRUD->ProspecId();
    // The plans chosen in the wizard go with the first save only. If the slot's frame does not
    // offer iMemberNewPlans, a null list is passed instead.
    const auto* plans = isNew ? dynamic_cast<const iMemberNewPlans*>(FSlots[sfEntPro].Frame) : nullptr;
    StartWrite();
    FVMMemberCRUD->SaveUpdateAndReload(subscribed, plans ? plans->EntProListNewMember() : nullptr, reason, prospect, FEntity->PhotoUpdated(),
                                       [this, isNew, prospect](bool aSuccess, const QString& aMessage) {
                                           AfterSave(isNew, prospect, aSuccess, aMessage);
                                       },
                                       UserXWork(isNew));
}

// Unlocks the editor but leaves the waiting record changes alone, because the callers have to deal
// with the answer first.
void TFrameMemberCRUD::EndWrite() {
    FWriting = false;
    StopLoadingData();
    StopCursor();
    FBackground->setEnabled(true);
    UpdateEffects(FBackground);
}

void TFrameMemberCRUD::AfterSave(bool aNew, qint32 aProspecId, bool aSuccess, const QString& aMessage) {
    EndWrite();
    if (!aSuccess) {
        // A first save that was refused left no stored record to return to, so id 0 is passed on.
        const qint32 id = aNew ? 0 : MemberId();
        const auto after = RefusedSave::Answer(
            TViewModelMemberCRUD::AfterRefusedSave(id, aMessage), AnswerText(false, aMessage),
            [this](const QString& aText) { ShowBaseInfoMessage(aText); },
            [this, id] {
                // The copy edited is no longer the record: the stored one is shown.
                FMemberStale = false;
                FMemberAnonymised = false;
                FStaleSlots.fill(false);
                LoadMember(id, true);
            });
        if (after == RefusedSave::TAfter::KeepEdits) {
            // The wizard goes back to the step that holds the field refused.
            using P = TViewModelMemberCRUD::TRefusedPart;
            const P part = TViewModelMemberCRUD::RefusedPartOf(aMessage);
            if (part == P::Personal) GoToStep(tiEntity);
            else if (part == P::Payment) GoToStep(tiFinancial);
            ApplyRecordChanges();
        }
        return;
    }
    if (!IsBlank(aMessage)) ShowBaseInfoMessage(aMessage);
    // What the billing frames changed decides whether the quotas are read
    // again; the reload clears it.
    const auto* payment = dynamic_cast<const TFrameEntDocV2*>(FSlots[sfEntDocV2].Frame);
    const auto* discount = dynamic_cast<const TFrameEntDocDiscounV2*>(FSlots[sfEntDocDiscounV2].Frame);
    const bool quotasChanged = (payment && payment->PayMechChanged()) || (discount && discount->DiscountChanged());
    if (aNew) {
        // Must come before RefreshFrame, which shows the header only when FWizard is false.
        SetWizardLayout(false);
        FSlots[sfMbrStat].Frame->hide();
        FSlots[sfPerPay].Frame->setEnabled(true);
    }
    ShowTabsOfMember();
    // Set just around this call. ShowSubFrame passes it to the payment frame, which can then tell
    // a refresh after a save from any other.
    FAfterSave = true;
    RefreshFrame();
    FAfterSave = false;
    if (quotasChanged) RefreshFramePerpay();
    if (aNew) FTabs->setCurrentIndex(tiAgreement);
    // The saved member becomes the baseline for the next edits, and the save button is disabled
    // again.
    Update(TStateObj::Unchanged);
    ShowPartText();
    if (aNew) {
        // Only a first save adds a record to the searches open elsewhere. The prospect is
        // announced only when the member was made from one.
        BroadcastRefreshGenericSearch(TSearchType::Entity, MemberId(), QStringLiteral("TMemberView"), TSearchUpdateType::Add);
        if (aProspecId != 0) BroadcastRefreshProspec(aProspecId);
    }
    ApplyRecordChanges();
}

void TFrameMemberCRUD::CloseFrame() {
    // A write has to end first, because its callback works on this editor.
    if (FWriting) {
        ShowBaseInfoMessage(QStringLiteral("A gravação ainda está a decorrer. Aguarde que termine para fechar o cliente."));
        return;
    }
    // A reading does not hold the close back: the task named "member" is cancelled and the close
    // goes on. FDestroyFrame may be null, and then the editor stays open.
    FVMMemberCRUD->Tasks().Cancel(QStringLiteral("member"));
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

void TFrameMemberCRUD::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    FHeader->AutoHideDialog();
    for (const TSlot& s : FSlots)
        if (auto* f = dynamic_cast<iAutoHideDialog*>(s.Frame)) f->AutoHideDialog();
}

void TFrameMemberCRUD::CloseReportPreview() { HideOverlay(FPlaceholderPopup); }

void TFrameMemberCRUD::resizeEvent(QResizeEvent* aEvent) { TfrFrame::resizeEvent(aEvent); }

// ---------------------------------------------------------------- overlays

void TFrameMemberCRUD::ShowOverlay(TOverlayPopup* aPopup) {
    aPopup->Open();
    aPopup->raise();
}

void TFrameMemberCRUD::HideOverlay(TOverlayPopup* aPopup) {
    aPopup->Close();
    aPopup->lower();
}

// The placeholder is put in by ShowPlaceholderOverlay, so its label is looked up at each call
// instead of being stored. Null means that the holder has none.
QLabel* TFrameMemberCRUD::lblPlaceholder() const {
    auto* p = FPlaceholderHolder->findChild<TUnbuiltPlaceholder*>(QString(), Qt::FindDirectChildrenOnly);
    return p ? p->lblText() : nullptr;
}

void TFrameMemberCRUD::ShowPlaceholderOverlay(const QString& aTitle, const TUnbuiltPlace& aPlace, const QString& aText) {
    FPlaceholderTitle->setText(aTitle);
    TUnbuilt::ReplacePlaceholder(FPlaceholderHolder, aPlace, aText);
    ShowOverlay(FPlaceholderPopup);
}

bool TFrameMemberCRUD::IsEmptyDate(const QDateEdit* aEdit) { return aEdit->date() == aEdit->minimumDate(); }

void TFrameMemberCRUD::SetEmptyDate(QDateEdit* aEdit) { aEdit->setDate(aEdit->minimumDate()); }

// ---------------------------------------------------------------- status panels

void TFrameMemberCRUD::BuildStatusPanels() {
    // Both popups are built once. OpenChangeStatus and OpenStandBy set the texts and dates again
    // each time they are shown, so nothing set here about a member may be relied on later.
    const QColor error = TAppStyle::SettingColor(QStringLiteral("FormFontErrorColor"), QColor(0xC7, 0x00, 0x39));
    // With aEmptyAllowed the minimum date serves as the empty value, because Qt shows the special
    // value text when the date equals the minimum. The text is one space, since Qt takes an empty
    // text as no special value at all.
    auto dateEdit = [](QWidget* aParent, bool aEmptyAllowed) {
        auto* d = new TDateEdit(aParent);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        if (aEmptyAllowed) {
            d->setMinimumDate(kNoDate);
            d->setSpecialValueText(QStringLiteral(" "));
        }
        d->setDate(QDate::currentDate());
        return d;
    };
    // aClose is an output: the caller gets the button back and connects it. The same variable is
    // used again for the second popup, after the first button was connected.
    auto header = [](const QString& aTitle, QWidget* aParent, QPushButton*& aClose) {
        auto* row = new QHBoxLayout;
        auto* title = new QLabel(aTitle, aParent);
        QFont f = title->font();
        f.setPointSize(14);
        f.setBold(true);
        title->setFont(f);
        aClose = new QPushButton(QStringLiteral("×"), aParent);
        aClose->setFlat(true);
        aClose->setFixedWidth(32);
        row->addWidget(title, 1);
        row->addWidget(aClose);
        return row;
    };

    // Cancel or re-enrol.
    FChangeStatus = new TOverlayPopup(this, QSize(484, 392), true);
    FChangeStatus->setObjectName(QStringLiteral("gplChangeStatus"));
    QWidget* body = FChangeStatus->Body();
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(16, 8, 16, 12);
    QPushButton* close = nullptr;
    v->addLayout(header(QStringLiteral("Confirmação"), body, close));
    connect(close, &QPushButton::clicked, this, &TFrameMemberCRUD::btnCancelChangeStatusClick);
    auto* titleRow = new QHBoxLayout;
    FChangeStatusTitle = new QLabel(body);
    FChangeStatusDate = dateEdit(body, false);
    FChangeStatusDate->setObjectName(QStringLiteral("dteChangeStatus"));
    auto* star = new QLabel(QStringLiteral("*"), body);
    TAppStyle::SetTextColor(star, error);
    titleRow->addWidget(FChangeStatusTitle);
    titleRow->addWidget(FChangeStatusDate);
    titleRow->addWidget(star);
    titleRow->addStretch(1);
    v->addLayout(titleRow);
    FStatusRLabel = new QLabel(body);
    v->addWidget(FStatusRLabel);
    FStatusRLookup = new TLookupButton(QStringLiteral("ffrmSmallSearchStatusR"), this, body);
    FStatusRLookup->setMinimumHeight(32);
    connect(FStatusRLookup->btnObjctId(), &QPushButton::clicked, this, &TFrameMemberCRUD::btnStatusRClick);
    v->addWidget(FStatusRLookup);
    FHintChangeStatus = WrappedLabel(QStringLiteral("Ao cancelar a inscrição, irá também eliminar as quotas pendentes:"), body, error);
    v->addWidget(FHintChangeStatus);
    FCancelFrom = new QRadioButton(QStringLiteral("a partir da data acima indicada"), body);
    FCancelNow = new QRadioButton(QStringLiteral("na totalidade (mesmo as que estão para trás)"), body);
    FCancelFrom->setChecked(true);
    v->addWidget(FCancelFrom);
    v->addWidget(FCancelNow);
    // Removing all pending quotas needs no start date, so the date is locked.
    // btnConfirmChangeStatusClick then sends an empty TDateTime instead of the date shown.
    connect(FCancelNow, &QRadioButton::toggled, this, [this](bool aNow) { FChangeStatusDate->setEnabled(!aNow); });
    v->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // One button with two uses; OpenChangeStatus gives it its text and the Tag that
    // btnOption2Click reads.
    FOption2 = CrudButton(QString(), body, 152);
    FConfirmChangeStatus = CrudButton(QStringLiteral("Sim, cancelar a inscrição"), body, 180);
    buttons->addWidget(FOption2);
    buttons->addWidget(FConfirmChangeStatus);
    v->addLayout(buttons);
    connect(FConfirmChangeStatus, &QPushButton::clicked, this, &TFrameMemberCRUD::btnConfirmChangeStatusClick);
    connect(FOption2, &QPushButton::clicked, this, &TFrameMemberCRUD::btnOption2Click);
    // When the reason in the view model changes, its Description becomes the text of the picker's
    // button. The suspension popup below is bound in the same way to a reason of its own.
    FVMMemberCRUD->pbsStatusR()->BindCustom(FStatusRLookup->btnObjctId(), "Description",
        {QMetaType::fromType<QString>(), [b = FStatusRLookup->btnObjctId()](const QVariant& v) { b->setText(v.toString()); }, {}},
        &QPushButton::clicked);

    // Suspension.
    FStandByPopup = new TOverlayPopup(this, QSize(450, 480), true);
    FStandByPopup->setObjectName(QStringLiteral("gplChangeStatusToStandBy"));
    body = FStandByPopup->Body();
    v = new QVBoxLayout(body);
    v->setContentsMargins(16, 8, 16, 12);
    v->addLayout(header(QStringLiteral("Suspensão da inscrição"), body, close));
    connect(close, &QPushButton::clicked, this, &TFrameMemberCRUD::btnCancelChangeStatusToStandByClick);
    v->addWidget(WrappedLabel(QStringLiteral("<b>Suspender a inscrição</b> entre as seguintes datas:"), body));
    auto* dates = new QGridLayout;
    FStartToSuspense = dateEdit(body, true);
    FStartToSuspense->setObjectName(QStringLiteral("dtpStartToSuspense"));
    FEndToSuspense = dateEdit(body, true);
    FEndToSuspense->setObjectName(QStringLiteral("dtpEndToSuspense"));
    dates->addWidget(new QLabel(QStringLiteral("De"), body), 0, 0);
    dates->addWidget(FStartToSuspense, 0, 1);
    dates->addWidget(new QLabel(QStringLiteral("Até"), body), 1, 0);
    dates->addWidget(FEndToSuspense, 1, 1);
    dates->setColumnStretch(1, 1);
    v->addLayout(dates);
    v->addWidget(new QLabel(QStringLiteral("Motivo"), body));
    FStatusRSuspenseLookup = new TLookupButton(QStringLiteral("ffrmSmallSearchStatusRSuspense"), this, body);
    FStatusRSuspenseLookup->setMinimumHeight(32);
    connect(FStatusRSuspenseLookup->btnObjctId(), &QPushButton::clicked, this, &TFrameMemberCRUD::btnStatusRSuspenseClick);
    v->addWidget(FStatusRSuspenseLookup);
    FVMMemberCRUD->psbStatusRSuspense()->BindCustom(FStatusRSuspenseLookup->btnObjctId(), "Description",
        {QMetaType::fromType<QString>(), [b = FStatusRSuspenseLookup->btnObjctId()](const QVariant& v) { b->setText(v.toString()); }, {}},
        &QPushButton::clicked);
    // The state she returns to is her own (a pending member's is "Pendente"): set as the popup opens.
    FStandByHint = WrappedLabel(TViewModelMemberCRUD::StandByHint(1), body, error);
    FStandByHint->setObjectName(QStringLiteral("lblStandByHint"));
    v->addWidget(FStandByHint);
    v->addWidget(WrappedLabel(QStringLiteral("<font color=\"#C70039\">Todas as quotas <b>pendentes</b> entre estas datas serão "
                                             "suspensas.</font>"),
                              body));
    v->addWidget(WrappedLabel(QStringLiteral("Durante este período o cliente não poderá usufruir dos serviços contratados."), body,
                              QColor(0xC7, 0x00, 0x39)));
    v->addStretch(1);
    auto* confirm = CrudButton(QStringLiteral("Suspender"), body, 152);
    confirm->setObjectName(QStringLiteral("btnConfirmChangeStatusToStandBy"));
    connect(confirm, &QPushButton::clicked, this, &TFrameMemberCRUD::btnConfirmChangeStatusToStandByClick);
    v->addWidget(confirm, 0, Qt::AlignRight);
}

void TFrameMemberCRUD::btnStatusRClick() {
    // Status 4 is a cancelled member, who can only be enrolled again, so the lead sources are
    // listed; otherwise the list holds the cancellation reasons. The loader is set at each click
    // because the status may have changed since the last one.
    const TMember* m = FVMMemberCRUD->Member();
    const int kind = m && m->MemberStatusId().ValueOrDefault() == 4 ? int(TMemberStatusReason::msrLeadingSource)
                                                                     : int(TMemberStatusReason::msrCancelationReason);
    FStatusRLookup->SetLoad(LookupLoad<TDBClientStatusR>([kind](TDBClientStatusR& c) { return c.GetAll(kind, true); },
                                                         [](const TStatusR& r) { return r.Title(); }));
    FStatusRLookup->StartSearch(1);
}

void TFrameMemberCRUD::btnStatusRSuspenseClick() {
    // Being constexpr, kind can be used inside the lambda without a capture.
    constexpr int kind = int(TMemberStatusReason::msrStandByReason);
    FStatusRSuspenseLookup->SetLoad(LookupLoad<TDBClientStatusR>([](TDBClientStatusR& c) { return c.GetAll(kind, true); },
                                                                 [](const TStatusR& r) { return r.Title(); }));
    FStatusRSuspenseLookup->StartSearch(1);
}

void TFrameMemberCRUD::SearchObject(TSearchedObject& aObject) {
    const auto* reason = dynamic_cast<const TStatusR*>(aObject.Object);
    if (!reason) return;
    // Both pickers report here, so the kind of the reason tells which popup asked. A suspension
    // reason goes to the suspension popup, and the others go to the popup that cancels and enrols
    // again.
    if (reason->MemberStatusReasonId() == int(TMemberStatusReason::msrStandByReason)) {
        FVMMemberCRUD->SetStatusRSuspense(reason);
        FStatusRSuspenseLookup->EndSearch();
    } else {
        FVMMemberCRUD->SetStatusR(reason);
        FStatusRLookup->EndSearch();
    }
}

bool TFrameMemberCRUD::CheckStatusAction(quint16 aRole) {
    // The header's popup is closed first, so it is gone even when the action is refused.
    FHeader->pppMemberStatus->Close();
    if (!FVMMemberCRUD->Member() || FWriting || FLoading) return false;
    return CheckClub() && CheckRole(aRole);
}

void TFrameMemberCRUD::btnPaidClick() { RunStatusAction(TMemberStatusAction::ReEnrol, kRoleEditMembers); }

void TFrameMemberCRUD::btnCanceledClick() { RunStatusAction(TMemberStatusAction::Cancel, kRoleCancelMembers); }

void TFrameMemberCRUD::btnStandByClick() {
    ForEachEditState([](iMemberEditState& aFrame) { aFrame.CloseStatusChoosers(); });
    RunStatusAction(TMemberStatusAction::StandBy, kRoleEditMembers);
}

// The two members carry the dates just for the length of this call. btnStandByClick reaches
// OpenStandBy directly, which reads them, and clearing them afterwards lets a suspension started
// from the header open with empty dates.
void TFrameMemberCRUD::StandByFor(const TDateTime& aBegin, const TDateTime& aEnd) {
    FStandByBegin = aBegin;
    FStandByEnd = aEnd;
    btnStandByClick();
    FStandByBegin = FStandByEnd = TDateTime();
}

void TFrameMemberCRUD::lblCancelFutureStatusClick() {
    ForEachEditState([](iMemberEditState& aFrame) { aFrame.CloseStatusChoosers(); });
    RunStatusAction(TMemberStatusAction::Undo, kRoleEditMembers);
}

// StatusStep decides what the click means from the action, the present status and the future one;
// this method carries the answer out. The undo steps ask a question and write after a yes, while
// the open steps show a popup whose own button does the writing.
void TFrameMemberCRUD::RunStatusAction(TMemberStatusAction aAction, quint16 aRole) {
    if (!CheckStatusAction(aRole)) return;
    const TMemberStatusStep step =
        TViewModelMemberCRUD::StatusStep(aAction, FVMMemberCRUD->Member()->MemberStatusId().ValueOrDefault(), FHeader->GetFutureMemberStatus());
    // Taken now, because the question below may be answered after this method has returned.
    const qint32 id = qint32(MemberId());
    using K = TMemberStatusStep::TKind;
    switch (step.Kind) {
    case K::Refuse: ShowBaseInfoMessage(step.Text); break;
    case K::OpenReEnrol: OpenChangeStatus(true); break;
    case K::OpenCancel: OpenChangeStatus(false); break;
    case K::OpenStandBy: OpenStandBy(); break;
    case K::UndoStandBy:
        ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Anular suspensão"),
                     QStringLiteral("Tem a certeza que pretende anular a suspensão?"), QStringLiteral("Sim, anular suspensão"),
                     QStringLiteral("Não, voltar ao formulário"), [this, id] {
                         StartWrite();
                         FVMMemberCRUD->RemoveStandBy(id, [this](bool aOk, const QString& aMsg) { StatusDone(stRemoveStandBy, aOk, aMsg); });
                     }, {}, 160);
        break;
    case K::UndoCancel:
        ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Anular cancelamento"),
                     QStringLiteral("Tem a certeza que pretende anular o cancelamento?"), QStringLiteral("Sim, anular cancelamento"),
                     QStringLiteral("Não, voltar ao formulário"), [this, id] {
                         StartWrite();
                         FVMMemberCRUD->RevertCancel(id, [this](bool aOk, const QString& aMsg) { StatusDone(stRevertCancel, aOk, aMsg); });
                     }, {}, 160);
        break;
    }
}

// Prepares the shared popup for enrolling again or for cancelling. The reason, the date, the radio
// buttons and the locked date are all reset, since the popup still holds what was chosen the last
// time.
void TFrameMemberCRUD::OpenChangeStatus(bool aReEnrol) {
    FReEnrolMode = aReEnrol;
    FVMMemberCRUD->ResetStatusR();
    FChangeStatusDate->setDate(QDate::currentDate());
    FCancelFrom->setChecked(true);
    FChangeStatusDate->setEnabled(true);
    FChangeStatusTitle->setText(aReEnrol ? QStringLiteral("Reinscrever cliente a partir de") : QStringLiteral("Cancelar a inscrição a partir de"));
    FStatusRLabel->setText(aReEnrol ? QStringLiteral("Fonte de angariação") : QStringLiteral("Motivo de cancelamento"));
    FStatusRMissing = aReEnrol ? QStringLiteral("Insira a fonte de angatiação.") : QStringLiteral("Insira o motivo de cancelamento.");
    // Enrolling again removes no quotas, so the hint, the two choices and the cancel button are
    // hidden, and the other button does the confirming.
    for (QWidget* w : {static_cast<QWidget*>(FHintChangeStatus), static_cast<QWidget*>(FConfirmChangeStatus),
                       static_cast<QWidget*>(FCancelFrom), static_cast<QWidget*>(FCancelNow)})
        w->setVisible(!aReEnrol);
    // Tag 0 makes btnOption2Click confirm and 1 makes it close the popup, so it has to change
    // together with the text below.
    FOption2->setProperty("Tag", aReEnrol ? 0 : 1);
    FOption2->setText(aReEnrol ? QStringLiteral("Confirmar") : QStringLiteral("Não, voltar atrás"));
    FChangeStatus->SetBodySize(QSize(484, aReEnrol ? 286 : 392));
    ShowOverlay(FChangeStatus);
}

void TFrameMemberCRUD::btnOption2Click() {
    if (FOption2->property("Tag").toInt() == 0) btnConfirmChangeStatusClick();
    else btnCancelChangeStatusClick();
}

void TFrameMemberCRUD::btnCancelChangeStatusClick() { HideOverlay(FChangeStatus); }

void TFrameMemberCRUD::btnConfirmChangeStatusClick() {
    if (FVMMemberCRUD->GetStatusRId() == 0) {
        ShowBaseInfoMessage(FStatusRMissing);
        return;
    }
    TMember* m = FVMMemberCRUD->Member();
    if (!m || FWriting) return;
    HideOverlay(FChangeStatus);
    const qint32 id = qint32(m->Id());
    if (id == 0) return;
    const auto status = m->MemberStatusId();
    // When the member is enrolled again the radio buttons are hidden, but OpenChangeStatus has
    // checked FCancelFrom, so now is false and the date shown is sent.
    const bool now = FCancelNow->isChecked();
    const TDateTime date = now ? TDateTime() : TDateTime::FromDate(FChangeStatusDate->date());
    const int reason = FVMMemberCRUD->GetStatusRId();
    StartWrite();
    // Without a status there is no telling whether to enrol or to cancel. StatusDone is called as
    // for a failed write: it ends the write started above and, as the message is empty, shows
    // SaveError.
    if (!status.HasValue()) {
        StatusDone(stCancel, false, QString());
        return;
    }
    // The status of the member decides the call, not the mode the popup was opened in: 0 and 4
    // enrol again, another status cancels.
    if (status.Value() == 0 || status.Value() == 4)
        FVMMemberCRUD->Enable(id, date, reason, [this](bool aOk, const QString& aMsg) { StatusDone(stEnable, aOk, aMsg); });
    else FVMMemberCRUD->Cancel(id, date, reason, [this](bool aOk, const QString& aMsg) { StatusDone(stCancel, aOk, aMsg); });
}

void TFrameMemberCRUD::OpenStandBy() {
    FStandByHint->setText(TViewModelMemberCRUD::StandByHint(TViewModelMemberCRUD::StandByReturnState(*FVMMemberCRUD->Member(), TDateTime::Now())));
    FVMMemberCRUD->ResetStatusRSuspense();
    // The dates of what was selected, when the suspension comes from it.
    const auto fill = [](QDateEdit* aEdit, const TDateTime& aDate) {
        // A zero date leaves the edit empty, and the confirm button refuses empty dates, so the
        // user has to choose them.
        if (aDate.IsZero()) SetEmptyDate(aEdit);
        else aEdit->setDate(aDate.Date());
    };
    fill(FStartToSuspense, FStandByBegin);
    fill(FEndToSuspense, FStandByEnd);
    ShowOverlay(FStandByPopup);
}

void TFrameMemberCRUD::btnCancelChangeStatusToStandByClick() { HideOverlay(FStandByPopup); }

void TFrameMemberCRUD::btnConfirmChangeStatusToStandByClick() {
    if (IsEmptyDate(FStartToSuspense) || IsEmptyDate(FEndToSuspense)) {
        ShowBaseInfoMessage(QStringLiteral("Selecione as datas a utilizar na operação."));
        return;
    }
    // Equal dates pass, so a suspension may begin and end on the same day.
    if (FEndToSuspense->date() < FStartToSuspense->date()) {
        ShowBaseInfoMessage(QStringLiteral("A data de fim da suspensão não pode ser anterior à data de início."));
        return;
    }
    if (FVMMemberCRUD->GetStatusRSuspenseId() == 0) {
        ShowBaseInfoMessage(QStringLiteral("Selecione o motivo da suspensão."));
        return;
    }
    const qint32 id = qint32(MemberId());
    if (id == 0 || FWriting) return;
    HideOverlay(FStandByPopup);
    StartWrite();
    FVMMemberCRUD->StandBy(id, TDateTime::FromDate(FStartToSuspense->date()), TDateTime::FromDate(FEndToSuspense->date()),
                           FVMMemberCRUD->GetStatusRSuspenseId(),
                           [this](bool aOk, const QString& aMsg) { StatusDone(stStandBy, aOk, aMsg); });
}

// The common end of the status writes. The kind only selects the message, and the refresh below is
// the same for all of them. stStandBy and stRemoveStandBy fall to the default branch, which shows
// the server's text if there is one.
void TFrameMemberCRUD::StatusDone(int aKind, bool aSuccess, const QString& aMessage) {
    EndWrite();
    if (!aSuccess) {
        ShowBaseInfoMessage(AnswerText(false, aMessage));
        ApplyRecordChanges();
        return;
    }
    switch (aKind) {
    case stEnable:
        ShowBaseSaveOkWithTextLarge(kPlansAfterwards + aMessage, QStringLiteral("Reinscrição efetuada com sucesso"));
        break;
    case stRevertCancel:
        // The server names the plans and quotas it brought back; with none, plans may be added.
        ShowBaseSaveOkWithTextLarge(IsBlank(aMessage) ? kPlansAfterwards : aMessage, QStringLiteral("Cancelamento anulado com sucesso"));
        break;
    case stCancel:
        if (!IsBlank(aMessage)) ShowBaseSaveOkWithTextLarge(aMessage, QStringLiteral("Cancelamento efetuado"));
        break;
    default:
        if (!IsBlank(aMessage)) ShowBaseInfoMessage(aMessage);
        break;
    }
    FSlots[sfMbrStat].Frame->hide();
    // The quotas, the notes and the activity are shown again at once, even if their tabs were
    // never opened.
    ShowSubFrame(sfPerPay);
    ShowSubFrame(sfNotAcc);
    ShowSubFrame(sfDashboard);
    Update(TStateObj::Unchanged);
    ApplyRecordChanges();
}

// ---------------------------------------------------------------- header actions

void TFrameMemberCRUD::lbiNewSMSClick() {
    FHeader->pppAddOptions->Close();
    if (!FVMMemberCRUD->Member() || !CheckClub() || !CheckRole(kRoleSendSMS)) return;
    OpenSendMailing(kMailingSMS);
}

void TFrameMemberCRUD::lbiNewPushClick() {
    FHeader->pppAddOptions->Close();
    // A notification needs the permission for the club but no role, unlike an SMS.
    if (!FVMMemberCRUD->Member() || !CheckClub()) return;
    OpenSendMailing(kMailingApp);
}

// Opens the messaging panel with the member as recipient when its maker is installed, and
// otherwise a placeholder that names the recipient.
void TFrameMemberCRUD::OpenSendMailing(int aMailingType) {
    const TMember* m = FVMMemberCRUD->Member();
    if (ProgramSendMailingPanelMaker()) {
        // The messaging area's panel, made once and configured for each use.
        if (!FSendMailingPopup) {
            // In an editor of 1000 by 700 this gives 840 by 580; in a small one the lower limits
            // of 760 and 520 hold. The popup is kept, so the size is worked out at the first
            // opening.
            FSendMailingPopup = new TOverlayPopup(this, QSize(qMax(760, width() - 160), qMax(520, height() - 120)), true);
            FSendMailingPopup->setObjectName(QStringLiteral("gplSendMailing"));
            // A message being written is not lost to a stray click (Escape still closes).
            FSendMailingPopup->SetClosesOnPressOutside(false);
            auto* box = new QVBoxLayout(FSendMailingPopup->Body());
            box->setContentsMargins(0, 0, 0, 0);
            // The panel keeps the hide function and could call it when the editor is already gone;
            // the QPointer is null by then.
            QPointer<TFrameMemberCRUD> self(this);
            auto hide = [self] {
                if (self && self->FSendMailingPopup) self->HideOverlay(self->FSendMailingPopup);
            };
            FSendMailing = MakeSendMailingPanel(FSendMailingPopup->Body(), hide, hide, FFrameShortcutCredits);
            FSendMailing->Widget()->setObjectName(QStringLiteral("ffrmSendMailing"));
            box->addWidget(FSendMailing->Widget());
        }
        // The panel is used again for each message, so its type is set and its list emptied before
        // the member is added. Otherwise the recipient of the last message would still be there.
        FSendMailing->ConfigFrame(aMailingType);
        FSendMailing->ResetEntityContactList(false);
        // A member that is not stored yet has no id to send to, so the panel opens without a
        // recipient.
        if (m && m->Id() != 0) {
            TSendRecipient r;
            r.Id = m->Id();
            r.Code = m->CustomCod();
            r.Name = m->Name();
            r.Contact = m->CellPhone().ValueOrDefault();
            r.MarketingPromotionsAuth = m->MarketingPromotionsAuth().ValueOrDefault();
            r.ContactIsCellphone = true;
            FSendMailing->AddEntityContactToList(r);
        }
        ShowOverlay(FSendMailingPopup);
        return;
    }
    QString to = QStringLiteral("Sem destinatário.");
    if (m && m->Id() != 0) {
        to = QStringLiteral("Destinatário: %1 - %2 (%3)").arg(m->CustomCod(), m->Name(), m->CellPhone().ValueOrDefault());
        if (!m->MarketingPromotionsAuth().ValueOrDefault()) to += QStringLiteral("\nSem consentimento para comunicações de marketing.");
    }
    ShowPlaceholderOverlay(aMailingType == kMailingSMS ? QStringLiteral("Nova SMS") : QStringLiteral("Nova Notificação (APP)"),
                           layerPlace(kPlaceholderLayers[plSendMailing]), to);
}

void TFrameMemberCRUD::lbiNewEventClick() {
    FHeader->pppAddOptions->Close();
    if (!FVMMemberCRUD->Member() || !CheckClub()) return;
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    if (!settings.NewCalendarEnabled()) {
        ShowBaseInfoMessage(AgendaOverlay::NotEnabledText);
        return;
    }
    const auto& session = TSysConnection::GetInstance();
    const TFrameFilterParams p = AgendaOverlay::NewEntry(TDateTime::Now(), settings.ClubId(), settings.ClubName(), session.EntityId(),
                                                         session.Name(), session.EntityTypeId());
    FCalendarFilter = p;
    if (HasCalendarMaker()) {
        // A new agenda each time: the member and the week may have changed.
        if (FCalendarPopup) FCalendarPopup->deleteLater();
        FCalendarPopup = new TOverlayPopup(this, QSize(qMax(900, width() - 80), qMax(560, height() - 80)), true);
        FCalendarPopup->setObjectName(QStringLiteral("gplCalendar"));
        FCalendarPopup->SetClosesOnPressOutside(false);
        auto* box = new QVBoxLayout(FCalendarPopup->Body());
        box->setContentsMargins(0, 0, 0, 0);
        // Holds on to the popup made in this call, because FCalendarPopup may already point to a
        // newer one when this agenda asks to be closed.
        QPointer<TOverlayPopup> popup(FCalendarPopup);
        QPointer<TFrameMemberCRUD> self(this);
        TfrFrame* agenda = memberCalendarMaker()(FCalendarPopup->Body(), *this, FVMMemberCRUD->Member(), p, [self, popup] {
            if (self && popup) self->HideOverlay(popup);
        });
        // A maker that returns null leads on to the placeholder below, and the empty popup stays
        // closed.
        if (agenda) {
            box->addWidget(agenda);
            ShowOverlay(FCalendarPopup);
            return;
        }
    }
    ShowPlaceholderOverlay(QStringLiteral("Agenda"), layerPlace(kPlaceholderLayers[plCalendar]),
                           QStringLiteral("A agenda do cliente.\nSemana de %1 a %2.")
                               .arg(p.StartDate.Date().toString(QStringLiteral("dd-MM-yyyy")),
                                    p.EndDate.Date().toString(QStringLiteral("dd-MM-yyyy"))));
}

QString TFrameMemberCRUD::NPSHelpAddress() {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    const QString fallback = QStringLiteral("https://ajuda.vantor.pt/enviar-questionario-nps");
    const QString address = settings.GetValue(settings.ModuleSection(), QStringLiteral("NPSHelpURL"), fallback).trimmed();
    // The trimmed value is tested once more, so a setting that holds nothing but blanks also gives
    // the fallback.
    return address.isEmpty() ? fallback : address;
}

void TFrameMemberCRUD::lbiSendNPSClick() {
    FHeader->pppAddOptions->Close();
    if (MemberId() == 0) return;
    TFrameMyDialog* dialog = ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Enviar questionário NPS (APP)"),
                                          QStringLiteral("Enviar questionário NPS, via app, para o cliente?"),
                                          QStringLiteral("Sim, enviar questionário"), QStringLiteral("Não, voltar ao formulário"),
                                          [this] { btnConfirmSendNPSClick(); }, {}, 160);
    dialog->setObjectName(QStringLiteral("ffrmSendNPSMyDialog"));
    // The question is created with plain text and then gets an HTML version with the help link.
    // The address is escaped because it stands inside an attribute of the markup.
    dialog->htmlMessageInfo->setText(QStringLiteral("<br>Enviar questionário NPS, via app, para o cliente? <b><a href=\"%1\">Como "
                                                    "funciona?</a></b>")
                                         .arg(NPSHelpAddress().toHtmlEscaped()));
    dialog->ShowHtmlMessage(true);
}

void TFrameMemberCRUD::btnConfirmSendNPSClick() {
    const qint32 id = qint32(MemberId());
    // The answer to the question may come later than the click, so the member and the writing
    // state are tested again.
    if (id == 0 || FWriting) return;
    StartWrite();
    FVMMemberCRUD->SendNPS(id, [this](bool aSuccess, const QString& aMessage) {
        EndWrite();
        ShowBaseInfoMessage(AnswerText(aSuccess, aMessage, QStringLiteral("NPS enviado.")));
        ApplyRecordChanges();
    });
}

namespace {
// The answers list's close button hides the layer it sits in.
class TMemberOverlayCloser : public iDestroyFrame {
public:
    explicit TMemberOverlayCloser(std::function<void()> aClose) : FClose(std::move(aClose)) {}
    // The widget passed in is ignored: the layer is hidden, not destroyed, so the same list can be
    // shown again.
    void DestroyFrame(QWidget*) override {
        if (FClose) FClose();
    }

private:
    std::function<void()> FClose;
};
}  // namespace

void TFrameMemberCRUD::btnNPSClick() {
    const TMember* m = FVMMemberCRUD->Member();
    if (!m || m->Id() == 0) return;
    // The answers screen is found by its name in the factory, so the editor does not depend on its
    // class. A missing entry, or one without Make, leads to the placeholder.
    const TScreenEntry* entry = TScreenFactory::Find(SurveyResponseScreen);
    if (!entry || !entry->Make) {
        ShowPlaceholderOverlay(QStringLiteral("Respostas NPS"), UnbuiltPlace(SurveyResponseScreen, QStringLiteral("respostas NPS")),
                               QStringLiteral("As respostas ao questionário.\nCliente %1 - %2.").arg(m->CustomCod(), m->Name()));
        return;
    }
    if (!FSurveyResponse) {
        FSurveyResponse = new TOverlayPopup(this, QSize(900, 600), true);
        FSurveyResponse->setObjectName(QStringLiteral("gplSurveyResponse"));
        auto* fill = new QVBoxLayout(FSurveyResponse->Body());
        fill->setContentsMargins(0, 0, 0, 0);
        FSurveyResponseCloser = std::make_unique<TMemberOverlayCloser>([this] { HideOverlay(FSurveyResponse); });
    }
    // Made once and refreshed afterwards; another member shown in the same
    // editor gets a list of its own, not the first one's answers.
    const bool fresh = !FSurveyResponseFrame || FSurveyResponseMember != m->Id();
    if (fresh) {
        // At the first opening the pointer is null and delete does nothing. Later it removes the
        // list of the member shown before, which leaves the layout with it.
        delete FSurveyResponseFrame.data();
        TScreenHost host;
        host.Container = FSurveyResponse->Body();
        host.DestroyFrame = FSurveyResponseCloser.get();
        TScreenArgs args;
        args.Set(QStringLiteral("MemberId"), m->Id());
        args.Set(QStringLiteral("ForPopupConfig"), true);
        FSurveyResponseFrame = entry->Make(host, args);
        if (!FSurveyResponseFrame) return;
        FSurveyResponseMember = m->Id();
        FSurveyResponseFrame->setObjectName(QStringLiteral("ffrmSurveyResponseSearch"));
        FSurveyResponse->Body()->layout()->addWidget(FSurveyResponseFrame);
    }
    // Nine tenths of the editor within fixed limits: 1000 by 800 gives 900 by 720, while a width
    // of 1600 gives 1440 and is cut to 1200. Set at each opening, because the editor may have been
    // resized.
    FSurveyResponse->SetBodySize(QSize(qBound(480, width() * 9 / 10, 1200), qBound(320, height() * 9 / 10, 760)));
    ShowOverlay(FSurveyResponse);
    // A new list got the member through its arguments, so only a list that was kept has to be
    // reopened.
    if (!fresh && entry->Reopen) entry->Reopen(*FSurveyResponseFrame, TScreenArgs());
}

void TFrameMemberCRUD::btnDropboxClick() {
    const TMember* m = FVMMemberCRUD->Member();
    if (!m || !CheckRole(kRoleEditMembers)) return;
    if (!DropboxPanel::HasMaker()) {
        ShowPlaceholderOverlay(QStringLiteral("Anexos"), layerPlace(kPlaceholderLayers[plDropbox]),
                               QStringLiteral("A pasta de anexos.\nPasta Comercial do cliente %1.").arg(m->CustomCod()));
        return;
    }
    // Made once; each opening shows the member the editor holds now.
    if (!FDropboxLayer) {
        FDropboxLayer = new TOverlayPopup(this, QSize(900, 600), true);
        FDropboxLayer->setObjectName(QStringLiteral("gplDropbox"));
        auto* fill = new QVBoxLayout(FDropboxLayer->Body());
        fill->setContentsMargins(0, 0, 0, 0);
        FDropbox = DropboxPanel::Make(FDropboxLayer->Body(), DropboxPanel::CommercialFolder);
        if (FDropbox) fill->addWidget(FDropbox->PanelWidget());
    }
    FDropboxLayer->SetBodySize(QSize(qBound(480, width() * 9 / 10, 1000), qBound(320, height() * 9 / 10, 640)));
    ShowOverlay(FDropboxLayer);
    if (FDropbox) FDropbox->RefreshFrame(QString::number(m->Id()), m->CustomCod());
}

void TFrameMemberCRUD::btnFileLinkClick() {
    const TMember* m = FVMMemberCRUD->Member();
    if (!m || !CheckClub()) return;
    const QString link = m->FileLink().ValueOrDefault().trimmed();
    if (link.isEmpty()) return;
    // The link is free text from the record, and openUrl hands any scheme to the desktop, so the
    // address is checked before it is opened.
    if (!IsSafeLink(link)) {
        ShowBaseInfoMessage(QStringLiteral("O link indicado não é um endereço http ou https válido."));
        return;
    }
    QDesktopServices::openUrl(QUrl(link));
    FEntity->edFileLink()->setFocus();
}

namespace {
// Kept for the whole program like the slot makers, but asked for at the first click on convert, so
// it may be installed after the editor was made.
TFrameMemberCRUD::TProspectPickerFactory& prospectPickerFactory() {
    static TFrameMemberCRUD::TProspectPickerFactory factory;
    return factory;
}
}  // namespace

void TFrameMemberCRUD::SetProspectPickerFactory(TProspectPickerFactory aFactory) { prospectPickerFactory() = std::move(aFactory); }

bool TFrameMemberCRUD::HasProspectPickerFactory() { return bool(prospectPickerFactory()); }

TFrameMemberCRUD::TProspectPickerFactory TFrameMemberCRUD::ProspectPickerFactory() { return prospectPickerFactory(); }

void TFrameMemberCRUD::btnConvertProspectClick() {
    // A prospect can only fill a member that is not stored yet, so an id other than 0 ends the
    // click without a message.
    if (!FVMMemberCRUD->Member() || MemberId() != 0 || FWriting) return;
    if (!FProspectPicker) {
        const TProspectPickerFactory& make = prospectPickerFactory();
        if (!make) {
            ShowBaseInfoMessage(QStringLiteral("A pesquisa de prospects não está disponível."));
            return;
        }
        // Must run before make, because the picker is created inside FProspectHolder.
        BuildSelectProspect();
        QPointer<TFrameMemberCRUD> self(this);
        FProspectPicker = make(
            FProspectHolder, [self](TDBObject* aProspect) { if (self) self->CopyFromProspect(aProspect); },
            [self] { if (self) self->ShowOverlay(self->FSelectProspect); });
        if (!FProspectPicker) return;
        QWidget* w = FProspectPicker->PickerWidget();
        w->setObjectName(QStringLiteral("ffrmProspecSearchMbr"));
        FProspectHolder->layout()->addWidget(w);
    }
    // As large as the editor allows: the list has its filters beside it.
    FSelectProspect->SetBodySize(QSize(qBound(480, width() - 80, 1200), qBound(360, height() - 60, 760)));
    // The popup is not opened here: the picker opens it through the second callback given to make.
    FProspectPicker->RefreshPicker();
}

void TFrameMemberCRUD::BuildSelectProspect() {
    FSelectProspect = new TOverlayPopup(this, QSize(960, 600), true);
    FSelectProspect->setObjectName(QStringLiteral("gplSelectProspect"));
    auto* body = new QVBoxLayout(FSelectProspect->Body());
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    auto* header = new QWidget(FSelectProspect->Body());
    header->setObjectName(QStringLiteral("rcSelectProspectHeader"));
    header->setFixedHeight(42);
    header->setAutoFillBackground(true);
    QPalette pal = header->palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor(QStringLiteral("FormHeaderColor"), QColor(0x23, 0x2B, 0x31)));
    header->setPalette(pal);
    auto* titleRow = new QHBoxLayout(header);
    titleRow->setContentsMargins(16, 0, 8, 0);
    FSelectProspectTitle = new QLabel(QStringLiteral("Selecione um prospect"), header);
    FSelectProspectTitle->setObjectName(QStringLiteral("lblSelectProspectTitle"));
    QFont f = FSelectProspectTitle->font();
    f.setPointSize(20);
    FSelectProspectTitle->setFont(f);
    const QColor headerText = TAppStyle::SettingColor(QStringLiteral("FormTextHeaderColor"), Qt::white);
    TAppStyle::SetTextColor(FSelectProspectTitle, headerText);
    titleRow->addWidget(FSelectProspectTitle, 1);
    auto* close = new QPushButton(QStringLiteral("×"), header);
    close->setObjectName(QStringLiteral("btnSelectProspectClose"));
    close->setFlat(true);
    close->setFixedWidth(36);
    close->setCursor(Qt::PointingHandCursor);
    TAppStyle::SetTextColor(close, headerText);
    connect(close, &QPushButton::clicked, this, &TFrameMemberCRUD::btnSelectProspectCloseClick);
    titleRow->addWidget(close);
    body->addWidget(header);
    // Left empty here; btnConvertProspectClick puts the picker's widget into its layout.
    FProspectHolder = new QWidget(FSelectProspect->Body());
    FProspectHolder->setObjectName(QStringLiteral("lytProspec"));
    auto* fill = new QVBoxLayout(FProspectHolder);
    fill->setContentsMargins(0, 0, 0, 0);
    body->addWidget(FProspectHolder, 1);
}

void TFrameMemberCRUD::btnSelectProspectCloseClick() {
    if (FSelectProspect) HideOverlay(FSelectProspect);
}

void TFrameMemberCRUD::CopyFromProspect(TDBObject* aObject) {
    const auto* prospect = dynamic_cast<const TProspecView*>(aObject);
    // A record of another type, an id of 0, a member that was stored in the meantime or a write
    // under way just closes the picker.
    if (!prospect || prospect->Id() == 0 || MemberId() != 0 || FWriting) {
        btnSelectProspectCloseClick();
        return;
    }
    CopyProspect(qint32(prospect->Id()), false);
}

// Fills the new member from a prospect. aLoading tells who asked: the opening of the editor, whose
// loading must be ended with FinishLoading, or the picker, for which just the cursor has to be put
// back.
void TFrameMemberCRUD::CopyProspect(qint32 aProspecId, bool aLoading) {
    StartCursor();
    QPointer<TFrameMemberCRUD> self(this);
    FVMMemberCRUD->CopyFromProspec(aProspecId, [self, aLoading](bool aSuccess, const QString& aMessage) {
        if (!self) return;
        // A failure is shown, but the steps below run all the same, because the loading has to end
        // and the popup has to close in either case.
        if (!aSuccess) self->ShowBaseErrorMessage(aMessage);
        if (auto* first = dynamic_cast<iMemberFirstRegistration*>(self->FSlots[sfMbrStat].Frame))
            first->SetStatusRId(self->FVMMemberCRUD->GetStatusRId(), self->FVMMemberCRUD->StatusR()->Description());
        self->RefreshFrame();
        self->FEntity->RefreshFramePhoto();
        // The state is New, not Modified: the copied values become the baseline, and the member
        // still counts as unsaved.
        self->Update(TStateObj::New);
        if (aLoading) self->FinishLoading();
        else self->StopCursor();
        self->btnSelectProspectCloseClick();
    });
}

void TFrameMemberCRUD::btnConfirmChangeOptsClick() {
    TMember* m = FVMMemberCRUD->Member();
    auto* dash = dynamic_cast<TFrameMemberDashboardV2*>(FSlots[sfDashboard].Frame);
    if (!m || !dash) return;
    // Ticked means the member is interested: the flag says "no interest".
    const int noInterest = dash->chkOpts()->isChecked() ? 0 : 1;
    // The Tag on the button tells which question was open: 0 for the assessment, 1 for the
    // workout, 2 for the nutrition plan. Another value changes nothing and leaves the dialog open.
    switch (dash->btnConfirmOpt()->property("Tag").toInt()) {
    case 0: m->SetNoAssessment(noInterest); break;
    case 1: m->SetNoWorkout(noInterest); break;
    case 2: m->SetNoNutritionPlan(noInterest); break;
    default: return;
    }
    dash->CloseInterestDialog();
    dash->MemberOptionsChanged();
    // So far the change is in the record in memory; this marks it as an edit, and it goes to the
    // server with the next save.
    Update(TStateObj::Modified);
}

void TFrameMemberCRUD::lblFromProspecIdClick() {
    if (FVMMemberCRUD->ProspecId() == 0 || !FFrameOpenProspec) return;
    FFrameOpenProspec(FVMMemberCRUD->GetProspecForOpen());
}

void TFrameMemberCRUD::lblCustomBiClick() {
    if (FHeader->lblCustomBi->text().isEmpty()) return;
    // The payer's code opens the payer (a member or a company).
    if (FPayerRecord = TViewModelMemberCRUD::PayerRecord(FVMMemberCRUD->Member()); FPayerRecord && FFrameShortcut) {
        // The record stays owned by FPayerRecord until another click replaces it, so it outlives
        // this call for the screen that receives the pointer.
        FFrameShortcut(FPayerRecord.get());
        return;
    }
    ShowBaseHelpHtmlMessage(QStringLiteral("<p><b>Este é o Titular da Fatura.</b>\r\n\r\nAs próximas faturas serão emitidas em nome deste "
                                           "titular.\r\n\r\nPara alterar, basta aceder ao separador desta ficha de cliente em: "
                                           "<b>Financeiro > Titular de Fatura</b><p>"),
                            QStringLiteral("Ajuda"));
}

void TFrameMemberCRUD::btnReadCCClick() {
    if (!FVMMemberCRUD->Member() || FWriting) return;
    StartWrite();
    FVMMemberCRUD->ReadCitizenData(CitizenCardAddressPin(), [this](bool aSuccess, const QString& aInfo) {
        // These are the steps of EndWrite without UpdateEffects, so a change made there may be
        // needed here too.
        FWriting = false;
        StopLoadingData();
        StopCursor();
        FBackground->setEnabled(true);
        if (!aSuccess) {
            ShowBaseInfoMessage(CardError);
            ApplyRecordChanges();
            return;
        }
        TMember* m = FVMMemberCRUD->Member();
        FEntity->RefreshFrame(m, true, 0);
        FEntity->RefreshFramePhoto();
        FMember->RefreshFrame(m);
        // What the card gave is an edit to save.
        Update(TStateObj::Modified);
        if (!IsBlank(aInfo)) ShowBaseInfoMessage(aInfo);
        // Comes after Update: the values read from the card now count as unsaved edits, so a
        // change of state that was waiting does not read the member over them.
        ApplyRecordChanges();
    });
}
