/*
 * Builds and drives the sales screen: the customer header and its tabs on the left, the document
 * with its lines, total and buttons on the right, and overlays for payment, cash and report
 * previews. User actions go to the view model, which holds the current invoice, and the invoice
 * engine answers through events that add or drop line frames and refresh the totals. Requests
 * answered in a callback here raise FLoads first and lower it in that callback, and IsLoadingData
 * reads the counter. InitFrame has to run before either way of opening, because both use its
 * widgets and the view model.
 */
#include "Frame.SalesCRUD.h"
#include "Sys.FormatSettings.h"
#include "Ui.PopupRule.h"
#include "iNotesTab.h"

#include "DB.Schema.h"
#include "Document.Invoice.h"
#include "Frame.AccMov.h"
#include "Frame.CashMovements.h"
#include "Frame.CashResume.h"
#include "Frame.Documen.h"
#include "Frame.DocumenItem.h"
#include "Frame.FilterParams.h"
#include "Frame.HeaderEntity.h"
#include "Frame.PenProdSale.h"
#include "Frame.ProductSearch.h"
#include "Frame.ReportPreview.h"
#include "InvoiceDecor.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.PrintedFile.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "ViewModel.AccMov.h"
#include "ViewModel.ChooseDocSettAndDocSct.h"
#include "ViewModel.Invoice.CRUD.h"
#include "ViewModel.InvoicePrint.h"
#include "ViewModel.SalesCRUD.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The planner until the plans area installs its own: no planner drawn, but
// the quotas the screen was opened for still become lines.
class TSalesPlannerStandIn : public iSalesQuotaPlanner {
public:
    // The frame is a Qt child of aParent, which frees it; FFrame is a plain pointer and this class
    // deletes nothing.
    TSalesPlannerStandIn(QWidget* aParent, TSalesQuotaHost aHost, const TDateTime& aStart, const TDateTime& aEnd)
        : FHost(std::move(aHost)), FStart(aStart), FEnd(aEnd) {
        FFrame = new TfrFrame(aParent);
        FFrame->setObjectName(QStringLiteral("frmPerPaySales"));
        auto* v = new QVBoxLayout(FFrame);
        auto* l = new QLabel(QStringLiteral("Quotas do cliente"), FFrame);
        l->setObjectName(QStringLiteral("lblPerPayStandIn"));
        l->setAlignment(Qt::AlignCenter);
        v->addWidget(l);
    }
    TfrFrame* Frame() override { return FFrame; }
    // Only stores the ids. They become lines at the next RefreshFrame that names a customer, so
    // this has to be called before that refresh.
    void SetPerPayId(const QList<qint64>& aPerPayIdList) override { FIds = aPerPayIdList; }
    // Takes over the period in every case, but asks for lines only when there is a customer and
    // the host can add quotas. The list of shown customers is ignored, since nothing is drawn
    // here.
    void RefreshFrame(const QList<qint64>& aEntityIds, const QList<qint64>&, const TDateTime& aStart, const TDateTime& aEnd) override {
        FStart = aStart;
        FEnd = aEnd;
        if (aEntityIds.isEmpty() || !FHost.AddQuota) return;
        // Repeated refreshes do not double a line: with ids 5 and 7 stored and 5 already on the
        // invoice, only 7 is requested. The completion callback is empty because the AddQuota this
        // screen supplies shows the error itself.
        for (qint64 id : FIds)
            if (!FHost.IsQuotaAdded || !FHost.IsQuotaAdded(id)) FHost.AddQuota(id, [](const QString&) {});
    }
    // The stored ids survive a clear. Dropping them takes SetPerPayId with an empty list, as
    // btnDeleteClick does.
    void ClearFrame(const TDateTime& aStart, const TDateTime& aEnd) override {
        FStart = aStart;
        FEnd = aEnd;
    }
    void LoadPlanner(const QList<qint64>&) override {}
    TDateTime StartDate() const override { return FStart; }
    TDateTime EndDate() const override { return FEnd; }

private:
    TSalesQuotaHost FHost;
    TDateTime FStart, FEnd;
    QList<qint64> FIds;
    TfrFrame* FFrame;
};

// The maker is created on first use, so it can be installed at any moment, even during static
// initialisation. Until then it is an empty function, which InitFrame tests before calling.
TSalesQuotaPlannerMaker& SalesPlannerMakerSlot() {
    static TSalesQuotaPlannerMaker maker;
    return maker;
}

QPushButton* SalesCRUDButton(QWidget* aParent, const char* aName, const QString& aText) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setMinimumHeight(48);
    return b;
}

// A child widget does not paint a background of its own by default, so the Window colour would
// stay invisible without auto fill.
void SalesCRUDFill(QWidget* aWidget, const char* aSetting, const QColor& aDefault) {
    aWidget->setAutoFillBackground(true);
    QPalette p = aWidget->palette();
    p.setColor(QPalette::Window, TAppStyle::SettingColor(aSetting, aDefault));
    aWidget->setPalette(p);
}

// The default period of the planner: two months back, ten ahead.
void SalesCRUDDefaultPeriod(TDateTime& aStart, TDateTime& aEnd) {
    // Adding one minus the day number gives the first of the month: on 17 March it is 1 March, and
    // the period runs from 1 January to 1 January of the next year. Starting from day 1 also means
    // that addMonths never has to shorten the date to fit a short month.
    const QDate first = QDate::currentDate().addDays(1 - QDate::currentDate().day());
    aStart = TDateTime::FromDate(first.addMonths(-2));
    aEnd = TDateTime::FromDate(first.addMonths(10));
}

// Frees a page of line frames a few at a time, each step within a few
// milliseconds of the GUI thread, then the page itself.
void SalesCRUDFreeInSteps(QPointer<QWidget> aPage) {
    // The page can be destroyed together with the screen between two steps; the QPointer is null
    // then and the chain ends.
    if (!aPage) return;
    QElapsedTimer step;
    step.start();
    // The list is read anew in each step, because the step before has deleted part of the
    // children.
    const QList<TFrameDocumenItem*> frames = aPage->findChildren<TFrameDocumenItem*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = frames.size() - 1; i >= 0; --i) {
        delete frames.at(i);
        // The clock is read after a delete, so each step frees at least one frame and the chain
        // comes to an end. With i at 0 no frame is left and the page itself is deleted below,
        // without another turn of the event loop.
        if (step.elapsed() >= 6 && i > 0) {
            // The page is the timer's context object, so the call is dropped if the page dies
            // first.
            QTimer::singleShot(0, aPage, [aPage] { SalesCRUDFreeInSteps(aPage); });
            return;
        }
    }
    delete aPage.data();
}

}  // namespace

// Affects screens built afterwards. InitFrame reads the maker once, and an open screen keeps the
// planner it has.
void TFrameSalesCRUD::SetQuotaPlannerMaker(TSalesQuotaPlannerMaker aMaker) { SalesPlannerMakerSlot() = std::move(aMaker); }

const TSalesQuotaPlannerMaker& TFrameSalesCRUD::QuotaPlannerMaker() { return SalesPlannerMakerSlot(); }

TFrameSalesCRUD::TFrameSalesCRUD(QWidget* aParent, iDestroyFrame* aDestroyFrame, std::shared_ptr<const TSalesCallbacks> aCallbacks,
                                 const TOpening& aOpening)
    : TfrFrame(aParent), FDestroyFrame(aDestroyFrame), FCallbacks(std::move(aCallbacks)), FOpening(aOpening) {
    setObjectName(QStringLiteral("frmSalesCRUD"));
    auto& settings = TSysVarSettingsVantor::GetInstance();
    FSector = settings.DocumenSector();
    FSetting = settings.DocumenSetting();
    InitFrame();
    // Without a usable pair no invoice can be started, so the opening is put off. FOpening keeps
    // it until UseDocument runs it.
    if (!TSalesCRUDRules::IsSalesDocumentSet(FSector, FSetting)) {
        ProposeDocument();
        return;
    }
    StartOpening(aOpening);
}

