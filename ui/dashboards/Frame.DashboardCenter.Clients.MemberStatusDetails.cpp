/*
 * Lists the members behind one status filter of the dashboard and acts on the selected ones:
 * staff, tags, NPS questionnaire, plans and cancellation. The constructor builds the drawer, the
 * menus and the dialog layers, then starts the list. FParams carries the caller's filters: on the
 * first load BeforeLoad copies them into the pickers, on later loads it writes the picked staff
 * back, and Query builds the request from both. The staff, tag and cancellation dialogs clear
 * their binding on opening and check it on confirming; the view model then answers through
 * callbacks that end the busy state and, where the rows may have changed, reload.
 */
#include "Frame.DashboardCenter.Clients.MemberStatusDetails.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Dashboard.Helpers.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.TagNames.h"
#include "Grid.View.h"
#include "SendMailing.Recipient.h"
#include "Sys.VarSettingsVantor.h"

#include <QCheckBox>
#include <QColor>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

using TMsdVM = TViewModelDashboardCenterClientsMemberStatusDetails;

constexpr int kMsdCancelledSince = int(TMembersStatusFilter::msfAllCanceledMembersSince);
const QString kMsdRed = QStringLiteral("#C70039");

// Passed to the base constructor, which runs before the frame's own members exist, so nothing here
// may depend on them.
TDashboardListLook MemberStatusDetailsLook() {
    TDashboardListLook l;
    l.Title = QStringLiteral("Clientes por Estado");
    l.ExportTitle = QStringLiteral("Clientes por Estado");
    l.FrozenColumns = 3;
    l.Selection = true;
    l.ErrorsAsInfo = true;
    l.GroupsOpen = false;
    l.ReloadOn = RecordChangeKinds::Members();
    return l;
}

QLabel* MemberStatusDetailsText(QWidget* aParent, const char* aName, const QString& aText = QString(), const QString& aColor = QString()) {
    auto* l = new QLabel(aText, aParent);
    l->setObjectName(QString::fromLatin1(aName));
    l->setWordWrap(true);
    if (!aColor.isEmpty()) l->setStyleSheet(QStringLiteral("color: %1;").arg(aColor));
    return l;
}

// The setting is free text that ends up in a style sheet, so it is used only when Qt recognises it
// as a colour name; an empty or misspelt value falls back to kMsdRed.
QString MemberStatusDetailsErrorColor() {
    const QString c = TSysVarSettingsVantor::GetInstance().FormFontErrorColor();
    return QColor::isValidColorName(c) ? c : kMsdRed;
}

// The cast is unchecked and holds only while MakeLayer gives its frame a QVBoxLayout.
QVBoxLayout* MemberStatusDetailsRows(QFrame* aLayer) { return static_cast<QVBoxLayout*>(aLayer->layout()); }

// The layer's caption (MakeLayer's first label).
QLabel* MemberStatusDetailsCaption(QFrame* aLayer) { return aLayer->findChild<QLabel*>(); }

// Tells a real id from "no filter", which arrives either as 0 or less or as kAll. SeedPickers uses
// it to find the staff id the caller really set.
bool MemberStatusDetailsGiven(int aId) { return aId > 0 && aId != DashboardList::kAll; }

}  // namespace

