/*
 * Shows prospects one page at a time and gathers the search arguments anew for each load. Club,
 * stage, salesman and reason live in the view model, while CurrentArgs reads the search text,
 * status, sort, dates and page straight from their widgets. A load can come from the page bar,
 * from ShowResults or from the end of the constructor, and its answer sets the page total.
 * FIsLoading starts as true and holds back loads and status handling until the constructor has
 * built the widgets they use.
 */
#include "Frame.MessageCenter.Prospec.h"

#include "Frame.DateBox.h"

#include "Crm.Widgets.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.DashboardList.h"
#include "Frame.PageNavigation.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


namespace {

TContactListLook ProspecLook() {
    TContactListLook l;
    l.ExportTitle = QStringLiteral("Contactos - Prospects");
    l.AppNotification = false;
    return l;
}

}  // namespace

TFrameMessageCenterProspec::TFrameMessageCenterProspec(QWidget* aOwner, TFrameShortcut aFrameShortcut,
                                                       std::function<void(int)> aFrameShortcutCredits,
                                                       std::function<void(const QString&)> aShowFrame, bool aConfigureForSmallSearch,
                                                       std::function<void()> aParentUIUpdate)
    : TFrameContactList(aOwner, ProspecLook(), std::move(aFrameShortcutCredits)),
      FVM(new TViewModelProspecSearch(this)),
      FFrameShortcut(std::move(aFrameShortcut)) {
    // Only the message centre's mode is built.
    Q_UNUSED(aShowFrame);
    Q_UNUSED(aConfigureForSmallSearch);
    Q_UNUSED(aParentUIUpdate);
    CrmRegisterProspectPictures();
    WatchTasks(&FVM->Tasks());
    BuildList(FVM->adsData());
    // The tick and the "ID" link stay in sight while the list scrolls sideways.
    grdData->SetFrozenColumns(2);
    // The bar's callback is LoadData, which FIsLoading keeps from running during construction.
    // CurrentArgs takes the page and the page size from this bar, so it has to exist before the
    // first load.
    frmPageNavigation = new TFramePageNavigation(rcList, [this] { LoadData(); }, 50, 1);
    frmPageNavigation->setObjectName(QStringLiteral("frmPageNavigation"));
    lytFooter->addWidget(frmPageNavigation, 1);
    BuildFilter();
    connect(FVM, &TViewModelProspecSearch::BindingChanged, this, &TFrameMessageCenterProspec::ShowFilters);
    ShowFilters();
    // These starting values are set while FIsLoading is still true, so no change signal among them
    // can start a load.
    cbSort->setCurrentIndex(0);
    cbDate->setCurrentIndex(0);
    swAllFilters->setChecked(false);
    edtSearch->clear();
    // Has to come before LoadData, which would otherwise return at once. Nothing raises the flag
    // again, so it guards construction and not later loads.
    FIsLoading = false;
    LoadData();
}

// The header knows TDashboardPickers by name only, so the unique_ptr's delete has to be compiled
// where the full type is known.
TFrameMessageCenterProspec::~TFrameMessageCenterProspec() = default;

