/*
 * Builds the leads tab and runs its loads. RefreshFrame checks the period, asks the view model,
 * which also holds the picked club and salesman, for one filter record, derives a record per panel
 * from it and starts five queries. Each answer fills its own panel and clears that panel's busy
 * mark, in whatever order the answers come. FLoading holds the panels still waiting and is what
 * IsLoading reports. The constructor has to create the widgets and the drawer before its closing
 * RefreshFrame, which uses them.
 */
#include "Frame.DashboardCenter.ProspectsV2.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Dashboard.Kit.h"
#include "Enum.Translator.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Record.Follow.h"
#include "Sys.VarSettingsVantor.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace LeadsRules = LeadsDashboardRules;


namespace {

// Makes one of the two period boxes, owned by aParent through Qt's parent link. The format puts
// the day first: 5 March 2024 reads 05-03-2024.
QDateEdit* LeadsTabDateBox(QWidget* aParent, const char* aName, const QDate& aDate) {
    auto* d = new TDateEdit(aDate, aParent);
    d->setObjectName(QString::fromLatin1(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}

}  // namespace

// The view model is a child of this frame and is deleted with it. aOpeners has been moved from by
// the time the body runs, so the body reads FOpeners.
TFrameDashboardCenterProspectsV2::TFrameDashboardCenterProspectsV2(QWidget* aOwner, TProspectsTabOpeners aOpeners)
    : TfrFrame(aOwner), FVMDashboardCenterProspects(new TViewModelDashboardCenterProspectsV2(this)), FOpeners(std::move(aOpeners)) {
    setObjectName(QStringLiteral("FFrameDashboardCenterProspectsV2"));
    WatchTasks(&FVMDashboardCenterProspects->Tasks());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // The period bar and the filter button.
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(12, 8, 12, 0);
    bar->addWidget(new QLabel(QStringLiteral("Período:"), this));
    const QDate today = TDateTime::Now().Date();
    // The tab opens on the last twelve months: on 15 March 2024 it starts at 15 March 2023.
    // addMonths falls back to the month's last day where needed, so 29 February 2024 gives 28
    // February 2023.
    dteStart = LeadsTabDateBox(this, "dteStart", today.addMonths(-12));
    dteEnd = LeadsTabDateBox(this, "dteEnd", today);
    bar->addWidget(dteStart);
    bar->addWidget(new QLabel(QStringLiteral("-"), this));
    bar->addWidget(dteEnd);
    btnRefresh = new QPushButton(QStringLiteral("Atualizar"), this);
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    bar->addWidget(btnRefresh);
    bar->addStretch();
    btnFilter = new QPushButton(QStringLiteral("Filtro"), this);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    btnFilter->setFixedWidth(120);
    bar->addWidget(btnFilter);
    layout->addLayout(bar);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("vsbProspects"));
    // Lets the body follow the width of the view; otherwise it would keep its own size and the
    // column stretches below would have no room to share out.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    body->setObjectName(QStringLiteral("rcBackground"));
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(16);

    // Wraps an opener for a panel but keeps an empty one empty. Without the test the panel would
    // get a function that looks set and throws std::bad_function_call when called. The wrapper
    // holds its own copy of the opener.
    auto call = [](const TProspectsOpen& aOpen) -> TProspectsOpen {
        if (!aOpen) return {};
        return [aOpen](const TFrameFilterParams& p) { aOpen(p); };
    };
    using T = TProspectsHeaderResumeType;
    frmProspectsStage = new TFrameDashboardCenterProspectsStage(body, call(FOpeners.ShowFrameProspectsDetails),
                                                                QStringLiteral("Período aplicado: data de criação"));
    // FFrameFilterParams is still default constructed here. The tiles get their real records from
    // the first RefreshFrame at the end of the constructor.
    frmHeaderResumeFollowUpOpen = new TFrameDashboardCenterProspectsHeaderResume(
        body, call(FOpeners.ShowFrameTaskXSearch), FFrameFilterParams, QStringLiteral("Próximos Contactos"),
        QStringLiteral("Tarefas<b> Follow-up Prospect </b>em aberto"), T::phrtOpenFollowUp);
    frmHeaderResumeFollowUpDone = new TFrameDashboardCenterProspectsHeaderResume(
        body, call(FOpeners.ShowFrameTaskXSearch), FFrameFilterParams, QStringLiteral("Contactos Realizados"),
        QStringLiteral("Tarefas<b> Follow-up Prospect </b>concluídas"), T::phrtDoneFollowUp);
    frmHotContacts = new TFrameDashboardCenterProspectsHeaderResume(body, call(FOpeners.ShowFrameProspectsDetails), FFrameFilterParams,
                                                                    QStringLiteral("Contactos Quentes"),
                                                                    QStringLiteral("Divisão pela probabilidade de fecho"), T::phrtHotContactV2);
    // This tile opens the help text instead of a list, so it ignores the record. Its title is a
    // placeholder until a rate arrives, and stays so if the first load fails.
    frmGlobalCVR = new TFrameDashboardCenterProspectsHeaderResume(body, [this](const TFrameFilterParams&) { ShowCVRHelp(); }, FFrameFilterParams,
                                                                  QStringLiteral("CVR:..."),
                                                                  QStringLiteral("Taxa de Conversão [<i>Conversion Rate (CVR)</i>]"), T::phrtGlobalCVR);
    frmStatusRCVR = new TFrameDashboardCenterProspectsStatusRCVR(body, call(FOpeners.ShowProspectsStatusRCVRResume),
                                                                 QStringLiteral("Negócios por Fonte de Angariação"),
                                                                 QStringLiteral("Divisão dos negócios por fonte de angariação"));
    frmProspectsStaffCVR = new TFrameDashboardCenterProspectsStaffCVR(body, call(FOpeners.ShowProspectsStaffCVRResume),
                                                                      QStringLiteral("Negócios por Comercial"),
                                                                      QStringLiteral("Divisão dos negócios por Comercial"));
    frmProspectsClosed = new TFrameDashboardCenterProspectsClosedV2(body, call(FOpeners.ShowFrameProspectsDetails));
    // The four tiles are of one class, so the object names are what tells them apart in a search
    // by name.
    frmHeaderResumeFollowUpOpen->setObjectName(QStringLiteral("frmHeaderResumeFollowUpOpen"));
    frmHeaderResumeFollowUpDone->setObjectName(QStringLiteral("frmHeaderResumeFollowUpDone"));
    frmHotContacts->setObjectName(QStringLiteral("frmHotContacts"));
    frmGlobalCVR->setObjectName(QStringLiteral("frmGlobalCVR"));

    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(16);
    for (QWidget* w : std::initializer_list<QWidget*>{frmHeaderResumeFollowUpOpen, frmHeaderResumeFollowUpDone, frmHotContacts, frmGlobalCVR})
        tiles->addWidget(w, 1);
    // Spans both columns; only the bottom row uses the two columns separately.
    grid->addLayout(tiles, 0, 0, 1, 2);
    // The first row: the stage chart (the rest of the width) and the closed deals (380 wide), 380 high.
    auto* first = new QHBoxLayout;
    first->setSpacing(16);
    first->addWidget(frmProspectsStage, 1);
    frmProspectsClosed->setFixedWidth(380);
    first->addWidget(frmProspectsClosed);
    frmProspectsStage->setFixedHeight(380);
    frmProspectsClosed->setFixedHeight(380);
    grid->addLayout(first, 1, 0, 1, 2);
    // A minimum here, not a fixed height as in the row above, so spare height goes to the bottom
    // row.
    frmStatusRCVR->setMinimumHeight(340);
    frmProspectsStaffCVR->setMinimumHeight(340);
    grid->addWidget(frmStatusRCVR, 2, 0);
    grid->addWidget(frmProspectsStaffCVR, 2, 1);
    // Equal stretch lets the two bottom panels share the width evenly.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // The element type is spelled out because the four panels are of different classes and a bare
    // braced list would not deduce one. The style sheet names the classes so that the white
    // background and the rounded corners apply to the panels themselves; a rule without a selector
    // would also reach the widgets inside them.
    for (QWidget* w : std::initializer_list<QWidget*>{frmProspectsStage, frmProspectsClosed, frmStatusRCVR, frmProspectsStaffCVR})
        w->setStyleSheet(QStringLiteral("TFrameDashboardCenterProspectsStage, TFrameDashboardCenterProspectsClosedV2, "
                                        "TFrameDashboardCenterProspectsStatusRCVR, TFrameDashboardCenterProspectsStaffCVR "
                                        "{ background: white; border-radius: 8px; }"));
    // The body's layout is in place before this call, as QScrollArea requires, and the scroll area
    // takes ownership of the body.
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);

