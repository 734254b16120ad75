/*
 * Builds a list screen with a summary grid, a data grid, a filter drawer and bulk sending,
 * together with helpers that other tabs can share. The view model holds the rows, the sort and the
 * filter bindings; the frame owns it, and the pickers write the user's choices into those same
 * bindings. Start leads to LoadData, which clears the grouping, applies the column choices, asks
 * for the query and hands it to the view model; grouping is then rebuilt and FinalStep makes the
 * screen usable again. Ticked rows feed the count button, whose menu goes through TListSending's
 * refusal check before the sending panel is filled. Derived lists should add their filters before
 * calling Start, since the first query is built there.
 */
#include "Frame.DashboardList.h"

#include "Frame.DateBox.h"
#include "Frame.FilterParams.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SendMailing.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "Record.Follow.h"
#include "SendMailing.Gate.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QResizeEvent>
#include <QTimeEdit>
#include <QVBoxLayout>

// Builds the menu and the layer as hidden children of the frame, outside its layout, so both float
// over the list and have to be placed by hand.
TListSending::TListSending(TfrFrame& aFrame, const char* aMenuName, const char* aLayerName, std::function<void()> aAfterSend,
                           std::function<void()> aClose, std::function<void(int)> aCredits)
    : FFrame(aFrame) {
    Menu = new QFrame(&aFrame);
    Menu->setObjectName(QString::fromLatin1(aMenuName));
    Menu->setFrameShape(QFrame::StyledPanel);
    Menu->setAutoFillBackground(true);
    auto* menu = new QVBoxLayout(Menu);
    menu->setContentsMargins(4, 4, 4, 4);
    Sms = MenuItem(QStringLiteral("Enviar SMS"), Menu, "lbiSendSms");
    Push = MenuItem(QStringLiteral("Enviar Notificação (APP)"), Menu, "lbiSendPush");
    EmailMarketing = MenuItem(QStringLiteral("Email (Marketing)"), Menu, "lbiEmailMarketing");
    WhatsAppMarketing = MenuItem(QStringLiteral("WhatsApp (Marketing)"), Menu, "lbiWhatsAppMarketing");
    for (QPushButton* b : {Sms, Push, EmailMarketing, WhatsAppMarketing}) menu->addWidget(b);
    Menu->hide();

    // Hidden until a send item opens it.
    Layer = new QFrame(&aFrame);
    Layer->setObjectName(QString::fromLatin1(aLayerName));
    Layer->setAutoFillBackground(true);
    auto* layer = new QVBoxLayout(Layer);
    layer->setContentsMargins(0, 0, 0, 0);
    // The three callbacks are moved into the panel, so the parameters are spent after this call.
    Panel = MakeSendMailingPanel(Layer, std::move(aAfterSend), std::move(aClose), std::move(aCredits));
    Panel->Widget()->setObjectName(QStringLiteral("frmSendMailing"));
    layer->addWidget(Panel->Widget());
    Layer->hide();
}

// Shared by the four standard items and by those a list inserts later, which keeps their look the
// same.
QPushButton* TListSending::MenuItem(const QString& aText, QWidget* aParent, const char* aName) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("text-align: left; padding: 8px 12px;"));
    return b;
}

// Each item gets its own copy of aSend with its mailing type. Qt drops the connections when
// aContext is destroyed, so aContext should be the object that aSend works on.
void TListSending::ConnectItems(QObject* aContext, std::function<void(int)> aSend) const {
    const std::pair<QPushButton*, int> items[] = {
        {Sms, smtSms}, {Push, smtAppNotification}, {EmailMarketing, smtEmailMarketing}, {WhatsAppMarketing, smtWhatsApp}};
    // The capture is written type = type because a structured binding cannot be captured by plain
    // name before C++20.
    for (const auto& [item, type] : items)
        QObject::connect(item, &QPushButton::clicked, aContext, [aSend, type = type] { aSend(type); });
}

// Opens the menu under the button, or closes it if it is already showing, so a second click on the
// button acts as a close.
void TListSending::ToggleMenu(const QWidget& aButton) const {
    if (Menu->isVisible()) {
        Menu->hide();
        return;
    }
    // The size has to be settled first, because the clamping below reads the menu's width and a
    // menu that was never shown has not been laid out yet.
    Menu->adjustSize();
    // The menu is a child of the frame, so the button's bottom left corner is converted to frame
    // coordinates, however deep the button is nested.
    const QPoint below = aButton.mapTo(&FFrame, QPoint(0, aButton.height()));
    // Keeps the menu inside the right edge, then inside the left one. With a frame 800 wide, a
    // menu 180 wide and a button at x 700, min(700, 620) gives 620; in a frame 150 wide the limit
    // is -30 and the outer qMax makes it 0.
    Menu->move(qMax(0, qMin(below.x(), FFrame.width() - Menu->width())), below.y());
    PopupRule::Follow(Menu, &aButton);
    Menu->show();
    // Raised after showing, since siblings created later, such as the layer, would otherwise be
    // stacked above it.
    Menu->raise();
}

// The menu closes before the check, so it is gone whether the sending is refused or not. A refusal
// text is shown and aOpen is not called; an empty text means the sending may go on.
void TListSending::Send(int aMailingType, const std::function<void(int)>& aOpen) const {
    Menu->hide();
    const QString refusal = SendMailingGate::Refusal(aMailingType, TSysVarSettingsVantor::GetInstance().EnableBrevo());
    if (!refusal.isEmpty()) {
        FFrame.ShowBaseInfoMessage(refusal);
        return;
    }
    aOpen(aMailingType);
}