// The view model is created in the call to the base, and FVM is only a typed pointer to that same
// object, read back through ListViewModel. FParams is a copy, so the frame can rewrite its dates
// and staff ids without touching the caller's record.
TFrameDashboardCenterClientsMemberStatusDetails::TFrameDashboardCenterClientsMemberStatusDetails(QWidget* aOwner, TFrameShortcut aFrameShortcut,
                                                                                                 const TFrameFilterParams& aFrameFilterParams,
                                                                                                 std::function<void(int)> aFrameShortcutCredits)
    : TDashboardMemberActionsFrame(aOwner, new TMsdVM, MemberStatusDetailsLook(), std::move(aFrameShortcut), std::move(aFrameShortcutCredits)),
      FVM(static_cast<TMsdVM*>(ListViewModel())),
      FParams(aFrameFilterParams) {
    setObjectName(QStringLiteral("TFrameDashboardCenterClientsMemberStatusDetails"));
    DashboardHelpers::InstallMemberStatusPictures();
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const qint64 company = settings.CompanyId();
    // The cancelled members since: from 1 January 2000 unless the user changes it.
    if (FParams.MemberStatusFilter == kMsdCancelledSince) FParams.StartDate = TDateTime::FromDate(2000, 1, 1);
    // Opened without a period (no date is 30 December 1899): today's, not
    // a query of 1899 the server refuses.
    if (FParams.StartDate.IsZero()) FParams.StartDate = TDateTime::Today();
    // The end is the last millisecond of today, midnight plus a day less 1 ms, that is
    // 23:59:59.999. Midnight alone would leave out whatever happened during the day. A bound the
    // caller gave is kept.
    if (FParams.EndDate.IsZero()) FParams.EndDate = TDateTime::Today().AddMs(TDateTime::MsPerDay - 1);

    // --- the drawer ---------------------------------------------------------------
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("FfrmSmallSearchClub"), TMsdVM::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true,
              [company](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, company); });
    AddFilterLabel(QStringLiteral("Staff"));
    // One picker covers several kinds of staff, so its choice is stored with the entity type
    // beside the id. BeforeLoad needs that type to know which of the three staff ids in FParams to
    // fill.
    AddPicker(QStringLiteral("FfrmClientChooseStaff"), TMsdVM::Staff, QStringLiteral("TEntityView"), QStringLiteral("Name"), true,
              [](TFrameSmallSearchForPopup& aList, int) { aList.RefreshFrameForEntity({4, 5, 6}, -9999997, -9999997, false); });
    lblReason = AddFilterLabel(QStringLiteral("Motivo de Adesão"));
    lblReason->setObjectName(QStringLiteral("lblReason"));
    static const char* const reasonNames[] = {"ffrmSmallSearchStatusRLeadingSource", "ffrmSmallSearchStatusRCancelationReason",
                                              "ffrmSmallSearchStatusRStandByReason"};
    // The index is the reason kind, and it does three jobs: it names the binding, it is the
    // argument that fills the list, and it is the position in FReasonPickers that ShowReasonRow
    // compares. A reordered or inserted picker must keep the three in step.
    for (int kind = 0; kind < 3; ++kind)
        FReasonPickers << AddPicker(QString::fromLatin1(reasonNames[kind]), TMsdVM::ReasonBinding(kind), QStringLiteral("TStatusR"),
                                    QStringLiteral("Title"), true, [kind](TFrameSmallSearchForPopup& aList, int) {
                                        aList.RefreshFrame(TSmallSearchType::ByMethod, true, -9999997, kind);
                                    });
    // The row is built for every status filter, even where it stays hidden, because Query always
    // takes the start date from dteStartDate. For the other filters the box simply carries the
    // caller's date through to the request.
    lytStartDate = new QWidget(mtvFilter);
    lytStartDate->setObjectName(QStringLiteral("lytStartDate"));
    auto* startRows = new QVBoxLayout(lytStartDate);
    startRows->setContentsMargins(0, 0, 0, 0);
    lblStartDate = new QLabel(QStringLiteral("Cancelado desde:"), lytStartDate);
    lblStartDate->setObjectName(QStringLiteral("lblStartDate"));
    dteStartDate = NewDateBox(lytStartDate, QStringLiteral("dteStartDate"), FParams.StartDate.Date());
    startRows->addWidget(lblStartDate);
    startRows->addWidget(dteStartDate);
    Filters()->addWidget(lytStartDate);
    const bool since = FParams.MemberStatusFilter == kMsdCancelledSince;
    lytStartDate->setVisible(since);
    lytStartDate->setEnabled(since);
    if (since) lytStartDate->setFixedHeight(76);
    AddFilterLabel(QStringLiteral("Agrupamento de dados por:"));
    AddPicker(QStringLiteral("FfrmSmallSearchGroupBy"), TMsdVM::GroupBy, QStringLiteral("TGroupColumnsDashboardClientsMemberStatus"),
              QStringLiteral("Description"), false,
              [](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, -9999997); });
    AddVisibleColumns();
    AddFilterLabel(QStringLiteral("Etiquetas"));
    AddPicker(QStringLiteral("FfrmSmallSearchTags"), TMsdVM::Tags, QStringLiteral("TTags"), QStringLiteral("Description"), false,
              [](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, -9999997); });
    frmTagNames = new TFrameTagNames(mtvFilter, nullptr, this, QStringLiteral("TTag"), false);
    frmTagNames->setObjectName(QStringLiteral("frmTagNames"));
    Filters()->addWidget(frmTagNames);

    // --- the actions menu: staff first, the kit's send entries, then ours --------------------
    auto* menu = static_cast<QVBoxLayout*>(pppSendMenu->layout());
    lbiChangeTrainer = ActionMenuItem(QStringLiteral("Associar professor"), pppSendMenu, "lbiChangeTrainer");
    lbiChangeNutrio = ActionMenuItem(QStringLiteral("Associar nutricionista"), pppSendMenu, "lbiChangeNutrio");
    lbiChangeSaleman = ActionMenuItem(QStringLiteral("Associar comercial"), pppSendMenu, "lbiChangeSaleman");
    menu->insertWidget(0, lbiChangeTrainer);
    menu->insertWidget(1, lbiChangeNutrio);
    menu->insertWidget(2, lbiChangeSaleman);
    lbiSendNPS = ActionMenuItem(QStringLiteral("Enviar NPS"), pppSendMenu, "lbiSendNPS");
    lbiPerProd = ActionMenuItem(QStringLiteral("Associar plano"), pppSendMenu, "lbiPerProd");
    lbiTags = ActionMenuItem(QStringLiteral("Etiquetas"), pppSendMenu, "lbiTags");
    lbiCancelMember = ActionMenuItem(QStringLiteral("Cancelar Inscrições"), pppSendMenu, "lbiCancelMember", kMsdRed);
    for (QPushButton* b : {lbiSendNPS, lbiPerProd, lbiTags, lbiCancelMember}) menu->addWidget(b);
    lbiSendNPS->setVisible(settings.NPSEnabled());
    // Run once all entries exist, because findChildren returns only buttons already made. An entry
    // added after this line would not close the tag submenu when the mouse moves onto it.
    for (QPushButton* b : pppSendMenu->findChildren<QPushButton*>()) b->installEventFilter(this);
    // The submenu belongs to the frame and not to pppSendMenu. Its own buttons therefore get no
    // event filter above, and moving the mouse onto "Adicionar" or "Remover" does not close it.
    pppTags = new QFrame(this);
    pppTags->setObjectName(QStringLiteral("pppTags"));
    pppTags->setFrameShape(QFrame::StyledPanel);
    pppTags->setAutoFillBackground(true);
    auto* tagsMenu = new QVBoxLayout(pppTags);
    tagsMenu->setContentsMargins(4, 4, 4, 4);
    lbiAdd = ActionMenuItem(QStringLiteral("Adicionar"), pppTags, "lbiAdd");
    lbiRemove = ActionMenuItem(QStringLiteral("Remover"), pppTags, "lbiRemove");
    tagsMenu->addWidget(lbiAdd);
    tagsMenu->addWidget(lbiRemove);
    pppTags->hide();
    connect(lbiChangeTrainer, &QPushButton::clicked, this, [this] { OpenStaffDialog(int(TEntityType::etTrainer)); });
    connect(lbiChangeNutrio, &QPushButton::clicked, this, [this] { OpenStaffDialog(int(TEntityType::etNutrio)); });
    connect(lbiChangeSaleman, &QPushButton::clicked, this, [this] { OpenStaffDialog(int(TEntityType::etSaleman)); });
    connect(lbiSendNPS, &QPushButton::clicked, this, &TFrameDashboardCenterClientsMemberStatusDetails::lbiSendNPSClick);
    connect(lbiPerProd, &QPushButton::clicked, this, &TFrameDashboardCenterClientsMemberStatusDetails::lbiPerProdClick);
    connect(lbiTags, &QPushButton::clicked, this, [this] { PlaceMenu(pppTags, lbiTags); });
    connect(lbiAdd, &QPushButton::clicked, this, [this] { OpenTagDialog(true); });
    connect(lbiRemove, &QPushButton::clicked, this, [this] { OpenTagDialog(false); });
    connect(lbiCancelMember, &QPushButton::clicked, this, &TFrameDashboardCenterClientsMemberStatusDetails::lbiCancelMemberClick);
    // Hiding pppSendMenu does not hide pppTags, which is not its child, so these buttons have to
    // close the submenu themselves.
    for (QPushButton* b : {lbiSendSms, lbiSendPush, lbiEmailMarketing, lbiWhatsAppMarketing, btnSelected})
        connect(b, &QPushButton::clicked, pppTags, &QWidget::hide);

    const QString error = MemberStatusDetailsErrorColor();
    // --- the staff dialog: one picker per kind, the entry's shown --------------------------
    rcStaffChange = MakeLayer(QStringLiteral("rcStaffChange"), QStringLiteral("Escolha um professor"));
    QVBoxLayout* staffRows = MemberStatusDetailsRows(rcStaffChange);
    lblStaffQuestion = MemberStatusDetailsText(rcStaffChange, "lblStaffQuestion");
    staffRows->addWidget(lblStaffQuestion);
    // The position must equal the entity type minus etSaleman, because OpenStaffDialog shows the
    // picker with that index: salesman 0, trainer 1, nutritionist 2.
    static const char* const staffClasses[] = {"TSaleManView", "TTrainerView", "TNutrioView"};
    for (const char* cls : staffClasses) {
        // The three pickers write the same binding, so the confirm button reads one id whichever
        // of them was visible. The kind of staff is remembered apart from it, in FStaffEntityType.
        TFrameSearchWithButtonAndPopup* p =
            AddPicker(QStringLiteral("ffrmSmallSearchStaffForChange") + QString::fromLatin1(cls), TMsdVM::StaffForChange, QString::fromLatin1(cls),
                      QStringLiteral("Name"), false,
                      [](TFrameSmallSearchForPopup& aList, int) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, -9999997, -9999997); });
        // AddPicker takes no parent, so the picker is moved into the dialog layer afterwards. Its
        // binding goes on working as it does for a picker in the drawer.
        p->setParent(rcStaffChange);
        staffRows->addWidget(p);
        FStaffPickers << p;
    }
    lblStaffWarning = MemberStatusDetailsText(rcStaffChange, "lblStaffWarning", QString(), error);
    staffRows->addWidget(lblStaffWarning);
    btnStaffChangeConfirm = new QPushButton(QStringLiteral("Confirmar"), rcStaffChange);
    btnStaffChangeConfirm->setObjectName(QStringLiteral("btnStaffChangeConfirm"));
    staffRows->addWidget(btnStaffChangeConfirm);
    staffRows->addStretch();
    connect(btnStaffChangeConfirm, &QPushButton::clicked, this, &TFrameDashboardCenterClientsMemberStatusDetails::btnStaffChangeConfirmClick);

    // --- the tag dialog --------------------------------------------------------------------
    rcTag = MakeLayer(QStringLiteral("rcTag"), QStringLiteral("Escolha uma etiqueta"));
    QVBoxLayout* tagRows = MemberStatusDetailsRows(rcTag);
    lblTagQuestion = MemberStatusDetailsText(rcTag, "lblTagQuestion");
    tagRows->addWidget(lblTagQuestion);
    auto* tagLine = new QHBoxLayout;
    TFrameSearchWithButtonAndPopup* tagPicker =
        AddPicker(QStringLiteral("ffrmSmallSearchTag"), TMsdVM::Tag, QStringLiteral("TTag"), QStringLiteral("TagName"), false,
                  [](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, -9999997); });
    tagPicker->setParent(rcTag);
    tagLine->addWidget(tagPicker, 1);
    // A swatch of the picked tag's colour: BindPicked paints it and OpenTagDialog clears it.
    lblTagColor = new QLabel(rcTag);
    lblTagColor->setObjectName(QStringLiteral("lblTagColor"));
    lblTagColor->setFixedSize(28, 28);
    tagLine->addWidget(lblTagColor);
    tagRows->addLayout(tagLine);
    lblTagWarning = MemberStatusDetailsText(rcTag, "lblTagWarning", QString(), error);
    tagRows->addWidget(lblTagWarning);
    btnChangeTagConfirm = new QPushButton(QStringLiteral("Confirmar"), rcTag);
    btnChangeTagConfirm->setObjectName(QStringLiteral("btnChangeTagConfirm"));
    tagRows->addWidget(btnChangeTagConfirm);
    tagRows->addStretch();
    connect(btnChangeTagConfirm, &QPushButton::clicked, this, &TFrameDashboardCenterClientsMemberStatusDetails::btnChangeTagConfirmClick);

    // --- the cancellation dialog -------------------------------------------------------------
    rcChangeStatus = MakeLayer(QStringLiteral("rcChangeStatus"), QStringLiteral("Confirmação"));
    QVBoxLayout* cancelRows = MemberStatusDetailsRows(rcChangeStatus);
    cancelRows->addWidget(MemberStatusDetailsText(rcChangeStatus, "lblCancelFrom", QStringLiteral("Cancelar as inscrições a partir de")));
    dteCancellation = new TDateEdit(rcChangeStatus);
    dteCancellation->setObjectName(QStringLiteral("dteCancellation"));
    dteCancellation->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    dteCancellation->setCalendarPopup(true);
    cancelRows->addWidget(dteCancellation);
    cancelRows->addWidget(MemberStatusDetailsText(rcChangeStatus, "lblCancelReason", QStringLiteral("Motivo de cancelamento")));
    // The last argument, 1, is the kind the drawer's cancellation reason picker also passes. The
    // binding is a separate one, so choosing a reason for the operation leaves the list's filter
    // alone.
    TFrameSearchWithButtonAndPopup* reasonPicker =
        AddPicker(QStringLiteral("ffrmSmallSearchStatusRForChange"), TMsdVM::StatusRForChange, QStringLiteral("TStatusR"), QStringLiteral("Title"),
                  false, [](TFrameSmallSearchForPopup& aList, int) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, 1, 1); });
    reasonPicker->setParent(rcChangeStatus);
    cancelRows->addWidget(reasonPicker);
    cancelRows->addWidget(
        MemberStatusDetailsText(rcChangeStatus, "lblCancelQuotas", QStringLiteral("Ao cancelar as inscrições, irá também eliminar as quotas pendentes:"), kMsdRed));
    // Radio buttons with the same parent are exclusive in Qt, so checking one clears the other and
    // btnConfirmChangeStatusClick needs to look at rbOption2 alone.
    rbOption1 = new QRadioButton(QStringLiteral("a partir da data acima indicada"), rcChangeStatus);
    rbOption1->setObjectName(QStringLiteral("rbOption1"));
    rbOption2 = new QRadioButton(QStringLiteral("na totalidade (mesmo as que estão para trás)"), rcChangeStatus);
    rbOption2->setObjectName(QStringLiteral("rbOption2"));
    cancelRows->addWidget(rbOption1);
    cancelRows->addWidget(rbOption2);
    cancelRows->addWidget(MemberStatusDetailsText(rcChangeStatus, "lblCancelWarning", QStringLiteral("AVISO: Esta operação é irreversível."), kMsdRed));
    auto* cancelButtons = new QHBoxLayout;
    btnConfirmChangeStatus = new QPushButton(QStringLiteral("Sim, cancelar as inscrições"), rcChangeStatus);
    btnConfirmChangeStatus->setObjectName(QStringLiteral("btnConfirmChangeStatus"));
    btnConfirmChangeStatus->setStyleSheet(QStringLiteral("background: #C70039; border: 1px solid #C70039; color: #EFEFEF; padding: 6px;"));
    btnCancelChangeStatus = new QPushButton(QStringLiteral("Não, voltar atrás"), rcChangeStatus);
    btnCancelChangeStatus->setObjectName(QStringLiteral("btnCancelChangeStatus"));
    cancelButtons->addWidget(btnConfirmChangeStatus);
    cancelButtons->addWidget(btnCancelChangeStatus);
    cancelRows->addLayout(cancelButtons);
    cancelRows->addStretch();
    connect(btnConfirmChangeStatus, &QPushButton::clicked, this, &TFrameDashboardCenterClientsMemberStatusDetails::btnConfirmChangeStatusClick);
    // Going back only hides the layer. Whatever was entered stays until lbiCancelMemberClick
    // resets it at the next opening.
    connect(btnCancelChangeStatus, &QPushButton::clicked, rcChangeStatus, &QWidget::hide);

    // --- the plan wizard's layer -----------------------------------------------------------------
    MakeWizardLayer();

    ShowReasonRow();
    // Kept last: BeforeLoad and Query use the pickers, the menus, frmTagNames and dteStartDate
    // without testing for null, so all of them must exist before a load can begin.
    Start();
}

