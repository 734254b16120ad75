/*
 * Draws the quotas of one or several customers as bars on a month axis and runs the actions chosen
 * for them. InitFrame must come first: it creates the view model, the widgets and, outside the
 * point of sale, the menus and panels. A load's answer passes through ApplyLoadAnswer to Rebuild,
 * which redraws rows and bars and refills FMarked, the set of ticked quotas. Pressing a bar
 * changes FMarked or, at the point of sale, hands the quota to the host. MenuAction passes through
 * Check, often a panel or question, to RunOps, which loads the planner again.
 */
#include "Frame.PerpayV2.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "EnumHelper.h"
#include "Frame.MyDialog.h"
#include "Frame.PerProd.Search.h"
#include "Frame.PerProdCRUD.h"
#include "Frame.PerProdWizard.SearchV2.h"
#include "Frame.PerpayDetail.h"
#include "Grid.View.h"
#include "Planner.Model.h"
#include "Planner.View.h"
#include "Record.Follow.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Member.CRUD.h"
#include "ViewModel.PerPayV2.h"
#include "iView.Refresh.h"

#include <QDateEdit>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using PerPayPlan::TAction;

// The row headers' least width (the plan and its line).
constexpr int kRowHeaderWidth = 220;
// The right edge of the tick box at a bar's start, from the bar's left.
constexpr int kTickBoxRight = 20;

// Fills the bars listed in FPerPayIdList and, at the point of sale, an unpaid bar while it is
// active or selected.
const QString kPerPayDark = QStringLiteral("#232B31");
const QString kPerPaySaveError = QStringLiteral("Ocorreu um erro na gravação!");

QColor PerPayColour(const QString& aText) { return TAppStyle::ColorOf(aText); }

// Draws one of the planner's 16 px pictures by name. A name not handled here gives a fully
// transparent image, so a misspelt name shows up as a missing picture and not as an error.
QImage PerPayIcon(const QString& aName) {
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (aName == QLatin1String("check") || aName == QLatin1String("uncheck")) {
        p.setPen(QPen(Qt::white, 1.5));
        // Ticked and unticked share the same outline and differ in the fill and the tick, so the
        // box does not jump when a mark changes.
        p.setBrush(aName == QLatin1String("check") ? QColor(0x23, 0x2B, 0x31) : Qt::transparent);
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
        if (aName == QLatin1String("check")) {
            p.setPen(QPen(Qt::white, 2));
            p.drawPolyline(QPolygonF({QPointF(4, 8), QPointF(7, 11), QPointF(12, 5)}));
        }
    } else if (aName == QLatin1String("Remarks")) {
        p.setPen(QPen(Qt::white, 1.5));
        p.drawRect(QRectF(3, 2, 10, 12));
        p.drawLine(QPointF(5, 6), QPointF(11, 6));
        p.drawLine(QPointF(5, 9), QPointF(11, 9));
    } else if (aName == QLatin1String("EndRenew") || aName == QLatin1String("EndNoRenew")) {
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(3, 8), QPointF(12, 8));
        p.drawLine(QPointF(13, 3), QPointF(13, 13));
        // Qt counts arc angles in sixteenths of a degree: 270 * 16 is three quarters of a circle,
        // starting at three o'clock and running counter-clockwise. The arc is what sets the
        // renewing end apart from the plain one.
        if (aName == QLatin1String("EndRenew")) p.drawArc(QRectF(2, 2, 8, 8), 0, 270 * 16);
    } else if (aName == QLatin1String("ddBlue") || aName == QLatin1String("ddRed")) {
        p.setPen(Qt::NoPen);
        p.setBrush(aName == QLatin1String("ddBlue") ? QColor(0x1E, 0x6F, 0xD9) : QColor(0xC7, 0x00, 0x39));
        p.drawRoundedRect(QRectF(0, 2, 16, 12), 3, 3);
        p.setPen(Qt::white);
        QFont f;
        f.setPixelSize(8);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 2, 16, 12), Qt::AlignCenter, QStringLiteral("DD"));
    }
    return img;
}

// Tells whether the charges of this customer go by direct debit. A null entity, or one that is not
// a member, fails the cast and gives false.
bool PerPayPaysByDirectDebit(const TEntity* aEntity) {
    const auto* m = dynamic_cast<const TMember*>(aEntity);
    if (!m) return false;
    // Takes the common base, so that the same test serves the member and the holder of its
    // invoices. A missing document or a missing payment mechanism counts as no direct debit.
    auto isDD = [](const TEntDoc* aDoc) {
        const TPayMech* mech = aDoc ? aDoc->PayMechId() : nullptr;
        return mech && mech->PayMcTyId() == int(TPayMcTy::pmtDD);
    };
    // When the invoice holder is the one billed, its mechanism decides and the member's own is not
    // looked at. With that setting and no holder on record the answer is false.
    if (m->DirectDebitBillId() == int(TDirectDebitBill::ddbInvoiceHolder)) return isDD(m->CustomIdBi());
    return isDD(m);
}

QString PerPayDate(TDateTime aDate) { return aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

// ---------------------------------------------------------------- creation

TFramePerpayV2::TFramePerpayV2(QWidget* aOwner) : TfrFrame(aOwner) { setObjectName(QStringLiteral("frmPerpayV2")); }

// Builds the planner for the point of sale in one step. A frame made with the other constructor
// stays empty until its host calls InitFrame.
TFramePerpayV2::TFramePerpayV2(QWidget* aOwner, iAddSelectedItem* aAddSelectedItem, TDateTime aBeginDate, TDateTime aEndDate)
    : TfrFrame(aOwner) {
    setObjectName(QStringLiteral("frmPerpayV2"));
    InitFrame(aAddSelectedItem, aBeginDate, aEndDate, true);
}

// The callbacks of a load capture this frame, so a pending one is cancelled before the frame goes.
// The view model is missing when InitFrame never ran.
TFramePerpayV2::~TFramePerpayV2() {
    if (FVMPerPay) FVMPerPay->Tasks().Cancel(TViewModelPerPayV2::LoadChannel);
}

// Works once; later calls return at once, whatever their arguments. The order matters: FForSales
// is read by all the Build methods that follow, the view model supplies the history grid's model
// and the bars' quotas, and BuildPictures needs the planner that BuildUi makes.
void TFramePerpayV2::InitFrame(iAddSelectedItem* aAddSelectedItem, TDateTime aBeginDate, TDateTime aEndDate, bool aForSales) {
    if (FInitialised) return;
    FInitialised = true;
    FForSales = aForSales;
    FAddSelectedItem = aAddSelectedItem;
    FVMPerPay = new TViewModelPerPayV2(this);
    WatchTasks(&FVMPerPay->Tasks());
    BuildUi();
    BuildPictures();
    // At the point of sale there are no menus or panels, so Menu and Panel give null there and
    // callers have to allow for it. BuildPanels places its popups over FBody, so it must follow
    // BuildUi.
    if (!FForSales) {
        BuildMenus();
        BuildPanels();
    }
    // The period comes before the drawing, as Rebuild makes its columns from FMinDate to FMaxDate.
    SetPeriod(aBeginDate, aEndDate, true);
    Rebuild(true);
    // At the point of sale the planner is a screen of its own: quotas paid,
    // credited or changed elsewhere for the customers it shows load again.
    // (The member editor reloads its own tab.)
    if (FForSales) {
        auto* follower = new TRecordFollower(this, RecordChangeKinds::Quotas(), [this] { Reload(true); }, &FVMPerPay->Tasks());
        // The customers are read from the view model at each call, so showing others needs no new
        // registration. The placeholder NoEntity is left out.
        follower->SetCustomers([this] {
            QList<qint64> shown;
            for (int id : FVMPerPay->ShownEntities())
                if (id != PerPayPlan::NoEntity) shown << id;
            return shown;
        });
    }
}

// Builds the header, the body under it, the options bar and the planner, then connects them. What
// the point of sale does not offer is still created, but hidden and disabled, so that other
// methods can use these members without testing for null.
void TFramePerpayV2::BuildUi() {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, FForSales ? 26 : 0);
    box->setSpacing(4);

    FHeader = new QWidget(this);
    FHeader->setObjectName(QStringLiteral("gplHeaderOption"));
    auto* head = new QHBoxLayout(FHeader);
    head->setContentsMargins(8, 4, 8, 4);
    auto* title = new QLabel(QStringLiteral("Planos"), FHeader);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    title->setFont(bold);
    head->addWidget(title);
    FInfo = new QToolButton(FHeader);
    FInfo->setObjectName(QStringLiteral("btnInfoNew"));
    FInfo->setText(QStringLiteral("?"));
    FInfo->setToolTip(QStringLiteral("Significado das cores das quotas"));
    head->addWidget(FInfo);
    FLate = new QLabel(FHeader);
    FLate->setObjectName(QStringLiteral("lblLatePaymentAmount"));
    TAppStyle::SetTextColor(FLate, PerPayColour(settings.PPSUnpaidColor()));
    FLate->setFont(bold);
    FLate->setMinimumWidth(320);
    head->addWidget(FLate);
    head->addStretch(1);
    FCustomGroup = new QWidget(FHeader);
    FCustomGroup->setObjectName(QStringLiteral("lytCustomGroup"));
    // The layout installs itself on the widget passed to it, which is why the next line can fetch
    // it. The group itself gets no content here.
    new QHBoxLayout(FCustomGroup);
    FCustomGroup->layout()->setContentsMargins(0, 0, 0, 0);
    head->addWidget(FCustomGroup);
    auto* btnBox = new QWidget(FHeader);
    btnBox->setObjectName(QStringLiteral("gplBtnOption"));
    auto* btnRow = new QHBoxLayout(btnBox);
    btnRow->setContentsMargins(0, 0, 0, 0);
    FOption = new QPushButton(btnBox);
    FOption->setObjectName(QStringLiteral("btnOption"));
    FOption->setMinimumHeight(34);
    // The count is the button's caption; lblOption keeps the same text for the hosts.
    FOptionLabel = new QLabel(PerPayPlan::MarkedCountText(0), FOption);
    FOptionLabel->setObjectName(QStringLiteral("lblOption"));
    FOptionLabel->hide();
    FOption->setText(PerPayPlan::MarkedCountText(0));
    FOption->setMinimumWidth(170);
    btnRow->addWidget(FOption);
    head->addWidget(btnBox);
    box->addWidget(FHeader);
    if (FForSales) {
        // The button opens pppMoreMenu, which InitFrame does not build at the point of sale.
        btnBox->hide();
        btnBox->setEnabled(false);
    }

    // What the panels open over: below the header, so that a panel never
    // cuts through its line (the total in debt half covered read "199.50").
    FBody = new QWidget(this);
    FBody->setObjectName(QStringLiteral("gplPlannerBody"));
    auto* bodyBox = new QVBoxLayout(FBody);
    bodyBox->setContentsMargins(0, 0, 0, 0);
    bodyBox->setSpacing(4);
    box->addWidget(FBody, 1);

    FOptionsBar = new QWidget(FBody);
    FOptionsBar->setObjectName(QStringLiteral("gplOptionsBackground"));
    auto* bar = new QHBoxLayout(FOptionsBar);
    bar->setContentsMargins(8, 0, 8, 0);
    auto* nav = new QWidget(FOptionsBar);
    nav->setObjectName(QStringLiteral("gplNavegation"));
    auto* navRow = new QHBoxLayout(nav);
    navRow->setContentsMargins(0, 0, 0, 0);
    auto* before = new QToolButton(nav);
    before->setObjectName(QStringLiteral("btnBefore"));
    before->setText(QStringLiteral("◀"));
    auto* after = new QToolButton(nav);
    after->setObjectName(QStringLiteral("btnAfter"));
    after->setText(QStringLiteral("▶"));
    navRow->addWidget(before);
    navRow->addWidget(new QLabel(QStringLiteral("Ver mais quotas"), nav));
    navRow->addWidget(after);
    bar->addWidget(nav);
    auto* favourite = new QWidget(FOptionsBar);
    favourite->setObjectName(QStringLiteral("gplPerProdIdA"));
    auto* favRow = new QHBoxLayout(favourite);
    favRow->setContentsMargins(16, 0, 0, 0);
    FPerProdIdA = new QLabel(favourite);
    FPerProdIdA->setObjectName(QStringLiteral("lblPerProdIdA"));
    FPerProdIdA->setTextFormat(Qt::RichText);
    favRow->addWidget(FPerProdIdA);
    // Stays hidden until SetPerProdIdA has a text to show.
    favourite->hide();
    bar->addWidget(favourite);
    bar->addStretch(1);
    FEntProLog = new QPushButton(QStringLiteral("Histórico de Planos"), FOptionsBar);
    FEntProLog->setObjectName(QStringLiteral("btnEntProLog"));
    FEntProLog->hide();
    FEntProLog->setEnabled(false);
    bar->addWidget(FEntProLog);
    auto* addBox = new QWidget(FOptionsBar);
    addBox->setObjectName(QStringLiteral("gplBtnAdd"));
    auto* addRow = new QHBoxLayout(addBox);
    addRow->setContentsMargins(0, 0, 0, 0);
    FAdd = new QPushButton(QStringLiteral("Adicionar Plano"), addBox);
    FAdd->setObjectName(QStringLiteral("btnAdd"));
    FShortcutAdd = new QToolButton(addBox);
    FShortcutAdd->setObjectName(QStringLiteral("btnShortcutAdd"));
    FShortcutAdd->setText(QStringLiteral("▾"));
    addRow->addWidget(FAdd);
    addRow->addWidget(FShortcutAdd);
    bar->addWidget(addBox);
    if (FForSales) {
        addBox->hide();
        addBox->setEnabled(false);
    }
    bodyBox->addWidget(FOptionsBar);

    FModel = new TPlannerModel(this);
    FModel->SetOrientation(TPlannerOrientation::Horizontal);
    FModel->SetTimeUnit(1440);
    FPlanner = new TPlannerView(FBody);
    FPlanner->setObjectName(QStringLiteral("plnPerpay"));
    FPlanner->SetModel(FModel);
    FPlanner->SetColumnWidth(200);
    FPlanner->SetWholeColumns(true);
    FPlanner->SetRowHeaderWidth(kRowHeaderWidth);
    FPlanner->SetRowHeight(48);
    FPlanner->SetReadOnly(true);
    FPlanner->SetSelectionMode(TPlannerSelectionMode::Multiple);
    // Under the bars: over them it hides the first digits of the current quota's amount.
    FPlanner->SetCurrentTimeLine(true, QColor(0xC7, 0x00, 0x39), false);
    bodyBox->addWidget(FPlanner, 1);

    connect(FPlanner, &TPlannerView::ItemPressed, this, [this](const TPlannerItem& aItem) { ItemPressed(aItem); });
    connect(FPlanner, &TPlannerView::ZoomRequested, this, [this](int aDelta) { Zoom(aDelta); });
    connect(after, &QToolButton::clicked, this, &TFramePerpayV2::btnAfterClick);
    connect(before, &QToolButton::clicked, this, &TFramePerpayV2::btnBeforeClick);
    connect(FAdd, &QPushButton::clicked, this, [this] { OpenWizard(false); });
    connect(FEntProLog, &QPushButton::clicked, this, [this] { OpenHistory(); });
    connect(FPerProdIdA, &QLabel::linkActivated, this, [this](const QString&) { OpenFavoritePicker(); });
    // A second click closes the menu. Its visibility must be read before CloseMenus, which hides
    // it: read afterwards, the menu would look closed and open again.
    connect(FOption, &QPushButton::clicked, this, [this] {
        QWidget* menu = Menu(QStringLiteral("pppMoreMenu"));
        if (!menu) return;
        const bool open = !menu->isVisible();
        CloseMenus();
        if (open) {
            // Lines up the right edges of menu and button. With the button at its least width of
            // 170 and the menu at 220, the menu starts 50 px left of the button; qMax keeps it
            // from starting outside the frame.
            const QPoint at = FOption->mapTo(this, QPoint(FOption->width() - menu->width(), FOption->height() + 2));
            menu->move(qMax(0, at.x()), at.y());
            PopupRule::Follow(menu, FOption);
            menu->show();
            menu->raise();
        }
    });
    // Does nothing at the point of sale, where the legend panel was not built.
    connect(FInfo, &QToolButton::clicked, this, [this] {
        if (TOverlayPopup* legend = Panel(QStringLiteral("pppInfo"))) {
            if (legend->IsOpen()) legend->Close();
            else ShowPanel(legend);
        }
    });
    // Nothing is marked yet, so this starts the button disabled.
    UpdateMarkedCount();
}

