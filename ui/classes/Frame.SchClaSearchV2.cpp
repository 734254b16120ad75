/*
 * Shows class schedules in a read-only planner, with a filter drawer beside it and an editor laid
 * over it. Picks in the drawer go into the view model's filter fields; RefreshFrame adds the three
 * switches and starts the load, whose callback unlocks the planner and renews the texts. Double
 * clicks and the new button lead to OpenItem or OpenNew, which check the user's right before they
 * show the editor. It closes through CloseEditorClick or EditorClosed, which reload the planner
 * when something changed. The constructor starts the first load itself.
 */
#include "Frame.SchClaSearchV2.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.SchClasCRUDV2.h"
#include "Frame.SearchParts.h"
#include "Planner.View.h"
#include "SchClasPicker.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "ViewModel.SchClasSearchV2.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One right covers both opening a schedule and creating one.
constexpr quint16 kSchListEditRight = 651;

// The mark of a schedule with exceptions to come: two overlapping squares.
QImage SchListMultiPicture() {
    // Drawn at 24 by 24 and shown at 12 by 12 by AfterDrawItem. The squares run from 2 to 16 and
    // from 8 to 22, so they overlap between 8 and 16; the half-clear fill lets the item's colour
    // through.
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(QRectF(2, 2, 14, 14), 3, 3);
    p.drawRoundedRect(QRectF(8, 8, 14, 14), 3, 3);
    return image;
}

}  // namespace