TFrameDashboardCenterClientsMemberStatusDetails::~TFrameDashboardCenterClientsMemberStatusDetails() = default;

// ---------------------------------------------------------------- the load

void TFrameDashboardCenterClientsMemberStatusDetails::SeedPickers() {
    // The staff picker holds one person, so the first id given wins, in the order salesman,
    // nutritionist, trainer. With NutrioId 12 and TrainerId 30 it shows nutritionist 12; with none
    // given it shows the "all" text and has no entity type.
    const TFrameFilterParams& p = FParams;
    if (MemberStatusDetailsGiven(p.SaleManId)) FVM->SetEntityViewFilter(p.SaleManId, int(TEntityType::etSaleman), p.SaleManName);
    else if (MemberStatusDetailsGiven(p.NutrioId)) FVM->SetEntityViewFilter(p.NutrioId, int(TEntityType::etNutrio), p.NutrioName);
    else if (MemberStatusDetailsGiven(p.TrainerId)) FVM->SetEntityViewFilter(p.TrainerId, int(TEntityType::etTrainer), p.TrainerName);
    else FVM->SetEntityViewFilter(DashboardList::kAll, DashboardList::kNone, DashboardList::AllText);
    // A ClubId of 0 means the caller named no club, and the binding the view model already has
    // stays. For kAll without a name the "all" text is supplied, so that the binding does not get
    // an empty one.
    if (p.ClubId != 0) FVM->SetBinding(TMsdVM::Club, p.ClubId, p.ClubId == DashboardList::kAll && p.ClubName.isEmpty() ? DashboardList::AllText : p.ClubName);
    FVM->SetGroupByEnumBinding(p.Grouping);
    FVM->SetTagsEnumBinding(p.TagExclude);
    // Query takes the tags from FParams on the first load only and from this control afterwards.
    // Left unfilled here, the caller's tags would be lost on the second load.
    frmTagNames->Refresh(p.TagNames, false, true);
}