TFrameSalesCRUD::~TFrameSalesCRUD() = default;

// Looks up a default pair in a background task while the screen is held in its waiting state. With
// a pair found it goes on through UseDocument; otherwise the screen stays waiting until one is
// picked in the document header.
void TFrameSalesCRUD::ProposeDocument() {
    SetWaitingForDocument(true);
    ++FLoads;
    // The answer can arrive after the screen was closed. The callbacks in this class therefore
    // hold a QPointer and return before touching any member when it is null.
    QPointer<TFrameSalesCRUD> self(this);
    FVMInvoiceCRUD->Tasks().Run(
        QStringLiteral("default"), [] { return TViewModelChooseDocSettAndDocSct::DefaultSalesChoice(); },
        [self](TViewModelChooseDocSettAndDocSct::TChoice&& aChoice) {
            if (!self) return;
            --self->FLoads;
            const int none = TViewModelChooseDocSettAndDocSct::NoChoice;
            // Half a choice counts as none: both ids are needed to create an invoice.
            if (aChoice.DocSct.Id() == none || aChoice.DocSett.Id() == none) {
                self->ShowBaseInfoHtmlMessage(TSalesCRUDRules::NoDocumentMessage());
                return;
            }
            // Enables the screen and starts the postponed opening first; the message then tells
            // which pair was taken.
            self->UseDocument(aChoice.DocSct.Id(), aChoice.DocSett.Id());
            self->ShowBaseInfoHtmlMessage(TSalesCRUDRules::ProposedDocumentMessage(aChoice.DocSct.Description(), aChoice.DocSett.Description()));
        },
        [self](const QString& aError) {
            if (!self) return;
            --self->FLoads;
            // The message is HTML but the error is plain text, so it is escaped; otherwise a
            // less-than sign in it would be read as the start of a tag.
            self->ShowBaseInfoHtmlMessage(TSalesCRUDRules::NoDocumentMessage() + QStringLiteral("<br>") + aError.toHtmlEscaped());
        });
}

void TFrameSalesCRUD::SetWaitingForDocument(bool aWaiting) {
    // SetDocumentSetting reads this flag to send the first pair picked through UseDocument instead
    // of just replacing the invoice.
    FWaitingForDocument = aWaiting;
    // The document header stays: its picker chooses the series and the type.
    for (QWidget* w : {static_cast<QWidget*>(FHeaderEntity), static_cast<QWidget*>(FProduct), static_cast<QWidget*>(FPerPay->Frame()),
                       tbiNotity, gplMenu, static_cast<QWidget*>(FAccMov), static_cast<QWidget*>(FPenProdSale)})
        w->setEnabled(!aWaiting);
}

// The stored pair is the one btnDeleteClick starts the next sale with and LastDocumentsClick
// filters by. A later change through SetDocumentSetting replaces the invoice but leaves these two
// fields alone.
void TFrameSalesCRUD::UseDocument(qint32 aDocSctorId, qint32 aDocSettingId) {
    FSector = aDocSctorId;
    FSetting = aDocSettingId;
    // Leaves the waiting state before the opening runs, so that a pair picked from here on is
    // handled as a normal change.
    SetWaitingForDocument(false);
    StartOpening(FOpening);
}