TFrameSchClaSearchV2::TFrameSchClaSearchV2(QWidget* aOwner, std::function<void(TDBObject*)> aFrameShortcut)
    : TfrFrame(aOwner), FFrameShortcut(std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameSchClaSearchV2"));
    FVM = new TViewModelSchClasSearchV2(this);
    WatchTasks(&FVM->Tasks());

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 12, 16, 8);
    root->setSpacing(8);
    auto* head = new QHBoxLayout();
    FTitle = new QLabel(this);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont tf = FTitle->font();
    tf.setPointSize(tf.pointSize() + 4);
    tf.setBold(true);
    FTitle->setFont(tf);
    head->addWidget(FTitle, 1);
    FNew = new QPushButton(QStringLiteral("Nova Aula"), this);
    FNew->setObjectName(QStringLiteral("btnNewClass"));
    // SelectionChanged enables it once a free range is selected.
    FNew->setEnabled(false);
    auto* filter = new QPushButton(QStringLiteral("Filtro"), this);
    filter->setObjectName(QStringLiteral("btnFilter"));
    head->addWidget(FNew);
    head->addWidget(filter);
    root->addLayout(head);

    FPlanner = new TPlannerView(this);
    FPlanner->setObjectName(QStringLiteral("plnSchClas"));
    FPlanner->SetModel(FVM->Planner());
    // Changes go through the editor, not through the planner itself.
    FPlanner->SetReadOnly(true);
    FPlanner->SetStretchColumns(true);
    FPlanner->SetUnitSize(50);
    FPlanner->SetCurrentTimeLine(true);
    // The name must be the one AfterDrawItem asks for.
    FPlanner->SetPicture(QStringLiteral("multi"), SchListMultiPicture());
    FPlanner->AfterDrawItem = [this](QPainter& aPainter, const QRectF& aRect, const TPlannerItem& aItem) {
        if (!aItem.DataBoolean) return;
        // The square from 16 to 4 pixels inside the right and bottom edges.
        FPlanner->DrawPicture(aPainter, QRectF(aRect.right() - 16, aRect.bottom() - 16, 12, 12), QStringLiteral("multi"));
    };
    root->addWidget(FPlanner, 1);

    auto* foot = new QHBoxLayout();
    FUnit = new QToolButton(this);
    FUnit->setObjectName(QStringLiteral("btnUnit"));
    FUnit->setText(QStringLiteral("30 min"));
    auto* zoom = new QToolButton(this);
    zoom->setObjectName(QStringLiteral("btnZoom"));
    zoom->setText(QStringLiteral("Zoom"));
    auto* zoomIn = new QToolButton(this);
    zoomIn->setObjectName(QStringLiteral("btnZoomIn"));
    zoomIn->setText(QStringLiteral("+"));
    auto* zoomOut = new QToolButton(this);
    zoomOut->setObjectName(QStringLiteral("btnZoomOut"));
    zoomOut->setText(QStringLiteral("-"));
    foot->addWidget(FUnit);
    foot->addStretch(1);
    foot->addWidget(zoomOut);
    foot->addWidget(zoom);
    foot->addWidget(zoomIn);
    root->addLayout(foot);

    FUnitMenu = new QFrame(this);
    FUnitMenu->setObjectName(QStringLiteral("pppUnit"));
    static_cast<QFrame*>(FUnitMenu)->setFrameShape(QFrame::StyledPanel);
    FUnitMenu->setAutoFillBackground(true);
    auto* um = new QVBoxLayout(FUnitMenu);
    // These are the units SetTimeUnit is called with; each divides a day into a whole number of
    // rows.
    for (int unit : {60, 30, 15}) {
        auto* b = new QPushButton(QStringLiteral("%1 min").arg(unit), FUnitMenu);
        b->setObjectName(QStringLiteral("lbiUnit%1").arg(unit));
        b->setFlat(true);
        um->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, unit] {
            FUnitMenu->hide();
            SetTimeUnit(unit);
        });
    }
    // The menu is in no layout and needs a size of its own; its height is used below to place it.
    FUnitMenu->resize(120, 120);
    FUnitMenu->hide();
    connect(FUnit, &QToolButton::clicked, this, [this] {
        // The same button opens and closes the menu.
        if (FUnitMenu->isVisible()) {
            FUnitMenu->hide();
            return;
        }
        // Puts the menu's lower edge on the button's upper edge: with a height of 120 it starts
        // 120 above the button. It is worked out at each opening, because the button moves when
        // the frame is resized.
        FUnitMenu->move(FUnit->mapTo(this, QPoint(0, -FUnitMenu->height())));
        PopupRule::Follow(FUnitMenu, FUnit);
        FUnitMenu->raise();
        FUnitMenu->show();
    });
    connect(zoom, &QToolButton::clicked, this, &TFrameSchClaSearchV2::ZoomClick);
    connect(zoomIn, &QToolButton::clicked, this, &TFrameSchClaSearchV2::ZoomInClick);
    connect(zoomOut, &QToolButton::clicked, this, &TFrameSchClaSearchV2::ZoomOutClick);

    // The editor's layer over the planner.
    FEditorLayer = new QWidget(this);
    FEditorLayer->setObjectName(QStringLiteral("gplSchClasCRUD"));
    auto* layer = new QVBoxLayout(FEditorLayer);
    layer->setContentsMargins(0, 0, 0, 0);
    // One editor serves as long as the frame lives, and OpenItem and OpenNew fill it anew. The
    // callback is for a close the editor reports itself; its close button goes through
    // CloseEditorClick.
    FEditor = new TFrameSchClasCRUDV2(FEditorLayer, this, FFrameShortcut, [this](bool aRefresh) { EditorClosed(aRefresh); });
    layer->addWidget(FEditor);
    FEditorLayer->hide();
    connect(FEditor->btnClose, &QPushButton::clicked, this, &TFrameSchClaSearchV2::CloseEditorClick);
    // Escape asks about unsaved changes as the close button does.
    PopupRule::FollowCloseButton(FEditorLayer, FEditor->btnClose);

    // The filters.
    FDrawer = new TFilterDrawer(this);
    // The drawer must exist before the FilterPicker calls, which put their labels and pickers into
    // it in the order of the calls.
    FDrawer->setObjectName(QStringLiteral("mvFilter"));
    const QString todos = QStringLiteral("Todos"), todas = QStringLiteral("Todas");
    FClub = FilterPicker(QStringLiteral("Clube"), QStringLiteral("ffrmClub"), QStringLiteral("TClub"), QStringLiteral("Name"),
                         int(TSmallSearchType::ByDescription), todos, TViewModelSchClasSearchV2::kAll);
    FSeason = FilterPicker(QStringLiteral("Época"), QStringLiteral("ffrmSeason"), QStringLiteral("TSeason"), QStringLiteral("Description"),
                           int(TSmallSearchType::ByDescription), todas, TViewModelSchClasSearchV2::kAll);
    FStudio = FilterPicker(QStringLiteral("Espaço"), QStringLiteral("ffrmStudio"), QStringLiteral("TStudio"), QStringLiteral("Description"),
                           int(TSmallSearchType::ByDescription), todos, TViewModelSchClasSearchV2::kAll);
    FClassX = FilterPicker(QStringLiteral("Modalidade"), QStringLiteral("ffrmClassX"), QStringLiteral("TClassX"), QStringLiteral("Description"),
                           int(TSmallSearchType::ByDescription), todas, TViewModelSchClasSearchV2::kAll);
    FTrainer = FilterPicker(QStringLiteral("Professor"), QStringLiteral("ffrmTrainer"), QStringLiteral("TTrainerView"), QStringLiteral("Name"),
                            int(TSmallSearchType::ByMethod), todos, TViewModelSchClasSearchV2::kAll, QStringLiteral("Inativos"),
                            TViewModelSchClasSearchV2::kInactive);
    FClassDt = FilterPicker(QStringLiteral("Turma"), QStringLiteral("ffrmClassDt"), QStringLiteral("TClassDt"), QStringLiteral("Description"),
                            int(TSmallSearchType::ByDescription), todas, TViewModelSchClasSearchV2::kAll);
    FClassTp = FilterPicker(QStringLiteral("Tipo de horário"), QStringLiteral("ffrmClassTp"), QStringLiteral("TClassTp"),
                            QStringLiteral("Description"), int(TSmallSearchType::ByMethod), todos, TViewModelSchClasSearchV2::kAll);
    FActive = new QCheckBox(QStringLiteral("Horários ativos"), FDrawer);
    FActive->setObjectName(QStringLiteral("chkActive"));
    // No signal of the three switches is connected here. RefreshFrame reads them, so a changed
    // switch counts from the next load on.
    FActive->setChecked(true);
    FDrawer->Filters()->addWidget(FActive);
    auto toggle = [this](const QString& aText, const QString& aName) {
        auto* b = new QToolButton(FDrawer);
        b->setObjectName(aName);
        b->setText(aText);
        b->setCheckable(true);
        b->setChecked(true);
        b->setMinimumHeight(34);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        FDrawer->Filters()->addWidget(b);
        return b;
    };
    FPresential = toggle(QStringLiteral("Aulas Presenciais"), QStringLiteral("btnPresential"));
    FOnline = toggle(QStringLiteral("Aulas Online"), QStringLiteral("btnOnline"));
    FDrawer->Filters()->addStretch(1);
    // The button closes a drawer that is open.
    connect(filter, &QPushButton::clicked, this, [this] { FDrawer->IsOpen() ? FDrawer->Close() : FDrawer->Open(); });
    connect(FDrawer, &TFilterDrawer::ResultsClicked, this, &TFrameSchClaSearchV2::ResultsClick);

    // Shared by the seven pickers. The type of the record decides which filter is set, not the
    // picker it came from. The texts are renewed at once, but the planner keeps its content until
    // the next RefreshFrame.
    auto take = [this](TSearchedObject& aObject) {
        TDBObject* o = aObject.Object;
        if (!o) return;
        if (auto* club = dynamic_cast<TClub*>(o)) FVM->Club = {club->Id(), club->Name()};
        else if (auto* season = dynamic_cast<TSeason*>(o)) FVM->Season = {season->Id(), season->Description()};
        else if (auto* studio = dynamic_cast<TStudio*>(o)) FVM->Studio = {studio->Id(), studio->Description()};
        else if (auto* modality = dynamic_cast<TClassX*>(o)) FVM->ClassX = {modality->Id(), modality->Description()};
        else if (auto* trainer = dynamic_cast<TTrainerView*>(o)) FVM->Trainer = {trainer->Id(), trainer->Name()};
        else if (auto* group = dynamic_cast<TClassDt*>(o)) FVM->ClassDt = {group->Id(), group->Description().ValueOrDefault()};
        else if (auto* type = dynamic_cast<TClassTp*>(o)) FVM->ClassTp = {type->Id(), type->Description()};
        ShowFilterTexts();
    };
    for (TSchClasPicker* p : {FClub, FSeason, FStudio, FClassX, FTrainer, FClassDt, FClassTp}) p->Picked = take;
    // The ids are read when a list opens, so it gets the filter as it stands then. The second
    // value differs: clubs get the company id and studios the chosen club's id, so the studio list
    // follows the club.
    FClub->OpenRequested = [this] { FClub->Open(FVM->Club.Id, TSysVarSettingsVantor::GetInstance().CompanyId()); };
    FSeason->OpenRequested = [this] { FSeason->Open(FVM->Season.Id, -9999997); };
    FStudio->OpenRequested = [this] { FStudio->Open(FVM->Studio.Id, FVM->Club.Id); };
    FClassX->OpenRequested = [this] { FClassX->Open(FVM->ClassX.Id, -9999997); };
    FTrainer->OpenRequested = [this] { FTrainer->Open(FVM->Trainer.Id, -9999997); };
    FClassDt->OpenRequested = [this] { FClassDt->Open(FVM->ClassDt.Id, -9999997); };
    FClassTp->OpenRequested = [this] { FClassTp->Open(FVM->ClassTp.Id, -9999997); };

    connect(FPlanner, &TPlannerView::ItemDoubleClicked, this, [this](const TPlannerItem& aItem) { OpenItem(aItem.Key); });
    connect(FPlanner, &TPlannerView::DoubleClicked, this, &TFrameSchClaSearchV2::PlannerDoubleClick);
    connect(FPlanner, &TPlannerView::SelectionChanged, this, [this] {
        // A new class needs a free stretch of time: a valid range with no item selected.
        FNew->setEnabled(FPlanner->SelectedKeys().isEmpty() && FPlanner->SelectedRange().IsValid());
    });
    connect(FNew, &QPushButton::clicked, this, &TFrameSchClaSearchV2::btnNewClassClick);

    // Shows the view model's presets before the first load has answered.
    ShowFilterTexts();
    // Starts the view at the present full hour: at 14:37 it scrolls to 14:00.
    FPlanner->ScrollToTime(TDateTime::FromTime(TDateTime::Now().Hour(), 0));
    RefreshFrame();
}

