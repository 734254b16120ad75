// The wizard's first four steps: the run's set-up, the quota selection, the
// bank's request file and the bank's return files.

#include "Frame.Debit.CRUD.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DebItmDViewDecor.h"
#include "DebitDecor.h"
#include "Frame.Debit.CRUD.Parts.h"
#include "Frame.Header.h"
#include "Frame.MyDialog.h"
#include "Frame.NavigationV2.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "ProdGrpDecor.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

using namespace DebitWizard;
using namespace DebitWizardParts;

// The callers here read an empty result from either dialog function as a cancelled dialog, and
// stop before touching a file.
QString DebitWizardSaveFile(QWidget* aParent, const QString& aSuggested);
QString DebitWizardOpenFile(QWidget* aParent);

namespace {

// Takes the place of the company id in a list's refresh when clubs are not limited to one company,
// and is also what the status list gets, which has no company to search by.
constexpr int kWzSearchAll = -9999997;

QWidget* WzStepHeader(QWidget* aPage, QVBoxLayout* aLayout, const QString& aTitle) {
    auto* row = new QHBoxLayout;
    row->addWidget(WzLabel(aPage, nullptr, aTitle, true, 18), 1);
    aLayout->addLayout(row);
    return aPage;
}

QHBoxLayout* WzFooter(QVBoxLayout* aLayout) {
    auto* row = new QHBoxLayout;
    aLayout->addLayout(row);
    return row;
}

// Joins a picker button to the list its popup shows. The list is assigned before Init runs, so
// Init already finds it in place.
TFrameSearchWithButtonAndPopup* WzPicker(QWidget* aParent, const char* aName, int aPopupHeight, TFrameSmallSearchForPopup* aList) {
    auto* p = new TFrameSearchWithButtonAndPopup(aParent, QStringLiteral("MyLightGrayButton"), aPopupHeight, false);
    p->setObjectName(QString::fromLatin1(aName));
    p->ffrmObjectSearch = aList;
    p->Init();
    p->setMinimumWidth(260);
    return p;
}

}  // namespace

// ---------------------------------------------------------------- step 1

QWidget* TFrameDebitCRUD::BuildFilterPage() {
    // The page has no parent yet: the caller takes it over, and until then nothing else would
    // delete it. The popups and lists of the steps hang on the frame or on their drawer instead.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tiFilter"));
    auto* l = new QVBoxLayout(page);
    WzStepHeader(page, l, StepTitle(stFilter));
    lblFilterHelp = WzHtml(page, "lblFilterHelp",
                         QStringLiteral("<div>Início da preparação de um ficheiro de cobranças com <b>todas as quotas pendentes</b> que estejam "
                                        "dentro das opções abaixo definidas.<br>Clique em <b>Seguinte</b> quando estiver preenchido.</div>"));
    l->addWidget(lblFilterHelp);
    pnlFilterSetUp = new QWidget(page);
    pnlFilterSetUp->setObjectName(QStringLiteral("pnlFilterSetUp"));
    auto* g = new QGridLayout(pnlFilterSetUp);
    g->setColumnStretch(2, 1);
    edtDescription = new QLineEdit(pnlFilterSetUp);
    edtDescription->setObjectName(QStringLiteral("edtDescription"));
    // The limit holds for typed text and for setText alike, so a longer description coming from
    // the run would be shown cut to 20 characters.
    edtDescription->setMaxLength(20);
    edtDescription->setMinimumHeight(32);
    deStartPeriod = WzDateEdit(pnlFilterSetUp, "deStartPeriod");
    deEndPeriod = WzDateEdit(pnlFilterSetUp, "deEndPeriod");
    auto* period = new QHBoxLayout;
    period->addWidget(deStartPeriod);
    period->addWidget(WzLabel(pnlFilterSetUp, nullptr, QStringLiteral("a")));
    period->addWidget(deEndPeriod);
    period->addStretch(1);
    // This list and the club list below receive the frame itself as their host. What is picked in
    // them is sorted out in SearchObject by the type of the object, not by the list it came from.
    FAccBankList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString(), false, false, QString(), 0, true);
    FAccBankList->setObjectName(QStringLiteral("frmAccBankList"));
    FAccBankList->SetClassName(QStringLiteral("TAccBank"));
    frmSmallSearchAccBank = WzPicker(pnlFilterSetUp, "frmSmallSearchAccBank", 180, FAccBankList);
    FClubList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Name"), false, QString(), false, true, QStringLiteral("Todos"),
                                              TViewModelDebitCRUD::kAll, true);
    FClubList->setObjectName(QStringLiteral("frmClubList"));
    // The same setting is read again in OpenClubPicker. The two have to agree: loading all
    // customers goes with the TClubEnabled class here and with kWzSearchAll there, otherwise TClub
    // with the company id.
    FClubList->SetClassName(TSysVarSettingsVantor::GetInstance().DirectDebitLoadAllCustomers() ? QStringLiteral("TClubEnabled")
                                                                                                : QStringLiteral("TClub"));
    frmSmallSearchClub = WzPicker(pnlFilterSetUp, "frmSmallSearchClub", 180, FClubList);
    int row = 0;
    // Adds one row: caption in column 0, field in column 1. Either a widget or a layout is given;
    // with a null widget the layout must be set, as for the period with its two dates. The row
    // counter is captured by reference, so the order of the calls is the order on screen.
    const auto add = [&](const QString& aCaption, QWidget* aWidget, QLayout* aLayout = nullptr) {
        g->addWidget(WzLabel(pnlFilterSetUp, nullptr, aCaption, true), row, 0);
        if (aWidget) g->addWidget(aWidget, row, 1);
        else g->addLayout(aLayout, row, 1);
        ++row;
    };
    add(QStringLiteral("Descrição (opcional) "), edtDescription);
    add(QStringLiteral("Processar quotas com início entre"), nullptr, period);
    add(QStringLiteral("Conta bancária"), frmSmallSearchAccBank);
    add(QStringLiteral("Clube do cliente"), frmSmallSearchClub);
    l->addWidget(pnlFilterSetUp);
    lblCreateAndCancelInfo = WzLabel(page, "lblCreateAndCancelInfo", QString());
    lblCreateAndCancelInfo->setWordWrap(true);
    l->addWidget(lblCreateAndCancelInfo);
    l->addStretch(1);
    QHBoxLayout* foot = WzFooter(l);
    lblCancelDebit = WzButton(page, "lblCancelDebit", QStringLiteral("Cancelar processamento"), TWzLook::Link);
    foot->addWidget(lblCancelDebit);
    foot->addStretch(1);
    btnPrePrepare = WzButton(page, "btnPrePrepare", QStringLiteral("Seguinte"));
    foot->addWidget(btnPrePrepare);

    // The set-up reaches the run as it is typed.
    connect(edtDescription, &QLineEdit::textEdited, this, [this](const QString& aText) {
        // The signal textEdited comes from the user's typing and not from setText, so this handler
        // needs no FShowingFields test, unlike the two date handlers below.
        if (FVMDebitCRUD->DebitDecor()) FVMDebitCRUD->DebitDecor()->SetDescription(aText);
    });
    connect(deStartPeriod, &QDateEdit::dateChanged, this, [this](const QDate& aDate) {
        // The signal dateChanged also fires when ShowRunFields sets the date, hence the flag. The
        // start is taken at midnight.
        if (!FShowingFields && FVMDebitCRUD->DebitDecor()) FVMDebitCRUD->DebitDecor()->SetStartPeriod(QDateTime(aDate, QTime(0, 0)));
    });
    connect(deEndPeriod, &QDateEdit::dateChanged, this, [this](const QDate& aDate) {
        // The end is the last second of the day, so the final day counts in full: choosing 01-03
        // to 31-03 gives 01-03 00:00:00 to 31-03 23:59:59.
        if (!FShowingFields && FVMDebitCRUD->DebitDecor()) FVMDebitCRUD->DebitDecor()->SetEndPeriod(QDateTime(aDate, QTime(23, 59, 59)));
    });
    connect(frmSmallSearchAccBank->btnObjctId, &QAbstractButton::clicked, this, [this] { OpenAccBankPicker(); });
    connect(frmSmallSearchClub->btnObjctId, &QAbstractButton::clicked, this, [this] { OpenClubPicker(); });
    // The click does not start the work directly. NextOf judges the run's present state, and
    // PrePrepare is only handed along to Move as the work that belongs to this step.
    connect(btnPrePrepare, &QAbstractButton::clicked, this, [this] { Move(NextOf(stFilter, State(), false), [this] { PrePrepare(); }); });
    connect(lblCancelDebit, &QAbstractButton::clicked, this, [this] { CancelQuestion(); });
    return page;
}