void TFramePerpayV2::BuildPictures() {
    for (const char* name : {"check", "uncheck", "Remarks", "EndRenew", "EndNoRenew", "ddBlue", "ddRed"})
        FPlanner->SetPicture(QString::fromLatin1(name), PerPayIcon(QString::fromLatin1(name)));
    if (FForSales) return;
    // Runs after a bar is painted and lays the pictures over it. The tick is read from FMarked at
    // that moment, so changing a mark takes only a repaint and no rebuild. Keys without a quota in
    // the view model get no pictures.
    FPlanner->AfterDrawItem = [this](QPainter& aPainter, const QRectF& aRect, const TPlannerItem& aItem) {
        const TPerPay* p = FVMPerPay->FindPerPay(aItem.Key);
        if (!p) return;
        // The box is 17 px square, from 3 to 20 px inside the bar. Its right edge is
        // kTickBoxRight, which Rebuild also uses as the title's indent, so the two cannot drift
        // apart.
        FPlanner->DrawPicture(aPainter, QRectF(QPointF(aRect.left() + 3, aRect.top() + 3), QPointF(aRect.left() + kTickBoxRight, aRect.top() + 20)),
                              FMarked.contains(aItem.Key) ? QStringLiteral("check") : QStringLiteral("uncheck"));
        // Makes room for the end mark, which lies from 20 to 4 px before the bar's right edge.
        // With it the remarks picture moves 32 px left, to 52 to 36 px before the edge; without it
        // the remarks take the corner.
        int shift = 0;
        // Marks the last quota of an agreement. A missing plan or agreement shows as not renewing.
        if (p->EndOfAgreement() == 1) {
            const TAgreem* agreement = p->PerProdId() ? p->PerProdId()->AgreemId() : nullptr;
            FPlanner->DrawPicture(aPainter, QRectF(QPointF(aRect.right() - 20, aRect.top() + 24), QPointF(aRect.right() - 4, aRect.top() + 40)),
                                  agreement && agreement->Renewable() == 1 ? QStringLiteral("EndRenew") : QStringLiteral("EndNoRenew"));
            shift = 32;
        }
        // Remarks made of blanks count as none.
        if (!p->Remarks().ValueOrDefault().trimmed().isEmpty())
            FPlanner->DrawPicture(aPainter,
                                  QRectF(QPointF(aRect.right() - 20 - shift, aRect.top() + 24), QPointF(aRect.right() - 4 - shift, aRect.top() + 40)),
                                  QStringLiteral("Remarks"));
    };
}

// Adds an entry to a menu made by makeMenu, which must already have its layout. The menu floats
// outside any layout of the frame, so adjustSize has to grow it after each entry.
QPushButton* TFramePerpayV2::MenuItem(QWidget* aMenu, const char* aName, const QString& aText) {
    auto* b = new QPushButton(aText, aMenu);
    b->setObjectName(QString::fromLatin1(aName));
    b->setFlat(true);
    b->setMinimumHeight(34);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    aMenu->layout()->addWidget(b);
    aMenu->adjustSize();
    return b;
}

// The menus are plain child frames and not native popups: they are placed by hand in the frame's
// coordinates, raised over the planner and closed by CloseMenus. Being in FMenus is what makes
// CloseMenus reach them.
void TFramePerpayV2::BuildMenus() {
    auto makeMenu = [this](const char* aName, int aWidth) {
        auto* m = new QFrame(this);
        m->setObjectName(QString::fromLatin1(aName));
        m->setFrameShape(QFrame::Box);
        m->setAutoFillBackground(true);
        auto* l = new QVBoxLayout(m);
        l->setContentsMargins(4, 4, 4, 4);
        l->setSpacing(0);
        m->setFixedWidth(aWidth);
        m->hide();
        FMenus.insert(m->objectName(), m);
        return m;
    };
    QWidget* menu = makeMenu("pppMoreMenu", 220);
    struct TEntry {
        const char* Name;
        const char* Text;
        const char* Sub;
    };
    // An entry without a third value acts at once; the others name the submenu they open. The
    // object names double as the action names that MenuAction compares, so renaming one here
    // breaks its branch there.
    const TEntry entries[] = {{"lbiShowDetail", "Ver detalhe", nullptr},        {"lbiSalesOpen", "Liquidar", nullptr},
                              {"lbiMBPay", "Pagamento por Link", "pppMenuMouseMBPay"}, {"lbiSuspend", "Suspensão", "pppMenuMouse"},
                              {"lbiAuthorize", "Autorização", "pppMenuMouse"},     {"lbiProRata", "Desconto", "pppMenuMouse"},
                              {"lbiExcludedDirectDebit", "Excluir/Incluir DD", nullptr}, {"lbiSetEndDate", "Alterar término", nullptr},
                              {"lbiAddPerPay", "Adicionar+Quotas", "pppMenuMouseAddPerPay"}, {"lbiRemove", "Cancelar Plano", nullptr}};
    QWidget* mouse = makeMenu("pppMenuMouse", 150);
    QWidget* mbpay = makeMenu("pppMenuMouseMBPay", 150);
    QWidget* addPerPay = makeMenu("pppMenuMouseAddPerPay", 170);
    for (const TEntry& e : entries) {
        QPushButton* b = MenuItem(menu, e.Name, QString::fromUtf8(e.Text));
        const QString name = QString::fromLatin1(e.Name);
        if (name == QLatin1String("lbiRemove")) TAppStyle::SetTextColor(b, QColor(0xC7, 0x00, 0x39));
        if (e.Sub) {
            const QString sub = QString::fromLatin1(e.Sub);
            connect(b, &QPushButton::clicked, this, [this, b, name, sub] {
                QWidget* s = Menu(sub);
                // Hides all three submenus, the wanted one included, before that one is placed and
                // shown, so at most one is open.
                for (const char* other : {"pppMenuMouse", "pppMenuMouseMBPay", "pppMenuMouseAddPerPay"}) Menu(QString::fromLatin1(other))->hide();
                // Suspension, authorisation and discount share pppMenuMouse, so the entry that
                // opened it is kept: otherwise a click on its first or second button could not be
                // told apart between the three.
                FSubMenuOwner = name;
                // Opens the submenu on the left of the entry with a gap of 2 px: for one 150 wide,
                // 152 px left of it, but not beyond the frame's left edge.
                const QPoint at = b->mapTo(this, QPoint(-s->width() - 2, 0));
                s->move(qMax(0, at.x()), at.y());
                s->show();
                s->raise();
            });
        } else {
            connect(b, &QPushButton::clicked, this, [this, name] { MenuAction(name); });
        }
    }
    MenuItem(mouse, "lbiAddMouse", QStringLiteral("Adicionar"));
    MenuItem(mouse, "lbiRemoveMouse", QStringLiteral("Remover"));
    MenuItem(mbpay, "lbiSMSMouseMBPay", QStringLiteral("Via SMS"));
    MenuItem(mbpay, "lbiEmailMouseMBPay", QStringLiteral("Via email"));
    MenuItem(addPerPay, "lbiAddPerPayHereMouse", QStringLiteral("Nesta posição"));
    MenuItem(addPerPay, "lbiAddPerPayEndMouse", QStringLiteral("Após existentes"));
    // The owner is read at the click and not when connecting, since it changes with each submenu
    // opened.
    for (QWidget* sub : {mouse, mbpay, addPerPay})
        for (QPushButton* b : sub->findChildren<QPushButton*>())
            connect(b, &QPushButton::clicked, this, [this, b] { MenuAction(FSubMenuOwner, b->objectName()); });
    auto* addMenu = makeMenu("pppAdd", 170);
    QPushButton* pack = MenuItem(addMenu, "lbiPack", QStringLiteral("Adicionar Pack"));
    connect(pack, &QPushButton::clicked, this, [this] {
        CloseMenus();
        OpenWizard(true);
    });
    // Same toggle as the options button: visibility first, then CloseMenus, then open if it was
    // closed.
    connect(FShortcutAdd, &QToolButton::clicked, this, [this, addMenu] {
        const bool open = !addMenu->isVisible();
        CloseMenus();
        if (!open) return;
        const QPoint at = FShortcutAdd->mapTo(this, QPoint(FShortcutAdd->width() - addMenu->width(), FShortcutAdd->height() + 2));
        addMenu->move(qMax(0, at.x()), at.y());
        PopupRule::Follow(addMenu, FShortcutAdd);
        addMenu->show();
        addMenu->raise();
    });
}

