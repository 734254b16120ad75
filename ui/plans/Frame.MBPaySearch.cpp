#include "Frame.MBPaySearch.h"
#include "Ui.PopupRule.h"

#include "DB.Schema.h"
#include "Frame.MBPayDetail.h"
#include "Frame.SearchParts.h"
#include "Grid.ColorDot.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "Lists.Ui.h"
#include "Record.Follow.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.MBPaySearch.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void MBPayInstallPictures() {
    static bool done = false;
    if (done) return;
    done = true;
    const struct {
        const char* Name;
        QColor Color;
    } marks[] = {{"mbpsWaitsPayment", QColor(0xF0, 0xA2, 0x02)},
                 {"mbpsPaid", QColor(0x2E, 0x9D, 0x4F)},
                 {"mbpsExpired", QColor(0x8A, 0x8F, 0x98)},
                 {"mbpsCanceled", QColor(0x23, 0x2B, 0x31)},
                 {"mbpsError", QColor(0xC7, 0x00, 0x39)}};
    for (const auto& m : marks) GridStateMark(m.Color, QString::fromLatin1(m.Name));
}

}  // namespace

TFrameMBPaySearch::TFrameMBPaySearch(QWidget* aParent, TFrameShortcut aFrameShortcut)
    : TfrFrame(aParent), FVM(new TViewModelMBPaySearch(this)), FFrameShortcut(std::move(aFrameShortcut)) {
    using namespace ListsUi;
    setObjectName(QStringLiteral("TFrameMBPaySearch"));
    MBPayInstallPictures();
    WatchTasks(&FVM->Tasks());
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    setPalette(p);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 8, 12, 8);
    auto* header = new QHBoxLayout;
    header->addWidget(Label(this, QStringLiteral("Pagamentos Online"), true, 18), 1);
    FFilterButton = MenuButton(this, QStringLiteral("btnFilterMaster"), QStringLiteral("Filtro"));
    FExportButton = MenuButton(this, QStringLiteral("btnExportMaster"), QStringLiteral("Exportar"));
    header->addWidget(FFilterButton);
    header->addWidget(FExportButton);
    root->addLayout(header);
    FGrid = new TDataGrid(this);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->SetGridModel(FVM->Rows());
    FGrid->SetStretchField(QStringLiteral("Description"));
    FGrid->SetBoldFirstColumn(true);
    FGrid->ApplyFieldSizes();
    ConfigGrid(FGrid);
    FGrid->setEnabled(false);
    root->addWidget(FGrid, 1);

    FDrawer = new TFilterDrawer(this);
    FDrawer->setObjectName(QStringLiteral("mtvFilter"));
    QVBoxLayout* f = FDrawer->Filters();
    f->addWidget(Label(FDrawer, QStringLiteral("Data"), true));
    FBegin = DateBox(FDrawer, QStringLiteral("deBeginDate"));
    FEnd = DateBox(FDrawer, QStringLiteral("deEndDate"));
    const QDate today = QDate::currentDate();
    FBegin->setDate(QDate(today.year(), today.month(), 1).addMonths(-1));
    FEnd->setDate(today);
    f->addWidget(FBegin);
    f->addWidget(FEnd);
    f->addWidget(Label(FDrawer, QStringLiteral("Clube"), true));
    FClubPicker = std::make_unique<TPicker>(FDrawer, QStringLiteral("ffrmClub"), QStringLiteral("TClub"), QStringLiteral("Name"), 100);
    f->addWidget(FClubPicker->Button);
    f->addWidget(Label(FDrawer, QStringLiteral("Estado"), true));
    FStatusPicker = std::make_unique<TPicker>(FDrawer, QStringLiteral("ffrmStatus"), QStringLiteral("TMBPayStatus"), QStringLiteral("Description"), 160);
    f->addWidget(FStatusPicker->Button);
    f->addWidget(Label(FDrawer, QStringLiteral("Tipo"), true));
    FTypePicker = std::make_unique<TPicker>(FDrawer, QStringLiteral("ffrmType"), QStringLiteral("TMBPayType"), QStringLiteral("Description"), 80);
    f->addWidget(FTypePicker->Button);
    f->addStretch(1);
    FDrawer->btnResults()->setObjectName(QStringLiteral("btnSearch"));
    FClubPicker->SetText(FVM->Club().Description);
    FStatusPicker->SetText(FVM->MBPayStatus().Description);
    FTypePicker->SetText(FVM->MBPayType().Description);
    FClubPicker->Picked = [this](qint32 aId, const QString& aText) { FVM->SetClub(aId, aText); };
    FStatusPicker->Picked = [this](qint32 aId, const QString& aText) { FVM->SetMBPayStatus(aId, aText); };
    FTypePicker->Picked = [this](qint32 aId, const QString& aText) { FVM->SetMBPayType(aId, aText); };
    connect(FClubPicker->Button->btnObjctId, &QAbstractButton::clicked, this,
            [this] { FClubPicker->Open(FVM->GetClubId(), TSysVarSettingsVantor::GetInstance().CompanyId()); });
    connect(FStatusPicker->Button->btnObjctId, &QAbstractButton::clicked, this,
            [this] { FStatusPicker->Open(-9999997, -9999997, TSmallSearchType::ByEnum); });
    connect(FTypePicker->Button->btnObjctId, &QAbstractButton::clicked, this,
            [this] { FTypePicker->Open(-9999997, -9999997, TSmallSearchType::ByEnum); });

    // The detail over the list.
    FDetailLayer = new QFrame(this);
    FDetailLayer->setObjectName(QStringLiteral("lytDetail"));
    FDetailLayer->setAutoFillBackground(true);
    QPalette lp = FDetailLayer->palette();
    lp.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    FDetailLayer->setPalette(lp);
    auto* dl = new QVBoxLayout(FDetailLayer);
    dl->setContentsMargins(0, 0, 0, 0);
    auto* dh = new QFrame(FDetailLayer);
    dh->setAutoFillBackground(true);
    QPalette hp = dh->palette();
    hp.setColor(QPalette::Window, TAppStyle::SettingColor("FormHeaderColor", QColor(0x23, 0x2B, 0x31)));
    dh->setPalette(hp);
    auto* dhl = new QHBoxLayout(dh);
    QLabel* title = Label(dh, QStringLiteral("DETALHE DE VENDA"), true);
    TAppStyle::SetTextColor(title, TAppStyle::SettingColor("FormTextHeaderColor", Qt::white));
    dhl->addWidget(title, 1);
    auto* close = new QToolButton(dh);
    close->setObjectName(QStringLiteral("btnCloseDetail"));
    close->setText(QStringLiteral("✕"));
    close->setAutoRaise(true);
    TAppStyle::SetTextColor(close, TAppStyle::SettingColor("FormTextHeaderColor", Qt::white));
    dhl->addWidget(close);
    dl->addWidget(dh);
    FDetail = new TFrameMBPayDetail(FDetailLayer);
    FDetail->setObjectName(QStringLiteral("frmMBPayDetail"));
    dl->addWidget(FDetail, 1);
    FDetailLayer->hide();

    connect(close, &QAbstractButton::clicked, FDetailLayer, &QWidget::hide);
    PopupRule::FollowCloseButton(FDetailLayer, close);
    connect(FFilterButton, &QAbstractButton::clicked, FDrawer, &TFilterDrawer::Open);
    connect(FExportButton, &QAbstractButton::clicked, this, &TFrameMBPaySearch::Export);
    connect(FDrawer, &TFilterDrawer::ResultsClicked, this, &TFrameMBPaySearch::Refresh);
    FGrid->SetOpenLinkField(QStringLiteral("IdLink"));
    connect(FGrid, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) { LinkClick(aRow, aField); });
    // Links sent from a quota planner or a direct-debit run are new requests.
    (new TRecordFollower(this, RecordChangeKinds::OnlinePayments(), [this] { Refresh(); }, &FVM->Tasks()))->SetReady([this] {
        return !FDrawer->IsOpen();
    });
    Refresh();
}

