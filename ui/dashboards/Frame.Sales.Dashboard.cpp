/*
 * Builds three lists on the same small helpers: class payments, pending products and customer
 * receipts. Each constructor hands a new view model and a look to its base, fills the filter
 * drawer and calls Start() once the widgets exist. The dates stay in their boxes and are read
 * afresh by LoadRefusal() and Query(), so the period that is checked is the period that is loaded.
 * Picker choices and the chosen person are kept in the view model instead, and the search box just
 * shows the name taken from there.
 */
#include "Frame.Sales.Dashboard.h"

#include "Frame.DateBox.h"

#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "Frame.MemberSearch.h"
#include "Frame.SearchParts.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Sales.Dashboard.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The parent widget owns the box. The display format affects what is shown and typed, while
// callers work with the QDate, so changing it does not alter the query.
QDateEdit* SalesDateBox(QWidget* aParent, const char* aName, const QDate& aDate) {
    auto* d = new TDateEdit(aParent);
    d->setObjectName(QString::fromLatin1(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    d->setDate(aDate);
    return d;
}

// The two dates of a period, side by side under their caption.
void SalesAddPeriod(QVBoxLayout* aFilters, QDateEdit* aBegin, QDateEdit* aEnd) {
    // Made without a parent; addLayout() gives it to the drawer's layout. Equal stretch factors
    // keep the two boxes the same width.
    auto* row = new QHBoxLayout();
    row->addWidget(aBegin, 1);
    row->addWidget(aEnd, 1);
    aFilters->addLayout(row);
}

// Passes on the calendar day of the box with no end-of-day time added, for the end date as well as
// the begin date.
TDateTime SalesDayOf(const QDateEdit* aBox) { return TDateTime::FromDate(aBox->date()); }

// Steps back by the day number less one: on 17 March it adds 1 - 17 = -16 days and gives 1 March.
QDate SalesMonthStart() { return TDateTime::Today().Date().addDays(1 - TDateTime::Today().Day()); }
// Goes to the first of the next month and back one day, so month lengths and leap years need no
// table: 1 February 2024 becomes 1 March, then 29 February.
QDate SalesMonthEnd() { return SalesMonthStart().addMonths(1).addDays(-1); }

// Has the signature AddPicker() expects of its callback, so two dashboards pass its address. The
// company is read at each call and not stored when the picker is made.
void SalesClubsOfCompany(TFrameSmallSearchForPopup& aList, int aCurrent) {
    aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, TSysVarSettingsVantor::GetInstance().CompanyId());
}

// The part of the look common to the three lists. It is returned by value, so a caller may change
// its copy before handing it to the base.
TDashboardListLook SalesLook(const QString& aTitle, const QString& aExportTitle, const QString& aStretch) {
    TDashboardListLook l;
    l.Title = aTitle;
    l.ExportTitle = aExportTitle;
    l.StretchField = aStretch;
    l.ReloadOn = RecordChangeKinds::Documents();
    return l;
}

}  // namespace

// ---------------------------------------------------------------- class payments

TFrameSpecific::TFrameSpecific(QWidget* aOwner, TFrameShortcut aFrameShortcut)
    : TDashboardMemberListFrame(aOwner, new TViewModelSpecific, [] {
          // Built in a lambda called on the spot, because the look needs further changes yet must
          // be ready as an argument of the base constructor.
          TDashboardListLook l = SalesLook(QStringLiteral("Pagamentos por Aulas"), QStringLiteral("Pagamentos por Aulas"),
                                           QStringLiteral("EntityName"));
          // Grouping is fixed in the look here, for the life of the frame; the pending products
          // list decides it anew through GroupingOfLoad().
          l.Grouping = TViewModelSpecific::Grouping();
          l.GroupsOpen = false;
          return l;
      }(), std::move(aFrameShortcut), {}),
      FVM(static_cast<TViewModelSpecific*>(ListViewModel())) {
    AddFilterLabel(QStringLiteral("Data"));
    // The period starts as the whole current month, including the days still to come.
    deBeginDate = SalesDateBox(mtvFilter, "deBeginDate", SalesMonthStart());
    deEndDate = SalesDateBox(mtvFilter, "deEndDate", SalesMonthEnd());
    SalesAddPeriod(Filters(), deBeginDate, deEndDate);
    AddFilterLabel(QStringLiteral("Cliente"));
    const TSearchBox box = AddSearchBox(QStringLiteral("Member"), QStringLiteral("Nome ou código"));
    edtMember = box.Edit;
    btnSearchMember = box.Search;
    btnClearMember = box.Clear;

    frmMemberSearch = AddMemberSearch(gplMember, QStringLiteral("gplMember"), QStringLiteral("Selecione um cliente"), QStringLiteral("TMemberView"),
                                      QStringLiteral("frmMemberSearch"), [this](const TDBObject* aMember) { MemberChosen(aMember); }, true);

    // Shared by the magnifier and Enter. The layer is shown first and then filled from the typed
    // text, with a null filter argument where the receipts pass one from their view model.
    auto search = [this] {
        ShowLayer(gplMember);
        frmMemberSearch->RefreshFrame(edtMember->text(), nullptr);
    };
    connect(btnSearchMember, &QToolButton::clicked, this, search);
    connect(edtMember, &QLineEdit::returnPressed, this, search);
    // The view model is reset together with the text; otherwise the box would look empty while the
    // former member was still set.
    connect(btnClearMember, &QToolButton::clicked, this, [this] {
        FVM->SetMember(nullptr);
        edtMember->clear();
    });
    Start();
}