// Makes a closed popup with a title row and an empty content widget. The popup is returned for
// opening and closing; the content goes out through aBody, with a vertical layout already set. The
// popup is stored under its object name, by which Panel finds it later, so two panels must not
// share a name.
TOverlayPopup* TFramePerpayV2::MakePanel(const char* aName, const QString& aTitle, const QSize& aSize, QWidget** aBody) {
    auto* popup = new TOverlayPopup(FBody, aSize, true);
    popup->setObjectName(QString::fromLatin1(aName));
    auto* v = new QVBoxLayout(popup->Body());
    v->setContentsMargins(16, 12, 16, 12);
    auto* titleRow = new QHBoxLayout();
    auto* title = new QLabel(aTitle, popup->Body());
    title->setObjectName(QStringLiteral("lblPanelTitle"));
    QFont f = title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    title->setFont(f);
    titleRow->addWidget(title, 1);
    auto* close = new QToolButton(popup->Body());
    close->setObjectName(QStringLiteral("btnClosePanel"));
    close->setText(QStringLiteral("✕"));
    connect(close, &QToolButton::clicked, popup, &TOverlayPopup::Close);
    titleRow->addWidget(close);
    v->addLayout(titleRow);
    auto* body = new QWidget(popup->Body());
    auto* bodyBox = new QVBoxLayout(body);
    bodyBox->setContentsMargins(0, 0, 0, 0);
    v->addWidget(body, 1);
    *aBody = body;
    popup->Close();
    // Lets eventFilter see the panel being shown or moved and keep it off the header line.
    popup->installEventFilter(this);
    FPanels.insert(popup->objectName(), popup);
    return popup;
}

void TFramePerpayV2::BuildPanels() {
    // A panel opens under the header when it fits there (at 1366x768 the
    // room is 376 px high, shadow included); a larger one goes over the
    // editor and covers the header whole. None may end across its line.
    QWidget* body = nullptr;
    // Red text marks the confirm buttons of the changes that reach beyond the marked quota.
    auto red = [](QPushButton* b) {
        b->setMinimumHeight(36);
        TAppStyle::SetTextColor(b, QColor(0xC7, 0x00, 0x39));
    };

    // Reason of an authorisation.
    TOverlayPopup* status = MakePanel("gplChangeStatusBck", QStringLiteral("Autorização"), QSize(440, 220), &body);
    // The title label is taken over under a name of its own and kept, as MenuAction writes its
    // text each time the panel opens.
    FStatusTitle = status->findChild<QLabel*>(QStringLiteral("lblPanelTitle"));
    FStatusTitle->setObjectName(QStringLiteral("lblChangeStatusTitle"));
    body->layout()->addWidget(new QLabel(QStringLiteral("Insira o motivo pelo qual está a realizar esta operação"), body));
    FStatusRemarks = new QLineEdit(body);
    FStatusRemarks->setObjectName(QStringLiteral("edRemarks"));
    FStatusRemarks->setMaxLength(40);
    body->layout()->addWidget(FStatusRemarks);
    auto* statusOk = new QPushButton(QStringLiteral("Confirmar"), body);
    statusOk->setObjectName(QStringLiteral("btnConfirmChangeStatus"));
    body->layout()->addWidget(statusOk);
    // An empty reason leaves the panel open for another try. The reason is then applied to the
    // quotas marked at this moment, as ChangeStatus gathers them itself.
    connect(statusOk, &QPushButton::clicked, this, [this, status] {
        if (FStatusRemarks->text().trimmed().isEmpty()) {
            Info(QStringLiteral("Preencha o motivo."));
            return;
        }
        status->Close();
        ChangeStatus(FStatusRemarks->text(), int(TPPState::ppsAuthorized));
    });

    // Suspension chooser.
    TOverlayPopup* suspend = MakePanel("gplChooseSuspentionType", QStringLiteral("Suspensão de quotas"), QSize(700, 350), &body);
    auto* member = new QPushButton(QStringLiteral("Suspender a inscrição"), body);
    member->setObjectName(QStringLiteral("btnAddMemberSuspention"));
    body->layout()->addWidget(member);
    body->layout()->addWidget(new QLabel(QStringLiteral("Suspender as quotas selecionadas."), body));
    body->layout()->addWidget(new QLabel(QStringLiteral("Motivo"), body));
    FSuspendRemarks = new QLineEdit(body);
    FSuspendRemarks->setObjectName(QStringLiteral("edtSuspentionRemarks"));
    FSuspendRemarks->setMaxLength(40);
    body->layout()->addWidget(FSuspendRemarks);
    auto* note = new QLabel(QStringLiteral("Ao suspender apenas as quotas selecionadas, o estado do/a cliente permanecerá ativo. \n"
                                           "O cliente não poderá usufruir dos serviços associados às quotas suspensas. \n\n"
                                           "Utilizar esta opção se existir suspensão apenas de alguns serviços mas o cliente continuar a "
                                           "frequentar o clube. "),
                            body);
    note->setWordWrap(true);
    body->layout()->addWidget(note);
    auto* warning = new QLabel(QStringLiteral("Se o cliente não vier ao clube neste período, dê preferência por suspender a inscrição."), body);
    warning->setWordWrap(true);
    TAppStyle::SetTextColor(warning, TAppStyle::SettingColor("FormFontErrorColor", QColor(0xC7, 0x00, 0x39)));
    body->layout()->addWidget(warning);
    auto* quotas = new QPushButton(QStringLiteral("Suspender quotas"), body);
    quotas->setObjectName(QStringLiteral("btnAddPerPaySuspention"));
    quotas->setMinimumHeight(36);
    body->layout()->addWidget(quotas);
    // Hands the host the period that the marked quotas span and leaves the panel open;
    // CloseChooseSuspentionType is there to close it.
    connect(member, &QPushButton::clicked, this, [this] {
        if (!FMemberSuspension) return;
        const PerPayPlan::TPeriod period = PerPayPlan::MarkedPeriod(MarkedPerPays());
        FMemberSuspension(period.Begin, period.End);
    });
    // Suspends just the marked quotas, through the same path as an authorisation but with the
    // state ppsStandby.
    connect(quotas, &QPushButton::clicked, this, [this, suspend] {
        if (FSuspendRemarks->text().trimmed().isEmpty()) {
            Info(QStringLiteral("Preencha o motivo pelo qual está a suspender as quotas."));
            return;
        }
        suspend->Close();
        ChangeStatus(FSuspendRemarks->text(), int(TPPState::ppsStandby));
    });

    // Cancel a plan.
    TOverlayPopup* cancel = MakePanel("gplCancelEntPro", QStringLiteral("Confirmação"), QSize(520, 280), &body);
    body->layout()->addWidget(new QLabel(QStringLiteral("Cancelar o plano e eliminar todas as quotas pendentes deste plano:"), body));
    auto* fromRow = new QHBoxLayout();
    FCancelFrom = new QRadioButton(QStringLiteral("a partir de"), body);
    FCancelFrom->setObjectName(QStringLiteral("rbEntProPendingFrom"));
    FCancelDate = new TDateEdit(body);
    FCancelDate->setObjectName(QStringLiteral("dteCancelDate"));
    FCancelDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    FCancelDate->setCalendarPopup(true);
    fromRow->addWidget(FCancelFrom);
    fromRow->addWidget(FCancelDate, 1);
    // addLayout belongs to box layouts and not to QLayout, hence the cast. It relies on MakePanel
    // giving the content a QVBoxLayout.
    qobject_cast<QVBoxLayout*>(body->layout())->addLayout(fromRow);
    FCancelAll = new QRadioButton(QStringLiteral("na totalidade (mesmo as que estão para trás)"), body);
    FCancelAll->setObjectName(QStringLiteral("rbEntProAllPendind"));
    body->layout()->addWidget(FCancelAll);
    // The date counts only with the first choice, so it is disabled with the other. Both buttons
    // have the same parent, which makes them exclude each other.
    connect(FCancelFrom, &QRadioButton::toggled, FCancelDate, &QDateEdit::setEnabled);
    auto* cancelOk = new QPushButton(QStringLiteral("Sim, cancelar o plano"), body);
    cancelOk->setObjectName(QStringLiteral("btnConfirmCancelEntPro"));
    red(cancelOk);
    auto* cancelNo = new QPushButton(QStringLiteral("Não, voltar ao formulário"), body);
    cancelNo->setObjectName(QStringLiteral("btnCancelCancelEntPro"));
    body->layout()->addWidget(cancelOk);
    body->layout()->addWidget(cancelNo);
    connect(cancelNo, &QPushButton::clicked, cancel, &TOverlayPopup::Close);
    // The plan is that of the first marked quota, read at the confirmation. With the second choice
    // the date stays empty, which is how the request says that all pending quotas go, whatever
    // their date.
    connect(cancelOk, &QPushButton::clicked, this, [this, cancel] {
        cancel->Close();
        const TPerPay* p = FirstMarked();
        if (!p || !p->Ent_ProId()) return;
        TPerPayOp op;
        op.Kind = TPerPayOpKind::CancelEntPro;
        op.EntProId = p->Ent_ProId()->Id();
        op.Date = FCancelFrom->isChecked() ? TDateTime::FromDate(FCancelDate->date()) : TDateTime();
        // The member's tags are refreshed only if the whole batch succeeded.
        RunOps({op}, false, [this](const TPerPayBatch& b) {
            if (b.AllSucceeded()) RequestRefreshMemberTags();
        });
    });

    // End of a quota.
    TOverlayPopup* end = MakePanel("gplSetPerPayEndDate", QStringLiteral("Confirmação"), QSize(520, 330), &body);
    body->layout()->addWidget(new QLabel(QStringLiteral("Alterar o término da quota para"), body));
    FEndDate = new TDateEdit(body);
    FEndDate->setObjectName(QStringLiteral("dteSetPerPayEndDate"));
    FEndDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    FEndDate->setCalendarPopup(true);
    body->layout()->addWidget(FEndDate);
    auto* endNote = new QLabel(QStringLiteral("<b>Nota:</b> Ao alterar o término desta quota, todas as quotas seguintes (se existirem), também "
                                              "serão movidas.<br><span> </span><br>As quotas seguintes devem estar no estado pendente.<br>Após "
                                              "esta alteração, verifique se as quotas seguintes passaram todas para as datas desejadas."),
                               body);
    endNote->setWordWrap(true);
    body->layout()->addWidget(endNote);
    auto* endOk = new QPushButton(QStringLiteral("Sim, alterar término"), body);
    endOk->setObjectName(QStringLiteral("btnConfirmSetEndDate"));
    red(endOk);
    auto* endNo = new QPushButton(QStringLiteral("Não, voltar ao formulário"), body);
    endNo->setObjectName(QStringLiteral("btnCancelSetEndDate"));
    body->layout()->addWidget(endOk);
    body->layout()->addWidget(endNo);
    connect(endNo, &QPushButton::clicked, end, &TOverlayPopup::Close);
    // The quota's values are put into the request when the button is pressed, so the request does
    // not depend on the record, which the reload after it may replace.
    connect(endOk, &QPushButton::clicked, this, [this, end] {
        end->Close();
        const TPerPay* p = FirstMarked();
        if (!p || !p->Ent_ProId()) return;
        TPerPayOp op;
        op.Kind = TPerPayOpKind::SetEndDate;
        op.PerPay = TPerPayValues::Of(*p);
        op.Date = TDateTime::FromDate(FEndDate->date());
        RunOps({op}, false);
    });

    // Further quotas of a plan that does not renew.
    TOverlayPopup* more = MakePanel("gplAddMorePerPayBck", QStringLiteral("Criar quotas?"), QSize(460, 220), &body);
    body->layout()->addWidget(new QLabel(QStringLiteral("Pretende criar novas quotas, para além das existentes a partir de:"), body));
    FAddMoreDate = new TDateEdit(body);
    FAddMoreDate->setObjectName(QStringLiteral("deAddMorePerPay"));
    FAddMoreDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    FAddMoreDate->setCalendarPopup(true);
    body->layout()->addWidget(FAddMoreDate);
    auto* moreOk = new QPushButton(QStringLiteral("Confirmar"), body);
    moreOk->setObjectName(QStringLiteral("btnConfirmAddMore"));
    body->layout()->addWidget(moreOk);
    // Used for plans that do not renew; OpenAddMore asks a plain question for the others. The
    // plan's direct-debit exclusion goes along in Flag, so the request carries the setting of the
    // existing quotas.
    connect(moreOk, &QPushButton::clicked, this, [this, more] {
        more->Close();
        const TPerPay* p = FirstMarked();
        if (!p || !p->Ent_ProId()) return;
        TPerPayOp op;
        op.Kind = TPerPayOpKind::AddMoreEntPro;
        op.EntProId = p->Ent_ProId()->Id();
        op.PlanId = p->PerProdId() ? p->PerProdId()->Id() : 0;
        op.MemberId = FVMPerPay->EntityId();
        op.Flag = p->Ent_ProId()->ExcludedDirectDebit();
        op.Date = TDateTime::FromDate(FAddMoreDate->date());
        // A success may bring a message worth showing, but the answers can be empty and the
        // message blank, so both are tested first.
        RunOps({op}, true, [this](const TPerPayBatch& b) {
            if (b.AllSucceeded() && !b.Answers.isEmpty() && !b.Answers.first().Message.trimmed().isEmpty()) Info(b.Answers.first().Message);
        });
    });

    // Direct-debit inclusion of a plan.
    TOverlayPopup* dd = MakePanel("gplConfigEntPro", QStringLiteral("Opções de Débito Direto"), QSize(480, 260), &body);
    auto* ddNote = new QLabel(QStringLiteral("Atenção: Esta alteração irá afetar todas as quotas pendentes deste plano."), body);
    ddNote->setWordWrap(true);
    body->layout()->addWidget(ddNote);
    FConfigQuestion = new QLabel(body);
    FConfigQuestion->setObjectName(QStringLiteral("lblConfigEntProQuestion"));
    FConfigQuestion->setTextFormat(Qt::RichText);
    body->layout()->addWidget(FConfigQuestion);
    FConfigConfirm = new QPushButton(body);
    FConfigConfirm->setObjectName(QStringLiteral("btnConfirmConfigEntPro"));
    red(FConfigConfirm);
    auto* ddNo = new QPushButton(QStringLiteral("Não, voltar atrás"), body);
    ddNo->setObjectName(QStringLiteral("btnCancelConfigEntPro"));
    body->layout()->addWidget(FConfigConfirm);
    body->layout()->addWidget(ddNo);
    connect(ddNo, &QPushButton::clicked, dd, &TOverlayPopup::Close);
    // Works from the values OpenDirectDebit stored when it opened the panel, not from the marks,
    // so the request matches the question the user has read.
    connect(FConfigConfirm, &QPushButton::clicked, this, [this, dd] {
        dd->Close();
        TPerPayOp op;
        op.Kind = TPerPayOpKind::ExcludedDirectDebit;
        op.Text = FConfigEntProDesc;
        op.MemberId = FVMPerPay->EntityId();
        op.EntProId = FConfigEntProId;
        op.Flag = FConfigFlag;
        // The history lists the plans as they were before the change, so it is closed once the
        // change went through.
        RunOps({op}, false, [this](const TPerPayBatch& b) {
            if (b.AllSucceeded()) Panel(QStringLiteral("gplEntProLog"))->Close();
        });
    });

    // Plan history and the plan's detail.
    TOverlayPopup* history = MakePanel("gplEntProLog", QStringLiteral("Histórico de Planos"), QSize(1000, 340), &body);
    FHistoryGrid = new TDataGrid(body);
    FHistoryGrid->setObjectName(QStringLiteral("grdData"));
    FHistoryGrid->SetGridModel(FVMPerPay->adsData());
    FHistoryGrid->SetStretchField(QStringLiteral("PerProdDesc"));
    ConfigGrid(FHistoryGrid);
    body->layout()->addWidget(FHistoryGrid);
    // The link of the plan's column carries the plan's id as text. Links in other columns are
    // ignored.
    connect(FHistoryGrid, &TDataGrid::LinkClicked, this, [this](int, const QString& aField, const QString& aHref) {
        if (aField == QLatin1String("PerProdDesc")) OpenPlanDetail(aHref.toLongLong());
    });
    Q_UNUSED(history);
    TOverlayPopup* planDetail = MakePanel("gplPerProdDetail", QStringLiteral("Detalhe do Plano"), QSize(900, 520), &body);
    // The plan editor, read-only, fills this layer when a plan is shown.
    FPlanDetailText = new QLabel(body);
    // A label used as a container: OpenPlanDetail puts the plan editor into its layout and sets a
    // property on it that the handler below reads.
    FPlanDetailText->setObjectName(QStringLiteral("lytPerProdDetailBck"));
    FPlanDetailText->setAlignment(Qt::AlignCenter);
    FPlanDetailText->setLayout(new QVBoxLayout);
    FPlanDetailText->layout()->setContentsMargins(0, 0, 0, 0);
    body->layout()->addWidget(FPlanDetailText);
    // Closing the plan's detail goes back to the history it was opened from. The property is set
    // by OpenPlanDetail; without it the detail just closes.
    connect(planDetail, &TOverlayPopup::Closed, this, [this] {
        if (TOverlayPopup* h = Panel(QStringLiteral("gplEntProLog")); h && !h->IsOpen() && FPlanDetailText->property("fromHistory").toBool())
            ShowPanel(h);
    });

    // Quota detail.
    TOverlayPopup* detail = MakePanel("gplPerPayDetail", QString(), QSize(1040, 600), &body);
    // The frame inside has a title and a close button of its own, so those of the panel are hidden
    // to avoid showing them twice.
    detail->findChild<QLabel*>(QStringLiteral("lblPanelTitle"))->hide();
    detail->findChild<QToolButton*>(QStringLiteral("btnClosePanel"))->hide();
    // The frame's close button ends here with false, which drops the marks without loading again.
    FDetail = new TFramePerpayDetail(body, this, [this](bool aReload) { ClosePerPayDetail(aReload); });
    body->layout()->addWidget(FDetail);

    // Colour legend.
    auto& s = TSysVarSettingsVantor::GetInstance();
    MakePanel("pppInfo", QStringLiteral("Significado das cores das quotas"), QSize(620, 460), &body);
    // QColor::name gives the colour as #rrggbb, a form that rich text understands, whatever form
    // the setting has.
    auto dot = [](const QString& aColour) { return QStringLiteral("<font color=\"%1\">●</font> ").arg(PerPayColour(aColour).name()); };
    QString legendHtml =
        dot(s.PPSSOutOfRangeColor()) +
        QStringLiteral("<b>Pendente</b>- Quota pendente mas <u>ainda não chegou</u> à data prevista para pagamento (1º dia da quota);<br>") +
        dot(s.PPSUnpaidColor()) +
        QStringLiteral("<b>Em dívida</b> - Quota pendente que <u>já chegou</u> à data prevista para pagamento (1º dia da quota);<br>") +
        dot(s.PPSPaidColor()) +
        QStringLiteral("<b>Liquidada</b> - Quota paga. O/a cliente <u>irá usufruir</u> de todos os serviços incluídos no plano;<br>") +
        dot(s.PPSAuthorizedColor()) +
        QStringLiteral("<b>Autorizada</b> - Quota com autorização para que o/a cliente <u>usufrua</u> dos serviços incluídos no plano;<br>") +
        dot(s.PPSSuspendedColor()) +
        QStringLiteral("<b>Suspensa</b> - O/a cliente <u>não irá usufruir</u> dos serviços incluídos no plano.<br><br>") +
        QStringLiteral("<img src=\"ddBlue\"> Quotas associadas ao plano serão <B>incluídas</B> nos processamentos de débito direto<br>"
                       "<img src=\"ddRed\"> Quotas associadas ao plano serão <B><FONT color=\"#C70039\">excluídas</FONT></B> dos "
                       "processamentos de débito direto<br>"
                       "<img src=\"EndRenew\"> Última quota do plano renovável<br>"
                       "<img src=\"EndNoRenew\"> Última quota do plano não renovável<br><br>"
                       "<font color=\"#232B31\">Saiba mais sobre quotas e planos na formação online do módulo 3.</font>");
    auto* legend = new QLabel(body);
    legend->setObjectName(QStringLiteral("lblLegend"));
    legend->setTextFormat(Qt::RichText);
    legend->setWordWrap(true);
    // The image tags are placeholders that are swapped for coloured letters and signs. The search
    // is for the exact text, so a change to a tag above must be repeated here or the label would
    // look for an image file.
    legend->setText(legendHtml.replace(QStringLiteral("<img src=\"ddBlue\">"), QStringLiteral("<b><font color=\"#1E6FD9\">DD</font></b>"))
                        .replace(QStringLiteral("<img src=\"ddRed\">"), QStringLiteral("<b><font color=\"#C70039\">DD</font></b>"))
                        .replace(QStringLiteral("<img src=\"EndRenew\">"), QStringLiteral("<b>⟲</b>"))
                        .replace(QStringLiteral("<img src=\"EndNoRenew\">"), QStringLiteral("<b>⇥</b>")));
    body->layout()->addWidget(legend);
}