// True for e-mail marketing and WhatsApp, false for SMS and app notifications.
bool TListSending::ChecksConsent(int aMailingType) { return aMailingType == smtEmailMarketing || aMailingType == smtWhatsApp; }

// Prepares the panel for one channel and resets its contact list. Recipients must be added after
// this call, as OpenSendMailing does, or the reset would come after them.
void TListSending::ConfigPanel(int aMailingType) const {
    Panel->ConfigFrame(aMailingType);
    Panel->ResetEntityContactList(ChecksConsent(aMailingType));
}

namespace DashboardList {

// An empty style leaves the label with the look it inherits, without setting a style sheet of its
// own.
QLabel* TabLabel(QWidget* aParent, const char* aName, const QString& aText, const QString& aStyle) {
    auto* l = new QLabel(aText, aParent);
    l->setObjectName(QString::fromLatin1(aName));
    if (!aStyle.isEmpty()) l->setStyleSheet(aStyle);
    return l;
}

// The font is copied, changed and set again, because a widget's font cannot be altered in place.
QLabel* HeadingLabel(QWidget* aParent, const char* aName, const QString& aText, int aPixelSize) {
    auto* l = new QLabel(aText, aParent);
    l->setObjectName(QString::fromLatin1(aName));
    QFont f = l->font();
    f.setPixelSize(aPixelSize);
    f.setBold(true);
    l->setFont(f);
    TAppStyle::SetTextColor(l, TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31)));
    return l;
}

QPushButton* AddTabButton(QHBoxLayout& aBar, QWidget* aParent, const QString& aText, const QString& aName) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(aName);
    aBar.addWidget(b);
    return b;
}

// The pair comes back as start, then end, the same order in which the boxes stand in the bar.
std::pair<QDateEdit*, QDateEdit*> AddPeriodBoxes(QHBoxLayout& aBar, QWidget* aParent, const QDate& aStart, const QDate& aEnd) {
    QDateEdit* start = NewDateBox(aParent, QStringLiteral("dtpStartDate"), aStart);
    QDateEdit* end = NewDateBox(aParent, QStringLiteral("dtpEndDate"), aEnd);
    aBar.addWidget(start);
    aBar.addWidget(new QLabel(QStringLiteral("-"), aParent));
    aBar.addWidget(end);
    return {start, end};
}

// Adds the club label and picker at the end of the drawer's filters, so the order of calls decides
// the order on screen; call it before FinishTabDrawer.
TClubPicker* AddTabClubPicker(TFilterDrawer& aDrawer, const QString& aName, std::function<qint64()> aCurrent,
                              std::function<void(const TClub&)> aPicked) {
    aDrawer.Filters()->addWidget(TabLabel(&aDrawer, "lblClub", QStringLiteral("Clube"), QStringLiteral("font-weight: bold;")));
    auto* picker = new TClubPicker(&aDrawer, &aDrawer);
    picker->setObjectName(aName);
    aDrawer.Filters()->addWidget(picker);
    // The current club and the company are read when the search opens, not when the picker is
    // made, so the preselection follows later changes.
    picker->OpenRequested = [picker, aCurrent = std::move(aCurrent)] {
        picker->OpenSearch(aCurrent(), TSysVarSettingsVantor::GetInstance().CompanyId());
    };
    // A null or an object of another class fails the cast and is ignored, so aPicked receives a
    // real club.
    picker->Picked = [aPicked = std::move(aPicked)](TDBObject* aClub) {
        if (auto* c = dynamic_cast<TClub*>(aClub)) aPicked(*c);
    };
    return picker;
}

// Call this once the filters are in place: the closing stretch pushes them to the top, and a
// widget added later would land below it.
void FinishTabDrawer(TFilterDrawer& aDrawer, QAbstractButton& aFilter, QObject* aContext, std::function<void()> aResults) {
    aDrawer.Filters()->addStretch();
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const QColor fill = TAppStyle::ColorOf(settings.ButtonActiveFillColor());
    // Without a valid fill colour in the settings the results button keeps its own colours.
    if (fill.isValid()) aDrawer.btnResults()->SetColors(fill, fill, TAppStyle::ColorOf(settings.ButtonTextActiveColor()));
    QObject::connect(&aFilter, &QAbstractButton::clicked, &aDrawer, &TFilterDrawer::Open);
    QObject::connect(&aDrawer, &TFilterDrawer::ResultsClicked, aContext, std::move(aResults));
}

// Has the signature a picker expects for its open callback, so it can be handed straight to
// AddPicker.
void CompanyClubs(TFrameSmallSearchForPopup& aList, int aCurrent) {
    aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, TSysVarSettingsVantor::GetInstance().CompanyId());
}

// Columns and fields are counted separately, so the column is first turned into its field index.
// The flag is set both ways: a column whose field is not tagged as the group is shown again.
void HideGroupColumn(TDataGrid& aGrid, const TGridModel& aRows) {
    for (int c = 0; c < aRows.ColumnCount(); ++c) aGrid.setColumnHidden(c, aRows.Field(aRows.FieldOfColumn(c)).Tag == gftGroup);
}