void TFrameDashboardCenterClientsMemberStatusDetails::ShowReasonRow() {
    // The label and the visible picker both follow the status filter. ReasonKind 1 leaves only the
    // second picker visible; a kind outside 0 to 2 matches no index and hides all three.
    const TMemberStatusReasonRow row = TMsdVM::ReasonRowOf(FParams.MemberStatusFilter);
    lblReason->setText(row.Label);
    for (int kind = 0; kind < FReasonPickers.size(); ++kind) FReasonPickers.at(kind)->setVisible(kind == row.ReasonKind);
}

// On the first load the values go from FParams to the pickers; on later loads the staff goes the
// other way. FFirstLoad decides, and Query clears it, so this has to run before Query or the
// caller's filters would never reach the pickers.
void TFrameDashboardCenterClientsMemberStatusDetails::BeforeLoad() {
    HideMenus();
    if (FFirstLoad) {
        SeedPickers();
    } else {
        // Later loads take the staff as the user left it, and keep it in the record.
        FParams.SaleManId = FParams.NutrioId = FParams.TrainerId = DashboardList::kAll;
        const int id = FVM->GetEntityViewFilterId();
        // All three ids were just set to kAll and at most one is replaced. Trainer 7 in the picker
        // gives TrainerId 7 and kAll for the other two. A choice without an entity type falls to
        // the default and leaves the staff unfiltered.
        switch (FVM->GetEntityViewFilterEntityTypeId()) {
        case int(TEntityType::etSaleman): FParams.SaleManId = id; break;
        case int(TEntityType::etTrainer): FParams.TrainerId = id; break;
        case int(TEntityType::etNutrio): FParams.NutrioId = id; break;
        default: break;
        }
    }
    ShowReasonRow();
    if (TMsdVM::ReasonRowOf(FParams.MemberStatusFilter).NpsColumn) {
        // The NPS figures show their group, even when the user hid it.
        for (QCheckBox* c : ColumnChecks())
            if (c->property("field").toString() == QLatin1String("NPSLevel")) c->setChecked(true);
        // Needed beside the tick, because setChecked signals only a change: a box that is already
        // checked would not bring the column back by itself.
        FVM->Rows()->SetFieldVisible(QStringLiteral("NPSLevel"), true);
    }
    // Both calls come after the seeding, since the group field is read from the binding
    // SeedPickers sets and ShowBindings has to show the final values.
    FVM->ShowGroupField(FVM->GetGroupByIdEnumBinding());
    ShowBindings();
}