// Copies the run and the current filters into the fields, and does nothing while there is no run.
// It writes to widgets of several steps, not just the first, so the pages must all have been built
// before it is called.
void TFrameDebitCRUD::ShowRunFields() {
    const TDebitDecor* d = FVMDebitCRUD->DebitDecor();
    if (!d) return;
    // While this is set the date handlers ignore their signal. Without it, showing a run would
    // write its own period back into it, with the times replaced by 00:00:00 and 23:59:59.
    FShowingFields = true;
    // Compared first because setText moves the cursor to the end, even for the same text; a
    // refresh in the middle of typing would make it jump.
    if (edtDescription->text() != d->Description()) edtDescription->setText(d->Description());
    deStartPeriod->setDate(d->StartPeriod().date());
    deEndPeriod->setDate(d->EndPeriod().date());
    FShowingFields = false;
    frmSmallSearchAccBank->btnObjctId->setText(d->AccBankDescription());
    frmSmallSearchClub->btnObjctId->setText(d->ClubName().isEmpty() ? QStringLiteral("Todos") : d->ClubName());
    lblCreateAndCancelInfo->setText(d->CreateAndCancelInfo());
    ffrmSmallSearchDebItmDStatus->btnObjctId->setText(FVMDebitCRUD->DebItmDStatusFilter()->Description());
    ffrmSmallSearchDebItmDClub->btnObjctId->setText(FVMDebitCRUD->DebItmDClubFilter() ? FVMDebitCRUD->DebItmDClubFilter()->Name()
                                                                                      : QStringLiteral("Todos"));
    btnProdGTGrpPerPayId->setText(FVMDebitCRUD->DebItmDFilter()->Description());
    ffrmSmallSearchDebItmDClubForDoc->btnObjctId->setText(FVMDebitCRUD->DebItmDClubFilterForDoc() ? FVMDebitCRUD->DebItmDClubFilterForDoc()->Name()
                                                                                                  : QStringLiteral("Todos"));
    btnProdGTGrpPerPayIdForDoc->setText(FVMDebitCRUD->DebItmDFilterForDocument()->Description());
    ffrmSmallSearchDocScSt->btnObjctId->setText(d->DocScStDesc());
}

void TFrameDebitCRUD::OpenAccBankPicker() {
    frmSmallSearchAccBank->StartSearch();
    // The current bank's id goes along as the list's present choice, 0 when there is no run, and
    // the search is limited to the company.
    FAccBankList->RefreshFrame(TSmallSearchType::ByMethod, true, FVMDebitCRUD->DebitDecor() ? FVMDebitCRUD->DebitDecor()->AccBankID() : 0,
                               TSysVarSettingsVantor::GetInstance().CompanyId());
}

void TFrameDebitCRUD::OpenClubPicker() {
    const bool all = TSysVarSettingsVantor::GetInstance().DirectDebitLoadAllCustomers();
    frmSmallSearchClub->StartSearch();
    FClubList->RefreshFrame(TSmallSearchType::ByDescription, true, FVMDebitCRUD->GetClubId(),
                            all ? kWzSearchAll : TSysVarSettingsVantor::GetInstance().CompanyId());
}

// One entry point for the picks of several pickers. Enum entries are recognised by their enum
// name, database objects by their class; each branch stores the choice in the view model and
// closes its own picker. An empty pick changes nothing and leaves the picker as it is.
void TFrameDebitCRUD::SearchObject(TSearchedObject& aObject) {
    if (aObject.IsEmpty()) return;
    // Tested before the casts and returning early, because a status arrives in Entry and not in
    // Object.
    if (aObject.Entry && aObject.Entry->EnumName() == QStringLiteral("TDebItmDStatus")) {
        FVMDebitCRUD->SetDebItmDStatusFilter(aObject.Entry);
        ffrmSmallSearchDebItmDStatus->EndSearch();
        ShowRunFields();
        return;
    }
    // A dynamic_cast of a null Object gives null as well, so such a pick falls through the whole
    // chain and just has the fields shown again.
    if (auto* bank = dynamic_cast<TAccBank*>(aObject.Object)) {
        FVMDebitCRUD->SetAccBank(bank);
        frmSmallSearchAccBank->EndSearch();
    } else if (auto* club = dynamic_cast<TClub*>(aObject.Object)) {
        // The club pickers of three steps deliver the same class, so the step on screen tells them
        // apart: the run's own club on the first, a list filter on the quota and document steps. A
        // club picked on another step is ignored.
        switch (StepShown()) {
        case stFilter:
            FVMDebitCRUD->SetClub(club);
            frmSmallSearchClub->EndSearch();
            break;
        case stPerPay:
            FVMDebitCRUD->SetDebItmDClubFilter(club);
            ffrmSmallSearchDebItmDClub->EndSearch();
            break;
        case stDoc:
            FVMDebitCRUD->SetDebItmDClubFilterForDoc(club);
            ffrmSmallSearchDebItmDClubForDoc->EndSearch();
            break;
        default: break;
        }
    } else if (auto* series = dynamic_cast<TDocScSt*>(aObject.Object)) {
        // Kept on the run for the next invoicing too.
        FVMDebitCRUD->SetDocScSt(series);
        ffrmSmallSearchDocScSt->EndSearch();
    }
    // The view model now holds the choice; this is what puts its name on the picker's button.
    ShowRunFields();
}

// Nothing to undo: a choice is stored only when SearchObject gets it.
void TFrameDebitCRUD::CancelSearchObject() {}

// Describes the job and leaves running it to RunOperation. The callbacks capture only the frame,
// since they run after this method has returned and its locals are gone.
void TFrameDebitCRUD::PrePrepare() {
    TDebitOperation op;
    op.Area = tcDebit;
    op.Poll = QStringLiteral("tmrPrePrepare");
    op.Call = [this](auto aDone, auto aFailed) { FVMDebitCRUD->PrePrepare(FVMDebitCRUD->Debit(), aDone, aFailed); };
    // The frame and the navigation bar are brought up to date before the quota step is shown,
    // because which steps can be entered depends on the run's new state. Selection and summary
    // follow, as they refer to the new list, and the other forms are told last.
    op.Done = [this](const QString&) {
        ApplyCancelLabel();
        RefreshFrame();
        frmNavigation->ReloadStatus(tcDebit);
        ShowStep(stPerPay);
        ResetGridSelections();
        RefreshSummary();
        Broadcast();
    };
    // The outcome cannot be known here: the run shows in the runs list.
    op.Idle = [this] { ShowBaseInfoMessage(QStringLiteral("Ocorreu um erro, feche o formulário e volte a tentar.")); };
    RunOperation(std::move(op));
}