void TFrameMessageCenterProspec::BuildFilter() {
    QVBoxLayout* f = Filters();
    // The pickers show the view model's bindings and take their picks (SearchObject).
    FPickers = std::make_unique<TDashboardPickers>(this, this, FVM->Bindings());

    AddFilterLabel(QStringLiteral("Prospect"));
    edtSearch = new QLineEdit(mtvFilter);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setPlaceholderText(QStringLiteral("Código, nome, email, tel"));
    edtSearch->setClearButtonEnabled(true);
    f->addWidget(edtSearch);

    auto* radios = new QHBoxLayout();
    auto* group = new QButtonGroup(this);
    rbOpen = new QRadioButton(QStringLiteral("Aberto"), mtvFilter);
    rbOpen->setObjectName(QStringLiteral("rbOpen"));
    rbWon = new QRadioButton(QStringLiteral("Ganhos"), mtvFilter);
    rbWon->setObjectName(QStringLiteral("rbWon"));
    rbLost = new QRadioButton(QStringLiteral("Perdidos"), mtvFilter);
    rbLost->setObjectName(QStringLiteral("rbLost"));
    for (QRadioButton* r : {rbOpen, rbWon, rbLost}) {
        group->addButton(r);
        radios->addWidget(r);
        // A change of status toggles two radios, the old one off and the new one on; reacting to
        // the one switched on handles the change once.
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) StatusToggled();
        });
    }
    // This emits toggled while lytStage and lblReason are still null. StatusToggled returns early
    // because FIsLoading is true, and without that guard it would use both.
    rbOpen->setChecked(true);
    f->addLayout(radios);

    ffrmSmallSearchClub = AddClubFilter([this] { return FVM->GetFilterClubId(); },
                                        [this](int aId, const QString& aName) { FVM->SetClub(aId, aName); });

    // Caption and picker share one container, so StatusToggled can enable or disable them with a
    // single call.
    lytStage = new QWidget(mtvFilter);
    lytStage->setObjectName(QStringLiteral("lytStage"));
    auto* stage = new QVBoxLayout(lytStage);
    stage->setContentsMargins(0, 0, 0, 0);
    stage->addWidget(new QLabel(QStringLiteral("Estado"), lytStage));
    ffrmSmallSearchStage = FPickers->Add(lytStage, QStringLiteral("ffrmSmallSearchStage"), TViewModelProspecSearch::Stage,
                                         QStringLiteral("TProspectStage"), QStringLiteral("Description"), true,
                                         [](TFrameSmallSearchForPopup& aList, int aCurrent) {
                                             aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, TLookupId::None);
                                         });
    stage->addWidget(ffrmSmallSearchStage);
    f->addWidget(lytStage);

    AddFilterLabel(QStringLiteral("Comercial"));
    ffrmSmallSearchSaleman = FPickers->Add(mtvFilter, QStringLiteral("ffrmSmallSearchSaleman"), TViewModelProspecSearch::Saleman,
                                           QStringLiteral("TSaleManView"), QStringLiteral("Name"), true,
                                           [](TFrameSmallSearchForPopup& aList, int aCurrent) {
                                               aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, -9999998);
                                           });
    f->addWidget(ffrmSmallSearchSaleman);

    lblReason = AddFilterLabel(MessageCenterProspec::ReasonCaption(MessageCenterProspec::scOpen));
    lblReason->setObjectName(QStringLiteral("lblReason"));
    // The reasons of the status chosen (loss or lead source), no current one.
    ffrmSmallSearchStatusR = FPickers->Add(mtvFilter, QStringLiteral("ffrmSmallSearchStatusR"), TViewModelProspecSearch::StatusR,
                                           QStringLiteral("TStatusR"), QStringLiteral("Title"), true,
                                           [this](TFrameSmallSearchForPopup& aList, int) {
                                               // Status() is asked when the lookup fills, not when
                                               // the picker is made, so the list follows the
                                               // radios: 1 for lost, 0 for open and won.
                                               aList.RefreshFrame(TSmallSearchType::ByMethod, true, TLookupId::None,
                                                                  Status() == MessageCenterProspec::scLost ? 1 : 0);
                                           });
    f->addWidget(ffrmSmallSearchStatusR);

    AddFilterLabel(QStringLiteral("Ordenar por"));
    auto* sort = new QHBoxLayout();
    cbSort = new QComboBox(mtvFilter);
    cbSort->setObjectName(QStringLiteral("cbSort"));
    // CurrentArgs sends the position of the chosen entry, not the id stored with it, so the order
    // of SortList matters. The same holds for the date kinds in cbDate.
    for (const TEnumForBinding& e : FVM->SortList()) cbSort->addItem(e.Description(), e.Id());
    btnSortDirection = new QPushButton(QStringLiteral("Z-A"), mtvFilter);
    btnSortDirection->setObjectName(QStringLiteral("btnSortDirection"));
    btnSortDirection->setProperty("Tag", 1);
    sort->addWidget(cbSort, 1);
    sort->addWidget(btnSortDirection);
    f->addLayout(sort);

    swAllFilters = new QCheckBox(QStringLiteral("Mostrar todos os filtros"), mtvFilter);
    swAllFilters->setObjectName(QStringLiteral("swAllFilters"));
    f->addWidget(swAllFilters);
    lytDates = new QWidget(mtvFilter);
    lytDates->setObjectName(QStringLiteral("lytDates"));
    auto* dates = new QVBoxLayout(lytDates);
    dates->setContentsMargins(0, 0, 0, 0);
    cbDate = new QComboBox(lytDates);
    cbDate->setObjectName(QStringLiteral("cbDate"));
    for (const TEnumForBinding& e : FVM->ProspectDateEnumBinding()) cbDate->addItem(e.Description(), e.Id());
    dates->addWidget(cbDate);
    auto* pair = new QHBoxLayout();
    deBegin = NewDateBox(lytDates, QStringLiteral("deBegin"), TDateTime::Now().Date());
    deEnd = NewDateBox(lytDates, QStringLiteral("deEnd"), TDateTime::Now().Date());
    pair->addWidget(deBegin, 1);
    pair->addWidget(deEnd, 1);
    dates->addLayout(pair);
    f->addWidget(lytDates);
    // The initial state is set by hand because the connections below react to later changes only.
    // The two date boxes are hidden on their own as well, or they would appear together with
    // lytDates while the first date kind is chosen.
    lytDates->setVisible(false);
    deBegin->setVisible(false);
    deEnd->setVisible(false);
    // The tick shows or hides the area and resets nothing in it: the date kind and both dates keep
    // their values.
    connect(swAllFilters, &QCheckBox::toggled, lytDates, &QWidget::setVisible);
    connect(cbDate, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int aIndex) {
        // The first date kind goes without a period: index 0 hides both boxes, index 2 shows both,
        // and -1 (nothing chosen) hides them too.
        deBegin->setVisible(aIndex > 0);
        deEnd->setVisible(aIndex > 0);
    });
}

