#include "Frame.DashboardCenter.AccReqAccesses.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Frame.AccReqAccesses.Dashboard.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardCenter.AccReqAccesses.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace AccReqDashboards;

// ------------------------------------------------------------ tile

TFrameAccReqAccessesHeaderResumeDashboard::TFrameAccReqAccessesHeaderResumeDashboard(QWidget* aOwner, TTile aKind, TParams aShow)
    : TDashboardTile(aOwner, LookOf(aKind).Value, LookOf(aKind).Description, TDashboardTile::TLook{LookOf(aKind).Text, LookOf(aKind).Background, {}},
                     false),
      FKind(aKind),
      FShow(std::move(aShow)) {
    QFont f = lblTitle()->font();
    f.setPointSize(20);
    lblTitle()->setFont(f);
    connect(this, &TDashboardTile::Chosen, this, [this](bool) { btnMoreClick(); });
}

void TFrameAccReqAccessesHeaderResumeDashboard::RefeshFrame(const TFrameFilterParams& aFrameFilterParams, int aAbsent7, int aAbsent14) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    if (FKind == TTile::fraraAbsent7Days || FKind == TTile::fraraAbsent14Days)
        lblTitle()->setText(QString::number(TileCount(FKind, aAbsent7, aAbsent14)));
}

void TFrameAccReqAccessesHeaderResumeDashboard::btnMoreClick() {
    FFrameFilterParamsGlobalUnit = TileParams(FKind, FFrameFilterParamsGlobalUnit, TDateTime::Today());
    if (FShow) FShow(FFrameFilterParamsGlobalUnit);
}

// ------------------------------------------------------------ tab

