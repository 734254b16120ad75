/*
 * Walks the user from picking a plan or a pack to a list of new records with a start date, or
 * takes one discount for a quota, and hands the result to the host's callbacks. One of the three
 * ConfigFor methods sets the mode by marking which pages of a shared stack belong to it. Next
 * builds the records in the view model and shows them, Back returns to the nearest earlier page of
 * the mode, and Save checks the input before it calls back. LoadWizardData fills both pick lists
 * and keeps the frame on stand-by until it succeeds or fails.
 */
#include "Frame.PerProdWizard.SearchV2.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Frame.MenuOptions.h"
#include "PerPayDecor.h"
#include "Plans.Widgets.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "ViewModel.PerPayCRUD.h"
#include "ViewModel.PerPayV2.h"
#include "ViewModel.PerProdWizard.SearchV2.h"
#include "Ui.NumberBox.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>


namespace {

// Titles indexed by TTab, so the order must follow the enum: tbiProRata is 3 and gives
// "Descontos".
const char* const kWizardTabText[] = {"Adicionar plano", "Adicionar pack de planos", "Adicionar plano(s)", "Descontos"};
const QString kHintColour = QStringLiteral("#232B31");

// Builds the rich text behind the info button and leaves the markers %1 to %4 open; btnInfoClick
// fills in the colours. A percent sign followed by a digit in either argument would be taken for a
// marker too.
QString WizardHint(const char* aWhat, const char* aPath) {
    return QStringLiteral("<font color=\"%1\">") + QString::fromUtf8(aWhat) + QStringLiteral("</font><br><font color=\"%2\"><b>") +
           QString::fromUtf8(aPath) +
           QStringLiteral("</b>.</font><br><br><font color=\"%3\">Consulte também a formação online sobre planos e packs "
                          "no Centro de Ajuda.</font><font color=\"%4\"></font>");
}

// A start date that is not set (zero) falls back to today, so the start step opens on a usable
// day.
QDate WizardDate(TDateTime aDate) { return aDate.IsZero() ? QDate::currentDate() : aDate.Date(); }

QListView* WizardList(QWidget* aParent, const char* aName) {
    auto* l = new QListView(aParent);
    l->setObjectName(QString::fromLatin1(aName));
    PlansUi::StyleList(l);
    return l;
}

QLineEdit* WizardSearch(QWidget* aParent, const char* aName, const char* aPrompt) {
    auto* e = new QLineEdit(aParent);
    e->setObjectName(QString::fromLatin1(aName));
    e->setPlaceholderText(QString::fromUtf8(aPrompt));
    e->setFixedHeight(32);
    e->setClearButtonEnabled(true);
    return e;
}

QDateEdit* WizardDateEdit(QWidget* aParent, const char* aName) {
    auto* d = new TDateEdit(aParent);
    d->setObjectName(QString::fromLatin1(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    d->setFixedHeight(32);
    return d;
}

// The range starts at 0, so a negative discount cannot be typed. The upper bound only limits
// typing: SaveOption still has the number checked before the host gets it.
QDoubleSpinBox* WizardNumber(QWidget* aParent, const char* aName, double aMax) {
    auto* n = new TNumberBox(aParent);
    n->setObjectName(QString::fromLatin1(aName));
    n->setDecimals(2);
    n->setRange(0, aMax);
    n->setFixedHeight(32);
    return n;
}

}  // namespace

// The initializers create the public widgets, whose pointers are const, with the frame as a first
// parent; the body then moves them into their pages. Order matters in the body: pages join the
// stack in TTab order, and the view models, their list models and the button bar must exist before
// ConfigForInsertPerProd runs at the end.
TFramePerProdWizardSearchV2::TFramePerProdWizardSearchV2(QWidget* aOwner, TSelectObject aSelectObject, TCancelObject aCancelObject,
                                                         TDiscountProRata aDiscountProRataObject, TDiscountNumber aDiscountValueObject,
                                                         TDiscountNumber aDiscountPercentObject, iDestroyFrame* aDestroyFrame)
    : TfrFrame(aOwner),
      lblTitle(new QLabel(this)),
      btnInfo(PlansUi::Glyph(TImageListId::FrameBase, "BaseInfo", this, "btnInfo")),
      btnClose(PlansUi::Glyph(TImageListId::FrameBase, "Close", this, "btnClose")),
      tcWizard(new QStackedWidget(this)),
      edSearchPerProd(WizardSearch(this, "edSearchPerProd", "Designação do plano")),
      lbPerProd(WizardList(this, "lbPerProd")),
      edSearchPack(WizardSearch(this, "edSearchPack", "Designação do pack")),
      lbPack(WizardList(this, "lbPack")),
      dteStartDate(WizardDateEdit(this, "dteStartDate")),
      dteEndDate(WizardDateEdit(this, "dteEndDate")),
      lblSelectedName(new QLabel(this)),
      lbEntPro(new QTreeWidget(this)),
      rbDiscountValue(new QRadioButton(QStringLiteral("Desconto de valor (€)"), this)),
      rbDiscountPercent(new QRadioButton(QStringLiteral("Desconto em percentagem"), this)),
      rbProRata(new QRadioButton(QStringLiteral("Pro rata"), this)),
      nmbDiscountValue(WizardNumber(this, "nmbDiscountValue", 9999)),
      nmbDiscountPercent(WizardNumber(this, "nmbDiscountPercent", 9999)),
      dteProRata(WizardDateEdit(this, "dteProRata")),
      FSelectObject(std::move(aSelectObject)),
      FCancelObject(std::move(aCancelObject)),
      FDiscountProRataObject(std::move(aDiscountProRataObject)),
      FDiscountValueObject(std::move(aDiscountValueObject)),
      FDiscountPercentObject(std::move(aDiscountPercentObject)),
      FDestroyFrame(aDestroyFrame) {
    setObjectName(QStringLiteral("frmPerProdWizardSearch"));
    // Without auto fill a child widget does not paint its palette's Window colour, and the host
    // would show through.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackground2Color", QColor(0xF7, 0xF7, 0xF7)));
    setPalette(pal);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblSelectedName->setObjectName(QStringLiteral("lblSelectedName"));
    lbEntPro->setObjectName(QStringLiteral("lbEntPro"));
    rbDiscountValue->setObjectName(QStringLiteral("rbDiscountValue"));
    rbDiscountPercent->setObjectName(QStringLiteral("rbDiscountPercent"));
    rbProRata->setObjectName(QStringLiteral("rbProRata"));
    tcWizard->setObjectName(QStringLiteral("tcWizard"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    FTitleBar = PlansUi::TitleBar(this, lblTitle, {btnInfo, btnClose});
    FTitleBar->setObjectName(QStringLiteral("lytTitle"));
    outer->addWidget(FTitleBar);
    lblNotice = new QLabel(this);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    lblNotice->setWordWrap(true);
    lblNotice->setContentsMargins(16, 8, 16, 0);
    lblNotice->setStyleSheet(QStringLiteral("color: #C70039;"));
    lblNotice->hide();
    outer->addWidget(lblNotice);
    outer->addWidget(tcWizard, 1);

    // Moves a search box and its list onto a new page. The stack numbers pages as they are added
    // and GoToTab uses the TTab value as that number, so the four pages must be added in enum
    // order: plans 0, packs 1, start step 2, discount 3.
    auto listPage = [this](QLineEdit* aSearch, QListView* aList, const char* aName) {
        auto* page = new QWidget(tcWizard);
        page->setObjectName(QString::fromLatin1(aName));
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(16, 12, 16, 8);
        aSearch->setParent(page);
        aList->setParent(page);
        v->addWidget(aSearch);
        v->addWidget(aList, 1);
        tcWizard->addWidget(page);
    };
    listPage(edSearchPerProd, lbPerProd, "tbiSearchPerProd");
    listPage(edSearchPack, lbPack, "tbiSearchPack");

    auto* entPro = new QWidget(tcWizard);
    entPro->setObjectName(QStringLiteral("tbiEntPro"));
    auto* ev = new QVBoxLayout(entPro);
    ev->setContentsMargins(16, 12, 16, 8);
    auto* dates = new QFormLayout();
    dates->addRow(QStringLiteral("Lançar quotas a partir de"), dteStartDate);
    auto* endLabel = new QLabel(QStringLiteral("Fim do contrato"), entPro);
    dates->addRow(endLabel, dteEndDate);
    // Label and box are hidden together, otherwise the form row would show half empty. The box
    // still exists and follows the start date, but SaveOption reads only the start date.
    endLabel->hide();
    dteEndDate->hide();
    dteEndDate->setEnabled(false);
    ev->addLayout(dates);
    QFont nameFont = lblSelectedName->font();
    nameFont.setBold(true);
    nameFont.setPointSize(12);
    lblSelectedName->setFont(nameFont);
    lblSelectedName->setWordWrap(true);
    ev->addWidget(lblSelectedName);
    lbEntPro->setColumnCount(3);
    lbEntPro->setHeaderHidden(true);
    lbEntPro->setRootIsDecorated(false);
    lbEntPro->setSelectionMode(QAbstractItemView::NoSelection);
    // The last column would otherwise stretch and ignore its fixed width; only the first column,
    // with the name, should take up the spare room.
    lbEntPro->header()->setStretchLastSection(false);
    lbEntPro->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lbEntPro->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    lbEntPro->header()->setSectionResizeMode(2, QHeaderView::Fixed);
    lbEntPro->setColumnWidth(1, 100);
    lbEntPro->setColumnWidth(2, 150);
    ev->addWidget(lbEntPro, 1);
    tcWizard->addWidget(entPro);

    auto* discount = new QWidget(tcWizard);
    discount->setObjectName(QStringLiteral("tbiProRata"));
    auto* dg = new QGridLayout(discount);
    dg->setContentsMargins(16, 16, 16, 8);
    dg->addWidget(rbDiscountValue, 0, 0);
    dg->addWidget(nmbDiscountValue, 0, 1);
    dg->addWidget(rbDiscountPercent, 1, 0);
    dg->addWidget(nmbDiscountPercent, 1, 1);
    dg->addWidget(rbProRata, 2, 0);
    dg->addWidget(dteProRata, 2, 1);
    dg->setRowStretch(3, 1);
    dg->setColumnStretch(1, 1);
    tcWizard->addWidget(discount);
    // One group per wizard: the options of two wizards never share it.
    FDiscountGroup = new QButtonGroup(this);
    FDiscountGroup->setObjectName(QStringLiteral("grpDiscount"));
    FDiscountGroup->addButton(rbDiscountValue);
    FDiscountGroup->addButton(rbDiscountPercent);
    FDiscountGroup->addButton(rbProRata);
    // Set before the toggled signals are connected, so no handler runs here. The explicit
    // DiscountOptionChanged call further down brings the three inputs into line.
    rbDiscountValue->setChecked(true);

    FMenuOptions = new TFrameMenuOptions(this, TMenuState::Unchanged, TMode::Wizard, 0, 2, true, false, false, false);
    FMenuOptions->setObjectName(QStringLiteral("frmMenuOptions"));
    // The button bar reports to this frame through iMenuOptions, which is how its buttons reach
    // NextOption, BackOption, SaveOption and CancelEditOption.
    FMenuOptions->FMenuOptions = this;
    FMenuOptions->setFixedHeight(48);
    FMenuOptions->btnSave->SetGlyphIndex(8);
    FMenuOptions->btnSave->setText(QStringLiteral("Adicionar"));
    outer->addWidget(FMenuOptions);

    FVMPerProdWizardSearch = new TViewModelPerProdWizardSearchV2(this);
    FVMPerPay = new TViewModelPerPayCRUD(this);
    WatchTasks(&FVMPerProdWizardSearch->Tasks());
    lbPerProd->setModel(FVMPerProdWizardSearch->pbsPerProd());
    lbPack->setModel(FVMPerProdWizardSearch->pbsPack());

    // Each keystroke filters the list and selects the first match, so Next works without a click.
    // With no match there is no row to select, and the row count test avoids asking for one.
    connect(edSearchPerProd, &QLineEdit::textChanged, this, [this](const QString& aText) {
        FVMPerProdWizardSearch->pbsPerProd()->SetFilter(aText);
        if (FVMPerProdWizardSearch->pbsPerProd()->rowCount() > 0) lbPerProd->setCurrentIndex(FVMPerProdWizardSearch->pbsPerProd()->index(0));
    });
    connect(edSearchPack, &QLineEdit::textChanged, this, [this](const QString& aText) {
        FVMPerProdWizardSearch->pbsPack()->SetFilter(aText);
        if (FVMPerProdWizardSearch->pbsPack()->rowCount() > 0) lbPack->setCurrentIndex(FVMPerProdWizardSearch->pbsPack()->index(0));
    });
    // A double click makes its row current before this signal arrives, so NextOption picks the row
    // that was clicked.
    connect(lbPerProd, &QListView::doubleClicked, this, [this] { NextOption(); });
    connect(lbPack, &QListView::doubleClicked, this, [this] { NextOption(); });
    connect(dteStartDate, &QDateEdit::dateChanged, this, [this](const QDate& aDate) {
        dteEndDate->setDate(TViewModelPerProdWizardSearchV2::PerdictEndDateForEntPro(TDateTime::FromDate(aDate), 0).Date());
    });
    connect(btnClose, &QAbstractButton::clicked, this, [this] { CancelEditOption(); });
    connect(btnInfo, &QAbstractButton::clicked, this, &TFramePerProdWizardSearchV2::btnInfoClick);
    // A change of option fires twice, once for the button going off and once for the one coming
    // on. That does no harm, because the handler works out all three inputs afresh each time.
    for (QRadioButton* rb : {rbDiscountValue, rbDiscountPercent, rbProRata})
        connect(rb, &QRadioButton::toggled, this, [this] { DiscountOptionChanged(); });
    DiscountOptionChanged();
    ConfigForInsertPerProd();
}

TFramePerProdWizardSearchV2::~TFramePerProdWizardSearchV2() = default;

// Colours bar and title text together so that the text stays readable. The ConfigFor methods for
// plans and packs set the standard colours, and Set_PerPay sets those of a quota.
void TFramePerProdWizardSearchV2::SetTitleBarColor(const QColor& aColor, const QColor& aText) {
    QPalette pal = FTitleBar->palette();
    pal.setColor(QPalette::Window, aColor);
    FTitleBar->setPalette(pal);
    TAppStyle::SetTextColor(lblTitle, aText);
}

// Only marks the steps of the mode for BackOption and IsTabShown; it hides no page, since the
// stack shows one at a time. The old marks are cleared first, or Back could land on the pack list
// after a switch from packs to plans.
void TFramePerProdWizardSearchV2::ShowTabs(std::initializer_list<TTab> aTabs) {
    for (bool& shown : FShown) shown = false;
    for (TTab t : aTabs) FShown[t] = true;
}

void TFramePerProdWizardSearchV2::GoToTab(TTab aTab) { tcWizard->setCurrentIndex(aTab); }

TFramePerProdWizardSearchV2::TTab TFramePerProdWizardSearchV2::CurrentTab() const { return TTab(tcWizard->currentIndex()); }

QString TFramePerProdWizardSearchV2::Title() const { return lblTitle->text(); }

// The mode a new wizard starts in, and safe to call again to start over. Clearing a search box
// that holds text fires its filter handler, which brings back the full list and selects its first
// row; clearing an empty box fires nothing and leaves the selection alone.
void TFramePerProdWizardSearchV2::ConfigForInsertPerProd() {
    SetTitleBarColor(TAppStyle::SettingColor("FormHeaderColor", QColor(0x23, 0x2B, 0x31)),
                     TAppStyle::SettingColor("FormTextHeaderColor", Qt::white));
    edSearchPerProd->clear();
    edSearchPack->clear();
    btnInfo->show();
    FInfoHint = WizardHint("Para adicionar novos planos à lista, aceda a:", "Configurações > Tabela de Preços > Planos");
    FMenuOptions->btnSave->setText(QStringLiteral("Adicionar"));
    ShowTabs({tbiSearchPerProd, tbiEntPro});
    lblTitle->setText(QString::fromUtf8(kWizardTabText[tbiSearchPerProd]));
    GoToTab(tbiSearchPerProd);
    FMenuOptions->SetPosition(0);
    FMenuOptions->ChangeModeAndState(TMenuState::Unchanged, TMode::Wizard);
}

// Same path as the plan mode, but it starts at the pack list, so the plan list is not marked and
// Back from the start step goes from 2 to 1.
void TFramePerProdWizardSearchV2::ConfigForInsertByPack() {
    SetTitleBarColor(TAppStyle::SettingColor("FormHeaderColor", QColor(0x23, 0x2B, 0x31)),
                     TAppStyle::SettingColor("FormTextHeaderColor", Qt::white));
    edSearchPerProd->clear();
    edSearchPack->clear();
    btnInfo->show();
    FInfoHint = WizardHint("Para adicionar novos packs de planos à lista, aceda a:", "Configurações > Tabela de Preços > Packs de planos");
    FMenuOptions->btnSave->setText(QStringLiteral("Adicionar"));
    ShowTabs({tbiSearchPack, tbiEntPro});
    lblTitle->setText(QString::fromUtf8(kWizardTabText[tbiSearchPack]));
    GoToTab(tbiSearchPack);
    FMenuOptions->SetPosition(0);
    FMenuOptions->ChangeModeAndState(TMenuState::Unchanged, TMode::Wizard);
}

// A mode with a single step: amounts return to 0 and the date to today, so nothing is left over
// from an earlier discount. It writes the general title and leaves the bar's colour alone, so
// Set_PerPay must come after it for the quota's state to stay in the title.
void TFramePerProdWizardSearchV2::ConfigForProRataPerPay() {
    rbDiscountValue->setChecked(true);
    dteProRata->setDate(QDate::currentDate());
    nmbDiscountPercent->setValue(0);
    nmbDiscountValue->setValue(0);
    edSearchPerProd->clear();
    edSearchPack->clear();
    btnInfo->hide();
    FInfoHint.clear();
    FMenuOptions->btnSave->setEnabled(true);
    FMenuOptions->btnSave->setText(QStringLiteral("Aplicar"));
    ShowTabs({tbiProRata});
    GoToTab(tbiProRata);
    lblTitle->setText(QString::fromUtf8(kWizardTabText[tbiProRata]));
    FMenuOptions->ChangeModeAndState(TMenuState::Modified, TMode::Normal);
    // Checking an option that is already checked fires no signal, so the inputs are brought into
    // line explicitly.
    DiscountOptionChanged();
}

// Enables just the input of the chosen option. The other two keep their values, which SaveOption
// ignores.
void TFramePerProdWizardSearchV2::DiscountOptionChanged() {
    nmbDiscountValue->setEnabled(rbDiscountValue->isChecked());
    nmbDiscountPercent->setEnabled(rbDiscountPercent->isChecked());
    dteProRata->setEnabled(rbProRata->isChecked());
}

// Gives the quota to the view model, which SaveOption later asks whether a discount in value is
// acceptable. A null quota is passed on as well, but then title and colours stay as they were.
void TFramePerProdWizardSearchV2::Set_PerPay(TPerPay* aPerPay) {
    FVMPerPay->SetPerPay(aPerPay);
    if (!aPerPay) return;
    // The title bar takes the colour the planner draws the quota's bar with.
    using PerPayPlan::TBarColour;
    const TBarColour colour = PerPayPlan::BarColour(int(aPerPay->PPStateId()), aPerPay->BeginDate(), TDateTime::Today());
    // A quota out of range gets the dark form text colour; the other bar colours get the white
    // header text.
    const QColor text = colour == TBarColour::OutOfRange ? TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31))
                                                         : TAppStyle::SettingColor("FormTextHeaderColor", Qt::white);
    SetTitleBarColor(TAppStyle::SettingColor(PerPayPlan::BarColourSetting(colour), QColor(0xC7, 0x00, 0x39)), text);
    lblTitle->setText(FVMPerPay->PerPayDecor()->PPStateDescription());
}

// Locks the two search pages and the button bar while work is running, so a second Next cannot
// start. The close button is not locked. Each call with true needs one with false on success and
// on failure alike, or the wizard stays locked.
void TFramePerProdWizardSearchV2::SetStandBy(bool aStandBy) {
    if (aStandBy) StartCursor();
    else StopCursor();
    tcWizard->widget(tbiSearchPerProd)->setEnabled(!aStandBy);
    tcWizard->widget(tbiSearchPack)->setEnabled(!aStandBy);
    FMenuOptions->setEnabled(!aStandBy);
}

// Returns before the lists are filled; the two callbacks end the stand-by. On success the first
// plan and the first pack become current, because NextOption does nothing without a current row.
void TFramePerProdWizardSearchV2::LoadWizardData(qint32 aEntityId, qint32 aClubId) {
    SetStandBy(true);
    FVMPerProdWizardSearch->LoadWizardData(
        aEntityId, aClubId,
        [this] {
            SetStandBy(false);
            if (FVMPerProdWizardSearch->pbsPerProd()->rowCount() > 0) lbPerProd->setCurrentIndex(FVMPerProdWizardSearch->pbsPerProd()->index(0));
            if (FVMPerProdWizardSearch->pbsPack()->rowCount() > 0) lbPack->setCurrentIndex(FVMPerProdWizardSearch->pbsPack()->index(0));
        },
        [this](const QString& aText) {
            SetStandBy(false);
            ShowBaseErrorMessage(aText);
        });
}

// Rebuilds the list from the view model's records. The tree's own header is hidden, so the column
// titles go in as a first row in bold. Each row is styled over 3 columns, which must match the
// column count set in the constructor.
void TFramePerProdWizardSearchV2::FillEntProList() {
    lbEntPro->clear();
    const QColor colour = TAppStyle::SettingColor("FormTextHeader2Color", QColor(0x23, 0x2B, 0x31));
    auto addRow = [this, &colour](const QStringList& aTexts, bool aBold) {
        auto* item = new QTreeWidgetItem(lbEntPro, aTexts);
        for (int c = 0; c < 3; ++c) {
            QFont f = item->font(c);
            f.setBold(aBold);
            item->setFont(c, f);
            item->setForeground(c, colour);
            item->setTextAlignment(c, (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        }
    };
    addRow(TViewModelPerProdWizardSearchV2::EntProHeader(TSysVarSettingsVantor::GetInstance().CurrencyCode()), true);
    for (const QStringList& row : FVMPerProdWizardSearch->EntProRows()) addRow(row, false);
}

// Shared end of both paths through NextOption; the records must already be in the view model,
// since the list is filled from them. The date box is set again here, so a day chosen before going
// Back is replaced by the view model's start date.
void TFramePerProdWizardSearchV2::ShowEntProStep(const QString& aName) {
    FillEntProList();
    lblSelectedName->setText(aName);
    dteStartDate->setDate(WizardDate(FVMPerProdWizardSearch->PayStartDate()));
    GoToTab(tbiEntPro);
    FMenuOptions->SetPosition(tbiEntPro);
}

// Moves on from a search page only; on the start and discount steps it does nothing. A plan is
// handled at once, while a pack is answered through callbacks, so the pack path needs the stand-by
// and changes page only when the name arrives.
void TFramePerProdWizardSearchV2::NextOption() {
    const TTab tab = CurrentTab();
    if (tab == tbiSearchPerProd) {
        const QModelIndex current = lbPerProd->currentIndex();
        // With nothing selected, for instance in an empty list, Next leaves the page as it is.
        if (!current.isValid()) return;
        const qint64 id = current.data(TPickListModel::IdRole).toLongLong();
        const TDateTime start = FVMPerProdWizardSearch->PayStartDate();
        FVMPerProdWizardSearch->NewEntPro(start, TViewModelPerProdWizardSearchV2::PerdictEndDateForEntPro(start, id), id);
        ShowEntProStep(current.data().toString());
    } else if (tab == tbiSearchPack) {
        const QModelIndex current = lbPack->currentIndex();
        if (!current.isValid()) return;
        const qint64 id = current.data(TPickListModel::IdRole).toLongLong();
        const TDateTime start = FVMPerProdWizardSearch->PayStartDate();
        SetStandBy(true);
        FVMPerProdWizardSearch->NewListEntPro(
            start, TViewModelPerProdWizardSearchV2::PerdictEndDateForEntPro(start, 0), id,
            [this](const QString& aName) {
                SetStandBy(false);
                ShowEntProStep(aName);
            },
            [this](const QString& aText) {
                // A failed pack leaves the user on the pack list, unlocked, to choose again.
                SetStandBy(false);
                ShowBaseErrorMessage(aText);
            });
    }
}

// Looks for the nearest lower page marked by ShowTabs. From the start step (2) the plan mode skips
// the unmarked 1 and lands on 0, while the pack mode stops at 1.
void TFramePerProdWizardSearchV2::BackOption() {
    int previous = tcWizard->currentIndex() - 1;
    while (previous >= 0 && !FShown[previous]) --previous;
    // Nothing earlier belongs to the mode: on the first step, and on the discount step, where the
    // search runs from 2 down to -1. Returning before the colours are touched keeps the quota's
    // bar colour.
    if (previous < 0) return;
    SetTitleBarColor(TAppStyle::SettingColor("FormHeaderColor", QColor(0x23, 0x2B, 0x31)),
                     TAppStyle::SettingColor("FormTextHeaderColor", Qt::white));
    GoToTab(TTab(previous));
    FMenuOptions->SetPosition(previous);
}

// The day is kept across the ConfigFor methods, which do not reset it, so a host that reuses the
// wizard for another member must set it again. An invalid date clears and hides the notice and
// lifts the limit in SaveOption.
void TFramePerProdWizardSearchV2::SetScheduledCancellation(const QDate& aDay) {
    FLeavesOn = aDay;
    lblNotice->setText(aDay.isValid() ? PerPayPlan::ScheduledCancellationNotice(aDay) : QString());
    lblNotice->setVisible(aDay.isValid());
}

// Ends the start step or the discount step; on a search page it does nothing. A refused input
// shows a message and leaves the page as it is, so the user can correct it. A callback the host
// left empty is skipped.
void TFramePerProdWizardSearchV2::SaveOption() {
    if (CurrentTab() == tbiEntPro) {
        if (!FSelectObject) return;
        // The last day itself is already too late: with a cancellation on 15 March, a start on 14
        // March passes and one on 15 March is refused.
        if (FLeavesOn.isValid() && dteStartDate->date() >= FLeavesOn) {
            ShowBaseInfoMessage(PerPayPlan::ScheduledCancellationRefusal(FLeavesOn));
            return;
        }
        // The records were built with the view model's start date and the user may have changed
        // the box since, so the chosen day must go into them before the host receives the list.
        FVMPerProdWizardSearch->SetStartDateOnEntPro(TDateTime::FromDate(dteStartDate->date()));
        FSelectObject(FVMPerProdWizardSearch->Ent_ProList());
        return;
    }
    if (CurrentTab() != tbiProRata) return;
    if (rbProRata->isChecked()) {
        if (FDiscountProRataObject) FDiscountProRataObject(TDateTime::FromDate(dteProRata->date()));
    } else if (rbDiscountValue->isChecked()) {
        // This check belongs to the view model that holds the quota, so Set_PerPay must have run
        // first. The check on a percentage is static and needs no quota.
        const QString refusal = FVMPerPay->CheckDiscountValue(nmbDiscountValue->value());
        if (!refusal.isEmpty()) {
            ShowBaseInfoMessage(refusal);
            return;
        }
        if (FDiscountValueObject) FDiscountValueObject(PlansKit::Cents(nmbDiscountValue->value()));
    } else {
        const QString refusal = TViewModelPerProdWizardSearchV2::CheckDiscountPercent(nmbDiscountPercent->value());
        if (!refusal.isEmpty()) {
            ShowBaseInfoMessage(refusal);
            return;
        }
        if (FDiscountPercentObject) FDiscountPercentObject(PlansKit::Cents(nmbDiscountPercent->value()));
    }
}

// Reached from the close button as well as the button bar. The frame does not hide itself here;
// that is left to the host's callback.
void TFramePerProdWizardSearchV2::CancelEditOption() {
    if (FCancelObject) FCancelObject();
}

void TFramePerProdWizardSearchV2::btnInfoClick() {
    if (FInfoHint.isEmpty()) return;
    // All four markers are replaced in a single call. In the discount mode the hint is empty, and
    // the test above then shows no popup.
    ShowBaseHelpHtmlMessage(FInfoHint.arg(kHintColour, kHintColour, kHintColour, kHintColour));
}