// A null pointer, a row of another type or an id of zero or less is ignored, and the layer stays
// open for another choice. A valid row is stored before MemberName() is read back for the box.
void TFrameSpecific::MemberChosen(const TDBObject* aMember) {
    const auto* person = dynamic_cast<const TEntityView*>(aMember);
    if (!person || person->Id() <= 0) return;
    gplMember->hide();
    FVM->SetMember(aMember);
    edtMember->setText(FVM->MemberName());
    // Brings the filter drawer back, so the user returns to the box that now shows the chosen
    // name.
    mtvFilter->Open();
}

QString TFrameSpecific::LoadRefusal() const { return DashboardHelpers::PeriodRefusal(SalesDayOf(deBeginDate), SalesDayOf(deEndDate)); }

TDashboardListViewModel::TQuery TFrameSpecific::Query() { return FVM->GetAll(SalesDayOf(deBeginDate), SalesDayOf(deEndDate)); }

// ---------------------------------------------------------------- pending products

TFramePenProdDashboard::TFramePenProdDashboard(QWidget* aOwner, TFrameShortcut aShowFrameOrReopenMember)
    : TDashboardListFrame(aOwner, new TViewModelPenProdDashboard, [] {
          TDashboardListLook l = SalesLook(QStringLiteral("Produtos Pendentes"), QStringLiteral("Produtos Pendentes"),
                                           QStringLiteral("OthProdId.Description"));
          l.ErrorsAsInfo = true;
          // Replaces the document kinds set by SalesLook(): this list follows changes to pending
          // products instead.
          l.ReloadOn = RecordChangeKinds::PendingProducts();
          return l;
      }(), std::move(aShowFrameOrReopenMember), {}),
      FVM(static_cast<TViewModelPenProdDashboard*>(ListViewModel())) {
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("FfrmSmallSearchClubEnumBinding"), TViewModelPenProdDashboard::Club, QStringLiteral("TClub"),
              QStringLiteral("Name"), true, &SalesClubsOfCompany);
    AddFilterLabel(QStringLiteral("Agrupar"));
    AddPicker(QStringLiteral("FfrmSmallSearchGroupEnumBinding"), TViewModelPenProdDashboard::Group, QStringLiteral("TGroupColumnsPenProd"),
              QStringLiteral("Description"), false, [](TFrameSmallSearchForPopup& aList, int aCurrent) {
                  aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, -9999997);
              });
    AddFilterLabel(QStringLiteral("Produtos/Planos"));
    AddPicker(QStringLiteral("FfrmSmallSearchProducts"), TViewModelPenProdDashboard::Product, QStringLiteral("TProduct"),
              QStringLiteral("Description"), true, [](TFrameSmallSearchForPopup& aList, int aCurrent) {
                  aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, -9999997);
              });
    AddFilterLabel(QStringLiteral("Data"));
    // Read once, so the year of the begin date and the end date come from the same day. On 17
    // March 2025 the period is 01-01-2025 to 17-03-2025, wider than the month used by the other
    // two lists.
    const QDate today = TDateTime::Today().Date();
    deBeginDate = SalesDateBox(mtvFilter, "deBeginDate", QDate(today.year(), 1, 1));
    deEndDate = SalesDateBox(mtvFilter, "deEndDate", today);
    SalesAddPeriod(Filters(), deBeginDate, deEndDate);
    Start();
}

QString TFramePenProdDashboard::LoadRefusal() const { return DashboardHelpers::PeriodRefusal(SalesDayOf(deBeginDate), SalesDayOf(deEndDate)); }

TDashboardListViewModel::TQuery TFramePenProdDashboard::Query() { return FVM->GetAllPending(SalesDayOf(deBeginDate), SalesDayOf(deEndDate)); }

// Grouping follows the view model's current state. No value means a plain list; a grouped list
// gets neither summary nor group count.
std::optional<TGridGroupOptions> TFramePenProdDashboard::GroupingOfLoad() const {
    if (!FVM->Grouped()) return std::nullopt;
    TGridGroupOptions o;
    o.Summary = false;
    o.ShowGroupCount = false;
    return o;
}