TFrameMBPaySearch::~TFrameMBPaySearch() = default;

void TFrameMBPaySearch::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    FDetailLayer->setGeometry(rect());
}

void TFrameMBPaySearch::Refresh() {
    FDrawer->Close();
    FGrid->setEnabled(false);
    FVM->GetAll(TDateTime::FromDate(FBegin->date()), TDateTime::FromDate(FEnd->date()), FVM->GetMBPayTypeId(), FVM->GetMBPayStatusId(),
                FVM->GetClubId(), [this](bool aOk, const QString& aError) {
                    FGrid->setEnabled(FGrid->HasDataRows());
                    if (FGrid->HasDataRows()) FGrid->SelectFirstRow();
                    if (!aOk) ShowBaseErrorMessage(aError);
                });
}

void TFrameMBPaySearch::LinkClick(int aRow, const QString& aField) {
    if (!FGrid->HasDataRows()) return;
    if (aField == QLatin1String("IdLink")) {
        TMBPay* p = FVM->MBPayAt(aRow);
        if (!p) return;
        FDetailLayer->setGeometry(rect());
        FDetailLayer->show();
        FDetailLayer->raise();
        FDetail->RefreshFrame(qint32(p->Id()));
        return;
    }
    TDBObject* record = nullptr;
    if (aField == QLatin1String("EntityIdLink")) record = FVM->GetProspecForOpen(aRow);
    else if (aField == QLatin1String("InvoiceIdEntiyIdLink")) record = FVM->GetEntityForOpen(aRow);
    else if (aField == QLatin1String("InvoiceIdLink")) record = FVM->GetInvoiceForOpen(aRow);
    if (record && FFrameShortcut) FFrameShortcut(record);
}

void TFrameMBPaySearch::Export() { TGridExport::ExportDataGrid(*this, *FGrid, QStringLiteral("Pagamentos Online"), 0, 0); }