    // Must come before the button is used and before RefreshFrame, since both call mtvFilter,
    // which is null until the drawer is built.
    BuildDrawer();
    connect(btnFilter, &QPushButton::clicked, this, [this] {
        if (mtvFilter->IsOpen()) mtvFilter->Close();
        else mtvFilter->Open();
    });
    connect(btnRefresh, &QPushButton::clicked, this, &TFrameDashboardCenterProspectsV2::RefreshFrame);
    // A prospect won elsewhere moves the stages, the conversions and the closed deals.
    DashboardKit::FollowRecords(*this, {TRecordChangeKind::Prospect}, [this] { RefreshFrame(); }, &FVMDashboardCenterProspects->Tasks(), [this] {
        // False while the drawer is open, because RefreshFrame would close it in the middle of a
        // choice, and false for a period that would be refused, because RefreshFrame would then
        // show a message nobody asked for.
        return !mtvFilter->IsOpen() && LeadsRules::PeriodRefusal(TDateTime::FromDate(dteStart->date()), TDateTime::FromDate(dteEnd->date())).isEmpty();
    })->SetBusy([this] { return IsLoading(); });
    RefreshFrame();
}

TFrameDashboardCenterProspectsV2::~TFrameDashboardCenterProspectsV2() = default;

// Fills the drawer with the club and salesman lookups. A choice changes only the view model and
// the caption; the panels reload when the drawer reports ResultsClicked, so several choices cost
// one load.
void TFrameDashboardCenterProspectsV2::BuildDrawer() {
    mtvFilter = new TFilterDrawer(this);
    mtvFilter->setObjectName(QStringLiteral("mtvFilter"));
    mtvFilter->Filters()->addWidget(new QLabel(QStringLiteral("Clube"), mtvFilter));
    FfrmSmallSearchClubEnumBinding = new TClubPicker(mtvFilter, mtvFilter);
    FfrmSmallSearchClubEnumBinding->setObjectName(QStringLiteral("FfrmSmallSearchClubEnumBinding"));
    FfrmSmallSearchClubEnumBinding->SetText(FVMDashboardCenterProspects->GetClubNameEnumBinding());
    // The current club and company are read when the search opens, not when the drawer is built,
    // so a later change is taken into account.
    FfrmSmallSearchClubEnumBinding->OpenRequested = [this] {
        FfrmSmallSearchClubEnumBinding->OpenSearch(FVMDashboardCenterProspects->GetClubIdEnumBinding(),
                                                   TSysVarSettingsVantor::GetInstance().CompanyId());
    };
    // Null or an object of another class fails the cast and is ignored: the choice stays and the
    // search is not closed from here.
    FfrmSmallSearchClubEnumBinding->Picked = [this](TDBObject* aClub) {
        if (auto* c = dynamic_cast<TClub*>(aClub)) SetClub(int(c->Id()), c->Name());
    };
    mtvFilter->Filters()->addWidget(FfrmSmallSearchClubEnumBinding);

    mtvFilter->Filters()->addWidget(new QLabel(QStringLiteral("Staff"), mtvFilter));
    FStaffList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Name"), false, QString(), false, true, LeadsRules::NoStaff, 0, false, true,
                                               LeadsRules::AllText, LeadsRules::AllId);
    FStaffList->setObjectName(QStringLiteral("FfrmSmallSearchStaffEnumBindingOS"));
    FStaffList->SetClassName(QStringLiteral("TSaleManView"));
    FfrmSmallSearchStaffEnumBinding = new TFrameSearchWithButtonAndPopup(mtvFilter, QStringLiteral("MyLightGrayButton"), 100, false);
    FfrmSmallSearchStaffEnumBinding->setObjectName(QStringLiteral("FfrmSmallSearchStaffEnumBinding"));
    FfrmSmallSearchStaffEnumBinding->ffrmObjectSearch = FStaffList;
    FfrmSmallSearchStaffEnumBinding->Init();
    FfrmSmallSearchStaffEnumBinding->btnObjctId->setText(FVMDashboardCenterProspects->GetStaffName());
    // The search is started before the list is filled, since SearchObject drops an answer that
    // comes while IsSearching is false.
    connect(FfrmSmallSearchStaffEnumBinding->btnObjctId, &QAbstractButton::clicked, this, [this] {
        FfrmSmallSearchStaffEnumBinding->StartSearch();
        FStaffList->RefreshFrame(TSmallSearchType::ByMethod, true, FVMDashboardCenterProspects->GetStaffIdId(), -9999997);
    });
    mtvFilter->Filters()->addWidget(FfrmSmallSearchStaffEnumBinding);
    mtvFilter->Filters()->addStretch();
    // RefreshFrame closes the drawer itself once the period is accepted; a refused period leaves
    // it open.
    connect(mtvFilter, &TFilterDrawer::ResultsClicked, this, &TFrameDashboardCenterProspectsV2::RefreshFrame);
}