// ---------------------------------------------------------------- hosts

void TFramePerpayV2::SetWizardContainer(TOverlayPopup* aContainer, QWidget* aParent) {
    // The container is the popup that is opened and closed; the parent is the widget that the
    // wizard is put into. Both may be missing, in which case the wizard becomes a child of this
    // frame.
    FWizardContainer = aContainer;
    FWizardParent = aParent;
}

void TFramePerpayV2::SetPerProdIdAContainer(TOverlayPopup* aContainer, QWidget* aParent) {
    FPickerContainer = aContainer;
    FPickerParent = aParent;
}

void TFramePerpayV2::ShowEntProLogButton(bool aShow) {
    FEntProLog->setVisible(aShow);
    FEntProLog->setEnabled(aShow);
}

// Shows the member held by the member view model for the period already on screen. A member not
// yet saved has the id 0 and no quotas to load, so the planner is just emptied.
void TFramePerpayV2::ShowMember() {
    if (!FMemberVM) return;
    const TMember* m = FMemberVM->Member();
    if (!m || m->Id() == 0) {
        ClearFrame(GetStartDate(), GetEndDate());
        return;
    }
    const TPerProd* plan = m->PerProdIdA();
    SetPerProdIdA(plan && !plan->Description().isEmpty() ? plan->Description() : QStringLiteral("(não definido)"));
    RefreshFrame(m, GetStartDate(), GetEndDate(), true);
}

// The description is escaped because the label reads it as rich text. Both values go into one call
// of arg, which replaces them in a single pass, so a name that itself contains "%1" stays as it
// is.
void TFramePerpayV2::SetPerProdIdA(const QString& aPerProdDescription) {
    FPerProdIdA->parentWidget()->show();
    FPerProdIdA->setText(QStringLiteral("<html><body><font color=\"%1\">Plano preferido: </font><a href=\"ChoosePerProd\">%2</a></body></html>")
                             .arg(QStringLiteral("#7F7F7F"), aPerProdDescription.toHtmlEscaped()));
}

void TFramePerpayV2::RequestRefreshMemberTags() {
    if (FOnRefreshRequested) FOnRefreshRequested();
}

void TFramePerpayV2::CloseChooseSuspentionType() {
    if (TOverlayPopup* p = Panel(QStringLiteral("gplChooseSuspentionType"))) p->Close();
}

// Closes whatever floats over the planner: menus, panels and the host's popup that holds the
// wizard.
void TFramePerpayV2::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    CloseMenus();
    for (TOverlayPopup* p : std::as_const(FPanels)) p->Close();
    if (FWizardContainer) FWizardContainer->Close();
}

// Gives null for an unknown name, and for every name at the point of sale, where no panel was
// built.
TOverlayPopup* TFramePerpayV2::Panel(const QString& aName) const { return FPanels.value(aName); }
QWidget* TFramePerpayV2::Menu(const QString& aName) const { return FMenus.value(aName); }
int TFramePerpayV2::RowHeight() const { return FPlanner->RowHeight(); }
int TFramePerpayV2::ColumnWidth() const { return FPlanner->ColumnWidth(); }

// Accepts null, so the result of Panel can be passed straight in.
void TFramePerpayV2::ShowPanel(TOverlayPopup* aPanel) {
    if (!aPanel) return;
    aPanel->Open();
    aPanel->raise();
}