// Runs once, from the constructor. The order inside matters: the view model comes before the parts
// that are handed it, the group strip before the planner below it, and the tab handler last, after
// the tabs have been added.
void TFrameSalesCRUD::InitFrame() {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    rcBackground = new QWidget(this);
    rcBackground->setObjectName(QStringLiteral("rcBackground"));
    SalesCRUDFill(rcBackground, "FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF));
    root->addWidget(rcBackground);
    auto* h = new QHBoxLayout(rcBackground);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);

    // Created before the widgets because the product search receives it as its launcher and the
    // quota host reads the invoice's quota ids from it.
    FVMInvoiceCRUD = new TViewModelInvoiceCRUD(this);
    FVMInvoiceCRUD->SetObserver(this);
    WatchTasks(&FVMInvoiceCRUD->Tasks());
    FVMPrintInvoice = std::make_shared<TViewModelInvoicePrint>();

    // ---- left: customer header and tabs
    auto* left = new QWidget(rcBackground);
    left->setObjectName(QStringLiteral("gplSales"));
    auto* lv = new QVBoxLayout(left);
    lv->setContentsMargins(8, 0, 8, 8);
    lv->setSpacing(4);
    // The header's callback holds its own share of the callbacks, so they stay alive as long as
    // the header can call them, and it needs no pointer to this screen.
    const auto callbacks = FCallbacks;
    FHeaderEntity = new TFrameHeaderEntity(
        left, QStringLiteral("Abrir ficha..."),
        [callbacks](TDBObject* aObject) {
            if (callbacks && callbacks->FrameShortcut) callbacks->FrameShortcut(aObject);
        },
        true, THeaderDetailType::TaxPayerNumber, false, false, this, QStringLiteral("TCustomView"));
    FHeaderEntity->setObjectName(QStringLiteral("frmHeaderEntity"));
    FHeaderEntity->setFixedHeight(84);
    FHeaderEntity->FSearchEntity = this;
    FHeaderEntity->ConfigureSearchForCustom();
    FHeaderEntity->OnWarningClick = [this] { btnWarningClick(); };
    lv->addWidget(FHeaderEntity);

    FTabs = new QTabWidget(left);
    FTabs->setObjectName(QStringLiteral("tbcSales"));
    FTabs->tabBar()->setCursor(Qt::PointingHandCursor);
    lv->addWidget(FTabs, 1);
    tbiProduct = new QWidget(FTabs);
    tbiProduct->setObjectName(QStringLiteral("tbiProduct"));
    auto* pv = new QVBoxLayout(tbiProduct);
    pv->setContentsMargins(0, 0, 0, 0);
    FProduct = new TFrameProductSearch(tbiProduct);
    FProduct->setObjectName(QStringLiteral("frmProduct"));
    FProduct->SetProductLaunch(FVMInvoiceCRUD);
    pv->addWidget(FProduct);
    FTabs->addTab(tbiProduct, QStringLiteral("Produtos"));

    tbiPerpay = new QWidget(FTabs);
    tbiPerpay->setObjectName(QStringLiteral("tbiPerpay"));
    auto* qv = new QVBoxLayout(tbiPerpay);
    qv->setContentsMargins(0, 0, 0, 16);
    hsbCustomGroup = new QFrame(tbiPerpay);
    hsbCustomGroup->setObjectName(QStringLiteral("hsbCustomGroup"));
    // The layout is not kept in a variable; LoadCustomGroup and ClearSale fetch it again through
    // layout().
    new QHBoxLayout(hsbCustomGroup);
    hsbCustomGroup->hide();
    qv->addWidget(hsbCustomGroup);
    TDateTime start = FOpening.PeriodStart, end = FOpening.PeriodEnd;
    // One missing end is enough to replace both, so a period is never mixed from the opening and
    // the default.
    if (start.IsZero() || end.IsZero()) SalesCRUDDefaultPeriod(start, end);
    TSalesQuotaHost host;
    // The planner reaches the invoice only through these two functions. IsQuotaAdded asks the view
    // model at each call, so the planner sees quotas removed in the meantime.
    host.AddQuota = [this](qint64 aId, std::function<void(const QString&)> aDone) { AddQuota(aId, std::move(aDone)); };
    host.IsQuotaAdded = [this](qint64 aId) { return FVMInvoiceCRUD->GetPerPayIdList().contains(aId); };
    if (const auto& maker = QuotaPlannerMaker()) FPerPay = maker(tbiPerpay, host, start, end);
    if (!FPerPay) FPerPay = std::make_unique<TSalesPlannerStandIn>(tbiPerpay, host, start, end);
    qv->addWidget(FPerPay->Frame(), 1);
    FTabs->addTab(tbiPerpay, QStringLiteral("Quotas"));

    tbiNotity = new QWidget(FTabs);
    tbiNotity->setObjectName(QStringLiteral("tbiNotity"));
    auto* nv = new QVBoxLayout(tbiNotity);
    nv->setContentsMargins(0, 0, 0, 0);
    // The customer's notes belong to the access area; until it installs its
    // frame the tab names it.
    TNotesTabHost notesHost;
    notesHost.Observer = this;
    notesHost.SetTitle = [this](const QString& aCount) { SetTabTitle(tbiNotity, QStringLiteral("Notas"), aCount); };
    FNotes = NotesTab::Make(tbiNotity, notesHost);
    if (QWidget* notes = FNotes ? FNotes->Widget() : nullptr) {
        notes->setObjectName(QStringLiteral("NotAcc"));
        // Disabled until RefreshNotes receives a customer with an id other than zero.
        notes->setEnabled(false);
        nv->addWidget(notes);
    } else {
        nv->addWidget(TUnbuilt::MakePlaceholder(tbiNotity, NotesPlace(), QStringLiteral("As notas e bloqueios de acesso do cliente.")));
    }
    FTabs->addTab(tbiNotity, QStringLiteral("Notas"));

    tbiPenProd = new QWidget(FTabs);
    tbiPenProd->setObjectName(QStringLiteral("tbiPenProd"));
    auto* ppv = new QVBoxLayout(tbiPenProd);
    ppv->setContentsMargins(0, 0, 0, 0);
    FPenProdSale = new TFramePenProdSale(tbiPenProd);
    // The pending list adds its products through AddPenProd and learns the outcome from the
    // callback; the second function puts its count in the tab caption.
    FPenProdSale->InitFrame([this](qint64 aId, std::function<void(const QString&)> aDone) { AddPenProd(aId, std::move(aDone)); },
                            [this](const QString& aCount) { SetTabTitle(tbiPenProd, QStringLiteral("Pendentes"), aCount); });
    ppv->addWidget(FPenProdSale);
    FTabs->addTab(tbiPenProd, QStringLiteral("Pendentes"));
    h->addWidget(left, 1);

    // ---- right: document header, lines, total, buttons
    auto* right = new QWidget(rcBackground);
    right->setObjectName(QStringLiteral("gplDocument"));
    right->setFixedWidth(384);
    SalesCRUDFill(right, "FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF));
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(0, 0, 0, 8);
    rv->setSpacing(0);
    FDocumen = new TFrameDocumen(right, rcBackground, this, this, this);
    FDocumen->setObjectName(QStringLiteral("frmDocumen"));
    FDocumen->setFixedHeight(84);
    rv->addWidget(FDocumen);
    if (auto* last = FDocumen->findChild<QToolButton*>(QStringLiteral("btnLastDocumen"))) {
        // Cuts the connections the document frame made for this button, so that a click does
        // nothing but open the search with this screen's filter.
        last->disconnect();
        connect(last, &QToolButton::clicked, this, &TFrameSalesCRUD::LastDocumentsClick);
        last->show();
    }
    vsbDocumentItems = new QScrollArea(right);
    vsbDocumentItems->setObjectName(QStringLiteral("vsbDocumentItems"));
    vsbDocumentItems->setWidgetResizable(true);
    vsbDocumentItems->setFrameShape(QFrame::NoFrame);
    auto* items = new QWidget(vsbDocumentItems);
    items->setObjectName(QStringLiteral("gplvsb"));
    FItemsPages = new QVBoxLayout(items);
    FItemsPages->setContentsMargins(0, 0, 0, 0);
    FItemsPages->setSpacing(0);
    // Needs FItemsPages and sets FItemsLayout, which the line methods work on, so there is a page
    // before the first line can arrive.
    NewItemsPage();
    vsbDocumentItems->setWidget(items);
    rv->addWidget(vsbDocumentItems, 1);
    auto* total = new QWidget(right);
    total->setObjectName(QStringLiteral("rcTotal"));
    SalesCRUDFill(total, "FormBackground2Color", QColor(0xF4, 0xF4, 0xF4));
    auto* tv = new QHBoxLayout(total);
    tv->setContentsMargins(16, 8, 16, 8);
    lblAmountTotalTitle = new QLabel(QStringLiteral("Total (%1)").arg(settings.CurrencyCode()), total);
    lblAmountTotalTitle->setObjectName(QStringLiteral("lblAmountTotalTitle"));
    lblAmountTotal = new QLabel(TFormatSettings::FixedText(0), total);
    lblAmountTotal->setObjectName(QStringLiteral("lblAmountTotal"));
    lblAmountTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont big = lblAmountTotal->font();
    big.setPixelSize(24);
    big.setBold(true);
    lblAmountTotal->setFont(big);
    for (QLabel* l : {lblAmountTotalTitle, lblAmountTotal})
        TAppStyle::SetTextColor(l, TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31)));
    tv->addWidget(lblAmountTotalTitle);
    tv->addWidget(lblAmountTotal, 1);
    rv->addWidget(total);
    gplMenu = new QWidget(right);
    gplMenu->setObjectName(QStringLiteral("gplMenu"));
    auto* mv = new QHBoxLayout(gplMenu);
    mv->setContentsMargins(8, 8, 8, 0);
    btnSave = SalesCRUDButton(gplMenu, "btnSave", QStringLiteral("RECEBER"));
    btnSave->setProperty("role", QStringLiteral("primary"));
    btnDelete = SalesCRUDButton(gplMenu, "btnDelete", QStringLiteral("CANCELAR"));
    btnDelete->setProperty("role", QStringLiteral("remove"));
    btnSaveOpt = SalesCRUDButton(gplMenu, "btnSaveOpt", QStringLiteral("⋮"));
    btnSaveOpt->setFixedWidth(44);
    mv->addWidget(btnSave, 1);
    mv->addWidget(btnDelete, 1);
    mv->addWidget(btnSaveOpt);
    rv->addWidget(gplMenu);
    lblCashMovements = new QPushButton(QStringLiteral("Ver Fluxo de Caixa"), right);
    lblCashMovements->setObjectName(QStringLiteral("lblCashMovements"));
    lblCashMovements->setFlat(true);
    lblCashMovements->setCursor(Qt::PointingHandCursor);
    rv->addWidget(lblCashMovements);
    h->addWidget(right);

    // ---- the save options popup
    pppSaveOpt = new QFrame(this);
    pppSaveOpt->setObjectName(QStringLiteral("pppSaveOpt"));
    pppSaveOpt->setFrameShape(QFrame::StyledPanel);
    SalesCRUDFill(pppSaveOpt, "ButtonActiveFillColor", QColor(0x23, 0x2B, 0x31));
    auto* ov = new QVBoxLayout(pppSaveOpt);
    struct TSaveOpt {
        const char* Name;
        const char* Text;
        TViewModelAccMov::TPanelTab Tab;
    };
    for (const TSaveOpt& o : {TSaveOpt{"lbiSaveOptPayTerm", "Condições de Pagamento", TViewModelAccMov::TPanelTab::PayTerm},
                              TSaveOpt{"lbiSaveOptClient", "Dados de Faturação", TViewModelAccMov::TPanelTab::Client},
                              TSaveOpt{"lbiSaveOptOtherInfo", "Associar Colaboradores", TViewModelAccMov::TPanelTab::OtherInfo}}) {
        auto* b = SalesCRUDButton(pppSaveOpt, o.Name, QString::fromUtf8(o.Text));
        b->setFlat(true);
        TAppStyle::SetTextColor(b, TAppStyle::SettingColor("ButtonTextActiveColor", QColor(0xFF, 0xFF, 0xFF)));
        ov->addWidget(b);
        // The lambda outlives the loop, so it captures a copy of the tab instead of the loop's
        // reference to a temporary.
        const TViewModelAccMov::TPanelTab tab = o.Tab;
        connect(b, &QPushButton::clicked, this, [this, tab] {
            pppSaveOpt->hide();
            // With the payment panel open, any of the three options only closes it; a second click
            // is needed to open it on a tab.
            if (IsPaymentOpen()) {
                HidePayment();
                return;
            }
            if (tab == TViewModelAccMov::TPanelTab::PayTerm) {
                const TInvoice* invoice = FVMInvoiceCRUD->Invoice();
                // The rule receives just whether the document has a customer. A non-empty text is
                // both the refusal and the message to show.
                if (const QString refusal = TSalesCRUDRules::PayTermRefusal(invoice && invoice->EntityId()); !refusal.isEmpty()) {
                    ShowBaseInfoHtmlMessage(refusal);
                    return;
                }
            }
            OpenPaymentOn(int(tab));
        });
    }
    pppSaveOpt->hide();

    // ---- overlays
    auto overlay = [this](const char* aName) {
        // Overlays start hidden and belong to no layout; ShowOverlay sizes them. The two cash
        // overlays stay empty until they are first opened, while payment and previews get their
        // content here.
        auto* o = new QFrame(this);
        o->setObjectName(QString::fromLatin1(aName));
        SalesCRUDFill(o, "FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF));
        o->setFrameShape(QFrame::StyledPanel);
        auto* l = new QVBoxLayout(o);
        l->setContentsMargins(0, 0, 0, 0);
        o->hide();
        return o;
    };
    gplDocPayM = overlay("gplDocPayM");
    FAccMov = new TFrameAccMov(gplDocPayM, this);
    gplDocPayM->layout()->addWidget(FAccMov);
    if (auto* close = FAccMov->findChild<QAbstractButton*>(QStringLiteral("btnClose"))) PopupRule::FollowCloseButton(gplDocPayM, close);
    gplCashMovements = overlay("gplCashMovements");
    gplCashResume = overlay("gplCashResume");
    gplPrintPreview = overlay("gplPrintPreview");
    FReportPreview = new TFrameReportPreview(gplPrintPreview);
    FReportPreview->setObjectName(QStringLiteral("frmReportPreview"));
    FReportPreview->SetOnClose([this] { CloseReportPreviewClick(); });
    gplPrintPreview->layout()->addWidget(FReportPreview);
    gplPrintPreviewHistory = overlay("gplPrintPreviewHistory");
    FReportPreviewHistory = new TFrameReportPreview(gplPrintPreviewHistory);
    FReportPreviewHistory->setObjectName(QStringLiteral("frmReportPreviewHistory"));
    FReportPreviewHistory->SetOnClose([this] { gplPrintPreviewHistory->hide(); });
    gplPrintPreviewHistory->layout()->addWidget(FReportPreviewHistory);

    // ---- engine events and buttons
    TDocumentInvoice& engine = FVMInvoiceCRUD->DocInvoice();
    // An empty error lets the line through. Any text is shown and then aborts the add, so the
    // after-add event has no line to announce.
    engine.SetOnBeforeAddItemToInvoice([this](TInvoice&, TDBObject*&, bool& aAbort, const QString& aErrorMessage, TDocumentInvoice*) {
        if (aErrorMessage.isEmpty()) return;
        ShowBaseInfoMessage(aErrorMessage);
        aAbort = true;
    });
    engine.SetOnAfterAddItemToInvoice([this](TInvoice& aInvoice, TDBObject*&, qint32& aItemIndex, TDocumentInvoice*) {
        // The event brings an index, not the line. An index outside the list, such as -1 or one
        // equal to the count, is ignored.
        const auto& lines = aInvoice.InvItemList();
        if (aItemIndex >= 0 && aItemIndex < lines.Count()) AfterAddItemToInvoice(lines.At(aItemIndex));
    });
    engine.SetOnAfterRemoveItemFromInvoice([this](TInvoice&, TDocumentInvoice*) { AfterRemoveItemFromInvoice(); });
    engine.SetOnAfterAddEntityToInvoice([this](TInvoice&, TEntity*&, TDocumentInvoice*) {
        // After the engine is done with the customer; a load until then, so
        // nobody reads the header or the group strip before they are made.
        ++FLoads;
        QTimer::singleShot(0, this, [this] {
            --FLoads;
            AfterAddEntityToInvoice();
        });
    });
    connect(FVMInvoiceCRUD, &TViewModelInvoiceCRUD::InvoiceChanged, this, &TFrameSalesCRUD::ShowTotal);
    connect(btnSave, &QPushButton::clicked, this, &TFrameSalesCRUD::btnSaveClick);
    connect(btnDelete, &QPushButton::clicked, this, &TFrameSalesCRUD::btnDeleteClick);
    connect(btnSaveOpt, &QPushButton::clicked, this, [this] {
        if (pppSaveOpt->isVisible()) {
            pppSaveOpt->hide();
            return;
        }
        // The popup's width and height are used right below, and before its first showing it has
        // not been laid out, so it is sized here.
        pppSaveOpt->adjustSize();
        // Centres the popup on the button: a popup of 200 pixels over the 44 pixel button starts
        // 78 pixels left of it.
        const QPoint at = btnSaveOpt->mapTo(this, QPoint(-(pppSaveOpt->width() - btnSaveOpt->width()) / 2, 0));
        // Keeps the popup inside the screen, with a gap of 4 pixels above the button. On a screen
        // 1000 wide, a wanted left edge of 870 becomes 800 for a popup of 200. If the popup is
        // wider than the screen, the outer limit wins and it starts at 0.
        pppSaveOpt->move(qMax(0, qMin(at.x(), width() - pppSaveOpt->width())), qMax(0, at.y() - pppSaveOpt->height() - 4));
        PopupRule::Follow(pppSaveOpt, btnSaveOpt);
        pppSaveOpt->show();
        pppSaveOpt->raise();
    });
    connect(lblCashMovements, &QPushButton::clicked, this, &TFrameSalesCRUD::lblCashMovementsClick);
    // Connected after the tabs were added, because adding the first one already changes the
    // current page. Products load once, when their tab is first shown, and notes load for the
    // customer kept by RefreshNotes.
    connect(FTabs, &QTabWidget::currentChanged, this, [this] {
        FProduct->CloseAllSearchPopup();
        if (FTabs->currentWidget() == tbiProduct && !FProductLoaded) {
            FProductLoaded = true;
            FProduct->RefreshFrame();
        }
        if (FTabs->currentWidget() == tbiNotity && FNotes && !FNotes->IsLoaded()) FNotes->RefreshFrame(FNotesEntity, true);
    });
}