// Sets the flag in both directions after a load, since a grid left bold by a grouped load has to
// be put back when the next one is plain.
void TFramePenProdDashboard::AfterLoad() {
    // The member code in bold only while grouped by client.
    grdData->SetBoldFirstColumn(FVM->Grouped());
}

// ---------------------------------------------------------------- receipts

TFramePaymentCustomDashboard::TFramePaymentCustomDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut)
    : TDashboardMemberListFrame(aOwner, new TViewModelPaymentCustomDashboard,
                          SalesLook(QStringLiteral("Recibos de Clientes"), QStringLiteral("Recibos"), QStringLiteral("InvoiceDescription")),
                          std::move(aFrameShortcut), {}),
      FVM(static_cast<TViewModelPaymentCustomDashboard*>(ListViewModel())),
      FDestroyFrame(aDestroyFrame) {
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("ffrmSmallSearchClub"), TViewModelPaymentCustomDashboard::Club, QStringLiteral("TClub"), QStringLiteral("Name"),
              true, &SalesClubsOfCompany);
    AddFilterLabel(QStringLiteral(" Data do Recibo"));
    deBeginDate = SalesDateBox(mtvFilter, "deBeginDate", SalesMonthStart());
    deEndDate = SalesDateBox(mtvFilter, "deEndDate", SalesMonthEnd());
    SalesAddPeriod(Filters(), deBeginDate, deEndDate);
    AddFilterLabel(QStringLiteral("Cliente"));
    // Gives back the edit and its two buttons in one record; they are copied to the members before
    // the connections below use them.
    const TSearchBox box = AddSearchBox(QStringLiteral("Entity"), QStringLiteral("Nome ou código"));
    edtEntity = box.Edit;
    btnSearchEntity = box.Search;
    btnClearEntity = box.Clear;
    btnIncludeCanceled = new QPushButton(QStringLiteral("Incluir documentos anulados"), mtvFilter);
    btnIncludeCanceled->setObjectName(QStringLiteral("btnIncludeCanceled"));
    // A checkable button starts unchecked, so cancelled receipts are not asked for until the user
    // presses it.
    btnIncludeCanceled->setCheckable(true);
    Filters()->addWidget(btnIncludeCanceled);

    ffrmMemberSearch = AddMemberSearch(gplCustomer, QStringLiteral("gplCustomer"), QStringLiteral("SELECIONE UM CLIENTE"), QStringLiteral("TCustom"),
                                       QStringLiteral("ffrmMemberSearch"), [this](const TDBObject* aEntity) { EntityChosen(aEntity); }, false);

    connect(btnSearchEntity, &QToolButton::clicked, this, &TFramePaymentCustomDashboard::SearchEntity);
    connect(edtEntity, &QLineEdit::returnPressed, this, &TFramePaymentCustomDashboard::SearchEntity);
    connect(btnClearEntity, &QToolButton::clicked, this, &TFramePaymentCustomDashboard::ClearEntity);
    Start();
}

// Passes the typed text with the address of the view model's column filter, as the customer search
// of the pending documents does.
void TFramePaymentCustomDashboard::SearchEntity() { ffrmMemberSearch->RefreshFrame(edtEntity->text(), &FVM->SearchColumnFilter()); }

// Drops the stored customer along with the text, so that box and view model agree.
void TFramePaymentCustomDashboard::ClearEntity() {
    FVM->SetEntity(nullptr);
    edtEntity->clear();
}

void TFramePaymentCustomDashboard::EntityChosen(const TDBObject* aEntity) {
    const auto* person = dynamic_cast<const TEntityView*>(aEntity);
    if (!person || person->Id() <= 0) return;  // "Novo" of the list hands an empty record
    // Reached with a real customer alone, so an empty record leaves the layer open. The text is
    // set after SetEntity() because EntityText() reads what was just stored.
    gplCustomer->hide();
    FVM->SetEntity(aEntity);
    edtEntity->setText(FVM->EntityText());
}

// Uses the period rule of its own view model, where the other two lists share the one in
// DashboardHelpers.
QString TFramePaymentCustomDashboard::LoadRefusal() const {
    return TViewModelPaymentCustomDashboard::PeriodRefusal(SalesDayOf(deBeginDate), SalesDayOf(deEndDate));
}

// Takes the toggle and both dates as they stand when the query is built; changing them afterwards
// does not touch a query already handed out.
TDashboardListViewModel::TQuery TFramePaymentCustomDashboard::Query() {
    return FVM->GetPaymentCustom(btnIncludeCanceled->isChecked(), SalesDayOf(deBeginDate), SalesDayOf(deEndDate));
}

void TFramePaymentCustomDashboard::AfterLoad() {
    // An empty result has no row to select, hence the test.
    if (grdData->HasDataRows()) grdData->SelectFirstRow();
}