// Takes the answer of the salesman lookup. A TSaleManView gives its id and name; otherwise a plain
// entry gives its id and description. With neither, the salesman stays as it was, but the search
// is still ended.
void TFrameDashboardCenterProspectsV2::SearchObject(TSearchedObject& aObject) {
    if (!FfrmSmallSearchStaffEnumBinding->IsSearching()) return;
    if (auto* s = dynamic_cast<TSaleManView*>(aObject.Object)) SetSaleMan(int(s->Id()), s->Name());
    else if (aObject.Entry) SetSaleMan(int(aObject.Entry->Id()), aObject.Entry->Description());
    FfrmSmallSearchStaffEnumBinding->EndSearch();
}

// The caption is read back from the view model, so it shows what was stored and not merely what
// was passed in. Nothing is reloaded here.
void TFrameDashboardCenterProspectsV2::SetClub(int aId, const QString& aName) {
    FVMDashboardCenterProspects->SetClubEnumBinding(aId, aName);
    FfrmSmallSearchClubEnumBinding->SetText(FVMDashboardCenterProspects->GetClubNameEnumBinding());
    FfrmSmallSearchClubEnumBinding->CloseSearch();
}

// Does not close the lookup, unlike SetClub, because SearchObject ends the search after calling
// it.
void TFrameDashboardCenterProspectsV2::SetSaleMan(int aId, const QString& aName) {
    FVMDashboardCenterProspects->SetStaff(aId, aName);
    FfrmSmallSearchStaffEnumBinding->btnObjctId->setText(FVMDashboardCenterProspects->GetStaffName());
}