// ---------------------------------------------------------------- opening

void TFrameSalesCRUD::StartOpening(const TOpening& aOpening) {
    // Empties the screen before the invoice is requested, so nothing of an earlier sale shows
    // while the request runs.
    ClearSale();
    SetCustomerTabs(false, false);
    if (aOpening.Kind == TOpening::TKind::Quotas) {
        // The ids are handed over before the invoice exists, because the customer's arrival
        // refreshes the planner and that is when they are needed. The tabs must be visible before
        // one of them can be made current.
        FPerPay->SetPerPayId(aOpening.QuotaIds);
        SetCustomerTabs(true, false);
        FTabs->setCurrentWidget(tbiPerpay);
    } else if (aOpening.Kind == TOpening::TKind::PendingProducts) {
        FPenProdSale->SetPenProdId(aOpening.PenProdIds);
        SetCustomerTabs(true, false);
        FTabs->setCurrentWidget(tbiPenProd);
    } else if (aOpening.CustomerId == 0) {
        // A plain opening stays on the product tab, so its list loads at once. With a customer
        // given, the screen moves to the quotas when the customer arrives, and the list waits
        // until the product tab is opened.
        FProductLoaded = true;
        FProduct->RefreshFrame();
    }
    ++FLoads;
    QPointer<TFrameSalesCRUD> self(this);
    // Copied because aOpening is a reference and the callback may run after this method has
    // returned.
    const qint64 customer = aOpening.CustomerId;
    FVMInvoiceCRUD->NewInvoice(FSector, FSetting, [self, customer](const QString& aError) {
        if (!self) return;
        --self->FLoads;
        if (!aError.isEmpty()) {
            self->LoadFailed(aError);
            return;
        }
        // Reached only with a new invoice in place; the header and the customer parts are then
        // filled from it.
        self->FHeaderEntity->ShowSearchForCustom();
        self->RefreshFrame();
        if (customer != 0) {
            // The customer can only join an invoice that exists, so this request is nested in the
            // first one's callback and counted separately. What the customer changes on the screen
            // follows from the engine's event, not from this callback.
            self->FCloseAfterFinishInvoice = true;
            ++self->FLoads;
            self->FVMInvoiceCRUD->AddEntityToInvoice(customer, [self](const QString& aError) {
                if (!self) return;
                --self->FLoads;
                if (!aError.isEmpty()) self->ShowBaseInfoMessage(aError);
            });
        }
    });
    // Waits for the event loop: the constructor may still be running here, and ShowOverlay takes
    // its size from the screen's geometry.
    if (aOpening.OpenOnCashFlow) QTimer::singleShot(0, this, [this] { lblCashMovementsClick(); });
}