// ---------------------------------------------------------------- step 2

QWidget* TFrameDebitCRUD::BuildPerPayPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tiPerPay"));
    auto* l = new QVBoxLayout(page);
    auto* head = new QHBoxLayout;
    head->addWidget(WzLabel(page, nullptr, QStringLiteral("Preparação do ficheiro de cobranças"), true, 18), 1);
    btnDebItmDExportMaster = WzButton(page, "btnDebItmDExportMaster", QStringLiteral("Exportar"), TWzLook::Inactive);
    btnFilterPerPay = WzButton(page, "btnFilterPerPay", QStringLiteral("Filtro"), TWzLook::Inactive);
    btnPerPayStatus = WzButton(page, "btnPerPayStatus", QStringLiteral("(0) Selecionados"));
    // Starts disabled because nothing is ticked yet. From then on RefreshSelectedCount changes the
    // text and the enabled state together.
    btnPerPayStatus->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(btnDebItmDExportMaster), static_cast<QWidget*>(btnFilterPerPay),
                       static_cast<QWidget*>(btnPerPayStatus)})
        head->addWidget(w);
    l->addLayout(head);
    lblPerPayHelp = WzHtml(page, "lblPerPayHelp",
                         QStringLiteral("<div><b>Todas as quotas pendentes</b> do período selecionado anteriormente estão nesta lista.<br>Para "
                                        "excluir alguma quota da lista, basta selecionar e marcar para \"Não Cobrar\".<br>Quando tiver a lista "
                                        "desejada, é só avançar clicando em <b>Seguinte</b>.</div>"));
    l->addWidget(lblPerPayHelp);
    pnlPerPay = new QWidget(page);
    pnlPerPay->setObjectName(QStringLiteral("pnlPerPay"));
    auto* pl = new QVBoxLayout(pnlPerPay);
    pl->setContentsMargins(0, 0, 0, 0);
    grdDebItmD = new TDataGrid(pnlPerPay);
    grdDebItmD->setObjectName(QStringLiteral("grdDebItmD"));
    grdDebItmD->SetGridModel(FVMDebitCRUD->DebItmDModel());
    grdDebItmD->SetStretchField(QStringLiteral("MemberName"));
    grdDebItmD->SetSortEnabled(true);
    grdDebItmD->SetBoldFirstColumn(true);
    // The grid only reports the field clicked; the sorting itself is done by the view model in
    // SortQuotas, which then also tidies up the header and the selected row.
    grdDebItmD->SetSortHandler([this](const QString& aField) { SortQuotas(aField); });
    pl->addWidget(grdDebItmD, 1);
    ConfigGrid(grdDebItmD);
    l->addWidget(pnlPerPay, 1);
    lblPerPayOptionsTotal = WzLabel(page, "lblPerPayOptionsTotal", QString());
    lblPerPayOptionsDetail = WzLabel(page, "lblPerPayOptionsDetail", QString());
    QHBoxLayout* foot = WzFooter(l);
    foot->addWidget(WzSummary(page, {lblPerPayOptionsTotal, lblPerPayOptionsDetail}), 1);
    btnPerPayBack = WzButton(page, "btnPerPayBack", QStringLiteral("Anterior"), TWzLook::Inactive);
    btnProcessPerPay = WzButton(page, "btnProcessPerPay", QStringLiteral("Seguinte"));
    foot->addWidget(btnPerPayBack, 0, Qt::AlignBottom);
    foot->addWidget(btnProcessPerPay, 0, Qt::AlignBottom);

    // The status menu below the selection button.
    pppPerPayStatus = WzMenu(this, "pppPerPayStatus");
    lbiStatusCharge = WzMenuItem(pppPerPayStatus, "lbiStatusCharge", QStringLiteral("Cobrar"), QColor(0x00, 0xBA, 0xAD));
    lbiStatusDoNotCharge = WzMenuItem(pppPerPayStatus, "lbiStatusDoNotCharge", QStringLiteral("Não cobrar"), QColor(0xC7, 0x00, 0x39));

    // The filter drawer.
    mtvDebItmDFilter = new TFilterDrawer(this);
    mtvDebItmDFilter->setObjectName(QStringLiteral("mtvDebItmDFilter"));
    QVBoxLayout* f = mtvDebItmDFilter->Filters();
    const auto caption = [this, f](const QString& aText) { f->addWidget(WzLabel(mtvDebItmDFilter, nullptr, aText, true)); };
    caption(QStringLiteral("Cliente"));
    edtMemberFilter = new QLineEdit(mtvDebItmDFilter);
    edtMemberFilter->setObjectName(QStringLiteral("edtMemberFilter"));
    edtMemberFilter->setPlaceholderText(QStringLiteral("Código ou nome"));
    f->addWidget(edtMemberFilter);
    caption(QStringLiteral("Família / Subfamília"));
    btnProdGTGrpPerPayId = WzButton(mtvDebItmDFilter, "btnProdGTGrpPerPayId", QStringLiteral("Todas"), TWzLook::Inactive);
    f->addWidget(btnProdGTGrpPerPayId);
    caption(QStringLiteral("Plano"));
    edtProductFilter = new QLineEdit(mtvDebItmDFilter);
    edtProductFilter->setObjectName(QStringLiteral("edtProductFilter"));
    edtProductFilter->setPlaceholderText(QStringLiteral("Designação"));
    f->addWidget(edtProductFilter);
    cbxSearchTagType = new QComboBox(mtvDebItmDFilter);
    cbxSearchTagType->setObjectName(QStringLiteral("cbxSearchTagType"));
    // The order of the two texts matters: ApplyFilter passes the index itself, so 0 means include
    // the tags and 1 means exclude them.
    cbxSearchTagType->addItems({QStringLiteral("Incluir etiquetas"), QStringLiteral("Excluir etiquetas")});
    f->addWidget(cbxSearchTagType);
    frmTagNames = TFrameHeader::MakeTagStrip(mtvDebItmDFilter, QStringLiteral("TTag"));
    // The tag strip can be missing. The drawer then goes without it, and ApplyFilter passes an
    // empty tag text.
    if (frmTagNames) {
        frmTagNames->TagWidget()->setObjectName(QStringLiteral("frmTagNames"));
        f->addWidget(frmTagNames->TagWidget());
    }
    caption(QStringLiteral("Estado"));
    FStatusList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString(), false, true, QStringLiteral("Todos"),
                                                TViewModelDebitCRUD::kAll, true);
    FStatusList->setObjectName(QStringLiteral("frmDebItmDStatusList"));
    FStatusList->SetClassName(QStringLiteral("TDebItmDStatus"));
    ffrmSmallSearchDebItmDStatus = WzPicker(mtvDebItmDFilter, "ffrmSmallSearchDebItmDStatus", 100, FStatusList);
    f->addWidget(ffrmSmallSearchDebItmDStatus);
    caption(QStringLiteral("Clube do Cliente"));
    FDebItmDClubList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Name"), false, QString(), false, true, QStringLiteral("Todos"),
                                                     TViewModelDebitCRUD::kAll, true);
    FDebItmDClubList->setObjectName(QStringLiteral("frmDebItmDClubList"));
    FDebItmDClubList->SetClassName(QStringLiteral("TClub"));
    ffrmSmallSearchDebItmDClub = WzPicker(mtvDebItmDFilter, "ffrmSmallSearchDebItmDClub", 100, FDebItmDClubList);
    f->addWidget(ffrmSmallSearchDebItmDClub);
    mtvDebItmDFilter->btnResults()->setObjectName(QStringLiteral("btnFilterPerPay_"));

    // The families' popup, grouped by family.
    pppPerPayProdGrp = WzMenu(this, "pppPerPayProdGrp");
    lbPerPayProdGrp = new QListWidget(pppPerPayProdGrp);
    lbPerPayProdGrp->setObjectName(QStringLiteral("lbPerPayProdGrp"));
    pppPerPayProdGrp->layout()->addWidget(lbPerPayProdGrp);
    pppPerPayProdGrp->resize(300, 260);

    connect(btnPerPayStatus, &QAbstractButton::clicked, this, [this] { ToggleStatusMenu(); });
    connect(lbiStatusCharge, &QAbstractButton::clicked, this, [this] { ChangeStatus(true); });
    connect(lbiStatusDoNotCharge, &QAbstractButton::clicked, this, [this] { ChangeStatus(false); });
    // The header's box covers the whole list, so ticking it changes many rows at once; the count
    // is taken afresh from the view model rather than added up from the signal.
    connect(grdDebItmD->Header(), &TGridHeader::AllCheckedToggled, this, [this](int aField, bool aChecked) {
        // Nothing to tick in an empty list.
        if (!grdDebItmD->HasDataRows()) grdDebItmD->Header()->SetAllChecked(aField, false);
        (void)aChecked;
        RefreshSelectedCount();
    });
    connect(grdDebItmD, &TDataGrid::CheckChanged, this, [this] { RefreshSelectedCount(); });
    // A double click or Enter on a row opens its member, as its code does.
    grdDebItmD->SetOpenLinkField(QStringLiteral("MemberCode"));
    // The link carries the member's id as text, which QuotaLink turns into a number before opening
    // anything.
    connect(grdDebItmD, &TDataGrid::LinkClicked, this, [this](int aRow, const QString&, const QString& aHref) { QuotaLink(aRow, aHref); });
    connect(btnFilterPerPay, &QAbstractButton::clicked, this, [this] {
        if (mtvDebItmDFilter->IsOpen()) mtvDebItmDFilter->Close();
        else mtvDebItmDFilter->Open();
    });
    // The member and plan texts are read from their fields only when this button is pressed;
    // typing in the drawer does not touch the list.
    connect(mtvDebItmDFilter, &TFilterDrawer::ResultsClicked, this, [this] { ApplyFilter(); });
    connect(btnProdGTGrpPerPayId, &QAbstractButton::clicked, this, [this] { OpenFamilies(); });
    // FamilyPicked works with a row number, so the clicked item is turned back into its row first.
    connect(lbPerPayProdGrp, &QListWidget::itemClicked, this, [this](QListWidgetItem* aItem) { FamilyPicked(lbPerPayProdGrp->row(aItem)); });
    connect(ffrmSmallSearchDebItmDStatus->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchDebItmDStatus->StartSearch();
        FStatusList->RefreshFrame(TSmallSearchType::ByEnum, true, FVMDebitCRUD->GetDebItmDStatusFilterId(), kWzSearchAll);
    });
    connect(ffrmSmallSearchDebItmDClub->btnObjctId, &QAbstractButton::clicked, this, [this] {
        const bool all = TSysVarSettingsVantor::GetInstance().DirectDebitLoadAllCustomers();
        ffrmSmallSearchDebItmDClub->StartSearch();
        // Follows the same setting as the club picker of the first step, but starts from the list
        // filter's club and not from the run's.
        FDebItmDClubList->RefreshFrame(TSmallSearchType::ByDescription, true, FVMDebitCRUD->GetDebItmDClubFilterId(),
                                       all ? kWzSearchAll : TSysVarSettingsVantor::GetInstance().CompanyId());
    });
    connect(btnDebItmDExportMaster, &QAbstractButton::clicked, this, [this] { ExportQuotas(); });
    connect(btnPerPayBack, &QAbstractButton::clicked, this, [this] { ShowStep(BackOf(stPerPay).Step); });
    connect(btnProcessPerPay, &QAbstractButton::clicked, this, [this] { Move(NextOf(stPerPay, State(), false), [this] { Prepare(); }); });
    return page;
}

