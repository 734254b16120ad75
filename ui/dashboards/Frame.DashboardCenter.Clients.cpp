/*
 * Builds the clients dashboard tab, a filter drawer beside a scrolling grid of panels, and keeps
 * the panels loaded. Picks in the drawer go to the view model and change nothing on screen but the
 * picker's text. LoadData then turns the choice into one set of filter parameters, refreshes the
 * graph with it and starts five requests whose callbacks fill the other panels. FRunning counts
 * the requests still open; IsLoading reads it, and a press on the results button is ignored until
 * it is back to zero. Clicks inside a panel leave through the callback given to the constructor.
 */
#include "Frame.DashboardCenter.Clients.h"

#include "DB.Schema.h"
#include "Dashboard.Kit.h"
#include "DB.Schema.Views.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.TagNames.h"
#include "Record.Follow.h"
#include "Sys.VarSettingsVantor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

// The order of the steps matters: the panels must exist before their help signals are connected,
// BuildDrawer must create FDrawer before the filter button is connected to it, and LoadData comes
// last because it uses the drawer, the tag frame and all the panels.
TFrameDashboardCenterClients::TFrameDashboardCenterClients(QWidget* aOwner, TClientsOpen aDashboardCenterClientsMemberStatusDetails)
    : TfrFrame(aOwner), FVMDashboardCenterClients(new TViewModelDashboardCenterClients(this)),
      FDashboardCenterClientsMemberStatusDetails(std::move(aDashboardCenterClientsMemberStatusDetails)) {
    setObjectName(QStringLiteral("FFrameDashboardCenterClients"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addStretch();
    FFilter = new QPushButton(QStringLiteral("Filtro"), this);
    FFilter->setObjectName(QStringLiteral("btnFilter"));
    top->addWidget(FFilter);
    layout->addLayout(top);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("vsbClients"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    body->setObjectName(QStringLiteral("rcBackground"));
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setSpacing(12);

    // Each panel gets this wrapper instead of the callback itself, so a tab built with an empty
    // callback ignores clicks; calling an empty std::function would throw.
    const TClientsOpen open = [this](const TFrameFilterParams& p) {
        if (FDashboardCenterClientsMemberStatusDetails) FDashboardCenterClientsMemberStatusDetails(p);
    };
    // Starting parameters for the tiles, which need some at construction. They are replaced when a
    // count succeeds; the other panels get theirs on their first refresh.
    const TFrameFilterParams now = FVMDashboardCenterClients->FilterParams();
    using K = TFramesResumeHeaderDashboardClients;
    FFrameDashboardCenterClientsRetention = new TFrameDashboardCenterClientsBars(body, open, TFrameDashboardCenterClientsBars::TKind::Retention);
    FFrameDashboardCenterClientsDebtorByTime = new TFrameDashboardCenterClientsBars(body, open, TFrameDashboardCenterClientsBars::TKind::DebtorByTime);
    FFrameDashboardCenterClientsGraph = new TFrameDashboardCenterClientsGraph(body, open);
    frmHeaderResumeActive = new TFrameDashboardCenterClientsHeader(body, open, now, K::tfrhdcActive);
    frmHeaderDetailActive = new TFrameDashboardCenterClientsHeaderDetail(body, open, now);
    frmHeaderResumeSuspend = new TFrameDashboardCenterClientsHeader(body, open, now, K::tfrhdcSuspensionTemp);
    frmHeaderResumeCanceled = new TFrameDashboardCenterClientsHeader(body, open, now, K::tfrhdcCanceled);
    // With its help button hidden, this tile is also left out of the HelpRequested connections
    // below.
    frmHeaderResumeCanceled->rcInfo()->hide();
    frmHeaderResumeAverageStay = new TFrameDashboardCenterClientsHeader(body, open, now, K::tfrhdcAverageStay);
    // A hidden widget takes no room in a Qt layout, so the tile can sit in the right column
    // without leaving a gap.
    frmHeaderResumeAverageStay->hide();
    frmHeaderResumeCustomersByPlan = new TFrameDashboardCenterClientsHeader(body, open, now, K::tfrhdcCustomersByPlan);
    FFrameDashboardCenterClientsAgeGroup = new TFrameDashboardCenterClientsAgeGroup(body, open);
    FFrameDashboardCenterClientsGender = new TFrameDashboardCenterClientsGender(body, open);
    frmHeaderResumeActive->setObjectName(QStringLiteral("frmHeaderResumeActive"));
    frmHeaderResumeSuspend->setObjectName(QStringLiteral("frmHeaderResumeSuspend"));
    frmHeaderResumeCanceled->setObjectName(QStringLiteral("frmHeaderResumeCanceled"));
    frmHeaderResumeAverageStay->setObjectName(QStringLiteral("frmHeaderResumeAverageStay"));
    frmHeaderResumeCustomersByPlan->setObjectName(QStringLiteral("frmHeaderResumeCustomersByPlan"));

    // Two wide columns and a right column of 296 points.
    grid->addWidget(FFrameDashboardCenterClientsRetention, 0, 0);
    grid->addWidget(FFrameDashboardCenterClientsDebtorByTime, 0, 1);
    grid->addWidget(FFrameDashboardCenterClientsGraph, 1, 0, 1, 2);
    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    // The order of this list is the order from top to bottom.
    for (QWidget* w : std::initializer_list<QWidget*>{frmHeaderResumeActive, frmHeaderDetailActive, frmHeaderResumeSuspend, frmHeaderResumeCanceled,
                                                      frmHeaderResumeCustomersByPlan, frmHeaderResumeAverageStay, FFrameDashboardCenterClientsAgeGroup,
                                                      FFrameDashboardCenterClientsGender})
        right->addWidget(w);
    right->addStretch();
    auto* rightBox = new QWidget(body);
    rightBox->setFixedWidth(296);
    // The panels were created as children of body; setting the layout here makes them children of
    // rightBox, so they move and clip with the right column.
    rightBox->setLayout(right);
    right->setContentsMargins(0, 0, 0, 0);
    // Spans rows 0 and 1, so the column stands beside both the two bar panels and the graph below
    // them.
    grid->addWidget(rightBox, 0, 2, 2, 1);
    // Columns 0 and 1 share the width that is left. With a body 1200 wide, 24 for the margins, 24
    // for the two gaps and 296 for the right column leave 856, so 428 each if the panels' minimum
    // sizes allow it.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Spare height goes to the graph's row; the bar panels above keep the height they ask for.
    grid->setRowStretch(1, 1);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);

    // The help popups over the page, not inside their small panels.
    auto help = [this](const QString& aHtml) { ShowBaseHelpHtmlMessage(aHtml); };
    for (TFrameDashboardCenterClientsHeader* h : {frmHeaderResumeActive, frmHeaderResumeSuspend, frmHeaderResumeCustomersByPlan})
        connect(h, &TFrameDashboardCenterClientsHeader::HelpRequested, this, help);
    for (TFrameDashboardCenterClientsBars* b : {FFrameDashboardCenterClientsRetention, FFrameDashboardCenterClientsDebtorByTime})
        connect(b, &TFrameDashboardCenterClientsBars::HelpRequested, this, help);

    BuildDrawer();
    connect(FFilter, &QPushButton::clicked, FDrawer, &TFilterDrawer::Open);
    // States, plans and debts counted by the tiles and panels: changed
    // elsewhere, the tab loads again with the filters it shows.
    DashboardKit::FollowRecords(*this, RecordChangeKinds::Quotas(), [this] { LoadData(); }, &FVMDashboardCenterClients->Tasks(),
                                [this] { return !FDrawer->IsOpen(); })
        ->SetBusy([this] { return IsLoading(); });
    LoadData();
}

TFrameDashboardCenterClients::~TFrameDashboardCenterClients() = default;

// Picks come back by two routes: the club picker calls its own Picked callback, while the staff
// and tag mode lists report to SearchObject. The button texts are read from the view model, so the
// drawer starts out showing the choice held there.
void TFrameDashboardCenterClients::BuildDrawer() {
    FDrawer = new TFilterDrawer(this);
    FDrawer->setObjectName(QStringLiteral("mtvFilter"));
    FDrawer->Filters()->addWidget(new QLabel(QStringLiteral("Clube"), FDrawer));
    FClub = new TClubPicker(FDrawer, FDrawer);
    FClub->setObjectName(QStringLiteral("FfrmSmallSearchClubEnumBinding"));
    FClub->SetText(FVMDashboardCenterClients->GetClubNameEnumBinding());
    // The club id is read when the search opens, not when the drawer is built, so the list is
    // given the choice of that moment.
    FClub->OpenRequested = [this] {
        FClub->OpenSearch(FVMDashboardCenterClients->GetClubIdEnumBinding(), TSysVarSettingsVantor::GetInstance().CompanyId());
    };
    // The cast also covers a null pointer: a pick that is not a TClub changes nothing and leaves
    // the search as it is.
    FClub->Picked = [this](TDBObject* aClub) {
        if (auto* c = dynamic_cast<TClub*>(aClub)) SearchClub(int(c->Id()), c->Name());
    };
    FDrawer->Filters()->addWidget(FClub);

    // Staff and the tag mode: the drawer's lookups, listed when opened.
    FDrawer->Filters()->addWidget(new QLabel(QStringLiteral("Staff"), FDrawer));
    FStaffList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Name"), false, QString(), false, true, QStringLiteral("Todos"),
                                               TViewModelDashboardCenterClients::AllId);
    FStaffList->setObjectName(QStringLiteral("FfrmSmallSearchStaffEnumBindingOS"));
    // SearchObject casts a staff pick to the class named here, so the two must change together.
    FStaffList->SetClassName(QStringLiteral("TEntityView"));
    FStaff = new TFrameSearchWithButtonAndPopup(FDrawer, QStringLiteral("MyLightGrayButton"), 100, false);
    FStaff->setObjectName(QStringLiteral("FfrmSmallSearchStaffEnumBinding"));
    FStaff->ffrmObjectSearch = FStaffList;
    FStaff->Init();
    FStaff->btnObjctId->setText(FVMDashboardCenterClients->GetStaffName());
    // StartSearch comes before the list is filled. SearchObject asks IsSearching to find out which
    // picker a pick belongs to, and closes that search with EndSearch.
    connect(FStaff->btnObjctId, &QAbstractButton::clicked, this, [this] {
        FStaff->StartSearch();
        FStaffList->RefreshFrameForEntity({4, 5, 6}, TViewModelDashboardCenterClients::AllStaffType, TViewModelDashboardCenterClients::AllStaffType,
                                          false);
    });
    FDrawer->Filters()->addWidget(FStaff);

    FDrawer->Filters()->addWidget(new QLabel(QStringLiteral("Etiquetas"), FDrawer));
    FTagsList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString());
    FTagsList->setObjectName(QStringLiteral("FfrmSmallSearchTagsOS"));
    // SearchObject compares the picked entry's EnumName with this name; a different spelling here
    // would make it drop tag mode picks.
    FTagsList->SetClassName(QStringLiteral("TTags"));
    FTags = new TFrameSearchWithButtonAndPopup(FDrawer, QStringLiteral("MyLightGrayButton"), 100, false);
    FTags->setObjectName(QStringLiteral("FfrmSmallSearchTags"));
    FTags->ffrmObjectSearch = FTagsList;
    FTags->Init();
    FTags->btnObjctId->setText(FVMDashboardCenterClients->TagsDescription());
    connect(FTags->btnObjctId, &QAbstractButton::clicked, this, [this] {
        FTags->StartSearch();
        // The current mode is passed as 1 or 0, the same convention SearchObject uses when it
        // reads the picked entry's id back as zero or not zero.
        FTagsList->RefreshFrame(TSmallSearchType::ByDescription, true, FVMDashboardCenterClients->GetTagsIdEnumBinding() ? 1 : 0,
                                TViewModelDashboardCenterClients::AllStaffType);
    });
    FDrawer->Filters()->addWidget(FTags);
    // Nothing is connected to this frame's changes: LoadData asks it for the tag names when a load
    // starts. It works with "TTag", not the "TTags" of the mode list above.
    frmTagNames = new TFrameTagNames(FDrawer, nullptr, this, QStringLiteral("TTag"), false);
    frmTagNames->setObjectName(QStringLiteral("frmTagNames"));
    frmTagNames->Refresh(QString(), false, true);
    FDrawer->Filters()->addWidget(frmTagNames);
    FDrawer->Filters()->addStretch();
    connect(FDrawer, &TFilterDrawer::ResultsClicked, this, &TFrameDashboardCenterClients::btnSearchClick);
}