TDashboardListViewModel::TQuery TFrameDashboardCenterClientsMemberStatusDetails::Query() {
    // The flag must be read before it is cleared just below. That clearing makes Query more than a
    // getter: an extra call before the first BeforeLoad would make that load skip the seeding and
    // send the still unfilled tag control's text.
    const QString tags = FFirstLoad ? FParams.TagNames : frmTagNames->GetTagNames();
    FFirstLoad = false;
    // The start comes from the box, which holds a day without a time. The end stays as the
    // constructor left it, because the drawer has no control for it.
    TMemberStatusDetailsQuery q = FVM->QueryOf(TDateTime::FromDate(dteStartDate->date()), FParams.EndDate, FParams.MemberStatusFilter, tags,
                                               FParams.DebRetentionGroupId, FParams.DebtGroupId);
    // The staff ids are the record's (the first load's, or as the drawer wrote them back).
    q.SalemanId = FParams.SaleManId;
    q.TrainerId = FParams.TrainerId;
    q.NutrioId = FParams.NutrioId;
    return FVM->GetStatusMembersViewSQL(q);
}

std::optional<TGridGroupOptions> TFrameDashboardCenterClientsMemberStatusDetails::GroupingOfLoad() const {
    // A group id of 0 or less means that no grouping was chosen, and it is answered with no
    // options at all instead of default ones.
    if (FVM->GetGroupByIdEnumBinding() <= 0) return std::nullopt;
    TGridGroupOptions o;
    o.CountFormat = QStringLiteral("Total: %g");
    o.MergeSummary = false;
    o.ShowGroupCount = false;
    return o;
}