// A sale cannot go on without its invoice, so the parts that would work on it are switched off
// before the error is shown. The document header is not among them.
void TFrameSalesCRUD::LoadFailed(const QString& aError) {
    for (QWidget* w : {static_cast<QWidget*>(FHeaderEntity), static_cast<QWidget*>(FProduct), static_cast<QWidget*>(FPerPay->Frame()),
                       tbiNotity, gplMenu, static_cast<QWidget*>(FAccMov)})
        w->setEnabled(false);
    ShowBaseInfoMessage(aError);
}

bool TFrameSalesCRUD::GetHasUserChanges() const {
    if (TfrFrame::GetHasUserChanges()) return true;
    const TInvoice* invoice = FVMInvoiceCRUD ? FVMInvoiceCRUD->Invoice() : nullptr;
    // A sale counts as unsaved when its invoice has no id yet and holds at least one line.
    // Choosing a customer alone does not count.
    return invoice && invoice->Id() == 0 && !invoice->InvItemList().RawItems().isEmpty();
}

bool TFrameSalesCRUD::IsLoadingData() const {
    // A failure while asking counts as loading: closing must wait.
    try {
        if (TfrFrame::IsLoadingData() || FLoads > 0 || FSaving) return true;
        // The two cash frames are null until first opened, hence the test on each pointer. One
        // busy frame is enough to make the whole screen busy.
        for (const TfrFrame* f : {static_cast<const TfrFrame*>(FHeaderEntity), static_cast<const TfrFrame*>(FProduct),
                                  static_cast<const TfrFrame*>(FPerPay->Frame()), static_cast<const TfrFrame*>(FPenProdSale),
                                  static_cast<const TfrFrame*>(FDocumen), static_cast<const TfrFrame*>(FAccMov),
                                  static_cast<const TfrFrame*>(FCashMovements), static_cast<const TfrFrame*>(FCashResume),
                                  static_cast<const TfrFrame*>(FReportPreview), static_cast<const TfrFrame*>(FReportPreviewHistory)})
            if (f && f->IsLoadingData()) return true;
    } catch (...) {
        return true;
    }
    return false;
}

void TFrameSalesCRUD::DestroyFrame(QWidget* aContainer) {
    // Closing is left to the owner passed to the constructor; without one the call does nothing.
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(aContainer);
}

void TFrameSalesCRUD::SetDocumentSetting(qint32 aDocSctorId, qint32 aDocSettingId) {
    // The first choice of a screen that had none is the one it sells with.
    if (FWaitingForDocument) {
        UseDocument(aDocSctorId, aDocSettingId);
        return;
    }
    // From here a running sale is replaced. Rows and header change only once the new invoice is
    // there, so a failure shows its message and leaves them as they were.
    ++FLoads;
    QPointer<TFrameSalesCRUD> self(this);
    FVMInvoiceCRUD->NewInvoice(aDocSctorId, aDocSettingId, [self](const QString& aError) {
        if (!self) return;
        --self->FLoads;
        if (!aError.isEmpty()) {
            self->ShowBaseInfoMessage(aError);
            return;
        }
        // The rows still carry pointers to the previous invoice's lines, so they go before the
        // rest is refreshed.
        self->ClearItemRows();
        self->FHeaderEntity->ShowSearchForCustom();
        self->RefreshFrame();
    });
}

// Replaces the invoice and nothing more: unlike SetDocumentSetting it counts no load, takes no
// callback, and clears no rows itself.
void TFrameSalesCRUD::NewInvoice(qint32 aDocSctorId, qint32 aDocSettingId) { FVMInvoiceCRUD->NewInvoice(aDocSctorId, aDocSettingId); }

void TFrameSalesCRUD::RefreshFrame() {
    TInvoice* invoice = FVMInvoiceCRUD->Invoice();
    // Read first and handed back below, so a refresh keeps the period the planner is showing.
    const TDateTime start = FPerPay->StartDate(), end = FPerPay->EndDate();
    if (invoice) FDocumen->RefreshFrame(invoice);
    // The header shows the customer the document carries, and none when it
    // carries none (a new sale after one issued to a customer).
    if (invoice && invoice->EntityId()) {
        FHeaderEntity->RefreshFrame(invoice->EntityId(), false, nullptr);
        // The customer stands alone here, as both the queried and the shown list. Groups are
        // handled in AfterAddEntityToInvoice.
        FPerPay->RefreshFrame({invoice->EntityId()->Id()}, {invoice->EntityId()->Id()}, start, end);
        FPenProdSale->RefreshFrame(invoice->EntityId());
        RefreshNotes(NotesEntityOf(invoice->EntityId()));
    } else {
        FHeaderEntity->HideWarningButton();
        FHeaderEntity->RefreshFrame(nullptr, false, nullptr);
        FPerPay->RefreshFrame({}, {}, start, end);
        FPenProdSale->RefreshFrame(static_cast<const TEntity*>(nullptr));
        RefreshNotes({});
    }
    ShowTotal();
}