// Looks at panels being shown or moved. The name finds the entry, and the comparison of pointers
// proves that it is the panel itself and not another object of that name, which is what makes the
// cast valid. The event goes on to the base class in any case.
bool TFramePerpayV2::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if ((aEvent->type() == QEvent::Show || aEvent->type() == QEvent::Move) && FPanels.contains(aWatched->objectName()) &&
        FPanels.value(aWatched->objectName()) == aWatched)
        KeepOffHeaderLine(static_cast<TOverlayPopup*>(aWatched));
    return TfrFrame::eventFilter(aWatched, aEvent);
}

void TFramePerpayV2::KeepOffHeaderLine(TOverlayPopup* aPanel) {
    // A panel too large for the room under the header is placed over a widget
    // around the planner: it covers the header whole or leaves it whole,
    // never ending across its line.
    QWidget* host = aPanel->parentWidget();
    // Positions mean something only while both are on screen. The header is then converted to the
    // host's coordinates, as it and the panel have different parents.
    if (!host || !aPanel->isVisible() || !FHeader->isVisible()) return;
    const QRect line(host->mapFromGlobal(FHeader->mapToGlobal(QPoint(0, 0))), FHeader->size());
    const QRect at = aPanel->geometry();
    if (!at.intersects(line)) return;
    int top = at.top();
    // With the header on rows 50 to 91, a panel starting at 70 moves up to 50 and covers it. One
    // that starts at 20 and is 60 high ends at 79, inside the header, so it moves to 32 and ends
    // at 91.
    if (top > line.top()) top = line.top();
    else if (at.bottom() < line.bottom()) top = line.bottom() + 1 - at.height();
    // Keeps the panel inside its host. The inner max matters when the panel is higher than the
    // host: the range is then 0 to 0 and not upside down, which std::clamp does not allow.
    top = std::clamp(top, 0, std::max(0, host->height() - at.height()));
    if (top != at.top()) aPanel->move(at.left(), top);
}

void TFramePerpayV2::CloseMenus() {
    for (QWidget* m : std::as_const(FMenus)) m->hide();
}

// Messages and errors share FLastInfo, so it holds the latest text of either kind.
void TFramePerpayV2::Info(const QString& aText) {
    FLastInfo = aText;
    ShowBaseInfoMessage(aText);
}

void TFramePerpayV2::Error(const QString& aText) {
    FLastInfo = aText;
    ShowBaseErrorMessage(aText);
}

// ---------------------------------------------------------------- period and loads

void TFramePerpayV2::BuildAxis(int aBack, int aAhead) {
    // Counts whole months back and ahead of today. FMaxDate is the date of the last column and not
    // the end of that month, which is why the loads and the axis add a month to it. Both dates are
    // set together, and the list must not be empty.
    const QList<TDateTime> months = PerPayPlan::MonthAxis(TDateTime::Today(), aBack, aAhead);
    FMinDate = months.first();
    FMaxDate = months.last();
}

// With no dates given the axis runs from two months back to ten ahead. Otherwise the distance of
// both dates from today is measured in months, so the axis is built around today in either case.
void TFramePerpayV2::SetPeriod(TDateTime aBeginDate, TDateTime aEndDate, bool aDefaultWhenZero) {
    if (aDefaultWhenZero && aBeginDate.IsZero() && aEndDate.IsZero()) {
        BuildAxis(2, 10);
        return;
    }
    const TDateTime today = TDateTime::Today();
    BuildAxis(PerPayPlan::MonthsBetween(today, aBeginDate), PerPayPlan::MonthsBetween(aEndDate, today));
}

// A host may ask before any period is set; the axis then gets three months back and four ahead
// instead of returning an empty date.
TDateTime TFramePerpayV2::GetStartDate() {
    if (FMinDate.IsZero()) BuildAxis(3, 4);
    return FMinDate;
}

TDateTime TFramePerpayV2::GetEndDate() {
    if (FMaxDate.IsZero()) BuildAxis(3, 4);
    return FMaxDate;
}

// Locks planner, options and header while a request runs. Each call with true needs one with false
// on both the good and the failed path, or the frame stays locked under the wait cursor.
void TFramePerpayV2::SetBusy(bool aBusy) {
    FPlanner->SetInteractive(!aBusy);
    FOptionsBar->setEnabled(!aBusy);
    FHeader->setEnabled(!aBusy);
    if (aBusy) StartCursor();
    else StopCursor();
}

// Loads one customer and resets what belonged to the one before: the amount in debt, the filter of
// shown customers and the club permission. That permission stays off unless the entity has a club
// the user may act on.
void TFramePerpayV2::RefreshFrame(const TEntity* aEntity, TDateTime aBeginDate, TDateTime aEndDate, bool aCleanListPerPay) {
    StartLoadingData();
    FLate->clear();
    SetBusy(true);
    FShowEntityIdList.clear();
    FIsMultipleEntity = false;
    FPermissionOnClub = false;
    const auto* member = dynamic_cast<const TMember*>(aEntity);
    // Kept for OpenWizard, which asks AddPlanRefusal whether a member in this status can get a
    // plan. An entity that is not a member counts as 0.
    FMemberStatus = member ? int(member->MemberStatusId().ValueOrDefault()) : 0;
    FLeavesOn = PerPayPlan::ScheduledCancellation(member, TDateTime::Today().Date());
    TViewModelPerPayV2::TLoad load;
    load.Begin = aBeginDate;
    // The end date stands for the last month shown, so the load reaches a month further: an end of
    // 1 May loads up to 1 June and takes in all of May.
    load.End = TDateTime::FromDate(aEndDate.Date().addMonths(1));
    load.Clean = aCleanListPerPay;
    SetPeriod(aBeginDate, aEndDate, false);
    if (aEntity && aEntity->Id() != 0) {
        load.EntityId = int(aEntity->Id());
        if (const TClub* club = aEntity->ClubId()) {
            load.ClubId = int(club->Id());
            FPermissionOnClub = TSysVarPermissions::HasClubsUIPermission(qint32(club->Id()));
        }
        if (!FForSales) load.PayByDirectDebit = PerPayPaysByDirectDebit(aEntity);
    }
    // The entry exists only where BuildMenus ran, hence the test. It is usable just for customers
    // who pay by direct debit.
    if (QWidget* dd = findChild<QWidget*>(QStringLiteral("lbiExcludedDirectDebit"))) dd->setEnabled(load.PayByDirectDebit);
    if (!aEntity || aEntity->Id() == 0) {
        FVMPerPay->ClearEntity();
        Rebuild(true);
        SetBusy(false);
        // SetBusy(false) has just enabled these three, so they must be disabled after it: without
        // a customer there is nothing to act on.
        FPlanner->SetInteractive(false);
        FOptionsBar->setEnabled(false);
        FHeader->setEnabled(false);
        StopLoadingData();
        return;
    }
    // Neither the answer nor the error callback ends the busy state; the last callback does,
    // together with StopLoadingData. It also scrolls to the start, which needs the new columns to
    // be in place.
    FVMPerPay->Load(
        load, [this, aCleanListPerPay](double aLate) { ApplyLoadAnswer(aLate, aCleanListPerPay); }, [this](const QString& aText) { Error(aText); },
        [this] {
            SetBusy(false);
            FPlanner->ScrollToAxisStart();
            StopLoadingData();
        });
}

// Loads several customers but draws only those in aShowEntityIds, so ShowMembers can later change
// the selection among the loaded ones without another request.
void TFramePerpayV2::RefreshFrame(const QList<int>& aEntityIds, const QList<int>& aShowEntityIds, TDateTime aBeginDate, TDateTime aEndDate,
                                  bool aCleanListPerPay) {
    StartLoadingData();
    FLate->clear();
    SetBusy(true);
    FIsMultipleEntity = true;
    FPermissionOnClub = true;
    FShowEntityIdList = aShowEntityIds;
    SetPeriod(aBeginDate, aEndDate, false);
    TViewModelPerPayV2::TLoad load;
    load.MultiMember = true;
    load.EntityIds = aEntityIds;
    load.Begin = aBeginDate;
    load.End = TDateTime::FromDate(aEndDate.Date().addMonths(1));
    load.Clean = aCleanListPerPay;
    FVMPerPay->Load(
        load, [this, aCleanListPerPay](double aLate) { ApplyLoadAnswer(aLate, aCleanListPerPay); }, [this](const QString& aText) { Error(aText); },
        [this] {
            SetBusy(false);
            FPlanner->ScrollToAxisStart();
            StopLoadingData();
        });
}

// Loads the customers already known to the view model again, with the axis back at two months
// before and ten after today. LateIds passes on the customers shown, apart from those loaded.
void TFramePerpayV2::ReloadPlanner(const QList<int>& aShowEntityIds) {
    FShowEntityIdList = aShowEntityIds;
    FIsMultipleEntity = true;
    BuildAxis(2, 10);
    TViewModelPerPayV2::TLoad load;
    load.MultiMember = true;
    load.EntityIds = FVMPerPay->EntityIds();
    load.LateIds = aShowEntityIds;
    load.Begin = FMinDate;
    load.End = TDateTime::FromDate(FMaxDate.Date().addMonths(1));
    load.Clean = true;
    SetBusy(true);
    FVMPerPay->Load(
        load, [this](double aLate) { ApplyLoadAnswer(aLate, true); },
        [this](const QString& aText) { Error(aText); }, [this] { SetBusy(false); });
}

// The common end of the loads that bring an amount in debt. Rebuild must come before the marks are
// read, since it refills FMarked; at the point of sale the marked quotas are then handed to the
// host. PlannerRebuilt goes out last, when the bars are complete.
void TFramePerpayV2::ApplyLoadAnswer(double aLate, bool) {
    FLate->setText(PerPayPlan::LateAmountText(aLate, TSysVarSettingsVantor::GetInstance().CurrencyCode()));
    Rebuild(true);
    if (FForSales && FAddSelectedItem)
        for (TPerPay* p : MarkedPerPays()) FAddSelectedItem->AddSelectedItem(p);
    emit PlannerRebuilt();
}

// Loads what is on screen again, for the same period. Several customers go through the
// RefreshFrame for lists; for a single one the request is put together from what the view model
// remembers, and aAfter runs once the new bars are drawn, so it can work on them.
void TFramePerpayV2::Reload(bool aClean, std::function<void()> aAfter) {
    if (FIsMultipleEntity) {
        RefreshFrame(FVMPerPay->EntityIds(), FShowEntityIdList, FMinDate, FMaxDate, aClean);
    } else {
        SetBusy(true);
        TViewModelPerPayV2::TLoad load;
        load.EntityId = FVMPerPay->EntityId();
        load.ClubId = FVMPerPay->ClubId();
        load.PayByDirectDebit = FVMPerPay->PayByDirectDebit();
        load.Begin = FMinDate;
        load.End = TDateTime::FromDate(FMaxDate.Date().addMonths(1));
        load.Clean = aClean;
        // Without a customer there is nothing to ask for, and the busy state set above has to end
        // here because no callback will do it.
        if (load.EntityId == PerPayPlan::NoEntity || load.EntityId == 0) {
            SetBusy(false);
            return;
        }
        FVMPerPay->Load(
            load,
            [this, aAfter](double aLate) {
                ApplyLoadAnswer(aLate, true);
                if (aAfter) aAfter();
            },
            [this](const QString& aText) { Error(aText); }, [this] { SetBusy(false); });
    }
}