TFrameDashboardCenterAccReqAccesses::TFrameDashboardCenterAccReqAccesses(QWidget* aOwner, TCallbacks aCallbacks)
    : TfrFrame(aOwner), FVM(new TViewModelDashboardCenterAccReqAccesses(this)), FCallbacks(std::move(aCallbacks)) {
    setObjectName(QStringLiteral("FFrameDashboardCenterAccReqAccesses"));
    WatchTasks(&FVM->Tasks());
    auto* layout = new QVBoxLayout(this);

    // The period bar: the last seven days.
    auto* bar = new QHBoxLayout;
    auto* period = new QLabel(QStringLiteral("Período:"), this);
    period->setFixedWidth(60);
    bar->addWidget(period);
    auto date = [this](const char* aName, const QDate& aDay) {
        auto* d = new TDateEdit(aDay, this);
        d->setObjectName(QString::fromLatin1(aName));
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
        d->setFixedWidth(110);
        return d;
    };
    const TDateTime now = TDateTime::Now();
    dtpStartDate = date("dtpStartDate", now.AddHours(-144).Date());
    dtpEndDate = date("dtpEndDate", now.Date());
    bar->addWidget(dtpStartDate);
    auto* dash = new QLabel(QStringLiteral("-"), this);
    dash->setFixedWidth(25);
    dash->setAlignment(Qt::AlignCenter);
    bar->addWidget(dash);
    bar->addWidget(dtpEndDate);
    btnRefreshPeriod = new QPushButton(QStringLiteral("Atualizar"), this);
    btnRefreshPeriod->setObjectName(QStringLiteral("btnRefreshPeriod"));
    btnRefreshPeriod->setFixedWidth(150);
    bar->addWidget(btnRefreshPeriod);
    bar->addStretch(1);
    btnFilter = new QPushButton(QStringLiteral("Filtro"), this);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    btnFilter->setFixedWidth(120);
    bar->addWidget(btnFilter);
    layout->addLayout(bar);

    // The panel on the left, the tiles on the right, in a scroll box.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("vsbBackground"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    gplBackground = new QWidget(scroll);
    gplBackground->setObjectName(QStringLiteral("gplBackground"));
    auto* grid = new QGridLayout(gplBackground);
    grid->setHorizontalSpacing(16);
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(1, 300);
    frmAccReqAccessesDashboard = new TFrameAccReqAccessesDashboard(
        gplBackground, FCallbacks.ShowFrameAccReqDashboardDetail, FFrameFilterParamsGlobal,
        [this](int aHeight, bool aPerDay) { PanelLaidOut(aHeight, aPerDay); }, [this](const QString& aText) { ShowBaseInfoMessage(aText); });
    grid->addWidget(frmAccReqAccessesDashboard, 0, 0);
    auto* tiles = new QVBoxLayout;
    tiles->setSpacing(16);
    for (TTile kind : PlacedTiles()) {
        TParams show;
        switch (kind) {
        case TTile::fraraAbsent7Days:
        case TTile::fraraAbsent14Days: show = FCallbacks.ShowFrameAccReqAccessesAbsence; break;
        case TTile::fraraAbsentBlock: show = FCallbacks.ShowFrameNotifyDashboard; break;
        case TTile::fraraAbsentTopEnteries: show = FCallbacks.ShowFrameAccReqAccessesTopEnteriesDetails; break;
        case TTile::fraraWeeklyAverage: show = FCallbacks.ShowFrameAccReqAccessesWeeklyAverage; break;
        default: show = FCallbacks.ShowFrameAccReqDashboardDetail; break;
        }
        auto* tile = new TFrameAccReqAccessesHeaderResumeDashboard(gplBackground, kind, show);
        tile->setObjectName(QStringLiteral("frmTile%1").arg(int(kind)));
        tile->setFixedSize(300, 100);
        tiles->addWidget(tile);
        FTiles << tile;
    }
    tiles->addStretch(1);
    grid->addLayout(tiles, 0, 1);
    gplBackground->setMinimumHeight(TabHeight(0));
    scroll->setWidget(gplBackground);
    layout->addWidget(scroll, 1);

    // The drawer.
    mtvFilter = new TFilterDrawer(this);
    mtvFilter->setObjectName(QStringLiteral("mtvFilter"));
    FClub = AddPicker("FfrmSmallSearchClubEnumBinding", QStringLiteral("Clube"), QStringLiteral("TClub"), QStringLiteral("Name"), true);
    FAccesses = AddPicker("FfrmSmallSearchAccReqMoveFilterEnumBinding", QStringLiteral("Acessos"), QStringLiteral("TAccReqMoveFilter"),
                          QStringLiteral("Description"), false);
    FZone = AddPicker("FfrmSmallSearchAccZoneEnumBinding", QStringLiteral("Zona"), QStringLiteral("TAccZone"), QStringLiteral("Description"), true);
    FDevice = AddPicker("FfrmSmallSearchAccDevEnumBinding", QStringLiteral("Dispositivo de entrada"), QStringLiteral("TAccDev"),
                        QStringLiteral("DeviceName"), true);
    btnDistincAccessByDay = new QPushButton(QStringLiteral("Contabilizar entradas apenas em dias diferenciados"), mtvFilter);
    btnDistincAccessByDay->setObjectName(QStringLiteral("btnDistincAccessByDay"));
    btnDistincAccessByDay->setCheckable(true);
    const bool byDays = TSysVarSettingsVantor::GetInstance().AccessesForNumberOfDays();
    btnDistincAccessByDay->setVisible(byDays);
    btnDistincAccessByDay->setEnabled(byDays);
    mtvFilter->Filters()->addWidget(btnDistincAccessByDay);
    mtvFilter->Filters()->addStretch();
    ShowSelections();

    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    connect(FClub.Button->btnObjctId, &QAbstractButton::clicked, this, [this, company] {
        FClub.Button->StartSearch();
        FClub.List->RefreshFrame(TSmallSearchType::ByDescription, true, FVM->ClubEnumBinding().Id(), company);
    });
    connect(FAccesses.Button->btnObjctId, &QAbstractButton::clicked, this, [this] {
        FAccesses.Button->StartSearch();
        FAccesses.List->RefreshFrame(TSmallSearchType::ByMethod, true, FVM->AccessesEnumBinding().Id(), -9999997);
    });
    connect(FZone.Button->btnObjctId, &QAbstractButton::clicked, this, [this] {
        FZone.Button->StartSearch();
        FZone.List->RefreshFrame(TSmallSearchType::ByDescription, true, FVM->AccZoneEnumBinding().Id(), -9999997);
    });
    connect(FDevice.Button->btnObjctId, &QAbstractButton::clicked, this, [this] {
        FDevice.Button->StartSearch();
        FDevice.List->RefreshFrame(TSmallSearchType::ByDescription, true, FVM->AccDevEnumBinding().Id(), -9999997);
    });
    connect(btnFilter, &QPushButton::clicked, this, [this] {
        if (mtvFilter->IsOpen()) mtvFilter->Close();
        else mtvFilter->Open();
    });
    connect(btnRefreshPeriod, &QPushButton::clicked, this, &TFrameDashboardCenterAccReqAccesses::PeriodClick);
    connect(mtvFilter, &TFilterDrawer::ResultsClicked, this, &TFrameDashboardCenterAccReqAccesses::PeriodClick);
    LoadData();
}

TFrameDashboardCenterAccReqAccesses::~TFrameDashboardCenterAccReqAccesses() = default;

TFrameDashboardCenterAccReqAccesses::TPicker TFrameDashboardCenterAccReqAccesses::AddPicker(const char* aName, const QString& aLabel,
                                                                                           const QString& aClassName, const QString& aColumn,
                                                                                           bool aAll) {
    mtvFilter->Filters()->addWidget(new QLabel(aLabel, mtvFilter));
    TPicker p;
    p.List = new TFrameSmallSearchForPopup(this, this, aColumn, false, QString(), false, aAll, TFrameFilterParams::AllCaptionMasculine,
                                           TFrameFilterParams::AllId);
    p.List->setObjectName(QString::fromLatin1(aName) + QStringLiteral("OS"));
    p.List->SetClassName(aClassName);
    p.Button = new TFrameSearchWithButtonAndPopup(mtvFilter, QStringLiteral("MyLightGrayButton"), 100, false);
    p.Button->setObjectName(QString::fromLatin1(aName));
    p.Button->ffrmObjectSearch = p.List;
    p.Button->Init();
    mtvFilter->Filters()->addWidget(p.Button);
    return p;
}