void TFrameDashboardCenterClients::SearchClub(int aId, const QString& aName) {
    FVMDashboardCenterClients->SetClubEnumBinding(aId, aId == TViewModelDashboardCenterClients::AllId ? QStringLiteral("Todos") : aName);
    FClub->SetText(FVMDashboardCenterClients->GetClubNameEnumBinding());
    FClub->CloseSearch();
}

void TFrameDashboardCenterClients::SearchStaff(int aId, int aEntityTypeId, const QString& aName) {
    FVMDashboardCenterClients->SetStaff(aId, aEntityTypeId, aName);
    FStaff->btnObjctId->setText(FVMDashboardCenterClients->GetStaffName());
}

void TFrameDashboardCenterClients::SearchTags(bool aExclude) {
    FVMDashboardCenterClients->SetTagsEnumBinding(aExclude);
    FTags->btnObjctId->setText(FVMDashboardCenterClients->TagsDescription());
}

// Both pickers report here, and the staff search is tested first. A pick that fits neither branch
// leaves the choice and the open search untouched.
void TFrameDashboardCenterClients::SearchObject(TSearchedObject& aObject) {
    // A pick only changes the choice; "Ver resultados" loads with it.
    if (FStaff->IsSearching()) {
        if (auto* staff = dynamic_cast<TEntityView*>(aObject.Object))
            SearchStaff(int(staff->Id()), int(staff->EntityTypeId()), staff->Name());
        else if (aObject.Entry)  // the "Todos" row
            SearchStaff(TViewModelDashboardCenterClients::AllId, TViewModelDashboardCenterClients::AllStaffType, QStringLiteral("Todos"));
        else
            return;
        FStaff->EndSearch();
    } else if (FTags->IsSearching() && aObject.Entry && aObject.Entry->EnumName() == QLatin1String("TTags")) {
        // Entry id 0 gives false and any other id gives true, which is the exclude mode.
        SearchTags(aObject.Entry->Id() != 0);
        FTags->EndSearch();
    }
}