TFrameSchClaSearchV2::~TFrameSchClaSearchV2() = default;

// Adds a label and its picker to the drawer. The picker takes the setup in its constructor, so the
// setup is filled first. aKind is cast back to TSmallSearchType and must hold a value of that
// enum. The caller still has to set Picked and OpenRequested.
TSchClasPicker* TFrameSchClaSearchV2::FilterPicker(const QString& aLabel, const QString& aName, const QString& aClassName, const QString& aColumn,
                                                   int aKind, const QString& aExtra1, qint64 aExtra1Id, const QString& aExtra2, qint64 aExtra2Id) {
    auto* label = new QLabel(aLabel, FDrawer);
    FDrawer->Filters()->addWidget(label);
    TSchClasPickerSetup setup;
    setup.ClassName = aClassName;
    setup.Column = aColumn;
    setup.Kind = static_cast<TSmallSearchType>(aKind);
    setup.Extra1Text = aExtra1;
    setup.Extra1Id = aExtra1Id;
    setup.Extra2Text = aExtra2;
    setup.Extra2Id = aExtra2Id;
    auto* picker = new TSchClasPicker(FDrawer, aName, setup);
    FDrawer->Filters()->addWidget(picker);
    return picker;
}

// Copies the filter texts one way, from the view model to the pickers. It runs at the start, after
// a pick and after a load, so the view model stays the one source of what is shown.
void TFrameSchClaSearchV2::ShowFilterTexts() {
    FClub->SetText(FVM->Club.Description);
    FSeason->SetText(FVM->Season.Description);
    FStudio->SetText(FVM->Studio.Description);
    FClassX->SetText(FVM->ClassX.Description);
    FTrainer->SetText(FVM->Trainer.Description);
    FClassDt->SetText(FVM->ClassDt.Description);
    FClassTp->SetText(FVM->ClassTp.Description);
}

