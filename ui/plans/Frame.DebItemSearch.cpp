/*
 * Shows one customer's debit items between two dates. RefreshFrame takes the customer and period
 * from the filter record, fills the date boxes and calls LoadData, which reads the boxes and
 * queries through the view model. The drawer's results button and the follower of direct-debit
 * changes lead to the same LoadData. The customer id lives in the view model, so a refresh moves
 * later loads to the new customer.
 */
#include "Frame.DebItemSearch.h"

#include "DB.Schema.h"
#include "Frame.SearchParts.h"
#include "Grid.View.h"
#include "Lists.Ui.h"
#include "Record.Follow.h"
#include "ViewModel.DebItemSearch.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TFrameDebItemSearch::TFrameDebItemSearch(QWidget* aParent, const TFrameFilterParams& aParams)
    : TfrFrame(aParent), FVM(new TViewModelDebItemSearch(this)) {
    using namespace ListsUi;
    setObjectName(QStringLiteral("TFrameDebItemSearch"));
    WatchTasks(&FVM->Tasks());
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    setPalette(p);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 8, 12, 8);
    auto* header = new QHBoxLayout;
    FTitle = Label(this, QString(), true, 18);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    header->addWidget(FTitle, 1);
    FCount = Label(this, CountText(0), true);
    FCount->setObjectName(QStringLiteral("lblCount"));
    header->addWidget(FCount);
    FFilterButton = MenuButton(this, QStringLiteral("btnFilterMaster"), QStringLiteral("Filtro"));
    header->addWidget(FFilterButton);
    root->addLayout(header);
    FGrid = new TDataGrid(this);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->SetGridModel(FVM->Rows());
    FGrid->SetStretchField(QStringLiteral("DebRetId.Description"));
    FGrid->ApplyFieldSizes();
    ConfigGrid(FGrid);
    // The grid stays disabled until a load has brought at least one row.
    FGrid->setEnabled(false);
    root->addWidget(FGrid, 1);
    FDrawer = new TFilterDrawer(this);
    FDrawer->setObjectName(QStringLiteral("mtvFilter"));
    FDrawer->Filters()->addWidget(Label(FDrawer, QStringLiteral("Data"), true));
    FBegin = DateBox(FDrawer, QStringLiteral("deBeginDate"));
    FEnd = DateBox(FDrawer, QStringLiteral("deEndDate"));
    FDrawer->Filters()->addWidget(FBegin);
    FDrawer->Filters()->addWidget(FEnd);
    FDrawer->Filters()->addStretch(1);
    FDrawer->btnResults()->setObjectName(QStringLiteral("btnSearch"));
    connect(FFilterButton, &QAbstractButton::clicked, FDrawer, &TFilterDrawer::Open);
    connect(FDrawer, &TFilterDrawer::ResultsClicked, this, &TFrameDebItemSearch::LoadData);
    // The steps of a direct-debit run (its debits, returns and rejections) of the customer shown.
    auto* follower = new TRecordFollower(this, {TRecordChangeKind::DirectDebit}, [this] { LoadData(); }, &FVM->Tasks());
    // The id is read at each call and not captured once, because a reopened tab can switch to
    // another customer.
    follower->SetCustomers([this] { return QList<qint64>{FVM->EntityId()}; });
    // LoadData closes the drawer and uses its dates, so reloading while it is open would interrupt
    // the user and apply a half-chosen period.
    follower->SetReady([this] { return !FDrawer->IsOpen(); });
    // Must come last: it writes to the title and date boxes and starts the first load.
    RefreshFrame(aParams);
}

TFrameDebItemSearch::~TFrameDebItemSearch() = default;

void TFrameDebItemSearch::RefreshFrame(const TFrameFilterParams& aParams) {
    // LoadData returns at once while this is set, so no query can run with only one of the two
    // dates in place. It starts out true, which also blocks loads before the first refresh.
    FIsLoading = true;
    FVM->SetEntityId(aParams.EntityId);
    FTitle->setText(aParams.EntityName);
    // Without a start date the period begins one month before today. On 15 March, with both dates
    // missing, it runs from 15 February to 15 March.
    FBegin->setDate(aParams.StartDate.IsZero() ? QDate::currentDate().addMonths(-1) : aParams.StartDate.Date());
    FEnd->setDate(aParams.EndDate.IsZero() ? QDate::currentDate() : aParams.EndDate.Date());
    FIsLoading = false;
    LoadData();
}

void TFrameDebItemSearch::LoadData() {
    if (FIsLoading) return;
    FDrawer->Close();
    FCount->setText(CountText(0));
    FGrid->setEnabled(false);
    const TDateTime begin = TDateTime::FromDate(FBegin->date());
    // Moves the end to the last millisecond of the chosen day. For 15 March that is midnight on
    // the 16th less 1 ms, or 23:59:59.999 on the 15th, so items from later in the day are
    // included.
    const TDateTime end = TDateTime::FromDate(FEnd->date()).AddDays(1).AddMs(-1);
    // The callback handles success and failure alike: grid and count follow whatever rows the view
    // model now holds, and the error is shown after that.
    FVM->GetAllDebItem(begin, end, FVM->EntityId(), [this](bool aOk, const QString& aError) {
        FGrid->setEnabled(FGrid->HasDataRows());
        if (FGrid->HasDataRows()) FGrid->SelectFirstRow();
        FCount->setText(CountText(FVM->DebItemList().size()));
        if (!aOk) ShowBaseErrorMessage(aError);
    });
}
