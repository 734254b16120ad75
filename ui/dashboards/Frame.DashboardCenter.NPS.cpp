/*
 * Builds the NPS tab: a period row, four panels in a scrolling grid, a filter drawer and a goal
 * editor laid over the page. Every full refresh goes through LoadData, which checks the period,
 * freezes the filters into FFrameFilterParams and asks the view model for the score; its answer
 * then starts the staff and answer lists, each with its own request. Choosing a club, a tag mode
 * or a date only changes the stored choice, and the figures follow at the next LoadData. The
 * constructor ends with such a load, and a saved goal triggers another.
 */
#include "Frame.DashboardCenter.NPS.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Dashboard.NPS.Rules.h"
#include "Frame.SearchParts.h"
#include "Frame.TagNames.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"
#include "Ui.NumberBox.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The box belongs to aParent, and its day-month-year format is fixed instead of following the
// system locale.
QDateEdit* NpsTabDateBox(QWidget* aParent, const char* aName, const QDate& aDate) {
    auto* d = new TDateEdit(aDate, aParent);
    d->setObjectName(QString::fromLatin1(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// The colours come from settings and are pasted into a style sheet, so each one is checked on its
// own first: an empty or malformed fill becomes #266BA6 while a valid text colour beside it is
// still used. The disabled rule matters because the goal's save button starts out disabled each
// time the editor opens.
QString NpsTabButtonStyle() {
    const auto& s = TSysVarSettingsVantor::GetInstance();
    const QString fill = QColor::isValidColorName(s.ButtonActiveFillColor()) ? s.ButtonActiveFillColor() : QStringLiteral("#266BA6");
    const QString text = QColor::isValidColorName(s.ButtonTextActiveColor()) ? s.ButtonTextActiveColor() : QStringLiteral("#FFFFFF");
    return QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 4px; padding: 6px 18px; } "
                          "QPushButton:disabled { background: #D3D4D9; color: #FFFFFF; }")
        .arg(fill, text);
}

}  // namespace