// Hands the switches to the view model and loads with the filters it holds. The planner takes no
// input from here until the callback, which unlocks it after an error as well.
void TFrameSchClaSearchV2::RefreshFrame() {
    FVM->EnabledOnly = FActive->isChecked();
    FVM->Presential = FPresential->isChecked();
    FVM->Online = FOnline->isChecked();
    FPlanner->SetInteractive(false);
    // Cleared at the start, so after a good load no error of an earlier one is left.
    FLastError.clear();
    FVM->RefreshData([this](const QString& aError) {
        FPlanner->SetInteractive(true);
        // Must come before the title, which takes its season from the picker's text.
        ShowFilterTexts();
        FTitle->setText(QStringLiteral("Época: ") + FSeason->Text());
        if (!aError.isEmpty()) {
            FLastError = aError;
            ShowBaseErrorMessage(aError);
        }
    });
}

// The state is not looked at: a change of whatever kind reloads.
void TFrameSchClaSearchV2::Update(TStateObj) { RefreshFrame(); }

void TFrameSchClaSearchV2::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    FUnitMenu->hide();
    FEditor->AutoHideDialog();
}

// The editor's layer is in no layout, so its size has to follow the frame by hand.
void TFrameSchClaSearchV2::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    FEditorLayer->setGeometry(rect());
}