// ---------------------------------------------------------------- tabs

void TFrameSalesCRUD::RefreshNotes(const TNotesEntity& aEntity) {
    // Kept for the tab handler, which loads the notes later, when the user first opens their tab.
    FNotesEntity = aEntity;
    if (!FNotes) return;
    FNotes->Widget()->setEnabled(aEntity.Id != 0);
    // The list loads when its tab shows; otherwise only the count, for the caption.
    FNotes->RefreshFrame(aEntity, FTabs->currentWidget() == tbiNotity);
}

void TFrameSalesCRUD::SetCustomerTabs(bool aVisible, bool aSelectQuotas) {
    // Hiding the current tab makes the widget select another and report it, which would start
    // loading products or notes. Since the handler does not run here, callers that return to the
    // product tab load its list themselves when it is still missing.
    const QSignalBlocker block(FTabs);
    for (QWidget* page : {tbiPerpay, tbiNotity, tbiPenProd}) FTabs->setTabVisible(FTabs->indexOf(page), aVisible);
    // Hidden tabs leave only the products to show. When tabs appear, the jump to the quotas is
    // made from the product tab alone, so a sale opened on pending products stays there when its
    // customer arrives.
    if (!aVisible) FTabs->setCurrentWidget(tbiProduct);
    else if (aSelectQuotas && FTabs->currentWidget() == tbiProduct) FTabs->setCurrentWidget(tbiPerpay);
}

void TFrameSalesCRUD::SetTabTitle(QWidget* aPage, const QString& aCaption, const QString& aCount) {
    const int index = FTabs->indexOf(aPage);
    // The colour depends on whether the count text is empty, not on its number, so a caller with
    // nothing to report passes an empty text.
    FTabs->setTabText(index, TSalesCRUDRules::TabCaption(aCaption, aCount));
    FTabs->tabBar()->setTabTextColor(index, aCount.isEmpty()
                                                ? TAppStyle::SettingColor("TabTextActiveColor", QColor(0x23, 0x2B, 0x31))
                                                : TAppStyle::SettingColor("FormFontErrorColor", QColor(0xC7, 0x00, 0x39)));
}

// ---------------------------------------------------------------- the customer

void TFrameSalesCRUD::SearchEntity(TDBObject* aEntity) {
    // The search delivers either a customer or a view row, and each has its own call. Null or any
    // other type is ignored. Only the id is passed on, so the object is not needed after this
    // method returns.
    const auto* entity = dynamic_cast<const TEntity*>(aEntity);
    if (!entity) {
        if (const auto* view = dynamic_cast<const TEntityView*>(aEntity)) {
            ++FLoads;
            QPointer<TFrameSalesCRUD> self(this);
            FVMInvoiceCRUD->AddEntityViewToInvoice(view->Id(), [self](const QString& aError) {
                if (!self) return;
                --self->FLoads;
                if (!aError.isEmpty()) self->ShowBaseInfoMessage(aError);
            });
        }
        return;
    }
    ++FLoads;
    QPointer<TFrameSalesCRUD> self(this);
    FVMInvoiceCRUD->AddEntityToInvoice(entity->Id(), [self](const QString& aError) {
        if (!self) return;
        --self->FLoads;
        if (!aError.isEmpty()) self->ShowBaseInfoMessage(aError);
    });
}

void TFrameSalesCRUD::AfterAddEntityToInvoice() {
    // The strip may still show the previous customer's group; it appears again below only if this
    // customer has one.
    hsbCustomGroup->hide();
    SetCustomerTabs(true, true);
    TInvoice* invoice = FVMInvoiceCRUD->Invoice();
    TEntity* entity = invoice ? invoice->EntityId() : nullptr;
    const TDateTime start = FPerPay->StartDate(), end = FPerPay->EndDate();
    // The invoice is read again because this runs a turn after the event. If it has no customer by
    // then, the parts that show one are emptied.
    if (!entity) {
        FHeaderEntity->RefreshFrame(nullptr, false, nullptr);
        FPerPay->RefreshFrame({}, {}, start, end);
        FPenProdSale->RefreshFrame(static_cast<const TEntity*>(nullptr));
        RefreshNotes({});
        FHeaderEntity->HideWarningButton();
        return;
    }
    RefreshNotes(NotesEntityOf(entity));
    auto* custom = dynamic_cast<TCustom*>(entity);
    // An entity that is not a TCustom gets its notes refreshed and nothing else.
    if (!custom) return;
    auto* member = dynamic_cast<TMember*>(custom);
    // A member shows the full photo if there is one, otherwise PhotoIdTN; other customers show
    // none.
    FHeaderEntity->RefreshFrame(custom, false, member ? (member->PhotoId() ? member->PhotoId() : member->PhotoIdTN()) : nullptr);
    FHeaderEntity->HideSearchForCustom();
    // Two lists for the planner: ids are the customers it covers, shown are those currently
    // switched on. For a single customer they are equal.
    QList<qint64> ids{custom->Id()};
    QList<qint64> shown = ids;
    if (FVMInvoiceCRUD->IsOwnerGroup()) {
        ClearItemRows();
        LoadCustomGroup();
        const TDBList<TCustom>* group = FVMInvoiceCRUD->CustomBiGroupList();
        // A group counts as alone when it is missing, empty, or holds just this customer. For
        // customer 42, a group of 42 alone keeps the strip hidden, while 42 and 57 show it and
        // both ids go to the planner.
        const bool alone = !group || group->IsEmpty() || (group->Count() == 1 && group->At(0)->Id() == custom->Id());
        if (!alone) {
            hsbCustomGroup->show();
            ids.clear();
            for (const TCustom* c : *group) ids << c->Id();
            // Reads the chips, so LoadCustomGroup has to run before it. New chips are all checked,
            // so at first everyone in the group is shown.
            shown = GetShownEntityIdList();
        }
    }
    FPerPay->RefreshFrame(ids, shown, start, end);
    FPenProdSale->RefreshFrame(custom);
    if (TSalesCRUDRules::ShowBalanceWarning(FVMInvoiceCRUD->EntityBalance())) FHeaderEntity->ShowWarningButton();
    else FHeaderEntity->HideWarningButton();
    FDocumen->RefreshFrame(invoice);
    ShowTotal();
}