TFrameDashboardCenterNPS::TFrameDashboardCenterNPS(QWidget* aOwner, TNPSOpen aShowNPSDetails, TNPSOpen aShowNPSResume)
    : TfrFrame(aOwner), FVMDashboardCenterNPS(new TViewModelDashboardCenterNPS(this)), FShowNPSDetails(std::move(aShowNPSDetails)),
      FShowNPSResume(std::move(aShowNPSResume)) {
    setObjectName(QStringLiteral("FFrameDashboardCenterNPS"));
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("rcBackground"));
    outer->addWidget(FBackground);
    auto* layout = new QVBoxLayout(FBackground);
    layout->setContentsMargins(16, 0, 16, 0);

    // The period row and "Filtro".
    const QDate today = TDateTime::Now().Date();
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("Período:"), FBackground));
    // Both boxes derive from the single date read above, so the default period cannot straddle
    // midnight between two clock reads.
    FStart = NpsTabDateBox(FBackground, "dtpStartDate", TViewModelDashboardCenterNPS::DefaultStart(today));
    FEnd = NpsTabDateBox(FBackground, "dtpEndDate", today);
    head->addWidget(FStart);
    head->addWidget(new QLabel(QStringLiteral("-"), FBackground));
    head->addWidget(FEnd);
    auto* refresh = new QPushButton(QStringLiteral("Atualizar"), FBackground);
    refresh->setObjectName(QStringLiteral("btnRefresh"));
    head->addWidget(refresh);
    head->addStretch();
    auto* filter = new QPushButton(QStringLiteral("Filtro"), FBackground);
    filter->setObjectName(QStringLiteral("btnFilter"));
    head->addWidget(filter);
    auto* headRow = new QWidget(FBackground);
    headRow->setFixedHeight(54);
    headRow->setLayout(head);
    layout->addWidget(headRow);

    // Two rows of panels: the gauge and the levels, then staff and the latest answers.
    FScroll = new QScrollArea(FBackground);
    FScroll->setObjectName(QStringLiteral("vsbBackground"));
    // Lets the body follow the width of the viewport; without it the two columns would keep the
    // body's own size and not stretch with the tab.
    FScroll->setWidgetResizable(true);
    FScroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(FScroll);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 16);
    grid->setSpacing(16);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // The panels get copies of the members, not of the constructor's arguments: those were moved
    // from in the initialiser list and may be empty by now.
    FfrmDashboardCenterNPSGraphGoal = new TFrameDashboardCenterNPSGraphGoal(body, FShowNPSDetails);
    FfrmDashboardCenterNPSScoreLevel = new TFrameDashboardCenterNPSScoreLevel(body, FShowNPSDetails);
    // The last argument lets this panel ask for its own reload, which skips the score request and
    // leaves the other three panels alone.
    FfrmDashboardCenterNPSTopByStaff =
        new TFrameDashboardCenterNPSTopByStaff(body, FShowNPSResume, FShowNPSDetails, [this] { LoadNPSByStaff(); });
    FfrmDashboardCenterNPSTopSurveyResp = new TFrameDashboardCenterNPSTopSurveyResp(body, FShowNPSDetails);
    FfrmDashboardCenterNPSGraphGoal->setFixedHeight(398);
    FfrmDashboardCenterNPSScoreLevel->setFixedHeight(398);
    FfrmDashboardCenterNPSTopByStaff->setMinimumHeight(460);
    FfrmDashboardCenterNPSTopSurveyResp->setMinimumHeight(460);
    grid->addWidget(FfrmDashboardCenterNPSGraphGoal, 0, 0);
    grid->addWidget(FfrmDashboardCenterNPSScoreLevel, 0, 1);
    grid->addWidget(FfrmDashboardCenterNPSTopByStaff, 1, 0);
    grid->addWidget(FfrmDashboardCenterNPSTopSurveyResp, 1, 1);
    FScroll->setWidget(body);
    layout->addWidget(FScroll, 1);
    connect(FfrmDashboardCenterNPSGraphGoal, &TFrameDashboardCenterNPSGraphGoal::GoalLinkClicked, this, &TFrameDashboardCenterNPS::OpenGoalEditor);

    // The drawer: "Clube", "Etiquetas".
    FDrawer = new TFilterDrawer(this);
    FDrawer->setObjectName(QStringLiteral("mtvFilter"));
    FDrawer->Filters()->addWidget(new QLabel(QStringLiteral("Clube"), FDrawer));
    FfrmSmallSearchClubEnumBinding = new TClubPicker(FDrawer, FDrawer);
    FfrmSmallSearchClubEnumBinding->setObjectName(QStringLiteral("FfrmSmallSearchClubEnumBinding"));
    FfrmSmallSearchClubEnumBinding->SetText(FVMDashboardCenterNPS->GetClubNameEnumBinding());
    // The club id is read when the search opens, not when this handler is set, so the search
    // starts from the club chosen at that moment.
    FfrmSmallSearchClubEnumBinding->OpenRequested = [this] {
        FfrmSmallSearchClubEnumBinding->OpenSearch(FVMDashboardCenterNPS->GetClubIdEnumBinding(), TSysVarSettingsVantor::GetInstance().CompanyId());
    };
    // The picker hands over a general database object. The cast gives null for a null pointer or
    // any other type, and then the current club stays.
    FfrmSmallSearchClubEnumBinding->Picked = [this](TDBObject* aClub) {
        if (auto* c = dynamic_cast<TClub*>(aClub)) SetClub(int(c->Id()), c->Name());
    };
    FDrawer->Filters()->addWidget(FfrmSmallSearchClubEnumBinding);
    FDrawer->Filters()->addWidget(new QLabel(QStringLiteral("Etiquetas"), FDrawer));
    FfrmSmallSearchTags = new QToolButton(FDrawer);
    FfrmSmallSearchTags->setObjectName(QStringLiteral("FfrmSmallSearchTags"));
    FfrmSmallSearchTags->setPopupMode(QToolButton::InstantPopup);
    FfrmSmallSearchTags->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FfrmSmallSearchTags->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FfrmSmallSearchTags->setText(FVMDashboardCenterNPS->GetTagsDescription());
    auto* tagMenu = new QMenu(FfrmSmallSearchTags);
    // The flag means "exclude": false keeps the chosen tags in, true leaves them out. SetTagMode
    // also updates the button's text.
    tagMenu->addAction(TViewModelDashboardCenterNPS::IncludeTags, this, [this] { SetTagMode(false); });
    tagMenu->addAction(TViewModelDashboardCenterNPS::ExcludeTags, this, [this] { SetTagMode(true); });
    FfrmSmallSearchTags->setMenu(tagMenu);
    FDrawer->Filters()->addWidget(FfrmSmallSearchTags);
    frmTagNames = new TFrameTagNames(FDrawer, nullptr, this, QStringLiteral("TTag"), false);
    frmTagNames->setObjectName(QStringLiteral("frmTagNames"));
    frmTagNames->Refresh(QString(), false, true);
    FDrawer->Filters()->addWidget(frmTagNames);
    FDrawer->Filters()->addStretch();

    // The goal's editor, over the page.
    FGoalLayer = new QWidget(this);
    // The layer is a direct child of the frame and sits in no layout, so nothing sizes it
    // automatically: OpenGoalEditor and resizeEvent set its geometry. The name must match the
    // selector in the style sheet below, which confines the dimming to the layer itself and keeps
    // it off the box and its controls.
    FGoalLayer->setObjectName(QStringLiteral("lytNPSGoal"));
    FGoalLayer->setAttribute(Qt::WA_StyledBackground);
    FGoalLayer->setStyleSheet(QStringLiteral("#lytNPSGoal { background: rgba(0, 0, 0, 90); }"));
    auto* goalOuter = new QGridLayout(FGoalLayer);
    auto* box = new QFrame(FGoalLayer);
    box->setObjectName(QStringLiteral("rcNPSGoal"));
    box->setStyleSheet(QStringLiteral("#rcNPSGoal { background: white; border-radius: 6px; }"));
    box->setFixedWidth(420);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 16);
    auto* header = new QWidget(box);
    header->setObjectName(QStringLiteral("rcNPSGoalHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    const QString headerFill = QColor::isValidColorName(settings.FormHeaderColor()) ? settings.FormHeaderColor() : QStringLiteral("#232B31");
    const QString headerText = QColor::isValidColorName(settings.FormTextHeaderColor()) ? settings.FormTextHeaderColor() : QStringLiteral("#FFFFFF");
    header->setStyleSheet(QStringLiteral("#rcNPSGoalHeader { background: %1; border-top-left-radius: 6px; border-top-right-radius: 6px; } "
                                         "QLabel, QToolButton { color: %2; font-weight: bold; border: none; }")
                              .arg(headerFill, headerText));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->addWidget(new QLabel(QStringLiteral("Objetivo NPS"), header), 1);
    auto* close = new QToolButton(header);
    close->setObjectName(QStringLiteral("btnCloseNPSGoal"));
    close->setText(QStringLiteral("✕"));
    headerRow->addWidget(close);
    boxLayout->addWidget(header);
    auto* content = new QVBoxLayout;
    content->setContentsMargins(16, 8, 16, 0);
    content->addWidget(new QLabel(QStringLiteral("Objetivo NPS"), box));
    FGoalBox = new TIntegerBox(box);
    FGoalBox->setObjectName(QStringLiteral("nbNPSGoal"));
    // The spin box also clamps values set from code, so a stored goal of 120 would appear as 100.
    FGoalBox->setRange(-100, 100);
    content->addWidget(FGoalBox);
    // The bands are display text only; no code here computes from them. A goal of 60, for example,
    // reads as "Muito bom".
    auto* explain = new QLabel(QStringLiteral("Níveis a atingir:<br><b>Excelente</b>: 75 a 100 (recomendado)<br><b>Muito bom</b>: 50 a 74<br>"
                                              "<b>Razoável</b>: 0 a 49<br><b>Mau</b>: -100 a -1"),
                               box);
    explain->setObjectName(QStringLiteral("lblNPSGoalInfo"));
    explain->setTextFormat(Qt::RichText);
    explain->setWordWrap(true);
    content->addWidget(explain);
    FSaveGoal = new QPushButton(QStringLiteral("Guardar"), box);
    FSaveGoal->setObjectName(QStringLiteral("btnSaveNPSGoal"));
    FSaveGoal->setStyleSheet(NpsTabButtonStyle());
    // Enter in the goal's box saves it.
    FSaveGoal->setDefault(true);
    content->addWidget(FSaveGoal, 0, Qt::AlignRight);
    boxLayout->addLayout(content);
    goalOuter->addWidget(box, 0, 0, Qt::AlignCenter);
    FGoalLayer->hide();

    connect(refresh, &QPushButton::clicked, this, &TFrameDashboardCenterNPS::btnRefreshClick);
    connect(filter, &QPushButton::clicked, FDrawer, &TFilterDrawer::Open);
    connect(FDrawer, &TFilterDrawer::ResultsClicked, this, &TFrameDashboardCenterNPS::btnSearchClick);
    connect(close, &QToolButton::clicked, this, &TFrameDashboardCenterNPS::btnCloseNPSGoalClick);
    connect(FSaveGoal, &QPushButton::clicked, this, &TFrameDashboardCenterNPS::btnSaveNPSGoalClick);
    // Any change of value enables saving, and typing the old value back does not disable it again.
    // OpenGoalEditor resets the button.
    connect(FGoalBox, &QSpinBox::valueChanged, this, [this] { FSaveGoal->setEnabled(true); });
    // Must stay last: the load reads the date boxes, the club and the tag names, closes the
    // drawer, and its answer fills the panels, so all of them have to exist.
    LoadData();
}

TFrameDashboardCenterNPS::~TFrameDashboardCenterNPS() = default;

// The flag is ignored; each call reloads the whole tab.
void TFrameDashboardCenterNPS::RefreshFrame(bool) { LoadData(); }
void TFrameDashboardCenterNPS::btnRefreshClick() { LoadData(); }
void TFrameDashboardCenterNPS::btnSearchClick() { LoadData(); }

// The picker's text is read back from the view model instead of taken from aName, so it shows what
// was stored. Nothing reloads here; the club counts from the next load.
void TFrameDashboardCenterNPS::SetClub(int aId, const QString& aName) {
    FVMDashboardCenterNPS->SetClubEnumBinding(aId, aName);
    FfrmSmallSearchClubEnumBinding->SetText(FVMDashboardCenterNPS->GetClubNameEnumBinding());
    FfrmSmallSearchClubEnumBinding->CloseSearch();
}

void TFrameDashboardCenterNPS::SetTagMode(bool aExclude) {
    FVMDashboardCenterNPS->SetTagsEnumBinding(aExclude);
    FfrmSmallSearchTags->setText(FVMDashboardCenterNPS->GetTagsDescription());
}

// Keeps the FBusy entry, the enabled state and the cursor of a panel in step. Each start needs its
// matching end, which the list loads give in their callbacks before anything else and on errors
// too.
void TFrameDashboardCenterNPS::Busy(TfrFrame* aPanel, bool aBusy) {
    if (aBusy) FBusy.insert(aPanel);
    else FBusy.remove(aPanel);
    aPanel->setEnabled(!aBusy);
    if (aBusy) aPanel->StartCursor();
    else aPanel->StopCursor();
}

void TFrameDashboardCenterNPS::LoadData() {
    // Checked before anything changes, so a refused period leaves the drawer, the filter record
    // and the shown figures as they were. Equal dates pass and give a one-day period: 05-03 to
    // 05-03 loads, 06-03 to 05-03 is refused.
    if (FStart->date() > FEnd->date()) {
        ShowBaseInfoMessage(NPSRules::PeriodRefused);
        return;
    }
    FDrawer->Close();
    // The record is a snapshot of the filters. The panels receive this record, so later edits in
    // the date boxes or the drawer do not reach them until the next load.
    FFrameFilterParams = NPSRules::TabRecord(TDateTime::FromDate(FStart->date()), TDateTime::FromDate(FEnd->date()),
                                             FVMDashboardCenterNPS->GetClubIdEnumBinding(), FVMDashboardCenterNPS->GetClubNameEnumBinding(),
                                             frmTagNames->GetTagNames(), FVMDashboardCenterNPS->GetTagsIdEnumBinding());
    FScoreLoading = true;
    // Counts loads that were really started; a refused period returns before this.
    ++FScoreLoads;
    FVMDashboardCenterNPS->GetNPSScore(FFrameFilterParams, [this](TViewModelDashboardCenterNPS::TScore aScore, const QString& aError) {
        FScoreLoading = false;
        // Only the newest load comes back here: the panels read its figures.
        if (!aError.isEmpty()) {
            ShowBaseInfoMessage(aError);
        } else {
            // A null score or one with the missing id skips the gauge and the levels, but the two
            // lists load regardless. After an error none of the four is started.
            if (aScore && aScore->Id() != NPSRules::kMissing) {
                LoadNPSGraphGoal();
                LoadNPSScoreLevel();
            }
            LoadNPSByStaff();
            LoadNPSBySurveyResp();
        }
        UpdateEffects(FBackground);
    });
}

void TFrameDashboardCenterNPS::LoadNPSGraphGoal() {
    // The local copy holds the score while the panel works on the reference; the panel takes no
    // null, hence the early return.
    const TViewModelDashboardCenterNPS::TScore score = FVMDashboardCenterNPS->NPS();
    if (!score) return;
    FfrmDashboardCenterNPSGraphGoal->RefreshFrame(FFrameFilterParams, *score);
}

void TFrameDashboardCenterNPS::LoadNPSScoreLevel() {
    // The pointer is only borrowed: what NPS() returns lives at least until this call ends. Null
    // may pass, as the panel then shows zeros.
    FfrmDashboardCenterNPSScoreLevel->RefreshFrame(FFrameFilterParams, FVMDashboardCenterNPS->NPS().get());
}

// Empties the panel behind a blank information layer and disables it until the answer arrives. The
// entity type is read from the panel at each call, so a reload after a new choice in the picker
// asks for the new kind.
void TFrameDashboardCenterNPS::LoadNPSByStaff() {
    TFrameDashboardCenterNPSTopByStaff* panel = FfrmDashboardCenterNPSTopByStaff;
    panel->SetInfoData(true, QString(), NPSRules::kImageNone);
    Busy(panel, true);
    // Captured by value so that the rows are shown with the filters they were requested with, even
    // if LoadData has replaced FFrameFilterParams in the meantime.
    const TFrameFilterParams params = FFrameFilterParams;
    FVMDashboardCenterNPS->GetNPSTopStaffScore(
        params, FVMDashboardCenterNPS->GetClubIdEnumBinding(), panel->GetEntityType(), {},
        [this, panel, params](TViewModelDashboardCenterNPS::TStaffList aList, TViewModelDashboardCenterNPS::TPhotos aPhotos, const QString& aError) {
            Busy(panel, false);
            panel->AddPhotos(aPhotos);
            panel->RefeshFrame(params, aList);
            // Comes after RefeshFrame, which receives the list on failure too, so that the error
            // text and picture are the last thing set on the information layer.
            if (!aError.isEmpty()) panel->SetInfoData(true, aError, NPSRules::kImageError);
        });
}

// Follows the same steps as LoadNPSByStaff, including the copied filters and the error set last,
// but has no entity type to pass.
void TFrameDashboardCenterNPS::LoadNPSBySurveyResp() {
    TFrameDashboardCenterNPSTopSurveyResp* panel = FfrmDashboardCenterNPSTopSurveyResp;
    panel->SetInfoData(true, QString(), NPSRules::kImageNone);
    Busy(panel, true);
    const TFrameFilterParams params = FFrameFilterParams;
    FVMDashboardCenterNPS->GetNPSTopSurveyRespLight(
        params, FVMDashboardCenterNPS->GetClubIdEnumBinding(), {},
        [this, panel, params](TViewModelDashboardCenterNPS::TAnswerList aList, TViewModelDashboardCenterNPS::TPhotos aPhotos, const QString& aError) {
            Busy(panel, false);
            panel->AddPhotos(aPhotos);
            panel->RefeshFrame(params, aList);
            if (!aError.isEmpty()) panel->SetInfoData(true, aError, NPSRules::kImageError);
        });
}

void TFrameDashboardCenterNPS::OpenGoalEditor() {
    const TViewModelDashboardCenterNPS::TScore score = FVMDashboardCenterNPS->NPS();
    // Without a loaded score there is no goal to edit, so the link does nothing.
    if (!score) return;
    {
        // Filling the box is not an edit by the user, so its change signal is held back. The inner
        // braces end the block before the user can type.
        const QSignalBlocker block(FGoalBox);
        FGoalBox->setValue(int(score->NPSGoal()));
    }
    FSaveGoal->setEnabled(false);
    // The frame may have been resized while the layer was hidden, so its size is taken afresh;
    // raising it puts it above the page and the drawer.
    FGoalLayer->setGeometry(rect());
    FGoalLayer->show();
    FGoalLayer->raise();
}

// Drops the typed value without saving: the next opening fills the box from the score again.
void TFrameDashboardCenterNPS::btnCloseNPSGoalClick() { FGoalLayer->hide(); }

// Closes the editor at once and locks the page until the answer comes, so no second save or
// refresh can be clicked there meanwhile. The box keeps its value while hidden, so it can still be
// read here. The page is unlocked on both outcomes; success reloads the tab to show the new goal,
// and failure only shows a message with the editor left closed.
void TFrameDashboardCenterNPS::btnSaveNPSGoalClick() {
    FGoalLayer->hide();
    FBackground->setEnabled(false);
    FSaving = true;
    FVMDashboardCenterNPS->SaveNPSGoal(FGoalBox->value(), [this](bool aSuccess, const QString& aMessage) {
        FSaving = false;
        FBackground->setEnabled(true);
        if (aSuccess) LoadData();
        else ShowBaseInfoMessage(NPSRules::SaveMessage(aMessage));
    });
}

void TFrameDashboardCenterNPS::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // A hidden layer can be skipped because OpenGoalEditor sizes it before showing it.
    if (FGoalLayer->isVisible()) FGoalLayer->setGeometry(rect());
}