// Qt reports a widget as visible only when its parents are shown too, so this is false while the
// frame itself is hidden, even with the editor open.
bool TFrameSchClaSearchV2::IsEditorShown() const { return FEditorLayer->isVisible(); }

// Opening fits the layer to the frame and raises it above the planner and the drawer before it is
// shown. Closing also lowers it, so it does not stay on top of the stack.
void TFrameSchClaSearchV2::ShowEditor(bool aShow) {
    if (aShow) {
        FEditorLayer->setGeometry(rect());
        FEditorLayer->raise();
        FEditorLayer->show();
    } else {
        FEditorLayer->hide();
        FEditorLayer->lower();
    }
}

void TFrameSchClaSearchV2::OpenItem(qint64 aKey) {
    if (!TSysVarPermissions::HasRolesUIPermission(kSchListEditRight)) {
        ShowBaseInfoMessage(QStringLiteral("Utilizador sem permissões para esta operação."));
        return;
    }
    TSchClas* s = FVM->ScheduleOf(aKey);
    // The key may belong to no schedule the view model holds; then the editor stays closed.
    if (!s) return;
    ShowEditor(true);
    FEditor->RefreshFrame(s);
}

// Opens the editor on a new schedule for the given time. The new button and a double click on a
// free place both come here, so the right is checked in one place.
void TFrameSchClaSearchV2::OpenNew(TDateTime aStart, TDateTime aEnd) {
    if (!TSysVarPermissions::HasRolesUIPermission(kSchListEditRight)) {
        ShowBaseInfoMessage(QStringLiteral("Utilizador sem permissões para esta operação."));
        return;
    }
    // An empty or reversed range becomes one unit long: with 30-minute units, 10:00 to 10:00 turns
    // into 10:00 to 10:30.
    if (aEnd <= aStart) aEnd = aStart.AddMinutes(FVM->Planner()->TimeLine().UnitMinutes);
    ShowEditor(true);
    // The weekday is derived from the start alone.
    FEditor->RefreshFrame(FVM->NewSchClas(TViewModelSchClasSearchV2::DayWkIdOf(aStart), aStart, aEnd));
}