// The view model is the source of the count. At 0 the button is disabled, which also keeps the
// status menu from being opened with nothing to change.
void TFrameDebitCRUD::RefreshSelectedCount() {
    const int count = FVMDebitCRUD->GetCountSelectDebItmD();
    btnPerPayStatus->setText(QStringLiteral("(%1) Selecionados").arg(count));
    btnPerPayStatus->setEnabled(count > 0);
}

void TFrameDebitCRUD::ToggleStatusMenu() {
    if (pppPerPayStatus->isVisible()) {
        pppPerPayStatus->hide();
        return;
    }
    // Lines the 200 wide menu up with the button's right edge. A button 240 wide gives an x of 40
    // and the menu ends at 240; one 160 wide gives -40 and it ends at 160, sticking out on the
    // left.
    const QPoint below = btnPerPayStatus->mapTo(this, QPoint(btnPerPayStatus->width() - 200, btnPerPayStatus->height()));
    pppPerPayStatus->setGeometry(below.x(), below.y(), 200, 80);
    // The menu is an ordinary child frame, so Qt does not close it on a click elsewhere. The rule
    // gets the button too, as the button has its own part in opening and closing.
    PopupRule::Follow(pppPerPayStatus, btnPerPayStatus);
    pppPerPayStatus->show();
    pppPerPayStatus->raise();
}

// Marks the ticked quotas to be charged or left out. The menu closes even when the change is
// refused.
void TFrameDebitCRUD::ChangeStatus(bool aCharge) {
    pppPerPayStatus->hide();
    // The refusal rests on whether the request file step is already open, read from the tab
    // itself; the optional text holds the reason when there is one.
    if (const auto refusal = StatusChangeRefusal(tcDebit->isTabEnabled(stFileExport))) {
        ShowBaseInfoMessage(*refusal);
        return;
    }
    TDebitOperation op;
    op.Area = pnlPerPay;
    op.Poll = QStringLiteral("tmrPerPayStatus");
    op.Call = [this, aCharge](auto aDone, auto aFailed) {
        if (aCharge) FVMDebitCRUD->SetStatusCharge(aDone, aFailed);
        else FVMDebitCRUD->SetStatusDoNotCharge(aDone, aFailed);
    };
    op.Done = [this](const QString&) {
        // The ticked rows have been dealt with, so the ticks go and the button returns to its
        // starting state. The totals are refreshed because a quota moved between charged and not
        // charged changes them.
        ResetGridSelections();
        btnPerPayStatus->setText(QStringLiteral("(0) Selecionados"));
        btnPerPayStatus->setEnabled(false);
        RefreshSummary();
    };
    RunOperation(std::move(op));
}