// A preset for grouped lists with tick boxes. Load errors appear as plain information messages,
// and the groups are closed right after the grouping is applied.
TDashboardListLook GroupedDetailLook(const QString& aTitle, const QString& aExportTitle, const QString& aStretchField) {
    TDashboardListLook l;
    l.Title = aTitle;
    l.ExportTitle = aExportTitle;
    l.StretchField = aStretchField;
    l.Selection = true;
    l.ErrorsAsInfo = true;
    l.ExportStartColumn = l.ExportGroupedStartColumn = 1;  // the ticks left out
    TGridGroupOptions g;
    g.CountFormat = QStringLiteral("Nr. Registos: %g");
    g.SumFormat = QStringLiteral("%n");
    g.ShowGroupCount = false;
    l.Grouping = g;
    l.GroupsOpen = false;
    return l;
}

}  // namespace DashboardList

// aViewModel must not be null: its bindings are taken in the initialiser list, before the body
// runs.
TDashboardListFrame::TDashboardListFrame(QWidget* aOwner, TDashboardListViewModel* aViewModel, TDashboardListLook aLook,
                                         TFrameShortcut aFrameShortcut, std::function<void(int)> aCredits)
    : TfrFrame(aOwner),
      FFrameShortcut(std::move(aFrameShortcut)),
      FVM(aViewModel),
      FLook(std::move(aLook)),
      FCredits(std::move(aCredits)),
      FPickers(this, this, aViewModel->Bindings()) {
    // The frame becomes the Qt parent and so deletes the view model. Children go after the frame's
    // own members, so FPickers never outlives the bindings it refers to.
    FVM->setParent(this);
    WatchTasks(&FVM->Tasks());
    if (!FLook.ReloadOn.isEmpty()) {
        // Its own batches reload it already; a list not started yet loads as it starts.
        auto* follower = new TRecordFollower(this, FLook.ReloadOn, [this] { ReloadKeepingView(); }, &FVM->Tasks());
        // A reload from outside waits while a load runs, while the drawer is open, which LoadData
        // would close under the user's hands, and while the load would be refused, which would
        // bring up a message nobody asked for.
        follower->SetReady([this] { return !FIsLoading && !mtvFilter->IsOpen() && LoadRefusal().isEmpty(); });
    }

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(8, 8, 8, 8);
    rows->setSpacing(8);
    auto* top = new QHBoxLayout();
    lblTitle = DashboardList::HeadingLabel(this, "lblTitle", QString(), 17);
    top->addWidget(lblTitle, 1);
    // A look may bring its own wording for the count; otherwise the shared text is used. The same
    // choice is made wherever this caption is written.
    btnSelected = new QPushButton(FLook.SelectedText ? FLook.SelectedText(0) : DashboardList::SelectedText(0), this);
    btnSelected->setObjectName(QStringLiteral("btnSelected"));
    btnSelected->setEnabled(false);
    btnSelected->setVisible(FLook.Selection);
    btnExport = new QPushButton(QStringLiteral("Exportar"), this);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnFilter = new QPushButton(QStringLiteral("Filtro"), this);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    top->addWidget(btnSelected);
    top->addWidget(btnExport);
    top->addWidget(btnFilter);
    rows->addLayout(top);

    // One parent for both grids, so that loading, exporting and toggling groups can block them
    // with a single setEnabled.
    rcBackground = new QWidget(this);
    rcBackground->setObjectName(QStringLiteral("rcBackground"));
    auto* body = new QVBoxLayout(rcBackground);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(6);
    grdDataSummary = new TDataGrid(rcBackground);
    grdDataSummary->setObjectName(QStringLiteral("grdDataSummary"));
    grdDataSummary->SetGridModel(FVM->Summary());
    grdDataSummary->SetSummaryLook(true);
    grdDataSummary->SetBoldFirstColumn(false);
    grdDataSummary->setFixedHeight(84);
    // A view model without summary columns gets no summary grid; ExportClick uses the same test.
    grdDataSummary->setVisible(FVM->Summary()->ColumnCount() > 0);
    body->addWidget(grdDataSummary);
    grdData = new TDataGrid(rcBackground);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FVM->Rows());
    grdData->SetStretchField(FLook.StretchField);
    grdData->SetFrozenColumns(FLook.FrozenColumns);
    grdData->SetSortEnabled(FLook.Sortable);
    // Stays disabled until FinalStep finds data rows.
    grdData->setEnabled(false);
    body->addWidget(grdData, 1);
    rows->addWidget(rcBackground, 1);
    grdData->ApplyFieldSizes();
    grdDataSummary->ApplyFieldSizes();
    ConfigGrid(grdData);
    ConfigGrid(grdDataSummary);

    mtvFilter = new TFilterDrawer(this);
    mtvFilter->setObjectName(QStringLiteral("mtvFilter"));

    // The send menu under the ticked count and the sending layer.
    auto hideLayer = [this] { gplSendMailing->hide(); };
    // The same lambda serves after a sending and on closing. It reads gplSendMailing when it runs,
    // so it may be passed here although the member is assigned just below.
    FSending = std::make_unique<TListSending>(*this, "pppSendMenu", "gplSendMailing", hideLayer, hideLayer, FCredits);
    // The order has to match Parts exactly: the four buttons share one type, so a swap would
    // compile and send through the wrong channel.
    std::tie(pppSendMenu, lbiSendSms, lbiSendPush, lbiEmailMarketing, lbiWhatsAppMarketing, gplSendMailing, ffrmSendMailing) =
        FSending->Parts();
    // Registered so that resizeEvent keeps the layer as large as the frame.
    FLayers << gplSendMailing;

    connect(btnFilter, &QPushButton::clicked, this, [this] {
        if (mtvFilter->IsOpen()) mtvFilter->Close();
        else mtvFilter->Open();
    });
    connect(mtvFilter, &TFilterDrawer::ResultsClicked, this, &TDashboardListFrame::LoadData);
    connect(btnExport, &QPushButton::clicked, this, &TDashboardListFrame::ExportClick);
    connect(btnSelected, &QPushButton::clicked, this, [this] { FSending->ToggleMenu(*btnSelected); });
    // A click passes through Send, which may refuse it, before OpenSendMailing shows the layer.
    FSending->ConnectItems(this, [this](int aMailingType) { FSending->Send(aMailingType, [this](int aType) { OpenSendMailing(aType); }); });
    connect(grdData, &TDataGrid::CheckChanged, this, &TDashboardListFrame::ShowSelectedCount);
    connect(grdData, &TDataGrid::LinkClicked, this,
            [this](int aSourceRow, const QString& aField, const QString& aHref) { LinkClicked(aSourceRow, aField, aHref); });
    // A double click or Enter on a row opens what its link opens.
    grdData->SetOpenLinkField(QStringLiteral("IdLink"));
    // In a grouped list a click on the first header section opens or closes the groups; in a flat
    // list it does nothing here.
    connect(grdData->header(), &QHeaderView::sectionClicked, this, [this](int aSection) {
        if (aSection == 0 && IsGrouped()) ToggleAllGroups();
    });
    connect(grdData, &TDataGrid::HeaderNodeClicked, this, &TDashboardListFrame::ToggleAllGroups);
    grdData->SetSortHandler([this](const QString& aField) { SortByCaption(*grdData, *FVM, aField); });
}