// Worked through, the formula in the text gives 25 for 5 deals won out of 20: (5 / 20) x 100.
QString TFrameDashboardCenterProspectsV2::CVRHelpHtml() {
    return QStringLiteral(
        "<p>A taxa de conversão (CVR) é o número de negócios ganhos a dividir pelo número total de negócios.</p>"
        "<p><b><font color=\"#266BA6\">Taxa de Conversão = (Negócios Ganhos / Total de Negócios) x 100</font></b></p>"
        "<p>A taxa é analisada para o período definido no Dashboard.</p>");
}

void TFrameDashboardCenterProspectsV2::ShowCVRHelp() { ShowBaseHelpHtmlMessage(CVRHelpHtml()); }

// FLoading is a set, so a panel started again before its answer is held once and a single Finished
// clears it. Pair each call with a Finished, or the panel stays disabled and IsLoading stays true.
void TFrameDashboardCenterProspectsV2::Started(QWidget* aPanel) {
    FLoading.insert(aPanel);
    aPanel->setEnabled(false);
    aPanel->setCursor(Qt::BusyCursor);
}

// Runs for success and failure alike. The panel is released before the message is shown, so it is
// not left disabled behind it.
void TFrameDashboardCenterProspectsV2::Finished(QWidget* aPanel, const QString& aError) {
    FLoading.remove(aPanel);
    aPanel->setEnabled(true);
    aPanel->unsetCursor();
    if (!aError.isEmpty()) ShowBaseInfoMessage(aError);
}

// Expects the list of a load that succeeded, since it is dereferenced without a test.
void TFrameDashboardCenterProspectsV2::LoadPhotos(const TViewModelDashboardCenterProspectsStaffCVR::TList& aList) {
    // The portraits come in a job of their own, each once; rows without one show "NoPhoto".
    QList<TDashboardPhotos::TWanted> wanted;
    for (const TProspecDashboardSaleManCVR* r : *aList) wanted << TDashboardPhotos::TWanted{r->TypeId(), r->PhotoId(), r->PhotoRV()};
    // The known portraits and the demo setting are read here and copied into the job with the
    // wanted list, so the job touches neither the panel nor the settings object.
    const QSet<QString> known = frmProspectsStaffCVR->Photos().Known();
    const bool demo = TSysVarSettingsVantor::GetInstance().DemoMode();
    // A failed fetch is dropped silently by the empty last handler: the deals are already on show
    // and only the portraits are absent.
    FVMDashboardCenterProspects->Tasks().Run(
        TViewModelDashboardCenterProspectsV2::PhotosChannel, [wanted, known, demo] { return TDashboardPhotos::Fetch(wanted, known, demo); },
        [this](QHash<QString, QImage>&& aPhotos) {
            if (!aPhotos.isEmpty()) frmProspectsStaffCVR->AddPhotos(aPhotos);
        },
        [](const QString&) {});
}

