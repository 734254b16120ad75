/*
 * Builds the plans and assessments tab and feeds its panels from one load. The period bar, the
 * club, the switch and the tags only hold choices; LoadData turns them into a query, and its
 * success callback hands the same record to the tiles and the donuts. The two buttons that ask for
 * a load go through the period check first, while RefreshFrame goes straight to LoadData.
 * Everything in FBody is disabled during a load, and the drawer lies outside it.
 */
#include "Frame.DashboardCenter.EvaluationPlan.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "Frame.SearchParts.h"
#include "Frame.TagNames.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The switch's two texts: on, the members without interest count apart.
const QString kEvaluationPlanSIT = QStringLiteral("Incluir clientes sem interesse em planos/avaliações (SIT)");

// The name is what findChild and style sheets see, so it is kept apart from the member names. The
// parent owns the box.
QDateEdit* EvaluationPlanDate(QWidget* aParent, const char* aName, const QDate& aDate) {
    auto* d = new TDateEdit(aDate, aParent);
    d->setObjectName(QString::fromLatin1(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumWidth(120);
    return d;
}

}  // namespace

// aOpeners is moved into FOpeners, so the body must read FOpeners and never the parameter. The
// view model comes first because the drawer's texts are read from it further down.
TFrameDashboardCenterEvaluationPlan::TFrameDashboardCenterEvaluationPlan(QWidget* aOwner, TEvaluationPlanOpeners aOpeners)
    : TfrFrame(aOwner), FVMDashboardCenterEvaluationPlan(new TViewModelDashboardCenterEvaluationPlan(this)), FOpeners(std::move(aOpeners)) {
    setObjectName(QStringLiteral("FFrameDashboardCenterEvaluationPlan"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("vsbBackground"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    FBody = new QWidget(scroll);
    FBody->setObjectName(QStringLiteral("rcBackground"));
    auto* layout = new QVBoxLayout(FBody);
    layout->setContentsMargins(16, 8, 16, 16);
    layout->setSpacing(8);

    // The period bar.
    const auto period = EvaluationPlan::DefaultPeriod(TDateTime::Now().Date());
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Inserido entre"), FBody));
    // The boxes get their dates before any load, because LoadData reads the period back from them
    // and not from a stored value.
    FStart = EvaluationPlanDate(FBody, "dtpStartDate", period.first);
    FEnd = EvaluationPlanDate(FBody, "dtpEndDate", period.second);
    bar->addWidget(FStart);
    bar->addWidget(new QLabel(QStringLiteral("-"), FBody));
    bar->addWidget(FEnd);
    FRefresh = new QPushButton(QStringLiteral("Atualizar"), FBody);
    FRefresh->setObjectName(QStringLiteral("btnRefreshPeriod"));
    connect(FRefresh, &QPushButton::clicked, this, &TFrameDashboardCenterEvaluationPlan::btnRefreshPeriodClick);
    bar->addWidget(FRefresh);
    bar->addStretch();
    FFilter = new QPushButton(QStringLiteral("Filtro"), FBody);
    FFilter->setObjectName(QStringLiteral("btnFilter"));
    bar->addWidget(FFilter);
    layout->addLayout(bar);

    // The tiles: the record of the current month until the first load.
    FFrameFilterParamsGlobal.StartDate = TDateTime::FromDate(period.first);
    // The end is the last millisecond of the last day, so items registered during that day count.
    // For an end of 31 March, midnight plus one day less 1 ms gives 31 March 23:59:59.999.
    FFrameFilterParamsGlobal.EndDate = TDateTime::FromDate(period.second).AddMs(TDateTime::MsPerDay - 1);
    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(16);
    using K = TFramesResumeHeaderEvaluationPlan;
    const char* const tileNames[] = {"frmHeaderResumeTrainingPlan", "frmHeaderResumePhysicalAssessment", "frmHeaderResumeEatingPlans",
                                     "frmHeaderResumeNutritionalAssessment"};
    // Runs parallel to tileNames: entry i of both describes the same tile, so a change of order
    // must be made in both arrays.
    const K tileKinds[] = {K::frhepTrainingPlan, K::frhepPhysicalAssessment, K::frhepEatingPlans, K::frhepNutritionalAssessment};
    for (int i = 0; i < 4; ++i) {
        // The item list is chosen here by kind through ListOf, so the tile itself needs no
        // knowledge of the other kinds' lists.
        auto* tile = new TFrameDashboardCenterEvaluationPlanHeaderResume(FBody, FOpeners.EvaluationPlanHeaderResume, FOpeners.ListOf(tileKinds[i]),
                                                                         FFrameFilterParamsGlobal, tileKinds[i]);
        tile->setObjectName(QString::fromLatin1(tileNames[i]));
        tiles->addWidget(tile, 1);
        FTiles << tile;
    }
    layout->addLayout(tiles);

    auto* heading = new QLabel(QStringLiteral("Análise Global (hoje)"), FBody);
    heading->setObjectName(QStringLiteral("lblGlobalAnalysis"));
    heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px; color: #232B31; padding-top: 16px;"));
    layout->addWidget(heading);

    // The donuts, two by two.
    auto* grid = new QGridLayout;
    grid->setSpacing(16);
    // The index is the donut kind, the place in FGraphs and the place in the loaded Coverage all
    // at once. The last two kinds stand the other way round than in the tiles: nutrition
    // assessments come before eating plans.
    const char* const graphNames[] = {"frmHeaderResumeTrainingPlanGraph", "frmHeaderResumePhysicalAssessmentGraph",
                                      "frmHeaderResumeNutritionalAssessmentGraph", "frmHeaderResumeEatingPlansGraph"};
    for (int kind = 0; kind < 4; ++kind) {
        auto* graph = new TFrameDashboardCenterEvaluationPlanGraph(FBody, FOpeners.EvaluationPlanResume, FOpeners.TrainerMemberWallet,
                                                                   FOpeners.NutrioMemberWallet, kind);
        graph->setObjectName(QString::fromLatin1(graphNames[kind]));
        graph->setMinimumHeight(330);
        // Kinds 0 and 1 fill the first row and 2 and 3 the second: kind 3 gives row 3 / 2 = 1 and
        // column 3 % 2 = 1.
        grid->addWidget(graph, kind / 2, kind % 2);
        FGraphs << graph;
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    scroll->setWidget(FBody);
    outer->addWidget(scroll);

    // The drawer: club, the switch, tags.
    FDrawer = new TFilterDrawer(this);
    // The drawer is a child of the frame and not of FBody, so disabling FBody during a load leaves
    // it alone.
    FDrawer->setObjectName(QStringLiteral("mtvFilter"));
    FDrawer->Filters()->addWidget(new QLabel(QStringLiteral("Clube"), FDrawer));
    FClub = new TClubPicker(FDrawer, FDrawer);
    FClub->setObjectName(QStringLiteral("FfrmSmallSearchClub1"));
    FClub->SetText(FVMDashboardCenterEvaluationPlan->GetClubNameEnumBinding());
    // The chosen id is read when the search opens, not when this is set up, so the list gets the
    // club chosen last.
    FClub->OpenRequested = [this] {
        FClub->OpenSearch(FVMDashboardCenterEvaluationPlan->GetClubIdEnumBinding(), TSysVarSettingsVantor::GetInstance().CompanyId());
    };
    // An object that isn't a TClub, or a null one, fails the cast and leaves the choice as it was.
    FClub->Picked = [this](TDBObject* aClub) {
        if (auto* c = dynamic_cast<TClub*>(aClub)) SearchClub(int(c->Id()), c->Name());
    };
    FDrawer->Filters()->addWidget(FClub);
    FSIT = new QPushButton(kEvaluationPlanSIT, FDrawer);
    FSIT->setObjectName(QStringLiteral("btnSIT"));
    FSIT->setCheckable(true);
    // Set before the connection below and, besides, setChecked doesn't emit clicked, so the
    // handler doesn't run here. The first load therefore counts the members without interest
    // apart.
    FSIT->setChecked(true);
    FSIT->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 6px; } QPushButton:checked { font-weight: bold; }"));
    connect(FSIT, &QPushButton::clicked, this, [this] {
        // The click toggled it already: the handler names the switch's new state.
        btnSITClick();
    });
    FDrawer->Filters()->addWidget(FSIT);
    FDrawer->Filters()->addWidget(new QLabel(QStringLiteral("Etiquetas"), FDrawer));
    FTags = new QPushButton(FVMDashboardCenterEvaluationPlan->TagsDescription(), FDrawer);
    FTags->setObjectName(QStringLiteral("ffrmSmallSearchTags"));
    auto* tagMenu = new QMenu(FTags);
    tagMenu->addAction(TEnumTranslator::Translate(TTags::tagsInclude), this, [this] { SearchTags(false); });
    tagMenu->addAction(TEnumTranslator::Translate(TTags::tagsExclude), this, [this] { SearchTags(true); });
    FTags->setMenu(tagMenu);
    FDrawer->Filters()->addWidget(FTags);
    ffrmTagNames = new TFrameTagNames(FDrawer, nullptr, this, QStringLiteral("TTag"), false);
    ffrmTagNames->setObjectName(QStringLiteral("ffrmTagNames"));
    ffrmTagNames->Refresh(QString(), false, true);
    FDrawer->Filters()->addWidget(ffrmTagNames);
    FDrawer->Filters()->addStretch();
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const QColor fill = TAppStyle::ColorOf(settings.ButtonActiveFillColor());
    // A colour setting that can't be read leaves the button with its own colours.
    if (fill.isValid()) FDrawer->btnResults()->SetColors(fill, fill, TAppStyle::ColorOf(settings.ButtonTextActiveColor()));
    connect(FFilter, &QPushButton::clicked, FDrawer, &TFilterDrawer::Open);
    connect(FDrawer, &TFilterDrawer::ResultsClicked, this, &TFrameDashboardCenterEvaluationPlan::btnSearchClick);
    // Has to stay last: the load reads the date boxes, the switch and the tag frame and closes the
    // drawer, so they must all exist by now.
    LoadData();
}

TFrameDashboardCenterEvaluationPlan::~TFrameDashboardCenterEvaluationPlan() = default;

// Searches by kind because the position in FTiles is only the order on screen. Gives null when no
// tile has the kind.
TFrameDashboardCenterEvaluationPlanHeaderResume* TFrameDashboardCenterEvaluationPlan::Tile(TFramesResumeHeaderEvaluationPlan aKind) const {
    for (auto* t : FTiles)
        if (t->Kind() == aKind) return t;
    return nullptr;
}

bool TFrameDashboardCenterEvaluationPlan::SITOn() const { return FSIT->isChecked(); }

// Skips the period check that the buttons make, so whatever dates the boxes hold go into the
// query.
void TFrameDashboardCenterEvaluationPlan::RefreshFrame(bool aGetToServer) {
    Q_UNUSED(aGetToServer);
    LoadData();
}

// Also serves "Ver resultados" through btnSearchClick. A refused period returns before LoadData,
// so the drawer stays open and the panels keep their last figures.
void TFrameDashboardCenterEvaluationPlan::btnRefreshPeriodClick() {
    const QString refusal = EvaluationPlan::PeriodRefusal(FStart->date(), FEnd->date());
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    LoadData();
}

void TFrameDashboardCenterEvaluationPlan::btnCloseFilterClick() { FDrawer->Close(); }

void TFrameDashboardCenterEvaluationPlan::btnSITClick() {
    // Nothing reloads: the next "Atualizar" or "Ver resultados" reads it.
    FSIT->setToolTip(FSIT->isChecked() ? QStringLiteral("Ligado") : QStringLiteral("Desligado"));
}

// The text is read back from the view model after the binding is set, so the picker shows what the
// next query will use. Closing the search comes last, once the choice is stored.
void TFrameDashboardCenterEvaluationPlan::SearchClub(int aId, const QString& aName) {
    FVMDashboardCenterEvaluationPlan->SetClubEnumBinding(aId, aName);
    FClub->SetText(FVMDashboardCenterEvaluationPlan->GetClubNameEnumBinding());
    FClub->CloseSearch();
}

// Changes only whether the chosen tags include or exclude; the tags themselves stay in
// ffrmTagNames.
void TFrameDashboardCenterEvaluationPlan::SearchTags(bool aExclude) {
    FVMDashboardCenterEvaluationPlan->SetTagsEnumBinding(aExclude);
    FTags->setText(FVMDashboardCenterEvaluationPlan->TagsDescription());
}

// The tag frame is where LoadData picks the names up, so a change made here takes effect with the
// next load.
void TFrameDashboardCenterEvaluationPlan::SetTagNames(const QString& aTagNames) { ffrmTagNames->Refresh(aTagNames, false, true); }

// Reads the choices once, into the query, and works from that until the answer comes. Figures and
// record are replaced only in the success callback, so after an error the panels still show
// numbers that match the record their clicks use.
void TFrameDashboardCenterEvaluationPlan::LoadData() {
    FDrawer->Close();
    // A load started while another runs finds FLoading set and doesn't start the cursor again.
    if (!FLoading) StartCursor();
    FLoading = true;
    // Disabling the body disables its children too: no second "Atualizar" and no click on a figure
    // that is about to change.
    FBody->setEnabled(false);
    const TViewModelDashboardCenterEvaluationPlan::TQuery query =
        FVMDashboardCenterEvaluationPlan->Query(FStart->date(), FEnd->date(), SITOn(), ffrmTagNames->TagNames());
    FVMDashboardCenterEvaluationPlan->LoadData(
        query,
        [this, sit = query.WithNotInterest](const TEvaluationPlanFigures& f, const TFrameFilterParams& aRecord) {
            FFrameFilterParamsGlobal = aRecord;
            // The order must match RefeshFrame's parameters: training plans, physical assessments,
            // eating plans, nutrition assessments.
            for (auto* t : FTiles) t->RefeshFrame(aRecord, f.CountWorkout, f.CountAssessment, f.CountNutPlan, f.CountNutAssessment);
            for (int kind = 0; kind < FGraphs.size(); ++kind) {
                const TEvaluationPlanCoverage& c = f.Coverage[size_t(kind)];
                // With the switch on, the fifth count picks the five-state overload. Counts of 5,
                // 20, 3, 2 and 4 draw five states; with it off, only 5, 20, 3 and 2 are passed and
                // the fifth legend line is hidden.
                if (sit) FGraphs[kind]->RefreshFrame(aRecord, c.Without, c.Valid, c.WillExpire, c.Expired, c.NotInterest);
                else FGraphs[kind]->RefreshFrame(aRecord, c.Without, c.Valid, c.WillExpire, c.Expired);
            }
        },
        [this](const QString& aError) { ShowBaseInfoMessage(aError); },
        [this] {
            // Nothing else enables the body or clears FLoading, so this callback has to run after
            // a failed load as well as after a good one.
            FBody->setEnabled(true);
            FLoading = false;
            StopCursor();
            UpdateEffects(FBody);
        });
}