// Does nothing if no shortcut handler was set or the list is empty, when there is no member to
// open.
void TFrameDebitCRUD::QuotaLink(int aRow, const QString& aHref) {
    if (!FFrameShortcut || !grdDebItmD->HasDataRows()) return;
    // The row is selected before the link is looked at, so a link such as "1042" selects the row
    // and opens member 1042, while one that is not a number just selects the row.
    grdDebItmD->SelectSourceRow(aRow);
    bool number = false;
    const qint64 id = aHref.toLongLong(&number);
    if (!number) return;
    // A temporary object with nothing but its id filled in. It lives only until this method ends,
    // so the handler must not keep the pointer.
    TMemberView member;
    member.SetId(id);
    FFrameShortcut(&member);
}

// Sorts through the view model. If that declines the field, the list, the ticks and the selected
// row stay as they were.
void TFrameDebitCRUD::SortQuotas(const QString& aField) {
    if (!grdDebItmD->HasDataRows()) return;
    if (!FVMDebitCRUD->SortByColumnDebItmD(aField, false)) return;
    if (grdDebItmD->HasDataRows()) grdDebItmD->SelectFirstRow();
    // The tick of the header's box described the list before the sort, so it is cleared. Only the
    // header is changed here, not the rows.
    grdDebItmD->Header()->SetAllChecked(0, false);
    grdDebItmD->setEnabled(grdDebItmD->HasDataRows());
}

// A second click on the button closes the popup. Otherwise the families are fetched again on each
// opening, and the popup appears in the callback, once the list is there; a failed fetch shows its
// message and no popup.
void TFrameDebitCRUD::OpenFamilies() {
    if (pppPerPayProdGrp->isVisible()) {
        pppPerPayProdGrp->hide();
        return;
    }
    FVMDebitCRUD->RefreshProdGrp([this] { ShowFamilies(pppPerPayProdGrp, lbPerPayProdGrp, btnProdGTGrpPerPayId); },
                                 [this](const QString& aText) { ShowBaseErrorMessage(aText); });
}

// The families as headers (their family id, flagged), the sub-families below
// ("Todas" alone first), in a popup under its button.
void TFrameDebitCRUD::ShowFamilies(QFrame* aPopup, QListWidget* aList, QWidget* aButton) {
    aList->clear();
    QString group;
    bool first = true;
    for (const auto& d : FVMDebitCRUD->ProdGrpDecorList()) {
        // A header is added where the family's name changes, so the list must come grouped by
        // family; a family split in two would get two headers. The first entry never gets one. For
        // example "Todas", A1 and A2 of family A, then B1 of family B become: Todas, A, A1, A2, B,
        // B1.
        if (!first && d->DescriptionGT() != group) {
            group = d->DescriptionGT();
            auto* header = new QListWidgetItem(group, aList);
            QFont bold = header->font();
            bold.setBold(true);
            header->setFont(bold);
            // Headers and sub-families both keep their id under UserRole, but the ids are of two
            // different kinds. The flag one role further on tells FamilyPicked which kind it
            // holds.
            header->setData(Qt::UserRole, d->ProdGTId());
            header->setData(Qt::UserRole + 1, true);
        }
        auto* item = new QListWidgetItem((first ? QString() : QStringLiteral("    ")) + d->Description(), aList);
        item->setData(Qt::UserRole, d->Id());
        item->setData(Qt::UserRole + 1, false);
        first = false;
    }
    // The popup belongs to the frame, so the button's lower left corner is converted to the
    // frame's coordinates. It takes the button's width and a fixed height of 260.
    const QPoint below = aButton->mapTo(this, QPoint(0, aButton->height()));
    aPopup->setGeometry(below.x(), below.y(), aButton->width(), 260);
    PopupRule::Follow(aPopup, aButton);
    aPopup->show();
    aPopup->raise();
}

// A header row is a valid choice and filters by the whole family; any other row filters by its
// sub-family. The choice is stored in the view model, where ApplyFilter reads it later, and a row
// without an item is ignored.
void TFrameDebitCRUD::FamilyPicked(int aRow) {
    QListWidgetItem* item = lbPerPayProdGrp->item(aRow);
    if (!item) return;
    const int id = item->data(Qt::UserRole).toInt();
    if (item->data(Qt::UserRole + 1).toBool()) FVMDebitCRUD->SetProdGTFilter(id);
    else FVMDebitCRUD->SetProdGrpFilter(id);
    pppPerPayProdGrp->hide();
    ShowRunFields();
}

// Gathers the filter from two places: texts and tags from the drawer's fields, family, status and
// club from the view model, where the pickers put them. The drawer and the families' popup are
// closed first so that neither stays over the new list.
void TFrameDebitCRUD::ApplyFilter() {
    mtvDebItmDFilter->Close();
    pppPerPayProdGrp->hide();
    const TEnumForBinding* family = FVMDebitCRUD->DebItmDFilter();
    bool number = false;
    // A text that is not a number, the empty one included, converts to 0 with the flag false. The
    // call below then passes kAll, since a plain 0 would be taken for a family's id. "12" passes
    // 12.
    const int familyId = family->IdString().toInt(&number);
    FVMDebitCRUD->ApplyFiltersDebItmD(edtMemberFilter->text(), edtProductFilter->text(), family->Id(),
                                      family->IdString().isEmpty() || !number ? TViewModelDebitCRUD::kAll : familyId,
                                      cbxSearchTagType->currentIndex(), frmTagNames ? frmTagNames->TagNames() : QString(),
                                      FVMDebitCRUD->GetDebItmDStatusFilterId(), FVMDebitCRUD->GetDebItmDClubFilterId());
    RefreshSummary();
    // The ticks belonged to rows that may no longer be in the filtered list.
    ResetGridSelections();
}

// The panel is disabled for as long as the export runs, so the grid cannot be ticked or sorted
// while it is being read, and enabled again whether or not a file was written.
void TFrameDebitCRUD::ExportQuotas() {
    pnlPerPay->setEnabled(false);
    const QString name = Step2ExportName(edtDescription->text(), DebitId());
    TGridExport::ExportDataGrid(*this, *grdDebItmD, QStringLiteral("Passo 2"), 1, 0, name);
    pnlPerPay->setEnabled(true);
    // A cancelled dialog still refreshes the pages.
    RefreshSummary();
}

void TFrameDebitCRUD::Prepare() {
    // The menu belongs to the frame and would otherwise stay open above the page while the job
    // runs.
    pppPerPayStatus->hide();
    TDebitOperation op;
    op.Area = pnlPerPay;
    op.Poll = QStringLiteral("tmrPerPay");
    op.Call = [this](auto aDone, auto aFailed) { FVMDebitCRUD->Prepare(aDone, aFailed); };
    op.Done = [this](const QString&) {
        RefreshFrame();
        frmNavigation->ReloadStatus(tcDebit);
        // Shows whichever page is current after the refresh instead of a fixed step, unlike
        // PrePrepare, which names the quota step.
        ShowStep(tcDebit->currentIndex());
        ResetGridSelections();
        RefreshSummary();
        // Told last, when the frame already shows the prepared run.
        Broadcast();
    };
    RunOperation(std::move(op));
}

// ---------------------------------------------------------------- step 3