void TFrameMessageCenterProspec::ShowResults() {
    // "Ver resultados" starts again at page 1.
    frmPageNavigation->SetPage(1);
    // Runs after the page is set, because CurrentArgs reads the page from the bar. A narrower
    // filter may leave 2 pages while the bar still stood on 7.
    LoadData();
}

// Adapts the drawer to the chosen radio without loading; the new status goes out with the next
// load. The stage picker can be used for open prospects only.
void TFrameMessageCenterProspec::StatusToggled() {
    if (FIsLoading) return;
    const int status = Status();
    lytStage->setEnabled(status == MessageCenterProspec::scOpen);
    const QString caption = MessageCenterProspec::ReasonCaption(status);
    // A different caption is the sign that the lookup now offers other reasons, so the chosen one
    // is dropped; with an equal caption it stays. The test has to come before setText, which makes
    // the two texts equal.
    if (caption != lblReason->text()) {
        lblReason->setText(caption);
        FVM->SetStatusR(nullptr);
    }
}

// Open is the fallback, so a valid status comes back even when no radio is checked.
int TFrameMessageCenterProspec::Status() const {
    if (rbWon->isChecked()) return MessageCenterProspec::scWon;
    if (rbLost->isChecked()) return MessageCenterProspec::scLost;
    return MessageCenterProspec::scOpen;
}

// Shows what the view model holds and leaves the other widgets alone, so a typed search text
// survives a change of binding.
void TFrameMessageCenterProspec::ShowFilters() {
    ffrmSmallSearchClub->SetText(FVM->ClubItem().Description());
    FPickers->ShowBindings();
}

// The pickers' own handling is enough here: the reason list follows the radios, not a pick, so no
// binding needs a special case.
void TFrameMessageCenterProspec::SearchObject(TSearchedObject& aObject) { FPickers->Pick(aObject); }

TProspecSearchArgs TFrameMessageCenterProspec::CurrentArgs() const {
    return FVM->Args(edtSearch->text(), Status(), frmPageNavigation->ItemsPerPage(), frmPageNavigation->Page(), cbSort->currentIndex(),
                     btnSortDirection->property("Tag").toInt(), cbDate->currentIndex(), deBegin->date(), deEnd->date(),
                     TSysVarSettingsVantor::GetInstance().CompanyId());
}

// The arguments are gathered before the load starts, so changes made in the drawer meanwhile wait
// for the next one.
void TFrameMessageCenterProspec::LoadData() {
    if (FIsLoading) return;
    const TProspecSearchArgs a = CurrentArgs();
    lblTitle->setText(ContactList::TitleText);
    BeginLoad();
    FVM->GetAllByGenericFilterForMailing(
        a,
        [this] {
            // The total covers the whole search, not the rows of this page; CountText shows the
            // same number.
            frmPageNavigation->SetPageTotal(FVM->ListTotal());
            LoadSucceeded();
        },
        [this](const QString& aText) {
            // A failed load shows no pages.
            frmPageNavigation->SetPageTotal(0);
            ShowBaseErrorMessage(aText, QStringLiteral("Erro"));
        },
        [this] {
            // Closing the drawer sits in the end callback and not in the success one, so it does
            // not depend on rows having arrived.
            mtvFilter->Close();
            EndLoad();
        });
}

// Counts the whole search: with a total of 120 and 50 rows on the page the text is "120
// PROSPECTS". A total of zero gives an empty text.
QString TFrameMessageCenterProspec::CountText() const {
    return FVM->ListTotal() > 0 ? QStringLiteral("%1 PROSPECTS").arg(FVM->ListTotal()) : QString();
}

// The record is found by its source row, so the id of the cell is not needed.
void TFrameMessageCenterProspec::OpenLink(int aSourceRow, const QString& aField, qint64 aId) {
    Q_UNUSED(aId);
    if (!FFrameShortcut) return;
    TDBObject* record = nullptr;
    if (aField == QLatin1String("IdLink")) record = FVM->ProspecForOpen(aSourceRow);
    else if (aField == QLatin1String("CustomCod")) record = FVM->CustomForOpen(aSourceRow);
    // Another field, or a row for which the view model gives no record, ends here with the
    // selection unchanged.
    if (!record) return;
    grdData->SelectSourceRow(aSourceRow);
    FFrameShortcut(record);
}