// Takes over the picks that need more than a plain id and name, and returns true once the binding
// is set. False says the pick was not handled here, as with a club or a grouping.
bool TFrameDashboardCenterClientsMemberStatusDetails::BindPicked(const QString& aBinding, TSearchedObject& aObject) {
    if (aBinding == TMsdVM::Staff) {
        // dynamic_cast yields null both for a missing object and for one of another class, so
        // either case moves on to the test for a plain list entry.
        if (auto* person = dynamic_cast<TEntityView*>(aObject.Object)) {
            FVM->SetEntityViewFilter(int(person->Id()), int(person->EntityTypeId()), person->Name());
            return true;
        }
        // An entry with no person behind it is stored without an entity type. At the next load
        // BeforeLoad then finds no matching kind and keeps all three staff ids at kAll, whatever
        // the entry's id is.
        if (aObject.Entry) {
            FVM->SetEntityViewFilter(aObject.Entry->Id(), DashboardList::kNone, aObject.Entry->Description());
            return true;
        }
        return false;
    }
    // Several pickers list this class, three in the drawer and one in the cancellation dialog, so
    // the result goes to the binding of the picker that was used. TTag below has a single picker
    // here and can name its binding directly.
    if (auto* reason = dynamic_cast<TStatusR*>(aObject.Object)) {
        FVM->SetBinding(aBinding, int(reason->Id()), reason->Title());
        return true;
    }
    if (auto* tag = dynamic_cast<TTag*>(aObject.Object)) {
        FVM->SetBinding(TMsdVM::Tag, int(tag->Id()), tag->TagName());
        const QString colour = tag->DisplayColor();
        // A tag whose colour is not a valid name clears the swatch; otherwise the colour of the
        // tag picked before it would remain.
        lblTagColor->setStyleSheet(QColor::isValidColorName(colour) ? QStringLiteral("background: %1; border-radius: 4px;").arg(colour) : QString());
        return true;
    }
    return false;
}

void TFrameDashboardCenterClientsMemberStatusDetails::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    // The code opens the member; any other link only selects its row.
    if (aField == QLatin1String("CustomCod")) OpenMemberLink(aSourceRow, aHref);
}

std::optional<TSendRecipient> TFrameDashboardCenterClientsMemberStatusDetails::RecipientOf(const TDBObject& aRow, int aMailingType) const {
    // The cast is unchecked: it relies on this list's rows being TMemberStatusRegistrationView. A
    // row with member id 0 has nobody to send to and gives no recipient.
    const auto& r = static_cast<const TMemberStatusRegistrationView&>(aRow);
    if (r.MemberId() == 0) return std::nullopt;
    TSendRecipient s;
    s.Id = r.MemberId();
    s.Code = r.CustomCod();
    s.Name = r.Name();
    // The stored authorisation is read in two ways. For e-mail marketing and WhatsApp any value
    // but 0 counts as given; for the other types only 1 does. A stored 2 therefore passes for
    // WhatsApp and not for an SMS.
    const bool marketing = aMailingType == smtEmailMarketing || aMailingType == smtWhatsApp;
    s.MarketingPromotionsAuth = marketing ? r.MarketingPromotionsAuth() != 0 : r.MarketingPromotionsAuth() == 1;
    s.ContactIsCellphone = aMailingType != smtEmailMarketing;
    // Only e-mail marketing uses the address. WhatsApp, though treated as marketing above, goes to
    // the cell phone like the remaining types.
    s.Contact = aMailingType == smtEmailMarketing ? r.Email() : r.CellPhone();
    return s;
}

QList<TSendRecipient> TFrameDashboardCenterClientsMemberStatusDetails::RecipientsOf(int aMailingType) const {
    return RecipientsOfRows(FVM->Selected(), aMailingType);
}