QWidget* TFrameDebitCRUD::BuildFileExportPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tiFileExport"));
    auto* l = new QVBoxLayout(page);
    WzStepHeader(page, l, QStringLiteral("Envio do ficheiro de cobranças"));
    pnlFileExport = new QWidget(page);
    pnlFileExport->setObjectName(QStringLiteral("pnlFileExport"));
    auto* pl = new QVBoxLayout(pnlFileExport);
    pl->setContentsMargins(0, 0, 0, 0);
    lblFileExportHelp = WzHtml(pnlFileExport, "lblFileExportHelp",
                             QStringLiteral("<div>Ao <b>Criar Ficheiro</b> será necessário definir a <b>Data de Cobrança</b>.</div>"));
    pl->addWidget(lblFileExportHelp);
    auto* row = new QHBoxLayout;
    btnExportFile = WzButton(pnlFileExport, "btnExportFile", QStringLiteral("Criar ficheiro"));
    row->addWidget(btnExportFile);
    auto* batch = new QVBoxLayout;
    // Both labels start empty and stand beside the button; their text depends on the run and is
    // filled in elsewhere.
    lblFileExportDescription3 = WzLabel(pnlFileExport, "lblFileExportDescription3", QString(), true);
    lblFileExportDescription4 = WzLabel(pnlFileExport, "lblFileExportDescription4", QString(), true);
    batch->addWidget(lblFileExportDescription3);
    batch->addWidget(lblFileExportDescription4);
    row->addLayout(batch);
    row->addStretch(1);
    pl->addLayout(row);
    pl->addWidget(WzLabel(pnlFileExport, nullptr, QStringLiteral("Notas:"), true));
    lblFileExportNotes = WzHtml(
        pnlFileExport, "lblFileExportNotes",
        QStringLiteral("<div>1) Antes de criar o ficheiro, verifique se os dados para processamento estão corretos (passos 1 e 2).<br>2) Todas as "
                       "quotas que vão no ficheiro (<b>a cobrar</b>) ficam bloqueadas até este processamento ser finalizado.<br>3) Ao criar o "
                       "ficheiro, deve escolher a data de cobrança de acordo com os limites estabelecidos pela sua entidade bancária.<br>4) Depois "
                       "de criar o ficheiro e enviá-lo para o Banco, pode fechar este processamento e aguardar pelo(s) ficheiro(s) de "
                       "retorno.<br>5) Os ficheiros de retorno serão disponibilizados pelo Banco logo a seguir à data que definir para a "
                       "cobrança.<br><span> </span><br> Clique em <b>Criar Ficheiro</b> para finalizar esta primeira parte do processo.</div>"));
    pl->addWidget(lblFileExportNotes);
    lblFileExportMailing = WzHtml(pnlFileExport, "lblFileExportMailing",
                                QStringLiteral("Se pretende alertar os clientes desta cobrança, <A href=\"fileexportmailing\">clique aqui</A>"));
    pl->addWidget(lblFileExportMailing);
    pl->addStretch(1);
    l->addWidget(pnlFileExport, 1);
    lblFileExportOptionsTotal = WzLabel(page, "lblFileExportOptionsTotal", QString());
    lblFileExportOptionsDetail = WzLabel(page, "lblFileExportOptionsDetail", QString());
    QHBoxLayout* foot = WzFooter(l);
    foot->addWidget(WzSummary(page, {lblFileExportOptionsTotal, lblFileExportOptionsDetail}), 1);
    btnFileExportBack = WzButton(page, "btnFileExportBack", QStringLiteral("Anterior"), TWzLook::Inactive);
    btnFileExportNext = WzButton(page, "btnFileExportNext", QStringLiteral("Seguinte"));
    foot->addWidget(btnFileExportBack, 0, Qt::AlignBottom);
    foot->addWidget(btnFileExportNext, 0, Qt::AlignBottom);

    pppFileExportMailing = WzMenu(this, "pppFileExportMailing");
    lbiSendSmsFE = WzMenuItem(pppFileExportMailing, "lbiSendSmsFE", QStringLiteral("Enviar SMS"),
                            TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31)));
    lbiSendPushFE = WzMenuItem(pppFileExportMailing, "lbiSendPushFE", QStringLiteral("Enviar Notificação (APP)"),
                             TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31)));

    // The requested-collection layer.
    gplRequestedCollection = WzLayer(this, "gplRequestedCollection");
    QFrame* box = WzLayerBox(gplRequestedCollection, QSize(420, 210));
    auto* bl = new QVBoxLayout(box);
    // No margin at the sides and top, so that the coloured title bar reaches the edges of the box;
    // the text below sets its own margins.
    bl->setContentsMargins(0, 0, 0, 12);
    auto* title = new QFrame(box);
    title->setAutoFillBackground(true);
    QPalette tp = title->palette();
    tp.setColor(QPalette::Window, TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x23, 0x2B, 0x31)));
    title->setPalette(tp);
    auto* tl = new QHBoxLayout(title);
    QLabel* caption = WzLabel(title, "lblRequestedCollectionTitle", QStringLiteral("Data para a cobrança"), true);
    TAppStyle::SetTextColor(caption, TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white));
    tl->addWidget(caption, 1);
    btnCancelRequestedCollection = WzButton(title, "btnCancelRequestedCollection", QStringLiteral("✕"), TWzLook::Link);
    // The link look gives text in the error colour. On the title bar the cross has to take the
    // title's text colour instead.
    btnCancelRequestedCollection->SetColors(Qt::transparent, Qt::transparent, TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white));
    tl->addWidget(btnCancelRequestedCollection);
    bl->addWidget(title);
    QLabel* text = WzLabel(box, nullptr, QStringLiteral("Escolha a data para a cobrança (mínimo 2 dias úteis)."));
    text->setContentsMargins(14, 6, 14, 0);
    bl->addWidget(text);
    deRequestedCollection = WzDateEdit(box, "deRequestedCollection");
    bl->addWidget(deRequestedCollection, 0, Qt::AlignHCenter);
    btnConfirmRequestedCollection = WzButton(box, "btnConfirmRequestedCollection", QStringLiteral("Criar ficheiro"));
    bl->addWidget(btnConfirmRequestedCollection, 0, Qt::AlignHCenter);

    // Escape and a press on the shade beside the box close it, as any popup.
    PopupRule::FollowShade(gplRequestedCollection, box);
    // The date offered comes from today and the date the run already has. Without a run an invalid
    // QDateTime is passed, leaving only today to go by.
    connect(btnExportFile, &QAbstractButton::clicked, this, [this] {
        OpenRequestedCollection(DebitWizard::ProposedCollectionDate(
            Now().date(), FVMDebitCRUD->DebitDecor() ? FVMDebitCRUD->DebitDecor()->RequestedCollection() : QDateTime()));
    });
    connect(btnCancelRequestedCollection, &QAbstractButton::clicked, gplRequestedCollection, &QWidget::hide);
    // The date is tested here before any call is made, and the popup closes only once it has
    // passed. The collection date is sent as midnight of the chosen day.
    connect(btnConfirmRequestedCollection, &QAbstractButton::clicked, this, [this] {
        // A date the rule refuses is said over the popup, which keeps it to mend.
        if (const auto refusal = DebitWizard::CollectionDateRefusal(Now().date(), deRequestedCollection->date())) {
            ShowBaseInfoMessage(*refusal);
            deRequestedCollection->setFocus();
            return;
        }
        gplRequestedCollection->hide();
        ExportFile(QDateTime(deRequestedCollection->date(), QTime(0, 0)));
    });
    connect(lblFileExportMailing, &QLabel::linkActivated, this, [this] {
        // Uses the width the text asks for, not the label's actual width: the label is stretched
        // across the panel, and the menu should open beside the words.
        const QPoint right = lblFileExportMailing->mapTo(this, QPoint(lblFileExportMailing->sizeHint().width(), 0));
        pppFileExportMailing->setGeometry(right.x(), right.y(), 220, 80);
        pppFileExportMailing->show();
        pppFileExportMailing->raise();
    });
    connect(lbiSendSmsFE, &QAbstractButton::clicked, this, [this] { MessageItem(TMessageItem::SmsFileExport); });
    connect(lbiSendPushFE, &QAbstractButton::clicked, this, [this] { MessageItem(TMessageItem::PushFileExport); });
    connect(btnFileExportBack, &QAbstractButton::clicked, this, [this] { ShowStep(BackOf(stFileExport).Step); });
    // The empty function says that this step has no work of its own; the way on depends only on
    // the run's state.
    connect(btnFileExportNext, &QAbstractButton::clicked, this, [this] { Move(NextOf(stFileExport, State(), false), {}); });
    return page;
}