void TFrameDashboardCenterProspectsV2::RefreshFrame() {
    const TDateTime start = TDateTime::FromDate(dteStart->date()), end = TDateTime::FromDate(dteEnd->date());
    // A refused period returns before anything has changed: the drawer, the stored record and the
    // panels stay as they were.
    if (const QString refusal = LeadsRules::PeriodRefusal(start, end); !refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    mtvFilter->Close();
    FFrameFilterParams = FVMDashboardCenterProspects->MakeFilterParams(start, end);
    // A copy for this load. The handlers below keep their records by value, so a later
    // RefreshFrame that replaces FFrameFilterParams does not alter what an earlier answer is
    // paired with.
    const TFrameFilterParams p = FFrameFilterParams;
    auto* vm = FVMDashboardCenterProspects;

    // The panel is marked before its query starts, so even an immediate answer finds the mark to
    // clear. The other loads below keep the same order.
    Started(frmProspectsStage);
    // One record serves both the query and the panel's clicks, so the list a bar opens is filtered
    // the same way as the bar.
    const TFrameFilterParams stage = LeadsRules::StageRecord(p);
    vm->GetProspecDashboadByProspectStage(stage, int(TProspectStatus::psOpen), [this, stage](auto aList, const QString& aError) {
        if (aError.isEmpty()) frmProspectsStage->RefreshFrame(stage, aList);
        Finished(frmProspectsStage, aError);
    });
    Started(frmStatusRCVR);
    const TFrameFilterParams source = LeadsRules::SourceRecord(p);
    vm->GetProspecDashboadByStatusRCVR(source, [this, source](auto aList, const QString& aError) {
        if (aError.isEmpty()) frmStatusRCVR->RefreshFrame(source, aList);
        Finished(frmStatusRCVR, aError);
    });
    Started(frmProspectsStaffCVR);
    const TFrameFilterParams salesman = LeadsRules::SaleManRecord(p);
    vm->GetProspecDashboadBySaleManCVR(salesman, [this, salesman](auto aList, const QString& aError) {
        // The rows go in first and the portraits are asked for afterwards. Finished does not wait
        // for them, so the panel can be used while they are still coming.
        if (aError.isEmpty()) {
            frmProspectsStaffCVR->RefreshFrame(salesman, aList);
            LoadPhotos(aList);
        }
        Finished(frmProspectsStaffCVR, aError);
    });
    Started(frmProspectsClosed);
    const TFrameFilterParams closed = LeadsRules::ClosedRecord(p);
    vm->GetProspecDashboadByStatusClosed(closed, [this, closed](auto aList, const QString& aError) {
        if (aError.isEmpty()) frmProspectsClosed->RefreshFrame(closed, aList);
        Finished(frmProspectsClosed, aError);
    });
    // The follow-up and hot-contact tiles only link: their records are made here.
    const TFrameFilterParams followUp = LeadsRules::FollowUpRecord(p);
    // Both follow-up records derive from one common record. The open one also takes the current
    // time, so it is made anew on each refresh. These tiles change at once, whether or not the
    // queries succeed.
    frmHeaderResumeFollowUpDone->RefreshFrame(LeadsRules::FollowUpDoneRecord(followUp));
    frmHeaderResumeFollowUpOpen->RefreshFrame(LeadsRules::FollowUpOpenRecord(followUp, TDateTime::Now()));
    frmHotContacts->RefreshFrame(LeadsRules::HotContactsRecord(p));
    Started(frmGlobalCVR);
    // Uses the common record as it is. A rate of "25" gives the title "CVR: 25%"; after an error
    // the tile keeps its earlier title and record.
    vm->GetProspecDashboadGlobalCVR(p, [this, p](const QString& aRate, const QString& aError) {
        if (aError.isEmpty()) {
            frmGlobalCVR->SetTitle(QStringLiteral("CVR: ") + aRate + QStringLiteral("%"));
            frmGlobalCVR->RefreshFrame(p);
        }
        Finished(frmGlobalCVR, aError);
    });
}