void TFrameDashboardCenterClientsMemberStatusDetails::resizeEvent(QResizeEvent* aEvent) {
    TDashboardMemberActionsFrame::resizeEvent(aEvent);
    // The dialogs' rows in a column of their own in the middle of the layer.
    const int side = qMax(12, (width() - 640) / 2);
    // The margins leave a column of 640 pixels: a width of 1000 gives (1000 - 640) / 2 = 180 on
    // each side, while 600 would give -20 and gets the minimum of 12. The null test is for a
    // resize that arrives before a layer has been made.
    for (QFrame* layer : {rcStaffChange, rcTag, rcChangeStatus})
        if (layer) layer->layout()->setContentsMargins(side, 48, side, 8);
}

// ---------------------------------------------------------------- the menu

bool TFrameDashboardCenterClientsMemberStatusDetails::eventFilter(QObject* aWatched, QEvent* aEvent) {
    // Hovering is enough to open the tag submenu, since click() runs the same slot as a real
    // press. The parent test limits this to the direct entries of the send menu.
    if (aEvent->type() == QEvent::Enter && qobject_cast<QPushButton*>(aWatched) && aWatched->parent() == pppSendMenu) {
        // "Etiquetas" opens its side popup; any other entry closes it.
        if (aWatched == lbiTags) lbiTags->click();
        else pppTags->hide();
    }
    // The event is always passed on. Opening or closing the submenu is a side effect, and the
    // button still receives its own hover event unless the base filter takes it.
    return TDashboardMemberActionsFrame::eventFilter(aWatched, aEvent);
}

void TFrameDashboardCenterClientsMemberStatusDetails::HideMenus() {
    pppTags->hide();
    pppSendMenu->hide();
}

// A guard for the start of an action: the menus close whether or not the right is there, an empty
// refusal text means it is granted, and any other text is shown here. A caller only has to return
// on false.
bool TFrameDashboardCenterClientsMemberStatusDetails::Allowed(quint16 aPermission) {
    HideMenus();
    const QString refusal = TMsdVM::PermissionRefusal(aPermission);
    if (refusal.isEmpty()) return true;
    ShowBaseInfoMessage(refusal);
    return false;
}

// ---------------------------------------------------------------- staff

void TFrameDashboardCenterClientsMemberStatusDetails::OpenStaffDialog(int aEntityTypeId) {
    if (!Allowed(912)) return;
    // The confirm button does not know for which menu entry the dialog was opened, so the kind is
    // kept here for SetStaffOnMember.
    FStaffEntityType = aEntityTypeId;
    // The pickers of all kinds share this binding. Without the reset, a trainer chosen earlier
    // could be confirmed in the dialog for nutritionists.
    FVM->SetBinding(TMsdVM::StaffForChange, 0, QString());
    const char* noun = aEntityTypeId == int(TEntityType::etTrainer) ? "professor" : aEntityTypeId == int(TEntityType::etNutrio) ? "nutricionista" : "comercial";
    const QString n = QString::fromLatin1(noun);
    MemberStatusDetailsCaption(rcStaffChange)->setText(QStringLiteral("Escolha um %1").arg(n));
    lblStaffQuestion->setText(QStringLiteral("Qual o %1 que pretende associar?").arg(n));
    lblStaffWarning->setText(QStringLiteral("Atenção! Ao executar esta operação, os clientes ficarão associados ao %1 que selecionar.").arg(n));
    // The pickers are made salesman, trainer, nutritionist.
    for (int i = 0; i < FStaffPickers.size(); ++i) FStaffPickers.at(i)->setVisible(i == aEntityTypeId - int(TEntityType::etSaleman));
    ShowBindings();
    ShowLayer(rcStaffChange);
}

void TFrameDashboardCenterClientsMemberStatusDetails::btnStaffChangeConfirmClick() {
    const int staff = FVM->BindingId(TMsdVM::StaffForChange);
    if (staff <= 0) {
        // Nothing chosen: said here, nothing sent.
        ShowBaseInfoMessage(TMsdVM::NoStaff);
        return;
    }
    rcStaffChange->hide();
    Busy(true);
    // The result arrives later, after the layer is hidden. Busy ends first, so the message or the
    // reload does not start in the busy state. Only a success reloads the list, to show the new
    // staff; a refusal leaves the rows and the selection alone.
    FVM->SetStaffOnMember(
        staff, FStaffEntityType,
        [this](bool aSuccess, const QString& aMessage) {
            Busy(false);
            if (!aSuccess) {
                ShowBaseErrorMessage(aMessage);
                return;
            }
            ShowBaseInfoMessage(aMessage);
            LoadData();
        },
        ErrorTold());
}

// ---------------------------------------------------------------- NPS and plans

void TFrameDashboardCenterClientsMemberStatusDetails::lbiSendNPSClick() {
    HideMenus();
    // Nothing is sent until the question is confirmed, because SendNPS is called only inside the
    // callback. The answer may come without text, so both outcomes have a default message. The
    // list is not reloaded afterwards.
    ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Enviar questionário NPS"),
                 QStringLiteral("Enviar questionário, via app, para clientes selecionados?"), QStringLiteral("Sim, enviar questionário"),
                 QStringLiteral("Não, voltar ao formulário"), [this] {
                     Busy(true);
                     FVM->SendNPS(
                         [this](bool aSuccess, const QString& aMessage) {
                             Busy(false);
                             if (aSuccess) ShowBaseInfoMessage(aMessage.trimmed().isEmpty() ? QStringLiteral("NPS enviado.") : aMessage);
                             else ShowBaseInfoMessage(aMessage.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aMessage);
                         },
                         ErrorTold());
                 });
}