// Changes only the drawer's tag frame. The panels follow at the next LoadData, which reads the
// names from there.
void TFrameDashboardCenterClients::SetTagNames(const QString& aTagNames) { frmTagNames->Refresh(aTagNames, false, true); }

// Covers the four panel requests and the shared tile request; the graph's own refresh is not
// counted.
bool TFrameDashboardCenterClients::IsLoading() const { return FRunning > 0; }

// Without this check a second load could overlap the first, and the first one's answers would
// enable panels that are still waiting for the second.
void TFrameDashboardCenterClients::btnSearchClick() {
    if (IsLoading()) return;
    LoadData();
}

// Each call needs exactly one Finished for the same panel. A missing one would leave the panel
// disabled and FRunning above zero, so the results button would stop working.
void TFrameDashboardCenterClients::Started(QWidget* aPanel) {
    ++FRunning;
    aPanel->setEnabled(false);
}

// The count and the panel are restored before the message is shown, so a failed request does not
// hold back the next load.
void TFrameDashboardCenterClients::Finished(QWidget* aPanel, const QString& aError) {
    --FRunning;
    aPanel->setEnabled(true);
    if (!aError.isEmpty()) ShowBaseInfoMessage(aError);
}

// The tag names must reach the view model before CopyFilterParams takes over the choice, and
// FilterParams must be read after it; in another order the load would run with older filters.
void TFrameDashboardCenterClients::LoadData() {
    FDrawer->Close();
    FVMDashboardCenterClients->SetTagNames(frmTagNames ? frmTagNames->GetTagNames() : QString());
    FVMDashboardCenterClients->CopyFilterParams();
    // The callbacks capture this copy by value, so a panel opens its lists with the filters its
    // numbers were loaded with, even if the drawer's choice changes meanwhile.
    const TFrameFilterParams p = FVMDashboardCenterClients->FilterParams();
    FFrameDashboardCenterClientsGraph->RefreshFrame(p);

    // Started runs before the request, so the count is already raised if the answer comes at once.
    // With no answer back yet, FRunning goes from 0 to 4 over the four panels and to 5 with the
    // tiles.
    Started(FFrameDashboardCenterClientsDebtorByTime);
    FVMDashboardCenterClients->GetMemberDebtDashboard([this, p](auto aList, const QString& aError) {
        // On an error the panel keeps what it last drew. The element type of aList selects the
        // RefeshFrame overload, as the retention panel is of the same class.
        if (aError.isEmpty()) FFrameDashboardCenterClientsDebtorByTime->RefeshFrame(p, aList);
        Finished(FFrameDashboardCenterClientsDebtorByTime, aError);
    });
    Started(FFrameDashboardCenterClientsRetention);
    FVMDashboardCenterClients->GetMemberRetentionDashboard([this, p](auto aList, const QString& aError) {
        if (aError.isEmpty()) FFrameDashboardCenterClientsRetention->RefeshFrame(p, aList);
        Finished(FFrameDashboardCenterClientsRetention, aError);
    });
    Started(FFrameDashboardCenterClientsGender);
    FVMDashboardCenterClients->GetMemberGenderDashboard([this, p](auto aList, const QString& aError) {
        if (aError.isEmpty()) FFrameDashboardCenterClientsGender->RefeshFrame(p, aList);
        Finished(FFrameDashboardCenterClientsGender, aError);
    });
    Started(FFrameDashboardCenterClientsAgeGroup);
    FVMDashboardCenterClients->GetMemberAgeGroupDashboard([this, p](auto aList, const QString& aError) {
        if (aError.isEmpty()) FFrameDashboardCenterClientsAgeGroup->RefeshFrame(p, aList);
        Finished(FFrameDashboardCenterClientsAgeGroup, aError);
    });

    // The tiles keep their numbers when the count fails.
    QList<QWidget*> tiles{frmHeaderResumeActive, frmHeaderDetailActive, frmHeaderResumeSuspend, frmHeaderResumeCanceled, frmHeaderResumeCustomersByPlan};
    // One request feeds all the tiles, so it counts once and is tracked by hand; calling Started
    // for each tile would add five for a single answer.
    ++FRunning;
    for (QWidget* w : tiles) w->setEnabled(false);
    // Success is told by aOk here, not by an empty error text as in the requests above.
    FVMDashboardCenterClients->DashboardActiveMember([this, p, tiles](const TViewModelDashboardCenterClients::TCounts& n, bool aOk, const QString& aError) {
        if (aOk) {
            frmHeaderResumeActive->RefreshFrame(p, n.Total);
            frmHeaderDetailActive->RefreshFrame(p, n);
            frmHeaderResumeSuspend->RefreshFrame(p, n.StandBy);
            frmHeaderResumeCanceled->RefreshFrame(p, n.Canceled);
            // The 0 is only a filler for a tile without a number; the call is there to pass on the
            // filter parameters.
            frmHeaderResumeAverageStay->RefreshFrame(p, 0);
            frmHeaderResumeCustomersByPlan->RefreshFrame(p, 0);
        }
        --FRunning;
        for (QWidget* w : tiles) w->setEnabled(true);
        if (!aOk) ShowBaseInfoMessage(aError);
    });
}