void TFrameSchClaSearchV2::btnNewClassClick() {
    const TPlannerCell range = FPlanner->SelectedRange();
    if (!range.IsValid()) return;
    OpenNew(range.Start, range.End);
}

// The first argument is not needed, since aStart already tells the day.
void TFrameSchClaSearchV2::PlannerDoubleClick(int, TDateTime aStart, TDateTime aEnd) { OpenNew(aStart, aEnd); }

void TFrameSchClaSearchV2::CloseEditorClick() {
    // A refusal leaves the editor open and its content as it is.
    if (!FEditor->AskClose()) return;
    ShowEditor(false);
    // This way out reports no refresh flag, so changed exceptions are the one reason to reload.
    if (FEditor->ExceptionChanged()) RefreshFrame();
}

// Called by the editor, so there is no AskClose here. The planner is reloaded when the editor asks
// for it or when exceptions were changed.
void TFrameSchClaSearchV2::EditorClosed(bool aRefresh) {
    ShowEditor(false);
    if (aRefresh || FEditor->ExceptionChanged()) RefreshFrame();
}

// Divides the day into rows of aMinutes, which must not be 0. With 30 there are 48 rows:
// DisplayEnd is 47, the last row counted from 0, while ActiveEnd is 48, one past it. With 15 they
// are 95 and 96.
void TFrameSchClaSearchV2::SetTimeUnit(int aMinutes) {
    TPlannerTimeLine line;
    line.UnitMinutes = aMinutes;
    line.DisplayStart = 0;
    line.DisplayEnd = 24 * 60 / aMinutes - 1;
    line.ActiveStart = 0;
    line.ActiveEnd = 24 * 60 / aMinutes;
    FVM->Planner()->SetTimeLine(line);
    // Quarter hours get lower rows, because there are 96 of them: 96 times 35 is 3360, against
    // 2400 for 48 rows of 50. A row height set by zooming is lost here.
    FPlanner->SetUnitSize(aMinutes > 15 ? 50 : 35);
    FUnit->setText(QStringLiteral("%1 min").arg(aMinutes));
}

// Goes back to the constructor's view: rows of 50 for 30 minutes, and columns stretched to the
// width.
void TFrameSchClaSearchV2::ZoomClick() {
    SetTimeUnit(30);
    FPlanner->SetStretchColumns(true);
}

void TFrameSchClaSearchV2::ZoomInClick() {
    // Read before stretching is switched off, so the zoom starts from the width now on the screen:
    // 180 becomes 230.
    const int size = FPlanner->ResolvedColumnWidth();
    FPlanner->SetStretchColumns(false);
    if (size <= 1000) FPlanner->SetColumnWidth(size + 50);
    else FPlanner->SetColumnWidth(size);
    // Rows grow by 48, from 50 to 98. The last step is taken at 960 at most, so the height ends at
    // 1008 or less.
    if (FPlanner->UnitSize() <= 960) FPlanner->SetUnitSize(FPlanner->UnitSize() + 48);
}

void TFrameSchClaSearchV2::ZoomOutClick() {
    const int size = FPlanner->ResolvedColumnWidth();
    FPlanner->SetStretchColumns(false);
    // A width of 100 still shrinks to 50, while 99 stays. The else branch fixes the present width,
    // now that the columns no longer stretch.
    if (size >= 100) FPlanner->SetColumnWidth(size - 50);
    else FPlanner->SetColumnWidth(size);
    // Never down to a strip too thin to read (50 less 48 would leave 2 pixels).
    if (FPlanner->UnitSize() - 48 >= 20) FPlanner->SetUnitSize(FPlanner->UnitSize() - 48);
}

// Picks and switches take effect here, when the user asks for the results, so several filters can
// be changed with one load.
void TFrameSchClaSearchV2::ResultsClick() {
    FDrawer->Close();
    RefreshFrame();
}