// Serves both the first opening and the reopening after a refusal by the server. The caller passes
// the date, so a refused one comes back for changing instead of being replaced by a new proposal.
void TFrameDebitCRUD::OpenRequestedCollection(const QDate& aDate) {
    deRequestedCollection->setDate(aDate);
    PlaceLayers();
    PopupRule::Follow(gplRequestedCollection);
    gplRequestedCollection->show();
    gplRequestedCollection->raise();
}

// Runs in three stages: the request file is created for the date, the user chooses where to put
// it, and it is written there. Each stage starts only when the one before has ended, so nothing is
// asked or written if the creation is refused.
void TFrameDebitCRUD::ExportFile(const QDateTime& aRequestedCollection) {
    TDebitOperation op;
    op.Area = pnlFileExport;
    op.WaitLayer = false;
    op.Poll = QStringLiteral("tmrFileExport");
    op.Call = [this, aRequestedCollection](auto aDone, auto aFailed) { FVMDebitCRUD->ExportRequestFile(aRequestedCollection, aDone, aFailed); };
    // The server refusing the date (its clock decides): the popup again, with the date to mend.
    op.Refused = [this, aRequestedCollection](const QString& aMessage) {
        ShowBaseInfoMessage(aMessage);
        // The kind of refusal is recognised by its exact text, so the constant has to stay equal
        // to the message that arrives. Other refusals are shown and leave the popup closed.
        if (aMessage == DebitWizard::CollectionDateRefused) OpenRequestedCollection(aRequestedCollection.date());
    };
    op.Done = [this](const QString&) {
        // Read from the run after the job, not taken from the date asked for, so the suggested
        // file name carries the date the run really holds.
        const QDateTime date = FVMDebitCRUD->DebitDecor() ? FVMDebitCRUD->DebitDecor()->RequestedCollection() : QDateTime();
        // Shared by both ways out, the cancelled dialog and the finished save. The save's callback
        // gets its own copy, as it can run after this function has ended.
        const auto refresh = [this] {
            RefreshFrame();
            frmNavigation->ReloadStatus(tcDebit);
            ShowStep(stFileExport);
            RefreshSummary();
            Broadcast();
        };
        // The dialog runs here, on the GUI thread, between jobs.
        const QString file = DebitWizardSaveFile(this, RequestFileSuggestion(DebitId(), date) + QStringLiteral(".xml"));
        // Cancelling only leaves the file unsaved on disk. The run already has its request file by
        // now, so the steps and totals must be refreshed all the same.
        if (file.isEmpty()) {
            refresh();
            return;
        }
        // The outcome of writing is told first and the refresh follows in both cases, since a
        // failed write does not undo the creation of the file.
        FVMDebitCRUD->SaveExportRequestFile(file, [this, refresh](bool aSaved, const QString&) {
            if (aSaved)
                ShowBaseInfoMessage(QStringLiteral("Ficheiro gravado com sucesso!\r\nPoderá continuar este processamento após obter o ficheiro "
                                                   "de retorno por parte do seu banco."));
            else ShowBaseErrorMessage(QStringLiteral("Ocorreu um erro na gravação do ficheiro!"));
            refresh();
        });
    };
    RunOperation(std::move(op));
}

// ---------------------------------------------------------------- step 4

QWidget* TFrameDebitCRUD::BuildFileImportPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tiFileImport"));
    auto* l = new QVBoxLayout(page);
    auto* head = new QHBoxLayout;
    head->addWidget(WzLabel(page, nullptr, QStringLiteral("Retorno do(s) Ficheiro(s) de cobrança"), true, 18), 1);
    // Built hidden and disabled, so it takes no room in the heading until other code both shows
    // and enables it.
    btnDemoReturnFile = WzButton(page, "btnDemoReturnFile", QStringLiteral("<< DEMO - RETURN FILE >>"), TWzLook::Inactive);
    btnDemoReturnFile->setMinimumWidth(220);
    btnDemoReturnFile->hide();
    btnDemoReturnFile->setEnabled(false);
    btnImportFile = WzButton(page, "btnImportFile", QStringLiteral("Importar"));
    head->addWidget(btnDemoReturnFile);
    head->addWidget(btnImportFile);
    l->addLayout(head);
    pnlFileImport = new QWidget(page);
    pnlFileImport->setObjectName(QStringLiteral("pnlFileImport"));
    auto* pl = new QVBoxLayout(pnlFileImport);
    pl->setContentsMargins(0, 0, 0, 0);
    lblFileImportHelp = WzHtml(pnlFileImport, "lblFileImportHelp",
                             QStringLiteral("<div>Importar o(s) ficheiro(s) de retorno.<br> Se tiver vários ficheiros, é só repetir o processo as "
                                            "vezes necessárias. <b>É muito importante importar pela ordem cronológica dos ficheiros</b>.<br>Antes "
                                            "de avançar, confirme se os valores do resumo coincidem com os valores do extrato no Banco. No final, "
                                            "clicar em <b>Seguinte</b>.<br></div>"));
    pl->addWidget(lblFileImportHelp);
    grdDebResp = new TDataGrid(pnlFileImport);
    grdDebResp->setObjectName(QStringLiteral("grdDebResp"));
    grdDebResp->SetGridModel(FVMDebitCRUD->DebRespModel());
    grdDebResp->SetStretchField(QStringLiteral("RecVersion"));
    pl->addWidget(grdDebResp, 1);
    ConfigGrid(grdDebResp);
    l->addWidget(pnlFileImport, 1);
    lblFileImportOptionsTotal = WzLabel(page, "lblFileImportOptionsTotal", QString());
    lblFileImportOptionsDetail = WzLabel(page, "lblFileImportOptionsDetail", QString());
    // Drawn in the error colour to set it apart from the total above it.
    TAppStyle::SetTextColor(lblFileImportOptionsDetail, TAppStyle::SettingColor("FormFontErrorColor", QColor(0xC7, 0x00, 0x39)));
    QHBoxLayout* foot = WzFooter(l);
    foot->addWidget(WzSummary(page, {lblFileImportOptionsTotal, lblFileImportOptionsDetail}), 1);
    btnFileImportBack = WzButton(page, "btnFileImportBack", QStringLiteral("Anterior"), TWzLook::Inactive);
    btnFileImportNext = WzButton(page, "btnFileImportNext", QStringLiteral("Seguinte"));
    foot->addWidget(btnFileImportBack, 0, Qt::AlignBottom);
    foot->addWidget(btnFileImportNext, 0, Qt::AlignBottom);

    // Checked once for each click, before the file dialog: the run's invoicing state can forbid an
    // import. The further files of the same loop go straight to ImportNext, which makes its own
    // check of the run's state.
    connect(btnImportFile, &QAbstractButton::clicked, this, [this] {
        if (const auto refusal = ImportRefusal(FVMDebitCRUD->HasIssueInvoice(), FVMDebitCRUD->HasInvoiceForIssueIgnoreUnlocked())) {
            ShowBaseInfoMessage(*refusal);
            return;
        }
        ImportFile();
    });
    // The link in a row holds the id of an imported file and lets the user save a copy of it.
    connect(grdDebResp, &TDataGrid::LinkClicked, this, [this](int aRow, const QString&, const QString& aHref) { SaveImportedFile(aRow, aHref); });
    connect(btnDemoReturnFile, &QAbstractButton::clicked, this, [this] { DemoReturnFile(); });
    connect(btnFileImportBack, &QAbstractButton::clicked, this, [this] { ShowStep(BackOf(stFileImport).Step); });
    // Unlike on the steps before, the last argument is not fixed: the way on also depends on
    // whether the document step is already open.
    connect(btnFileImportNext, &QAbstractButton::clicked, this,
            [this] { Move(NextOf(stFileImport, State(), tcDebit->isTabEnabled(stDoc)), {}); });
    return page;
}