void TFrameDashboardCenterClientsMemberStatusDetails::lbiPerProdClick() {
    HideMenus();
    // A wizard left from an earlier use is dropped before the permission test, so a refusal does
    // not leave the old one behind.
    DropPlanWizard();
    if (!Allowed(51)) return;
    OpenPlanWizard("frmPerProdWizardSearch", [this](const QList<TMsdVM::TNewPlan>& aPlans) { SelectPerProd(aPlans); });
}

void TFrameDashboardCenterClientsMemberStatusDetails::SelectPerProd(const QList<TMsdVM::TNewPlan>& aPlans) {
    // The outcome is told through the message alone: any text is shown as information, and an
    // empty one shows nothing.
    AddChosenPlans(*FVM, aPlans, [this](bool, const QString& aMessage) {
        Busy(false);
        if (!aMessage.isEmpty()) ShowBaseInfoMessage(aMessage);
    });
}

// ---------------------------------------------------------------- tags

void TFrameDashboardCenterClientsMemberStatusDetails::OpenTagDialog(bool aAdd) {
    HideMenus();
    // One layer serves both adding and removing. The mode is kept for the confirm button, and the
    // texts are changed to match it.
    FTagMode = aAdd ? QStringLiteral("AddTag") : QStringLiteral("DeleteTag");
    lblTagQuestion->setText(aAdd ? QStringLiteral("Qual a etiqueta que pretende associar?") : QStringLiteral("Qual a etiqueta que pretende eliminar?"));
    lblTagWarning->setText(aAdd ? QStringLiteral("Atenção! Ao executar esta operação, os clientes ficarão associados à etiqueta que selecionar.")
                                : QStringLiteral("Atenção! Ao executar esta operação, os clientes deixarão de estar associados à etiqueta que selecionar."));
    // The binding and the swatch are cleared together, since BindPicked paints the colour only
    // when a tag is picked; otherwise an old colour would stand beside an empty picker.
    FVM->SetBinding(TMsdVM::Tag, 0, QString());
    lblTagColor->setStyleSheet(QString());
    ShowBindings();
    ShowLayer(rcTag);
}

void TFrameDashboardCenterClientsMemberStatusDetails::btnChangeTagConfirmClick() {
    const int tag = FVM->BindingId(TMsdVM::Tag);
    if (tag <= 0) {
        ShowBaseInfoMessage(TMsdVM::NoTag);
        return;
    }
    rcTag->hide();
    Busy(true);
    // Any mode other than "AddTag" removes the tag, so OpenTagDialog must have set FTagMode before
    // this layer is shown. Both calls end through the same ToldThenReload and ErrorTold handlers.
    if (FTagMode == QLatin1String("AddTag")) FVM->SetTagOnMember(tag, ToldThenReload(), ErrorTold());
    else FVM->DeleteTagOnMember(tag, ToldThenReload(), ErrorTold());
}

// ---------------------------------------------------------------- cancellation

void TFrameDashboardCenterClientsMemberStatusDetails::lbiCancelMemberClick() {
    if (!Allowed(53)) return;
    // Each opening starts afresh: no reason, today's date and the option limited to that date.
    // Checking rbOption1 also clears rbOption2, so the wider deletion has to be chosen again every
    // time.
    FVM->SetBinding(TMsdVM::StatusRForChange, 0, QString());
    dteCancellation->setDate(TDateTime::Now().Date());
    rbOption1->setChecked(true);
    ShowBindings();
    ShowLayer(rcChangeStatus);
}

void TFrameDashboardCenterClientsMemberStatusDetails::btnConfirmChangeStatusClick() {
    const int reason = FVM->BindingId(TMsdVM::StatusRForChange);
    // A reason is required: the 0 set on opening stops here with the dialog still open, so the
    // date and the option already entered are kept.
    if (reason <= 0) {
        ShowBaseInfoMessage(TMsdVM::NoReason);
        return;
    }
    rcChangeStatus->hide();
    StartLoadingData();
    Busy(true);
    // One value carries both options. With the first it is the day in the box; with the second it
    // is an empty TDateTime, and the day in the box is not sent.
    const TDateTime from = rbOption2->isChecked() ? TDateTime() : TDateTime::FromDate(dteCancellation->date());
    // The loading flag is cleared on every path, before any message.
    FVM->CancelMember(
        from, reason,
        [this](bool aSuccess, const QString& aMessage) {
            StopLoadingData();
            Busy(false);
            // After a success the text is optional but the reload is not, so the cancelled members
            // show their new state. A failure always says something, with a default when its text
            // is blank, and does not reload.
            if (aSuccess) {
                if (!aMessage.trimmed().isEmpty()) ShowBaseSaveOkWithTextLarge(aMessage, QStringLiteral("Cancelamento efetuado"));
                LoadData();
                return;
            }
            ShowBaseInfoMessage(aMessage.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aMessage);
        },
        [this](const QString& aError) {
            StopLoadingData();
            Busy(false);
            ShowBaseErrorMessage(aError);
        });
}