// Adds three months at one end of the axis and keeps what is loaded. With the last column at 1
// May, a step forward loads from 1 June to 1 September and moves the last column to 1 August. With
// the first at 1 March, a step back loads from 1 December to 1 March.
void TFramePerpayV2::PeriodStep(bool aAfter) {
    FVMPerPay->CancelLoad();
    SetBusy(true);
    // Rebuild clears the marks, so the unpaid ones are kept here and set again while drawing.
    // Marked quotas in other states lose their mark in the step.
    FPerPayIdListForMultiselect.clear();
    for (TPerPay* p : MarkedPerPays())
        if (p->PPStateId() == int(TPPState::ppsUnpaid)) FPerPayIdListForMultiselect << p->Id();
    TViewModelPerPayV2::TLoad load;
    load.MultiMember = FIsMultipleEntity;
    load.EntityIds = FVMPerPay->EntityIds();
    load.EntityId = FVMPerPay->EntityId();
    load.ClubId = FVMPerPay->ClubId();
    load.PayByDirectDebit = FVMPerPay->PayByDirectDebit();
    load.Clean = false;
    // The amount in debt does not depend on the months shown, so it is not asked for again; the
    // text on screen is kept and put back after the rebuild.
    load.WithLateAmount = false;
    if (aAfter) {
        load.Begin = TDateTime::FromDate(FMaxDate.Date().addMonths(1));
        load.End = TDateTime::FromDate(FMaxDate.Date().addMonths(4));
    } else {
        load.Begin = TDateTime::FromDate(FMinDate.Date().addMonths(-3));
        load.End = FMinDate;
    }
    const QString late = FLate->text();
    FVMPerPay->Load(
        load,
        [this, aAfter, late](double) {
            // The axis moves only when the answer is there, so after a failed load the columns
            // still match the quotas that are loaded.
            if (aAfter) FMaxDate = TDateTime::FromDate(FMaxDate.Date().addMonths(3));
            else FMinDate = TDateTime::FromDate(FMinDate.Date().addMonths(-3));
            Rebuild(true);
            FLate->setText(late);
            FPlanner->ScrollByColumns(aAfter ? 1 : -1);
            emit PlannerRebuilt();
        },
        [this](const QString& aText) { Error(aText); }, [this] { SetBusy(false); });
}

void TFramePerpayV2::btnAfterClick() { PeriodStep(true); }
void TFramePerpayV2::btnBeforeClick() { PeriodStep(false); }

// Marks the given quotas and draws their bars dark, without a load and with the same columns. An
// empty list takes these marks away; quotas kept by a period step still come back marked.
void TFramePerpayV2::LoadPlanner(const QList<qint64>& aPerPayIds) {
    FPerPayIdList = aPerPayIds;
    Rebuild(false);
}

// Notes the quotas to mark at the next rebuild and draws nothing itself. An empty list also
// forgets the marks kept by a period step.
void TFramePerpayV2::SetPerPayId(const QList<qint64>& aPerPayIds) {
    FPerPayIdList = aPerPayIds;
    if (aPerPayIds.isEmpty()) FPerPayIdListForMultiselect.clear();
}

// Changes the filter and draws from the quotas already loaded; a customer who was not loaded stays
// without bars.
void TFramePerpayV2::ShowMembers(const QList<int>& aShowEntityIds) {
    FIsMultipleEntity = true;
    FShowEntityIdList = aShowEntityIds;
    Rebuild(true);
}

void TFramePerpayV2::ClearFrame(TDateTime aBeginDate, TDateTime aEndDate) {
    FVMPerPay->ClearEntity();
    SetPeriod(aBeginDate, aEndDate, false);
    Rebuild(true);
}

// ---------------------------------------------------------------- drawing

void TFramePerpayV2::Rebuild(bool aAxisChanged) {
    // Works in two passes over the same list: the first makes a row for each new key, the second
    // puts the bars on these rows. They are separate because the model needs its positions before
    // its items.
    auto& settings = TSysVarSettingsVantor::GetInstance();
    const QString currency = settings.CurrencyCode();
    const TDateTime today = TDateTime::Today();
    const bool dd = FVMPerPay->PayByDirectDebit();
    // Holds the model's changes together until EndUpdate, so half-built rows are not what the view
    // gets to show.
    FModel->BeginUpdate();
    FLinesSizes.clear();
    FModel->ClearPositions();
    // The marks are built anew from the two id lists in the second pass. Ticks the user set by
    // pressing bars are lost here unless one of the lists has them.
    FMarked.clear();
    QHash<QString, int> rowOf;
    for (const TPerPay* p : FVMPerPay->PerPayList()) {
        if (FIsMultipleEntity && (!p->MemberId() || !FShowEntityIdList.contains(int(p->MemberId()->Id())))) continue;
        if (!p->PerProdId()) continue;
        const QString key = PerPayPlan::RowKey(*p);
        if (rowOf.contains(key)) continue;
        // The count before the row is added is the index it will get: the first key gets 0, the
        // next new one 1. A key met again is skipped above.
        rowOf.insert(key, FModel->PositionCount());
        FModel->AddPosition(TPlannerPosition(key, PerPayPlan::RowCaption(*p, FIsMultipleEntity, PerPayPlan::PlanLine(*p, dd, FForSales))));
        FLinesSizes.insert(key, 1);
    }
    // The columns stay as they are when only marks or quotas changed. An empty axis is filled in
    // any case, as bars need columns to lie on.
    if (aAxisChanged || FModel->AxisColumnCount() == 0) {
        QList<TDateTime> months;
        QStringList headers;
        for (QDate m(FMinDate.Date()); m <= FMaxDate.Date(); m = m.addMonths(1)) {
            months << TDateTime::FromDate(m);
            headers << PerPayPlan::MonthHeader(TDateTime::FromDate(m));
        }
        // The axis ends a month after its last column begins, so that this column has a width in
        // time as well.
        FModel->SetAxis(months, TDateTime::FromDate(FMaxDate.Date().addMonths(1)), headers);
    }
    FModel->ClearItems();
    const QColor textColour = PerPayColour(settings.FormBackgroundColor());
    const QColor dark = PerPayColour(kPerPayDark);
    for (const TPerPay* p : FVMPerPay->PerPayList()) {
        // Cancelled quotas get no bar, though the first pass may have made a row for them. Quotas
        // without a plan or member cannot be placed.
        if (p->PPStateId() == int(TPPState::ppsCancel) || !p->PerProdId() || !p->MemberId()) continue;
        // A quota that the filter left out in the first pass has no row; -1 tells it apart from
        // row 0.
        const int row = rowOf.value(PerPayPlan::RowKey(*p), -1);
        if (row < 0) continue;
        TPlannerItem item;
        item.Key = p->Id();
        item.Position = row;
        PerPayPlan::BarExtent(p->BeginDate(), p->EndDate(), item.Start, item.End);
        item.Title = PerPayPlan::BarTitle(p->BeginDate(), p->EndDate(), FForSales);
        // The period starts after the tick box drawn at the bar's start.
        if (!FForSales) item.TitleIndent = kTickBoxRight;
        const bool paid = p->PPStateId() == int(TPPState::ppsPaid);
        item.Text = PerPayPlan::BarText(PerPayPlan::BarAmount(*p), currency, FForSales, paid);
        item.TitleColors = {textColour, textColour, textColour};
        item.TextColors = {textColour, textColour, textColour};
        const QColor fill = PerPayColour(PerPayPlan::BarColourValue(PerPayPlan::BarColour(int(p->PPStateId()), p->BeginDate(), today)));
        // One colour for all the states of a bar, so selecting it does not hide what the colour
        // says about the quota. At the point of sale unpaid bars are the exception: they turn dark
        // when active or selected, as these are the ones that can be chosen.
        item.Fill = item.Stroke = item.ActiveFill = item.ActiveStroke = item.SelectedFill = item.SelectedStroke = fill;
        if (FForSales && p->PPStateId() == int(TPPState::ppsUnpaid)) item.ActiveFill = item.SelectedFill = dark;
        item.Movable = false;
        item.Sizeable = false;
        // Quotas named by the host are marked and dark; those kept by a period step are marked but
        // keep the colour of their state. The first list wins when a quota is in both.
        if (FPerPayIdList.contains(p->Id())) {
            FMarked.insert(p->Id());
            item.Fill = item.Stroke = item.ActiveFill = dark;
        } else if (FPerPayIdListForMultiselect.contains(p->Id())) {
            FMarked.insert(p->Id());
        }
        item.DataBoolean = FMarked.contains(p->Id());
        FModel->AddItem(item);
    }
    FModel->EndUpdate();
    // One height serves all rows, taken from the row with the most bars on top of each other: with
    // overlaps of 1, 3 and 2 it is the height for 3. The count starts at 1, so an empty planner
    // keeps a usable row height.
    int most = 1;
    for (int r = 0; r < FModel->PositionCount(); ++r) {
        const int m = FModel->MaxOverlap(r);
        FLinesSizes[FModel->Position(r).Name] = qMax(1, m);
        most = qMax(most, m);
    }
    FPlanner->SetRowHeight(PerPayPlan::RowHeight(most));
    // The plans' lines whole ("Início: … | Com renovação."): the headers as
    // wide as their longest line, within a third of the view.
    FPlanner->SetRowHeaderWidth(std::clamp(FPlanner->RowHeaderNeed(), kRowHeaderWidth, std::max(kRowHeaderWidth, FPlanner->width() / 3)));
    UpdateMarkedCount();
}

// Writes the count to the button and to the hidden label, which must stay equal. With nothing
// marked the button is disabled, so the actions cannot be reached without a quota.
void TFramePerpayV2::UpdateMarkedCount() {
    const int n = int(FMarked.size());
    FOptionLabel->setText(PerPayPlan::MarkedCountText(n));
    FOption->setText(PerPayPlan::MarkedCountText(n));
    FOption->setEnabled(n > 0);
}

// Stretching is switched off first, as the columns are to keep the width set here. The row height
// lasts until the next Rebuild, which works it out again; the column width is not touched there.
void TFramePerpayV2::Zoom(int aWheelDelta) {
    FPlanner->SetStretchColumns(false);
    const PerPayPlan::TZoom z = PerPayPlan::Zoom({FPlanner->RowHeight(), FPlanner->ColumnWidth()}, aWheelDelta);
    FPlanner->SetRowHeight(z.RowHeight);
    FPlanner->SetColumnWidth(z.ColumnWidth);
}

// Outside the point of sale a press turns the mark on or off and asks for a repaint, and
// AfterDrawItem then draws the new tick. At the point of sale only an unpaid quota reacts: the
// signal goes out first, then the quota is handed to the host.
void TFramePerpayV2::ItemPressed(const TPlannerItem& aItem) {
    TPerPay* p = FVMPerPay->FindPerPay(aItem.Key);
    if (!p) return;
    if (!FForSales) {
        if (FMarked.contains(p->Id())) FMarked.remove(p->Id());
        else FMarked.insert(p->Id());
        UpdateMarkedCount();
        FPlanner->viewport()->update();
        return;
    }
    if (p->PPStateId() != int(TPPState::ppsUnpaid)) return;
    emit QuotaChosen(p->Id());
    if (FAddSelectedItem) FAddSelectedItem->AddSelectedItem(p);
}

// Acts as a press on the bar would, and like one does nothing while the planner is busy or when
// the quota has no bar.
void TFramePerpayV2::ClickBar(qint64 aPerPayId) {
    if (const TPlannerItem* item = FModel->FindItem(aPerPayId); item && FPlanner->IsInteractive()) ItemPressed(*item);
}

QList<qint64> TFramePerpayV2::MarkedIds() const {
    QList<qint64> ids;
    for (const TPerPay* p : MarkedPerPays()) ids << p->Id();
    return ids;
}

QList<TPerPay*> TFramePerpayV2::MarkedPerPays() const {
    // Bar order: the rows' order, then the quotas' order in the list.
    QList<TPerPay*> out;
    // A quota counts only if it is both marked and drawn. Going row by row makes the first result
    // the topmost one, and that is the quota FirstMarked gives to the actions that work on a
    // single one.
    for (int r = 0; r < FModel->PositionCount(); ++r)
        for (TPerPay* p : FVMPerPay->PerPayList())
            if (FMarked.contains(p->Id()) && FModel->FindItem(p->Id()) && FModel->FindItem(p->Id())->Position == r) out << p;
    return out;
}

TPerPay* TFramePerpayV2::FirstMarked() const {
    const QList<TPerPay*> marked = MarkedPerPays();
    return marked.isEmpty() ? nullptr : marked.first();
}

// ---------------------------------------------------------------- actions

bool TFramePerpayV2::Check(int aAction, bool aCloseDetailOnSingle) {
    // An empty refusal text means that the action may go on. Otherwise the text is shown and the
    // caller must stop. The rules get the states of the marked quotas, the club permission and a
    // way to ask for role permissions.
    QList<int> states;
    for (const TPerPay* p : MarkedPerPays()) states << int(p->PPStateId());
    const QString refusal = PerPayPlan::CheckAction(TAction(aAction), FPermissionOnClub,
                                                    [](quint16 aId) { return TSysVarPermissions::HasRolesUIPermission(aId); }, states);
    if (refusal.isEmpty()) return true;
    Info(refusal);
    // Closing the detail also redraws through LoadPlanner, which drops the marks, so the user
    // starts afresh after marking too many. Callers that want the marks kept pass false.
    if (refusal == PerPayPlan::SingleRefusal && aCloseDetailOnSingle) ClosePerPayDetail(false);
    return false;
}