// Works on the grid and view model it is given, not on members. If the view model does not sort by
// the field, it returns false and leaves the indicator and the selection alone.
bool TDashboardListFrame::SortByCaption(TDataGrid& aGrid, TDashboardListViewModel& aViewModel, const QString& aField) {
    if (!aViewModel.SortByColumn(aField)) return false;
    // The direction is read after sorting, because the sort itself may change it.
    aGrid.SetSortIndicator(aField, aViewModel.SortDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (aGrid.HasDataRows()) aGrid.SelectFirstRow();
    return true;
}

TDashboardListFrame::~TDashboardListFrame() = default;

QVBoxLayout* TDashboardListFrame::Filters() const { return mtvFilter->Filters(); }

QLabel* TDashboardListFrame::AddFilterLabel(const QString& aText) {
    auto* l = new QLabel(aText, mtvFilter);
    Filters()->addWidget(l);
    return l;
}

// Equal stretch gives both widgets half of the row.
void TDashboardListFrame::AddFilterPair(QWidget* aLeft, QWidget* aRight) {
    auto* row = new QHBoxLayout;
    row->addWidget(aLeft, 1);
    row->addWidget(aRight, 1);
    Filters()->addLayout(row);
}

// The box belongs to the drawer but is in no layout yet; the caller places it, for example with
// AddFilterPair.
QTimeEdit* TDashboardListFrame::NewFilterTimeBox(const QString& aName) const {
    auto* t = new TTimeEdit(mtvFilter);
    t->setObjectName(aName);
    t->setDisplayFormat(QStringLiteral("HH:mm"));
    return t;
}

// aBinding is the key that ties the button to its entry in the bindings; Picker and Picked use the
// same key.
TFrameSearchWithButtonAndPopup* TDashboardListFrame::AddPicker(const QString& aName, const QString& aBinding, const QString& aClassName,
                                                               const QString& aColumn, bool aAll,
                                                               std::function<void(TFrameSmallSearchForPopup&, int)> aOpen,
                                                               const QString& aNoneText, const QString& aAllText, qint64 aAllId) {
    TFrameSearchWithButtonAndPopup* button =
        FPickers.Add(mtvFilter, aName, aBinding, aClassName, aColumn, aAll, std::move(aOpen), aNoneText, aAllText, aAllId);
    Filters()->addWidget(button);
    return button;
}

TFrameSearchWithButtonAndPopup* TDashboardListFrame::Picker(const QString& aBinding) const { return FPickers.Button(aBinding); }

void TDashboardListFrame::ShowBindings() { FPickers.ShowBindings(); }

// The frame only keeps these pointers. An editor passed as null is skipped when a record is shown.
void TDashboardListFrame::SetRecordPeriod(QDateEdit* aStartDate, QDateEdit* aEndDate, QTimeEdit* aStartTime, QTimeEdit* aEndTime) {
    FRecordStartDate = aStartDate;
    FRecordEndDate = aEndDate;
    FRecordStartTime = aStartTime;
    FRecordEndTime = aEndTime;
}

// Puts a stored filter record back on screen: first the period, then the bindings, then the button
// texts read from them. RecordShown comes last, so a list can add its own parts on top.
void TDashboardListFrame::ShowRecord(const TFrameFilterParams& aRecord) {
    if (FRecordStartDate) FRecordStartDate->setDate(aRecord.StartDate.Date());
    if (FRecordEndDate) FRecordEndDate->setDate(aRecord.EndDate.Date());
    if (FRecordStartTime) FRecordStartTime->setTime(aRecord.StartTime.Time());
    // A zero end time stands for the whole last day and becomes 23:59:59.999; taken literally, the
    // period would stop as that day begins. An end of 18:30 is kept as it is.
    if (FRecordEndTime) FRecordEndTime->setTime(aRecord.EndTime.IsZero() ? QTime(23, 59, 59, 999) : aRecord.EndTime.Time());
    FVM->SetBindingsFromRecord(aRecord);
    ShowBindings();
    RecordShown(aRecord);
}

// The list's own BindPicked gets the first chance to bind the object. Picked runs only when some
// picker accepted it, which a non-empty binding name tells.
void TDashboardListFrame::SearchObject(TSearchedObject& aObject) {
    const QString binding = FPickers.Pick(aObject, [this](const QString& aName, TSearchedObject& aPicked) { return BindPicked(aName, aPicked); });
    if (!binding.isEmpty()) Picked(binding);
}

// ---------------------------------------------------------------- pickers

namespace {

// A picked record of the kinds every list knows, as its id and text. The
// class kinds go only to a picker that lists their own class.
std::optional<std::pair<int, QString>> DashboardPickedRecord(const TDBObject* aObject, const QString& aClassName) {
    // No record is a normal case: Pick then tries the entry instead.
    if (!aObject) return std::nullopt;
    // Clubs, persons and products are accepted whatever class the picker names; the kinds below
    // also need a matching class name.
    if (const auto* club = dynamic_cast<const TClub*>(aObject)) return std::pair(int(club->Id()), club->Name());
    if (const auto* person = dynamic_cast<const TEntityView*>(aObject)) return std::pair(int(person->Id()), person->Name());
    if (const auto* product = dynamic_cast<const TProduct*>(aObject)) return std::pair(int(product->Id()), product->Description());
    const auto kind = [&aClassName](const char* aKind) { return aClassName == QLatin1String(aKind); };
    // Both tests must hold. A TSeason offered to a picker of "TStudio" matches nothing and ends as
    // nullopt.
    if (const auto* classX = dynamic_cast<const TClassX*>(aObject); classX && kind("TClassX"))
        return std::pair(int(classX->Id()), classX->Description());
    if (const auto* classTp = dynamic_cast<const TClassTp*>(aObject); classTp && kind("TClassTp"))
        return std::pair(int(classTp->Id()), classTp->Description());
    if (const auto* season = dynamic_cast<const TSeason*>(aObject); season && kind("TSeason"))
        return std::pair(int(season->Id()), season->Description());
    if (const auto* studio = dynamic_cast<const TStudio*>(aObject); studio && kind("TStudio"))
        return std::pair(int(studio->Id()), studio->Description());
    // This description can be empty, so it is unwrapped with a default.
    if (const auto* group = dynamic_cast<const TClassDt*>(aObject); group && kind("TClassDt"))
        return std::pair(int(group->Id()), group->Description().ValueOrDefault());
    if (const auto* reason = dynamic_cast<const TStatusR*>(aObject); reason && kind("TStatusR"))
        return std::pair(int(reason->Id()), reason->Title());
    return std::nullopt;
}

}  // namespace

// Refers to the caller's bindings instead of copying them, so they must outlive the pickers. Add
// also stores this in its click handlers, so the object must stay where it is once a picker has
// been added.
TDashboardPickers::TDashboardPickers(QWidget* aFrame, iSearchObject* aSearch, TDashboardBindings& aBindings)
    : FFrame(aFrame), FSearch(aSearch), FBindings(aBindings) {}

// Creates a button and its search list, joins them and remembers them under the binding. The
// button is returned unplaced, for the caller to lay out.
TFrameSearchWithButtonAndPopup* TDashboardPickers::Add(QWidget* aParent, const QString& aName, const QString& aBinding, const QString& aClassName,
                                                       const QString& aColumn, bool aAll, TOpen aOpen, const QString& aNoneText,
                                                       const QString& aAllText, qint64 aAllId, bool aListInButton) {
    TPicker part;
    part.Binding = aBinding;
    part.ClassName = aClassName;
    part.Button = new TFrameSearchWithButtonAndPopup(aParent, QStringLiteral("MyLightGrayButton"), 100, false);
    part.Button->setObjectName(aName);
    // The list puts its second extra entry in front of the first: "Todos"
    // goes second so that it shows first.
    const bool none = !aNoneText.isEmpty();
    // With both texts wanted, the first extra entry is aNoneText with id 0 and the second is
    // aAllText with aAllId. With one of them, that one takes the first slot; with neither, no
    // extra entry is asked for.
    part.List = new TFrameSmallSearchForPopup(aListInButton ? static_cast<QWidget*>(part.Button) : FFrame, FSearch, aColumn, false, QString(), false, none || aAll,
                                              none ? aNoneText : aAllText, none ? 0 : aAllId, false, none && aAll, aAllText, aAllId);
    part.List->setObjectName(aName + QStringLiteral("OS"));
    part.List->SetClassName(aClassName);
    part.Button->ffrmObjectSearch = part.List;
    part.Button->Init();
    // The search is started before the list opens, since Pick finds the receiving button by its
    // searching state. The bound id is read at the click, so the list opens on the present choice.
    QObject::connect(part.Button->btnObjctId, &QAbstractButton::clicked, FFrame,
                     [this, button = part.Button, list = part.List, aBinding, aOpen = std::move(aOpen)] {
                         button->StartSearch();
                         if (aOpen) aOpen(*list, FBindings.Id(aBinding));
                     });
    FPickers << part;
    part.Button->btnObjctId->setText(FBindings.Text(aBinding));
    return part.Button;
}

// Returns null for a binding that no picker was added under, so callers have to check.
TFrameSearchWithButtonAndPopup* TDashboardPickers::Button(const QString& aBinding) const {
    for (const TPicker& p : FPickers)
        if (p.Binding == aBinding) return p.Button;
    return nullptr;
}

void TDashboardPickers::ShowBindings() const {
    for (const TPicker& p : FPickers) p.Button->btnObjctId->setText(FBindings.Text(p.Binding));
}

// Gives the object to the first button that is searching and returns its binding. An empty result
// means that no button was searching or that the object could not be bound.
QString TDashboardPickers::Pick(TSearchedObject& aObject, const TBindOwn& aOwn) {
    for (const TPicker& p : std::as_const(FPickers)) {
        if (!p.Button->IsSearching()) continue;
        // The enum name is copied before anything is set, because setting the binding writes to
        // the entry this pointer refers to, and the name has to be carried over.
        const TEnumForBinding* was = FBindings.Find(p.Binding);
        const QString enumName = was ? was->EnumName() : QString();
        // Nothing is left to do in this branch: the list has bound the object itself, and the
        // shared steps below refresh the button and end the search.
        if (aOwn && aOwn(p.Binding, aObject)) {
        } else if (const auto record = DashboardPickedRecord(aObject.Object, p.ClassName)) {
            FBindings.Set(p.Binding, record->first, record->second, enumName);
        } else if (aObject.Entry) {
            // An object without a usable record can still carry an entry, whose id and description
            // are bound instead.
            FBindings.Set(p.Binding, aObject.Entry->Id(), aObject.Entry->Description(), enumName);
        } else {
            // The button is left searching, so another object can still be picked for it.
            return QString();
        }
        p.Button->btnObjctId->setText(FBindings.Text(p.Binding));
        p.Button->EndSearch();
        return p.Binding;
    }
    return QString();
}

// Ends the search on each button without touching the bindings.
void TDashboardPickers::EndSearches() const {
    for (const TPicker& p : FPickers) p.Button->EndSearch();
}

// LoadData returns at once while FIsLoading is set, so the flag has to be cleared first.
void TDashboardListFrame::Start() {
    lblTitle->setText(FLook.Title);
    FIsLoading = false;
    LoadData();
}

void TDashboardListFrame::ReloadKeepingView() {
    if (FIsLoading) return;
    // Saved before loading, because LoadData clears the grouping and the new rows replace the old
    // ones. FKeptView is filled after the call, since LoadData empties it at its start.
    const TDataGrid::TViewState state = grdData->SaveViewState();
    LoadData();
    // A load that did not start (a refusal) has nothing to give it back to.
    if (FVM->Tasks().IsBusy()) FKeptView = state;
}

// Ends in one of three ways: refused before anything is touched, stopped for want of a query, or
// handed to the view model. The last two go through FinalStep, which undoes the disabling and the
// cursor.
void TDashboardListFrame::LoadData() {
    if (FIsLoading) return;
    // A load the user asks for starts with a fresh view; ReloadKeepingView sets the saved one
    // again afterwards.
    FKeptView.reset();
    const QString refusal = LoadRefusal();
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    // Blocks both grids until FinalStep, so no row can be ticked or opened while the rows are
    // being replaced.
    rcBackground->setEnabled(false);
    mtvFilter->Close();
    pppSendMenu->hide();
    // The ticks belong to the rows about to go, so the count falls to zero and the button cannot
    // open the send menu.
    btnSelected->setText(FLook.SelectedText ? FLook.SelectedText(0) : DashboardList::SelectedText(0));
    btnSelected->setEnabled(false);
    StartCursor();
    // A grouped list is flat while it loads: the new rows and the fields the
    // query shows are then grouped once, after the load.
    grdData->ClearGrouping();
    // Runs before Query, which can then take the chosen columns into account.
    ApplyVisibleColumns();
    BeforeLoad();
    // No query: the screen refused the filters (and said why).
    TDashboardListViewModel::TQuery query = Query();
    if (!query) {
        // The old rows are still there, but their grouping was cleared above, so it is put back
        // before the screen is released.
        ApplyGrouping();
        FinalStep();
        return;
    }
    FVM->Load(
        std::move(query),
        [this] {
            // The "select all" box in the header is cleared for the new rows; a negative index
            // means the list has no tick column.
            const int check = FVM->Rows()->CheckField();
            if (check >= 0) grdData->Header()->SetAllChecked(check, false);
            if (!FVM->SortField().isEmpty())
                grdData->SetSortIndicator(FVM->SortField(), FVM->SortDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
            // Grouping comes before the saved view is restored: done the other way round, it would
            // rebuild or close the groups the view had just reopened.
            ApplyGrouping();
            AfterLoad();
            if (FKeptView) grdData->RestoreViewState(*FKeptView);
            FKeptView.reset();
        },
        [this](const QString& aText) {
            // After a failure the saved view is dropped, so it cannot reach a later load, and the
            // grouping cleared at the start is applied again.
            FKeptView.reset();
            ApplyGrouping();
            if (FLook.ErrorsAsInfo) ShowBaseInfoMessage(aText);
            else ShowBaseErrorMessage(aText, QStringLiteral("Erro"));
        },
        [this] { FinalStep(); });
}

// Shared ending of a load, with or without a query. The data grid itself stays disabled when there
// are no data rows, even though its parent is enabled again.
void TDashboardListFrame::FinalStep() {
    grdData->setEnabled(grdData->HasDataRows());
    rcBackground->setEnabled(true);
    ShowSelectedCount();
    StopCursor();
    UpdateEffects(rcBackground);
}

void TDashboardListFrame::ShowSelectedCount() {
    const int n = FVM->GetCountSelected();
    btnSelected->setText(FLook.SelectedText ? FLook.SelectedText(n) : DashboardList::SelectedText(n));
    btnSelected->setEnabled(n > 0);
}

// Handles the member link alone; links in other fields do nothing here.
void TDashboardListFrame::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    if (aField == QLatin1String("IdLink")) OpenMemberLink(aSourceRow, aHref);
}

void TDashboardListFrame::OpenMemberLink(int aSourceRow, const QString& aHref) {
    if (!grdData->HasDataRows()) return;
    // An anchor that gives no positive id opens nothing.
    const qint64 id = DashboardList::LinkedMemberId(aHref);
    if (id <= 0) return;
    grdData->SelectSourceRow(aSourceRow);
    // The row is selected even when no shortcut was given; the member is fetched only if there is
    // one to receive it.
    if (FFrameShortcut) FFrameShortcut(FVM->GetMemberForOpen(id));
}

// A list counts as grouped when it has a group model with a group field, so the index is read only
// after the null check.
bool TDashboardListFrame::IsGrouped() const { return grdData->GroupModel() && grdData->GroupModel()->GroupField() >= 0; }

// The grouping is set or cleared first, because the header options and the closing of groups below
// all depend on IsGrouped.
void TDashboardListFrame::ApplyGrouping() {
    const std::optional<TGridGroupOptions> options = GroupingOfLoad();
    if (options) grdData->SetGrouping(*options);
    else grdData->ClearGrouping();
    grdData->Header()->SetSelectAllShown(SelectAllShown());
    grdData->SetHeaderNode(IsGrouped() && FLook.HeaderNode ? TDataGrid::THeaderNode::BesideSelectAll : TDataGrid::THeaderNode::Off);
    // The grouping opened every group: a list that opens closed closes them.
    if (IsGrouped() && !FLook.GroupsOpen) grdData->SetAllGroupsOpen(false);
}

bool TDashboardListFrame::AllGroupsOpen() const { return grdData->AllGroupsOpen(); }

// A flat list shows the box; a grouped one shows it only if its look asks for it.
bool TDashboardListFrame::SelectAllShown() const { return !IsGrouped() || FLook.SelectAllWhenGrouped; }

// With the look from GroupedDetailLook both values are 1, so the tick column is skipped either
// way.
int TDashboardListFrame::ExportStartColumn() const { return IsGrouped() ? FLook.ExportGroupedStartColumn : FLook.ExportStartColumn; }

void TDashboardListFrame::ToggleAllGroups() {
    if (!IsGrouped()) return;
    rcBackground->setEnabled(false);
    StartCursor();
    // Painting is held back while the groups change, so the grid is redrawn once at the end and
    // not row by row.
    grdData->setUpdatesEnabled(false);
    grdData->ToggleAllGroups();
    grdData->setUpdatesEnabled(true);
    rcBackground->setEnabled(true);
    StopCursor();
    UpdateEffects(rcBackground);
}

// The name is a suffix: "Code" gives edtCode, btnSearchCode and btnClearCode. No signal is
// connected here, so the caller wires the three parts.
TDashboardListFrame::TSearchBox TDashboardListFrame::AddSearchBox(const QString& aName, const QString& aPlaceholder) {
    TSearchBox box;
    auto* row = new QHBoxLayout();
    box.Edit = new QLineEdit(mtvFilter);
    box.Edit->setObjectName(QStringLiteral("edt") + aName);
    box.Edit->setPlaceholderText(aPlaceholder);
    box.Search = SearchParts::SearchButton(mtvFilter, QStringLiteral("btnSearch") + aName);
    box.Clear = new QToolButton(mtvFilter);
    box.Clear->setObjectName(QStringLiteral("btnClear") + aName);
    box.Clear->setText(QStringLiteral("✕"));
    row->addWidget(box.Edit, 1);
    row->addWidget(box.Search);
    row->addWidget(box.Clear);
    Filters()->addLayout(row);
    return box;
}

// The layer comes back hidden and without a size. ShowLayer gives it the frame's area and
// registers it for resizing, so open it through that method.
QFrame* TDashboardListFrame::MakeLayer(const QString& aName, const QString& aCaption) {
    auto* layer = new QFrame(this);
    layer->setObjectName(aName);
    layer->setAutoFillBackground(true);
    auto* rows = new QVBoxLayout(layer);
    rows->setContentsMargins(12, 8, 12, 8);
    auto* header = new QHBoxLayout();
    auto* caption = new QLabel(aCaption, layer);
    QFont f = caption->font();
    f.setBold(true);
    caption->setFont(f);
    header->addWidget(caption, 1);
    auto* close = new QToolButton(layer);
    close->setObjectName(aName + QStringLiteral("Close"));
    close->setText(QStringLiteral("✕"));
    header->addWidget(close);
    rows->addLayout(header);
    connect(close, &QToolButton::clicked, layer, &QWidget::hide);
    PopupRule::FollowCloseButton(layer, close);
    layer->hide();
    return layer;
}

// Reads the view model's fields as they are at the call, so they must be defined by then. The
// boxes take effect at the next load, through ApplyVisibleColumns.
void TDashboardListFrame::AddVisibleColumns() {
    AddFilterLabel(QStringLiteral("Colunas visíveis"));
    auto* box = new QWidget(mtvFilter);
    box->setObjectName(QStringLiteral("lstVisibleColumns"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    QList<int> fields;
    const QList<TGridField>& all = FVM->Rows()->Fields();
    for (int i = 0; i < all.size(); ++i) {
        const TGridField& f = all.at(i);
        // Leaves out the tick column, fields with another tag, such as the group field, and fields
        // with a blank label, which would give a box without text.
        if ((f.Tag == gftNone || f.Tag == gftCount || f.Tag == gftSum) && f.Kind != TGridFieldKind::Check && !f.Label.trimmed().isEmpty())
            fields << i;
    }
    // The first half (rounded up) down the left column, the rest down the right.
    const int left = int((fields.size() + 1) / 2);
    // With 5 fields left is 3: fields 0 to 2 take rows 0 to 2 of the left column, and fields 3 and
    // 4 take rows 0 and 1 of the right one.
    for (int n = 0; n < fields.size(); ++n) {
        const TGridField& f = all.at(fields.at(n));
        auto* check = new QCheckBox(f.Label, box);
        check->setObjectName(QStringLiteral("chkColumn") + f.Name);
        // The field name travels with the box, so ApplyVisibleColumns finds the field by name and
        // not by position.
        check->setProperty("field", f.Name);
        // A read-only field is a fixed column: ticked and greyed out, so it cannot be hidden.
        check->setChecked(f.Visible || f.ReadOnly);
        check->setEnabled(!f.ReadOnly);
        grid->addWidget(check, n < left ? n : n - left, n < left ? 0 : 1);
        FColumnChecks << check;
    }
    Filters()->addWidget(box);
}

void TDashboardListFrame::ApplyVisibleColumns() {
    for (QCheckBox* check : std::as_const(FColumnChecks)) {
        const QString field = check->property("field").toString();
        const int index = FVM->Rows()->FieldIndex(field);
        // A field the rows no longer have is skipped.
        if (index < 0) continue;
        const bool shown = check->isChecked() || FVM->Rows()->Field(index).ReadOnly;
        // The model is touched only where the visibility really changes.
        if (FVM->Rows()->Field(index).Visible != shown) FVM->Rows()->SetFieldVisible(field, shown);
    }
}

// By default a row yields no recipient; a list that offers sending supplies its own version.
std::optional<TSendRecipient> TDashboardListFrame::RecipientOf(const TDBObject& aRow, int aMailingType) const {
    Q_UNUSED(aRow);
    Q_UNUSED(aMailingType);
    return std::nullopt;
}

namespace DashboardList {

// The export runs between disabling and enabling aBusy, so the grid cannot be changed meanwhile.
// Pass null for aSummary to export the data grid alone.
void ExportGrid(TfrFrame& aFrame, QWidget& aBusy, TDataGrid& aGrid, TDataGrid* aSummary, const QString& aTitle, int aStartColumn) {
    aBusy.setEnabled(false);
    aFrame.StartCursor();
    if (aSummary) TGridExport::ExportDataGrid(aFrame, aGrid, *aSummary, aTitle, aStartColumn, 0);
    else TGridExport::ExportDataGrid(aFrame, aGrid, aTitle, aStartColumn, 0);
    aBusy.setEnabled(true);
    aFrame.StopCursor();
    TfrFrame::UpdateEffects(&aBusy);
}

}  // namespace DashboardList

void TDashboardListFrame::ExportClick() {
    // The summary goes along under the same condition that makes it visible, and the start column
    // depends on whether the list is grouped now.
    DashboardList::ExportGrid(*this, *rcBackground, *grdData, FVM->Summary()->ColumnCount() > 0 ? grdDataSummary : nullptr, FLook.ExportTitle,
                              ExportStartColumn());
}

QPushButton* TDashboardListFrame::MenuItem(const QString& aText, QWidget* aParent, const char* aName) {
    return TListSending::MenuItem(aText, aParent, aName);
}

// Index 0 puts the item above the SMS one. The cast holds because TListSending gives the menu a
// QVBoxLayout. The new button is not connected to anything; the caller does that.
QPushButton* TDashboardListFrame::InsertMenuItem(int aIndex, const QString& aText, const char* aName) {
    QPushButton* b = TListSending::MenuItem(aText, pppSendMenu, aName);
    static_cast<QVBoxLayout*>(pppSendMenu->layout())->insertWidget(aIndex, b);
    return b;
}

// Shows the layer, resets the panel for the channel and then adds the recipients; adding them
// before ConfigPanel would put them ahead of its reset.
void TDashboardListFrame::OpenSendMailing(int aMailingType) {
    ShowLayer(gplSendMailing);
    FSending->ConfigPanel(aMailingType);
    for (const TSendRecipient& r : RecipientsOf(aMailingType)) ffrmSendMailing->AddEntityContactToList(r);
}

QList<TSendRecipient> TDashboardListFrame::RecipientsOf(int aMailingType) const {
    // Wrapped in a lambda so that the view model can turn rows into recipients by the frame's own
    // rule without knowing the frame.
    const auto recipientOf = [this](const TDBObject& aRow, int aType) { return RecipientOf(aRow, aType); };
    return FVM->Recipients(aMailingType, recipientOf);
}

// Registers a layer the first time it is shown, without duplicates, and fits it to the frame on
// each showing.
void TDashboardListFrame::ShowLayer(QWidget* aLayer) {
    if (!FLayers.contains(aLayer)) FLayers << aLayer;
    aLayer->setGeometry(rect());
    aLayer->show();
    aLayer->raise();
}

// Hidden layers are skipped, since ShowLayer sizes them again when they open.
void TDashboardListFrame::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    for (QWidget* layer : std::as_const(FLayers))
        if (layer->isVisible()) layer->setGeometry(rect());
}

// The send menu is a plain child frame, so it is hidden here along with what the base class
// closes.
void TDashboardListFrame::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppSendMenu->hide();
}