void TFrameSalesCRUD::LoadCustomGroup() {
    QLayout* strip = hsbCustomGroup->layout();
    // Taking an item from a layout frees neither the item nor its widget, so both are deleted
    // here.
    while (QLayoutItem* item = strip->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const TDBList<TCustom>* group = FVMInvoiceCRUD->CustomBiGroupList();
    if (!group) return;
    int position = 0;
    for (const TCustom* c : *group) {
        auto* chip = new QPushButton(c->Name(), hsbCustomGroup);
        chip->setObjectName(QStringLiteral("chipCustom%1").arg(position));
        chip->setCheckable(true);
        // Checked before the signal is connected, so that building the strip does not reload the
        // planner once per chip.
        chip->setChecked(true);
        // The id travels with the chip as a property; GetShownEntityIdList and ReloadPlanner read
        // it back from there.
        chip->setProperty("CustomId", QVariant(c->Id()));
        chip->setProperty("Position", position++);
        if (c->Id() == FVMInvoiceCRUD->OwnerCustomId()) {
            QFont f = chip->font();
            f.setBold(true);
            chip->setFont(f);
        }
        connect(chip, &QPushButton::toggled, this, &TFrameSalesCRUD::ReloadPlanner);
        strip->addWidget(chip);
    }
}

// Gives the ids of the checked chips. The list is empty when there are no chips or all are
// switched off.
QList<qint64> TFrameSalesCRUD::GetShownEntityIdList() const {
    QList<qint64> ids;
    for (const QPushButton* chip : hsbCustomGroup->findChildren<QPushButton*>())
        if (chip->isChecked()) ids << chip->property("CustomId").toLongLong();
    return ids;
}

void TFrameSalesCRUD::ReloadPlanner() {
    // The planner always gets the full group next to the visible part: with chips 42, 57 and 63
    // and 57 switched off, it receives all three ids and then 42 and 63.
    QList<qint64> all;
    for (const QPushButton* chip : hsbCustomGroup->findChildren<QPushButton*>()) all << chip->property("CustomId").toLongLong();
    FPerPay->RefreshFrame(all, GetShownEntityIdList(), FPerPay->StartDate(), FPerPay->EndDate());
}

void TFrameSalesCRUD::btnWarningClick() {
    ShowBaseHelpHtmlMessage(
        TSalesCRUDRules::BalanceWarningHtml(FVMInvoiceCRUD->EntityBalance(), TSysVarSettingsVantor::GetInstance().CurrencyCode()),
        QStringLiteral("Aviso"));
}

// ---------------------------------------------------------------- lines

void TFrameSalesCRUD::AddQuota(qint64 aPerPayId, std::function<void(const QString&)> aDone) {
    // Ends in aDone, with an empty text on success. If the screen is gone when the answer comes,
    // aDone is not called.
    ++FLoads;
    QPointer<TFrameSalesCRUD> self(this);
    FVMInvoiceCRUD->AddQuota(aPerPayId, [self, aDone](const QString& aError) {
        if (!self) return;
        --self->FLoads;
        if (!aError.isEmpty()) self->ShowBaseInfoMessage(aError);
        // Runs after a refusal too: the planner is given the quotas that are on the invoice, so it
        // can show the real state before aDone continues.
        self->LoadPlanner();
        if (aDone) aDone(aError);
    });
}

// Like AddQuota, but reports success only after finding the product among the invoice lines, since
// the pending list acts on that answer.
void TFrameSalesCRUD::AddPenProd(qint64 aPenProdId, std::function<void(const QString&)> aDone) {
    ++FLoads;
    QPointer<TFrameSalesCRUD> self(this);
    FVMInvoiceCRUD->AddPendingProduct(aPenProdId, [self, aDone, aPenProdId](const QString& aError) {
        if (!self) return;
        --self->FLoads;
        QString error = aError;
        // Only a line that is really in the sale moves the pending product.
        bool added = false;
        if (const TInvoice* invoice = self->FVMInvoiceCRUD->Invoice())
            for (const TInvItem* line : invoice->InvItemList())
                if (line->PenProdId() && line->PenProdId()->Id() == aPenProdId) added = true;
        if (error.isEmpty() && !added) error = QStringLiteral("O produto pendente não foi adicionado à venda.");
        // Only an error from the view model is shown here; the text made for a line that was not
        // found goes to aDone alone.
        if (!aError.isEmpty()) self->ShowBaseInfoMessage(aError);
        if (aDone) aDone(error);
    });
}

void TFrameSalesCRUD::AfterAddItemToInvoice(TInvItem* aLine) {
    if (!FVMInvoiceCRUD->Invoice() || !aLine) return;
    auto* frame = new TFrameDocumenItem(FItemsLayout->parentWidget(), this, this, this);
    // Ties the frame to its line by address. AfterRemoveItemFromInvoice only compares this pointer
    // and never follows it, because the line may already be freed.
    frame->setProperty("InvItem", QVariant::fromValue(static_cast<void*>(aLine)));
    const qint32 index = FVMInvoiceCRUD->Invoice()->InvItemList().RawItems().indexOf(aLine);
    // The layout's last item is the stretch, so count minus one is the last place a frame may
    // take. With three frames the count is 4 and index 3 lands after the third frame, still before
    // the stretch. A line that is not found, index -1, goes to the top.
    FItemsLayout->insertWidget(qBound(0, int(index), FItemsLayout->count() - 1), frame);
    frame->RefreshFrame(aLine, FVMInvoiceCRUD->Invoice()->VATIncluded());
    frame->show();
    FDocumen->RefreshFrame(FVMInvoiceCRUD->Invoice());
    FHeaderEntity->HideSearchForCustom();
    ShowTotal();
    // The engine recomputes the totals after it announced the line.
    QTimer::singleShot(0, this, [this] { ShowTotal(); });
    LoadPlanner();
}

// The stretch has no widget, so the cast leaves it out. The result is a separate list, and callers
// may take frames out of the layout while walking it.
QList<TFrameDocumenItem*> TFrameSalesCRUD::LineFrames() const {
    QList<TFrameDocumenItem*> frames;
    if (!FItemsLayout) return frames;
    for (int i = 0; i < FItemsLayout->count(); ++i)
        if (auto* f = qobject_cast<TFrameDocumenItem*>(FItemsLayout->itemAt(i)->widget())) frames << f;
    return frames;
}

void TFrameSalesCRUD::AfterRemoveItemFromInvoice() {
    const TInvoice* invoice = FVMInvoiceCRUD->Invoice();
    FDocumen->RefreshFrame(FVMInvoiceCRUD->Invoice());
    // Frames follow their line object: a frame whose line left the document goes.
    const QList<TDBObject*> lines = invoice ? invoice->InvItemList().RawItems() : QList<TDBObject*>();
    for (TFrameDocumenItem* f : LineFrames()) {
        auto* line = static_cast<TDBObject*>(f->property("InvItem").value<void*>());
        if (f->isHidden() || !lines.contains(line)) {
            FItemsLayout->removeWidget(f);
            // The removal may have been started by the frame itself, so it is destroyed later,
            // from the event loop. It is out of the layout at once, and LineFrames no longer finds
            // it when this method runs a second time for the same removal.
            f->deleteLater();
        }
    }
    ShowTotal();
}

void TFrameSalesCRUD::ShowTotal() {
    // The label is made late in InitFrame; a call before that has nothing to write to.
    if (!lblAmountTotal) return;
    const TInvoiceDecor* decor = FVMInvoiceCRUD->InvoiceDecor();
    lblAmountTotal->setText(decor && FVMInvoiceCRUD->Invoice() ? decor->GrossTotalForBinding() : TFormatSettings::FixedText(0));
}

void TFrameSalesCRUD::LoadPlanner() { FPerPay->LoadPlanner(FVMInvoiceCRUD->GetPerPayIdList()); }

void TFrameSalesCRUD::RemoveSelectedItem(TDBObject* aObject) {
    auto* line = dynamic_cast<TInvItem*>(aObject);
    if (!line) return;
    // Read before the removal, because the line may not exist afterwards.
    const qint64 penProd = line->PenProdId() ? line->PenProdId()->Id() : 0;
    try {
        FVMInvoiceCRUD->RemoveObject(line);
    } catch (const ESysError& e) {
        ShowBaseInfoMessage(e.Message());
        // After a refusal the frames are matched to the invoice again: a line that is still in it
        // keeps its frame, and its pending product is not given back.
        AfterRemoveItemFromInvoice();
        return;
    }
    AfterRemoveItemFromInvoice();
    LoadPlanner();
    // The pending product returns to its list only once the line has really left the sale.
    if (penProd != 0) FPenProdSale->RestorePenProd(penProd);
}

void TFrameSalesCRUD::RemoveAllItem() {
    // The invoice is emptied first, so the total and the quotas passed to the planner below
    // already reflect a sale without lines.
    FVMInvoiceCRUD->RemoveAllObject();
    ClearItemRows();
    ShowTotal();
    LoadPlanner();
    FPenProdSale->RestoreAllPenProd();
}

// The cast is unchecked, unlike the one in RemoveSelectedItem, so the caller must pass a TInvItem.
void TFrameSalesCRUD::EditSelectedItem(TDBObject* aObject) {
    // Refusals reach the line's editor, which keeps itself open.
    FVMInvoiceCRUD->EditObject(static_cast<const TInvItem*>(aObject));
    ShowTotal();
}

// ---------------------------------------------------------------- clearing, cancelling

void TFrameSalesCRUD::NewItemsPage() {
    auto* page = new QWidget(FItemsPages->parentWidget());
    page->setObjectName(QStringLiteral("gplDocumentItems"));
    // From here on FItemsLayout means the new page, and lines added or looked up go there.
    FItemsLayout = new QVBoxLayout(page);
    FItemsLayout->setContentsMargins(0, 0, 0, 0);
    FItemsLayout->setSpacing(0);
    // The stretch pushes the frames to the top. It has to stay the last item, because
    // AfterAddItemToInvoice counts on that when it places a frame.
    FItemsLayout->addStretch(1);
    FItemsPages->addWidget(page, 1);
}

void TFrameSalesCRUD::ClearItemRows() {
    const QList<TFrameDocumenItem*> frames = LineFrames();
    // A short list is deleted on the spot and keeps its page.
    if (frames.size() <= kLinesFreedAtOnce) {
        for (TFrameDocumenItem* f : frames) {
            FItemsLayout->removeWidget(f);
            delete f;
        }
        return;
    }
    // A long sale: hundreds of line frames take longer to free than the GUI
    // thread may be held. The whole page leaves the screen at once (an empty
    // one takes its place) and its frames are freed a few at a time.
    QWidget* old = FItemsLayout->parentWidget();
    FItemsPages->removeWidget(old);
    // Switches FItemsLayout to the empty page before this method returns, so a line added next
    // cannot land among the frames being freed.
    NewItemsPage();
    // Otherwise each deleted frame would make the old page arrange the remaining ones again.
    old->layout()->setEnabled(false);
    // While the screen is disabled (a save), enabling it again need not walk the old frames.
    if (!old->isEnabled()) old->setEnabled(false);
    old->hide();
    // The first step waits for the event loop, so the new page can appear before the freeing
    // starts.
    QTimer::singleShot(0, old, [page = QPointer<QWidget>(old)] { SalesCRUDFreeInSteps(page); });
}

// Empties the display but not the invoice. Both callers go on to request a new invoice, which the
// cleared screen then shows.
void TFrameSalesCRUD::ClearSale() {
    // Handing the planner its own dates clears it without moving the period.
    FPerPay->ClearFrame(FPerPay->StartDate(), FPerPay->EndDate());
    ClearItemRows();
    QLayout* strip = hsbCustomGroup->layout();
    while (QLayoutItem* item = strip->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    hsbCustomGroup->hide();
}

void TFrameSalesCRUD::btnDeleteClick() {
    // While a save is running the sale cannot be cancelled.
    if (FSaving) return;
    ClearSale();
    HidePayment();
    SetCustomerTabs(false, false);
    for (QWidget* w : {static_cast<QWidget*>(FHeaderEntity), static_cast<QWidget*>(FProduct), static_cast<QWidget*>(FPerPay->Frame()),
                       gplMenu, static_cast<QWidget*>(FAccMov)})
        w->setEnabled(true);
    // The switch to the product tab above runs with signals blocked, so the tab handler did not
    // load the list.
    if (!FProductLoaded) {
        FProductLoaded = true;
        FProduct->RefreshFrame();
    }
    // Forgets the quotas the screen was opened for; otherwise they would become lines again as
    // soon as the next sale gets a customer.
    FPerPay->SetPerPayId({});
    TDateTime start, end;
    SalesCRUDDefaultPeriod(start, end);
    // ClearSale kept the period that was shown; a new sale goes back to the default one.
    FPerPay->ClearFrame(start, end);
    FPenProdSale->ClearFrame();
    // Starts the next sale with the screen's stored pair, even if another was picked for the
    // cancelled one.
    SetDocumentSetting(FSector, FSetting);
}

// ---------------------------------------------------------------- overlays

void TFrameSalesCRUD::ShowOverlay(QWidget* aOverlay) {
    // No layout manages the overlays, so each showing takes the screen's current size. Raising
    // puts the newest on top, so a report preview covers the cash overlay it was opened from.
    aOverlay->setGeometry(rect());
    aOverlay->show();
    aOverlay->raise();
    // The series picker or a menu opened before it would cover it.
    PopupRule::PanelOpened(aOverlay);
}

void TFrameSalesCRUD::lblCashMovementsClick() {
    // Built on the first opening and kept; later openings only refresh it.
    if (!FCashMovements) {
        FCashMovements = new TFrameCashMovements(
            gplCashMovements, [this](const QString& aPath) { ReportPreview(std::make_shared<TPrintedFile>(aPath, false), false); },
            [this](const QString& aPath) { ReportPreview(std::make_shared<TPrintedFile>(aPath, false), true); });
        gplCashMovements->layout()->addWidget(FCashMovements);
        connect(FCashMovements->btnClose, &QToolButton::clicked, gplCashMovements, &QWidget::hide);
        PopupRule::FollowCloseButton(gplCashMovements, FCashMovements->btnClose);
        connect(FCashMovements->lbiCashierDates, &QPushButton::clicked, this, [this] {
            // The cash movements make way before the resume is shown, so closing the resume leads
            // back to the sale.
            gplCashMovements->hide();
            if (!FCashResume) {
                FCashResume = new TFrameCashResume(
                    gplCashResume,
                    [this](const QString& aPath) { ReportPreview(std::make_shared<TPrintedFile>(aPath, false), false); },
                    [this](const QString& aPath) { ReportPreview(std::make_shared<TPrintedFile>(aPath, false), true); });
                gplCashResume->layout()->addWidget(FCashResume);
                connect(FCashResume->btnClose, &QToolButton::clicked, gplCashResume, &QWidget::hide);
            }
            FCashResume->RefreshFrame();
            ShowOverlay(gplCashResume);
        });
    }
    FCashMovements->RefreshFrame();
    ShowOverlay(gplCashMovements);
}

// The two previews are separate frames with separate overlays, so showing a history report does
// not replace the one in the normal preview.
void TFrameSalesCRUD::ReportPreview(std::shared_ptr<TPrintedFile> aFile, bool aHistory) {
    TFrameReportPreview* preview = aHistory ? FReportPreviewHistory : FReportPreview;
    ShowOverlay(aHistory ? gplPrintPreviewHistory : gplPrintPreview);
    preview->RefreshFrame(std::move(aFile), QString());
}

void TFrameSalesCRUD::LastDocumentsClick() {
    // Without a search callback from the owner, the button does nothing.
    if (!FCallbacks || !FCallbacks->DocumenSearchShortcut) return;
    TFrameFilterParams p;
    const QDate today = QDate::currentDate();
    p.StartDate = TDateTime::FromDate(today);
    // The day ends at its last millisecond, so documents made at any time today fall within the
    // range.
    p.EndDate = TDateTime::FromDateTime(today, QTime(23, 59, 59, 999));
    p.UserXId = int(TSysConnection::GetInstance().UserXId());
    p.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
    p.DocSctId = FSector;
    p.DocSettId = FSetting;
    p.EntityId = 0;
    FCallbacks->DocumenSearchShortcut(p);
}