void TFrameDashboardCenterAccReqAccesses::ShowSelections() {
    FClub.Button->btnObjctId->setText(FVM->ClubEnumBinding().Description());
    FAccesses.Button->btnObjctId->setText(FVM->AccessesEnumBinding().Description());
    FZone.Button->btnObjctId->setText(FVM->AccZoneEnumBinding().Description());
    FDevice.Button->btnObjctId->setText(FVM->AccDevEnumBinding().Description());
}

void TFrameDashboardCenterAccReqAccesses::SearchObject(TSearchedObject& aObject) {
    if (FClub.Button->IsSearching()) {
        if (auto* club = dynamic_cast<TClub*>(aObject.Object)) FVM->SetClubEnumBinding(int(club->Id()), club->Name());
        else if (aObject.Entry) FVM->SetClubEnumBinding(aObject.Entry->Id(), aObject.Entry->Description());
        else return;
        FClub.Button->EndSearch();
    } else if (FAccesses.Button->IsSearching() && aObject.Entry) {
        FVM->SetAccessesEnumBinding(aObject.Entry->Id(), aObject.Entry->Description());
        FAccesses.Button->EndSearch();
    } else if (FZone.Button->IsSearching()) {
        if (auto* zone = dynamic_cast<TAccZone*>(aObject.Object)) FVM->SetAccZoneEnumBinding(int(zone->Id()), zone->Description());
        else if (aObject.Entry) FVM->SetAccZoneEnumBinding(aObject.Entry->Id(), aObject.Entry->Description());
        else return;
        FZone.Button->EndSearch();
    } else if (FDevice.Button->IsSearching()) {
        if (auto* device = dynamic_cast<TAccDev*>(aObject.Object)) FVM->SetAccDevEnumBinding(int(device->Id()), device->DeviceName());
        else if (aObject.Entry) FVM->SetAccDevEnumBinding(aObject.Entry->Id(), aObject.Entry->Description());
        else return;
        FDevice.Button->EndSearch();
    } else {
        return;
    }
    ShowSelections();
}

void TFrameDashboardCenterAccReqAccesses::RefreshFrame() { LoadData(); }

void TFrameDashboardCenterAccReqAccesses::PeriodClick() {
    const QString refusal = TabPeriodRefusal(TDateTime::FromDate(dtpStartDate->date()), TDateTime::FromDate(dtpEndDate->date()));
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    LoadData();
}

bool TFrameDashboardCenterAccReqAccesses::IsLoading() const { return FVM->Tasks().IsBusy() || frmAccReqAccessesDashboard->IsLoading(); }

void TFrameDashboardCenterAccReqAccesses::LoadData() {
    mtvFilter->Close();
    gplBackground->setEnabled(false);
    StartCursor();
    FFrameFilterParamsGlobal =
        FVM->Params(FFrameFilterParamsGlobal, TDateTime::FromDate(dtpStartDate->date()), TDateTime::FromDate(dtpEndDate->date()),
                    btnDistincAccessByDay->isEnabled() && btnDistincAccessByDay->isChecked());
    FVM->GetAccessAbsenceViewSummary(
        FVM->ClubEnumBinding().Id(), int(TSysVarSettingsVantor::GetInstance().CompanyId()),
        [this] {
            frmAccReqAccessesDashboard->RefreshFrame(FFrameFilterParamsGlobal);
            for (TFrameAccReqAccessesHeaderResumeDashboard* t : std::as_const(FTiles))
                t->RefeshFrame(FFrameFilterParamsGlobal, FVM->Summary().AbsenceCount7, FVM->Summary().AbsenceCount14);
        },
        [this](const QString& aText) { ShowBaseInfoMessage(aText); },
        [this] {
            gplBackground->setEnabled(true);
            StopCursor();
            UpdateEffects(gplBackground);
        });
}

void TFrameDashboardCenterAccReqAccesses::PanelLaidOut(int aHeight, bool aPerDay) {
    btnDistincAccessByDay->setEnabled(aPerDay && TSysVarSettingsVantor::GetInstance().AccessesForNumberOfDays());
    if (!aPerDay) btnDistincAccessByDay->setChecked(false);
    gplBackground->setMinimumHeight(TabHeight(aHeight));
}

TFrameAccReqAccessesHeaderResumeDashboard* TFrameDashboardCenterAccReqAccesses::Tile(TTile aKind) const {
    for (TFrameAccReqAccessesHeaderResumeDashboard* t : FTiles)
        if (t->Kind() == aKind) return t;
    return nullptr;
}