// A negative number means that no loop is under way yet, so ImportNext has to work out the
// starting step itself.
void TFrameDebitCRUD::ImportFile() { ImportNext(-1); }

// Imports one file and then asks for another, carrying the step it began on through the rounds.
// From step 4: the first call has -1 and notes stFileImport, a "yes" calls again with
// stFileImport, and a "no" or a cancelled dialog hands that step to ImportFinished.
void TFrameDebitCRUD::ImportNext(int aLoopStartedOn) {
    if (const auto refusal = ImportFileRefusal(FVMDebitCRUD->Debit() != nullptr, State())) {
        // An empty refusal stops the import without a message; one with text is shown.
        if (!refusal->isEmpty()) ShowBaseInfoMessage(*refusal);
        return;
    }
    // Fixed on the first round, as the page on screen may change while files are imported. An
    // import begun on the step of revoked debits is remembered as such; from any other page it
    // counts as step 4.
    const int startedOn = aLoopStartedOn >= 0 ? aLoopStartedOn : (StepShown() == stRevoked ? stRevoked : stFileImport);
    // Clears the answer of the round before, so that an old "yes" cannot carry over into this one.
    FImportMoreFiles = false;
    // The dialog runs on the GUI thread before any job.
    const QString file = DebitWizardOpenFile(this);
    // A dialog cancelled on the first file has changed nothing and needs no refresh.
    if (file.isEmpty()) {
        // A loop ended by a cancelled dialog: the pages are refreshed once.
        if (aLoopStartedOn >= 0) ImportFinished(aLoopStartedOn);
        return;
    }
    TDebitOperation op;
    op.Area = pnlFileImport;
    op.Poll = QStringLiteral("tmrDebResp");
    op.Call = [this, file](auto aDone, auto aFailed) { FVMDebitCRUD->ImportResponseFile(file, aDone, aFailed); };
    op.Done = [this, startedOn](const QString&) {
        // After each file only the ticks and totals are renewed. The full refresh and the change
        // of page wait for ImportFinished, so the page does not jump between two files.
        ResetGridSelections();
        RefreshSummary();
        // The code passed here runs once the question is answered. By then FImportMoreFiles holds
        // the answer, which decides between another round and the end.
        AskMoreFiles([this, startedOn] {
            Broadcast();
            if (FImportMoreFiles) ImportNext(startedOn);
            else ImportFinished(startedOn);
        });
    };
    RunOperation(std::move(op));
}

void TFrameDebitCRUD::ImportFinished(int aStartedOn) {
    // The frame and the navigation bar are reloaded before the page is chosen, because the
    // imported answers can open further steps.
    RefreshFrame();
    frmNavigation->ReloadStatus(tcDebit);
    // Page and bar agree: the step after the one the import started on.
    ShowStep(PageAfterImport(aStartedOn));
    RefreshSummary();
    ResetGridSelections();
}

// Returns at once; the answer comes through FImportMoreFiles, which each button sets before
// calling aThen. The flag has to be set first, as aThen reads it.
void TFrameDebitCRUD::AskMoreFiles(std::function<void()> aThen) {
    // Three handlers need the same function. Sharing one copy lets the close handler empty it for
    // the others as well.
    auto then = std::make_shared<std::function<void()>>(std::move(aThen));
    TFrameMyDialog* d = ShowQuestion(
        TMyDialogType::mdtYesNoConfirm, QStringLiteral("Informação"),
        QStringLiteral("Ficheiro importado com sucesso.\r\nTem mais ficheiros para importar?"), QStringLiteral("Sim, importar outro"),
        QStringLiteral("Não, terminar processo"),
        [this, then] {
            FImportMoreFiles = true;
            (*then)();
        },
        [this, then] {
            FImportMoreFiles = false;
            (*then)();
        },
        160);
    // Its close button answers "no" too.
    connect(d->btnClose, &QAbstractButton::clicked, this, [this, then] {
        FImportMoreFiles = false;
        // The function is taken out and the shared one emptied before it runs, so closing again
        // finds nothing to do. Running it from a local variable also keeps it alive if the call
        // opens the next question.
        if (*then) {
            auto run = std::move(*then);
            *then = {};
            run();
        }
    });
}

// Saves a copy of a file imported earlier. A link of 57 suggests RET57.xml; a link that is not a
// number selects the row and goes no further.
void TFrameDebitCRUD::SaveImportedFile(int aRow, const QString& aHref) {
    if (!grdDebResp->HasDataRows()) return;
    grdDebResp->SelectSourceRow(aRow);
    bool number = false;
    const int id = aHref.toInt(&number);
    if (!number) return;
    const QString file = DebitWizardSaveFile(this, QStringLiteral("RET%1.xml").arg(id));
    // A cancelled dialog ends here without a message, as nothing was asked of the view model yet.
    if (file.isEmpty()) return;
    FVMDebitCRUD->SaveImportFileToDisk(file, id, [this](bool aSaved, const QString&) {
        if (aSaved) ShowBaseInfoMessage(QStringLiteral("Ficheiro gravado com sucesso!"));
        else ShowBaseErrorMessage(QStringLiteral("Ocorreu um erro na gravação do ficheiro!"));
    });
}

// Works in two stages, like the request file: the return file is generated first, and only then is
// the user asked where to save it. Cancelling that dialog writes nothing, and the run's pages are
// not refreshed because this method imports nothing.
void TFrameDebitCRUD::DemoReturnFile() {
    TDebitOperation op;
    op.Area = pnlFileImport;
    op.WaitLayer = false;
    op.Poll = QStringLiteral("tmrDemoReturn");
    op.Call = [this](auto aDone, auto aFailed) { FVMDebitCRUD->GenerateReturnFile(aDone, aFailed); };
    op.Done = [this](const QString&) {
        const QString file = DebitWizardSaveFile(this, ReturnFileSuggestion(DebitId()));
        if (file.isEmpty()) return;
        FVMDebitCRUD->SaveReturnFile(file, [this](bool aSaved, const QString&) {
            if (aSaved) ShowBaseInfoMessage(QStringLiteral("Ficheiro gravado com sucesso!"));
            else ShowBaseErrorMessage(QStringLiteral("Ocorreu um erro na gravação do ficheiro!"));
        });
    };
    RunOperation(std::move(op));
}