// Turns the names of the menu entries into actions. For the shared submenu, anything other than
// lbiAddMouse counts as removing. The menus close first, so they do not lie over the panel or
// question that follows.
void TFramePerpayV2::MenuAction(const QString& aItem, const QString& aSubItem) {
    CloseMenus();
    const bool add = aSubItem == QLatin1String("lbiAddMouse");
    if (aItem == QLatin1String("lbiShowDetail")) ShowDetail();
    else if (aItem == QLatin1String("lbiSalesOpen")) Settle();
    else if (aItem == QLatin1String("lbiMBPay"))
        PayLink(aSubItem == QLatin1String("lbiSMSMouseMBPay") ? int(TCommunicationChannels::ccSMS) : int(TCommunicationChannels::ccEmail));
    else if (aItem == QLatin1String("lbiSuspend")) {
        // Adding and removing are checked as separate actions, and before a panel opens, so the
        // user does not fill in a reason that would then be refused.
        if (!Check(int(add ? TAction::SuspendAdd : TAction::SuspendRemove))) return;
        if (add) {
            FSuspendRemarks->clear();
            ShowPanel(Panel(QStringLiteral("gplChooseSuspentionType")));
        } else {
            AskUndo(QStringLiteral("Remover suspensão?"), QStringLiteral("Quer mesmo remover as suspensões?"), 2);
        }
    } else if (aItem == QLatin1String("lbiAuthorize")) {
        if (!Check(int(add ? TAction::AuthorizeAdd : TAction::AuthorizeRemove))) return;
        if (add) {
            FStatusTitle->setText(QStringLiteral("Autorização"));
            FStatusRemarks->clear();
            FStatusMode = 1;
            ShowPanel(Panel(QStringLiteral("gplChangeStatusBck")));
        } else {
            AskUndo(QStringLiteral("Remover autorização?"), QStringLiteral("Quer mesmo remover as autorizações?"), 3);
        }
    } else if (aItem == QLatin1String("lbiProRata")) {
        if (!Check(int(add ? TAction::DiscountAdd : TAction::DiscountRemove))) return;
        if (add) OpenDiscountWizard();
        else AskUndo(QStringLiteral("Remover descontos?"), QStringLiteral("Quer mesmo eliminar os descontos?"), 4);
    } else if (aItem == QLatin1String("lbiExcludedDirectDebit")) OpenDirectDebit();
    else if (aItem == QLatin1String("lbiSetEndDate")) OpenEndDate();
    else if (aItem == QLatin1String("lbiAddPerPay")) OpenAddMore(aSubItem == QLatin1String("lbiAddPerPayHereMouse"));
    else if (aItem == QLatin1String("lbiRemove")) OpenCancelPlan();
}

// The way most changes go: lock, run, report refusals, call aAfter, load again. aAfter also runs
// when some requests were refused, so it has to look at AllSucceeded itself, and it runs before
// the reload has brought new quotas.
void TFramePerpayV2::RunOps(QList<TPerPayOp> aOps, bool aRefusalsAsError, std::function<void(const TPerPayBatch&)> aAfter) {
    SetBusy(true);
    FVMPerPay->Run(
        std::move(aOps),
        [this, aRefusalsAsError, aAfter](const TPerPayBatch& b) {
            SetBusy(false);
            // One popup for all the refusals of a batch, one line each.
            if (!b.Refusals.isEmpty()) {
                // aRefusalsAsError decides only how the texts are presented; the steps after them
                // are the same.
                if (aRefusalsAsError) Error(b.Refusals.join(QLatin1Char('\n')));
                else Info(b.Refusals.join(QLatin1Char('\n')));
            }
            if (aAfter) aAfter(b);
            Reload(true);
        },
        [this](const QString& aText) {
            SetBusy(false);
            Error(aText);
            // Loads again after a failure too, so the bars show what is stored and not what was
            // asked for.
            Reload(true);
        });
}

void TFramePerpayV2::ShowDetail() {
    if (!Check(int(TAction::ShowDetail))) return;
    TPerPay* p = FirstMarked();
    if (!p || !FDetail) return;
    FDetail->RefreshFrame(p);
    ShowPanel(Panel(QStringLiteral("gplPerPayDetail")));
}

// Both ways end with LoadPlanner on an empty list, which takes away the marks. With a reload this
// waits for the answer, so that it works on the new quotas.
void TFramePerpayV2::ClosePerPayDetail(bool aReloadPerpayList) {
    if (TOverlayPopup* d = Panel(QStringLiteral("gplPerPayDetail"))) d->Close();
    if (aReloadPerpayList) Reload(true, [this] { LoadPlanner({}); });
    else LoadPlanner({});
}

void TFramePerpayV2::Settle() {
    if (!Check(int(TAction::Settle))) return;
    // Only unpaid quotas go to the sale; others that are marked are left out without a message.
    QList<int> ids;
    for (const TPerPay* p : MarkedPerPays())
        if (p->PPStateId() == int(TPPState::ppsUnpaid)) ids << int(p->Id());
    if (!FFrameSales) return;
    // The member is a stand-alone record with just its id set. It lives until this method returns,
    // so the receiver must take what it needs during the call.
    auto member = std::make_shared<TMember>();
    member->SetId(FVMPerPay->EntityId());
    FFrameSales(member.get(), FMinDate, FMaxDate, ids);
}

// Sends nothing yet. A first request checks the marked quotas and brings back the text of the
// question; SendPayLink follows only after a yes. When the check fails, the same text is shown
// with a single button to go back.
void TFramePerpayV2::PayLink(int aChannel) {
    if (!Check(int(TAction::PayLink))) return;
    TPerPayOp op;
    op.Kind = TPerPayOpKind::CheckPayLink;
    op.Channel = aChannel;
    op.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
    for (const TPerPay* p : MarkedPerPays()) op.Ids << int(p->Id());
    SetBusy(true);
    FVMPerPay->Run(
        {op},
        [this, aChannel](const TPerPayBatch& b) {
            SetBusy(false);
            // value(0) gives a default answer when the batch has none, where first() would need a
            // list that is not empty.
            const TPerPayAnswer a = b.Answers.value(0);
            if (a.Success)
                ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Aviso"), a.Message, QStringLiteral("Sim, enviar"),
                             QStringLiteral("Não, voltar atrás"), [this, aChannel] { SendPayLink(aChannel); }, {}, 160);
            else
                ShowQuestion(TMyDialogType::mdtOk, QStringLiteral("Aviso"), a.Message, QStringLiteral("Voltar atrás"), QString(), {}, {}, 160);
        },
        [this](const QString& aText) {
            SetBusy(false);
            Error(aText);
        });
}

// Checks again and collects the marked quotas anew, as the question was open in between. It does
// not load the planner again, so the marks stay.
void TFramePerpayV2::SendPayLink(int aChannel) {
    if (!Check(int(TAction::PayLink))) return;
    TPerPayOp op;
    op.Kind = TPerPayOpKind::SendPayLink;
    op.Channel = aChannel;
    op.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
    for (const TPerPay* p : MarkedPerPays()) op.Ids << int(p->Id());
    SetBusy(true);
    FVMPerPay->Run(
        {op},
        [this](const TPerPayBatch& b) {
            SetBusy(false);
            const TPerPayAnswer a = b.Answers.value(0);
            if (a.Success) Info(a.Message);
            else Error(a.Message.trimmed().isEmpty() ? kPerPaySaveError : a.Message);
        },
        [this](const QString& aText) {
            SetBusy(false);
            Error(aText);
        });
}

// Makes one request for each marked quota. An authorisation has a kind of its own; the other
// states go as SaveState. Setting ppsUnpaid with an empty remark is how a suspension or an
// authorisation is taken back.
void TFramePerpayV2::ChangeStatus(const QString& aRemark, int aPPState) {
    QList<TPerPayOp> ops;
    for (const TPerPay* p : MarkedPerPays()) {
        TPerPayOp op;
        op.PerPay = TPerPayValues::Of(*p);
        op.Text = aRemark;
        op.State = aPPState;
        op.Kind = aPPState == int(TPPState::ppsAuthorized) ? TPerPayOpKind::Authorize : TPerPayOpKind::SaveState;
        ops << op;
    }
    // The amount in debt may change with the states, so the old one is removed until the reload
    // brings the new one.
    FLate->clear();
    RunOps(ops, true);
}

// Asks before something is taken back; aMode says what a yes does. Modes 2 and 3, suspension and
// authorisation, both return the quotas to unpaid, 4 sets a discount of value 0, and 5 deletes the
// quotas.
void TFramePerpayV2::AskUndo(const QString& aTitle, const QString& aMessage, int aMode) {
    FUndoMode = aMode;
    ShowQuestion(TMyDialogType::mdtYesNoDelete, aTitle, aMessage, QStringLiteral("Sim, remover"), QStringLiteral("Não, voltar ao formulário"),
                 [this, aMode] {
                     switch (aMode) {
                     case 2:
                     case 3: ChangeStatus(QString(), int(TPPState::ppsUnpaid)); break;
                     case 4: Discount(int(TPerPayOpKind::DiscountValue), 0, {}); break;
                     case 5: DeleteMarked(); break;
                     default: break;
                     }
                 },
                 {}, 160);
}

// Applies one discount to all the marked quotas. aKind is a TPerPayOpKind passed as a number, and
// it decides which argument counts: pro rata comes with a date and the value 0, the other kinds
// with a value and an empty date.
void TFramePerpayV2::Discount(int aKind, double aValue, TDateTime aDate) {
    if (FWizardContainer) FWizardContainer->Close();
    QList<TPerPayOp> ops;
    for (const TPerPay* p : MarkedPerPays()) {
        TPerPayOp op;
        op.Kind = TPerPayOpKind(aKind);
        op.PerPay = TPerPayValues::Of(*p);
        op.Value = aValue;
        op.Date = aDate;
        ops << op;
    }
    RunOps(ops, true);
}

// Reached from OpenCancelPlan for quotas that belong to no plan of the customer. It deletes all
// the marked quotas, not just the first.
void TFramePerpayV2::DeleteMarked() {
    QList<TPerPayOp> ops;
    for (const TPerPay* p : MarkedPerPays()) {
        TPerPayOp op;
        op.Kind = TPerPayOpKind::Delete;
        op.PerPay = TPerPayValues::Of(*p);
        ops << op;
    }
    RunOps(ops, true);
}

// Goes through the reasons against adding a plan, one message at a time: unsaved changes, club,
// role, missing customer, member status. Unsaved changes do not stop a pack.
void TFramePerpayV2::OpenWizard(bool aPack) {
    if (!aPack && FUnsavedMember) {
        Info(QStringLiteral("Grave as alterações antes de poder associar planos ao cliente."));
        return;
    }
    if (!FPermissionOnClub) {
        Info(PerPayPlan::ClubRefusal);
        return;
    }
    if (!TSysVarPermissions::HasRolesUIPermission(51)) {
        Info(PerPayPlan::RoleRefusal);
        return;
    }
    if (FVMPerPay->EntityId() <= PerPayPlan::NoEntity || FVMPerPay->EntityId() == 0) {
        Info(QStringLiteral("Selecione um cliente"));
        return;
    }
    if (const QString refusal = PerPayPlan::AddPlanRefusal(FMemberStatus); !refusal.isEmpty()) {
        Info(refusal);
        return;
    }
    // The wizard is made anew at each opening, so no choice from an earlier one is left in it.
    delete FWizard;
    QWidget* parent = FWizardParent ? FWizardParent : this;
    FWizard = new TFramePerProdWizardSearchV2(
        parent,
        [this](const TDBList<TEnt_Pro>* aList) {
            if (!aList) return;
            // The wizard's records live until its next load: their values are taken now.
            QList<TPerPayOp> ops;
            for (const TEnt_Pro* e : *aList) {
                TPerPayOp op;
                op.Kind = TPerPayOpKind::AddEntPro;
                op.PlanId = e->PerProdId() ? e->PerProdId()->Id() : 0;
                op.MemberId = FVMPerPay->EntityId();
                op.Date = e->StartOfAgreement();
                op.Flag = e->ExcludedDirectDebit();
                op.PerPay.Caption = e->PerProdId() ? e->PerProdId()->Description() : QString();
                ops << op;
            }
            SelectPerProd(ops);
        },
        [this] {
            if (FWizardContainer) FWizardContainer->Close();
        },
        [this](TDateTime aDate) { Discount(int(TPerPayOpKind::DiscountProRata), 0, aDate); },
        [this](double aValue) { Discount(int(TPerPayOpKind::DiscountValue), aValue, {}); },
        [this](double aValue) { Discount(int(TPerPayOpKind::DiscountPercentage), aValue, {}); }, nullptr);
    FWizard->setObjectName(QStringLiteral("frmPerProdWizardSearch"));
    if (FWizardParent) {
        // The host's widget may come without a layout. It is made once and used again for later
        // wizards.
        if (!FWizardParent->layout()) new QVBoxLayout(FWizardParent);
        FWizardParent->layout()->addWidget(FWizard);
    }
    if (aPack) FWizard->ConfigForInsertByPack();
    else FWizard->ConfigForInsertPerProd();
    // Said from the first step: what the plan's start may be, and where it ends.
    FWizard->SetScheduledCancellation(FLeavesOn);
    // The popup opens before the data is asked for. A club id that is not positive is passed to
    // the wizard as 0.
    if (FWizardContainer) ShowPanel(FWizardContainer);
    FWizard->LoadWizardData(FVMPerPay->EntityId(), FVMPerPay->ClubId() > 0 ? FVMPerPay->ClubId() : 0);
}

// Opens the same wizard for a discount: the callback for chosen plans is empty, and the three
// discount callbacks do the work. The wizard is shown the first marked quota, but Discount applies
// the result to all that are marked.
void TFramePerpayV2::OpenDiscountWizard() {
    TPerPay* p = FirstMarked();
    if (!p) return;
    delete FWizard;
    QWidget* parent = FWizardParent ? FWizardParent : this;
    FWizard = new TFramePerProdWizardSearchV2(
        parent, [](const TDBList<TEnt_Pro>*) {},
        [this] {
            if (FWizardContainer) FWizardContainer->Close();
        },
        [this](TDateTime aDate) { Discount(int(TPerPayOpKind::DiscountProRata), 0, aDate); },
        [this](double aValue) { Discount(int(TPerPayOpKind::DiscountValue), aValue, {}); },
        [this](double aValue) { Discount(int(TPerPayOpKind::DiscountPercentage), aValue, {}); }, nullptr);
    FWizard->setObjectName(QStringLiteral("frmPerProdWizardSearch"));
    if (FWizardParent) {
        if (!FWizardParent->layout()) new QVBoxLayout(FWizardParent);
        FWizardParent->layout()->addWidget(FWizard);
    }
    FWizard->Set_PerPay(p);
    FWizard->ConfigForProRataPerPay();
    if (FWizardContainer) ShowPanel(FWizardContainer);
}

// Adds the chosen plans in one batch and reports them in a single message, a line each. It does
// not use RunOps, because the favourite plan has to be read again as well.
void TFramePerpayV2::SelectPerProd(const QList<TPerPayOp>& aOps) {
    if (FWizardContainer) FWizardContainer->Close();
    SetBusy(true);
    FVMPerPay->Run(
        aOps,
        [this](const TPerPayBatch& b) {
            SetBusy(false);
            const QStringList lines = TViewModelPerPayV2::AddedPlansLines(b);
            if (!lines.isEmpty()) Info(lines.join(QLatin1Char('\n')));
            // The favourite is read back from storage and passed to the host and the label. It
            // arrives on its own, without holding up the reload and the tags below.
            FVMPerPay->LoadFavorite(FVMPerPay->EntityId(), [this] {
                const TMemberFavoritePerProdView* v = FVMPerPay->Favorite();
                if (FUpdateMemberPerProdIdA && v) FUpdateMemberPerProdIdA(v, false);
                SetPerProdIdA(v && !v->ProductDesc().isEmpty() ? v->ProductDesc() : QStringLiteral("(não definido)"));
            });
            Reload(true);
            RequestRefreshMemberTags();
        },
        [this](const QString& aText) {
            SetBusy(false);
            Error(aText);
            Reload(true);
        });
}

// Stores the plan, its caption and the new flag for the confirm button, as the marks may have
// changed by then. It passes false to Check, so a refusal for several quotas leaves them marked.
void TFramePerpayV2::OpenDirectDebit() {
    if (!Check(int(TAction::DirectDebit), false)) return;
    const TPerPay* p = FirstMarked();
    if (!p || !p->Ent_ProId()) return;
    const TEnt_Pro* e = p->Ent_ProId();
    FConfigEntProId = e->Id();
    FConfigEntProDesc = QStringLiteral("%1 | %2").arg(p->PerProdId() ? p->PerProdId()->Description() : QString(), PerPayDate(e->StartOfAgreement()));
    // The question depends on the present setting, and its Flag is the value to be saved if the
    // user agrees.
    const PerPayPlan::TDirectDebitQuestion q = PerPayPlan::DirectDebitQuestion(e->ExcludedDirectDebit() == 1);
    FConfigQuestion->setText(q.Question);
    FConfigConfirm->setText(q.Confirm);
    FConfigFlag = q.Flag;
    ShowPanel(Panel(QStringLiteral("gplConfigEntPro")));
}

void TFramePerpayV2::OpenEndDate() {
    if (!Check(int(TAction::SetEndDate))) return;
    const TPerPay* p = FirstMarked();
    if (!p) return;
    // Said in words, unlike in the handler of the confirm button, which just returns when there is
    // no plan.
    if (!p->Ent_ProId()) {
        Info(PerPayPlan::NoPlanRefusal);
        return;
    }
    FEndDate->setDate(p->EndDate().Date());
    ShowPanel(Panel(QStringLiteral("gplSetPerPayEndDate")));
}

// Has three outcomes: a renewing plan gets a quota at this position or further ones at the end,
// each after a question, and one that does not renew gets the panel with a start date. A quota at
// this position is not offered for a plan that does not renew.
void TFramePerpayV2::OpenAddMore(bool aHere) {
    if (!Check(int(TAction::AddMore))) return;
    const TPerPay* p = FirstMarked();
    if (!p) return;
    if (const QString refusal = PerPayPlan::AddMoreRefusal(*p); !refusal.isEmpty()) {
        Info(refusal);
        return;
    }
    // The plan, its agreement and the customer's plan are followed here without a test, so they
    // rely on AddMoreRefusal having turned away a quota that lacks them.
    const bool renewable = p->PerProdId()->AgreemId()->Renewable() == 1;
    TPerPayOp op;
    op.EntProId = p->Ent_ProId()->Id();
    op.PerPay = TPerPayValues::Of(*p);
    if (aHere) {
        if (!renewable) {
            Info(QStringLiteral("Esta operação não é permitia em planos não renováveis."));
            return;
        }
        op.Kind = TPerPayOpKind::ShiftPerPay;
        // The lambda holds its own copy of the request, so the answer acts on the quota asked
        // about, even if the marks changed meanwhile.
        ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Criar quota?"), QStringLiteral("Pretende adicionar uma nova quota nesta posição?"),
                     QStringLiteral("Sim, criar quota"), QStringLiteral("Não, voltar ao formulário"),
                     [this, op] {
                         RunOps({op}, false, [this](const TPerPayBatch& b) {
                             if (b.AllSucceeded() && !b.Answers.first().Message.trimmed().isEmpty()) Info(b.Answers.first().Message);
                         });
                     },
                     {}, 160);
        return;
    }
    if (renewable) {
        op.Kind = TPerPayOpKind::RenewEntPro;
        ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Criar quotas?"),
                     QStringLiteral("Pretende criar novas quotas, para além das existentes?"), QStringLiteral("Sim, criar mais quotas"),
                     QStringLiteral("Não, voltar ao formulário"),
                     [this, op] {
                         RunOps({op}, false, [this](const TPerPayBatch& b) {
                             if (b.AllSucceeded() && !b.Answers.first().Message.trimmed().isEmpty()) Info(b.Answers.first().Message);
                         });
                     },
                     {}, 160);
        return;
    }
    // Proposes a date worked out from the end of the marked quota; the panel's confirm button
    // reads whatever the user leaves there.
    FAddMoreDate->setDate(PerPayPlan::AddMoreProposal(p->EndDate()).Date());
    ShowPanel(Panel(QStringLiteral("gplAddMorePerPayBck")));
}

// With a plan, the panel offers to cancel it from a date, preset to the begin of the marked quota.
// Without one there is only the quota itself to remove, so a question is enough.
void TFramePerpayV2::OpenCancelPlan() {
    if (!Check(int(TAction::CancelPlan))) return;
    const TPerPay* p = FirstMarked();
    if (!p) return;
    if (p->Ent_ProId()) {
        FCancelFrom->setChecked(true);
        // A radio button reports only a change, so when the choice was already set no signal would
        // enable the date.
        FCancelDate->setEnabled(true);
        FCancelDate->setDate(p->BeginDate().Date());
        ShowPanel(Panel(QStringLiteral("gplCancelEntPro")));
        return;
    }
    AskUndo(QStringLiteral("Remover quota?"), QStringLiteral("Quer mesmo eliminar a quota?"), 5);
}

// The panel opens at once with its grid disabled, and the answer enables it if there are rows, so
// old rows cannot be clicked while the new ones are on their way.
void TFramePerpayV2::OpenHistory() {
    TOverlayPopup* h = Panel(QStringLiteral("gplEntProLog"));
    if (!h) return;
    FHistoryGrid->setEnabled(false);
    ShowPanel(h);
    FVMPerPay->LoadEntProLog(FVMPerPay->EntityId(), [this] { FHistoryGrid->setEnabled(FVMPerPay->adsData()->RowCount() > 0); });
}

void TFramePerpayV2::OpenPlanDetail(qint64 aPlanId) {
    // The plan editor, read-only; the one shown before goes.
    delete FPlanEditor;
    // The plan record has only its id set, which tells the editor what to show. Its arena is local
    // and ends with this method.
    TObjectArena arena;
    auto* plan = arena.Make<TPerProd>();
    plan->SetId(aPlanId);
    FPlanEditor = new TFramePerProdCRUD(FPlanDetailText, plan, nullptr, true);
    FPlanDetailText->layout()->addWidget(FPlanEditor);
    // Set before the history closes, so that closing the detail leads back to it. The history has
    // to be closed here, as that handler opens it only when it is not open.
    FPlanDetailText->setProperty("fromHistory", true);
    Panel(QStringLiteral("gplEntProLog"))->Close();
    ShowPanel(Panel(QStringLiteral("gplPerProdDetail")));
}

// The picker is built at the first use and kept, unlike the wizard, so its parent is settled then.
// The data is loaded at each opening.
void TFramePerpayV2::OpenFavoritePicker() {
    if (!FPicker) {
        QWidget* parent = FPickerParent ? FPickerParent : this;
        FPicker = new TFramePerProdSearch(
            parent,
            [this](TDBOwnedList<TPerProd> aList) {
                if (FPickerContainer) FPickerContainer->Close();
                TMemberFavoritePerProdView view;
                view.SetMemberId(FVMPerPay->EntityId());
                // The member keeps its own row version.
                if (FMemberVM && FMemberVM->Member()) view.SetMemberRecVersion(FMemberVM->Member()->RecVersion());
                // Keeps the last plan of the list; an empty list leaves the view without one, and
                // the label then reads "(não definido)".
                for (const TPerProd* p : *aList) {
                    view.SetPerProdIdA(p->Id());
                    view.SetProductDesc(p->Description());
                }
                // Called with true for a choice made here; SelectPerProd passes false for a
                // favourite read back after plans were added, so the host can tell the two apart.
                if (FUpdateMemberPerProdIdA) FUpdateMemberPerProdIdA(&view, true);
                SetPerProdIdA(view.ProductDesc().isEmpty() ? QStringLiteral("(não definido)") : view.ProductDesc());
            },
            [this] {
                if (FPickerContainer) FPickerContainer->Close();
            },
            nullptr, false);
        FPicker->setObjectName(QStringLiteral("frmPerProdSearch"));
        if (FPickerParent) {
            if (!FPickerParent->layout()) new QVBoxLayout(FPickerParent);
            FPickerParent->layout()->addWidget(FPicker);
        }
    }
    if (FPickerContainer) ShowPanel(FPickerContainer);
    FPicker->LoadData();
}
