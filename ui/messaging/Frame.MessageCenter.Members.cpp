/*
 * Fills the filter drawer of the members' contact list and turns its state into one query for the
 * view model. The view model holds the club, staff, status, reason and tag choices: the pickers
 * reach it through SearchObject, the club filter through its callbacks, and its BindingChanged
 * signal refreshes the button texts by way of ShowFilters. The start date and the tag names stay
 * in their widgets and are read when CurrentQuery runs. LoadData sends that query and hears back
 * through callbacks, the first time at the end of the constructor.
 */
#include "Frame.MessageCenter.Members.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Frame.DashboardList.h"
#include "DB.Schema.Views.h"
#include "Frame.Header.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.ColorDot.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "iView.Lookup.h"

#include <QDateEdit>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace MessageCenterMembers;

namespace {

using TVM = TViewModelMessageCenterMembers;

// A free function, because the base class needs the look before any member of the frame exists.
TContactListLook McmLook() {
    TContactListLook l;
    l.ExportTitle = QStringLiteral("Contactos - Clientes");
    l.StretchField = QStringLiteral("Name");
    return l;
}

}  // namespace

TFrameMessageCenterMembers::TFrameMessageCenterMembers(QWidget* aOwner, TFrameShortcut aFrameShortcut,
                                                       std::function<void(int)> aFrameShortcutCredits)
    : TFrameContactList(aOwner, McmLook(), std::move(aFrameShortcutCredits)),
      FVM(new TViewModelMessageCenterMembers(this)),
      FFrameShortcut(std::move(aFrameShortcut)) {
    MarkMemberStatuses();
    WatchTasks(&FVM->Tasks());
    BuildList(FVM->adsData());
    BuildFilter();
    // ShowFilters uses FPickers and the club picker without a null check, so the signal is
    // connected after BuildFilter has made them.
    connect(FVM, &TViewModelMessageCenterMembers::BindingChanged, this, &TFrameMessageCenterMembers::ShowFilters);
    ShowFilters();
    // CurrentQuery reads the date box, so the first load has to wait for BuildFilter too; it goes
    // out with the box's initial 1 January 2000.
    LoadData();
}

// Defined here because the header only forward-declares TDashboardPickers, and the unique_ptr
// needs the full type to delete it.
TFrameMessageCenterMembers::~TFrameMessageCenterMembers() = default;

// Each picker is tied to a view model binding by name, and SearchObject tests that same name to
// tell which filter was picked.
void TFrameMessageCenterMembers::BuildFilter() {
    QVBoxLayout* f = Filters();
    ffrmSmallSearchClub = AddClubFilter([this] { return FVM->GetClubIdEnumBinding(); },
                                        [this](int aId, const QString& aName) { FVM->SetClubEnumBinding(aId, aName); });

    // The pickers show the view model's bindings and take their picks (SearchObject).
    FPickers = std::make_unique<TDashboardPickers>(this, this, FVM->Bindings());
    // The returned function can run after BuildFilter has ended, so it holds aType by value.
    const auto byMethod = [](int aType) {
        return [aType](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, aType); };
    };
    AddFilterLabel(QStringLiteral("Staff"));
    // The staff lookup takes three entity types at once, hence RefreshFrameForEntity instead of
    // the single-type RefreshFrame used by the others.
    ffrmSmallSearchStaff = FPickers->Add(mtvFilter, QStringLiteral("ffrmSmallSearchStaff"), TVM::Staff, QStringLiteral("TEntityView"),
                                         QStringLiteral("Name"), true, [](TFrameSmallSearchForPopup& aList, int) {
                                             aList.RefreshFrameForEntity(
                                                 {int(TEntityType::etSaleman), int(TEntityType::etTrainer), int(TEntityType::etNutrio)}, kNoType,
                                                 kNoType, false);
                                         });
    f->addWidget(ffrmSmallSearchStaff);

    AddFilterLabel(QStringLiteral("Estado"));
    ffrmSmallSearchStatus = FPickers->Add(mtvFilter, QStringLiteral("ffrmSmallSearchStatus"), TVM::MemberStatus,
                                          QStringLiteral("TMemberStatusFilter"), QStringLiteral("Description"), false, byMethod(kNoType));
    f->addWidget(ffrmSmallSearchStatus);

    AddFilterLabel(QStringLiteral("Desde"));
    deStartDate = NewDateBox(mtvFilter, QStringLiteral("deStartDate"), QDate(2000, 1, 1));
    f->addWidget(deStartDate);

    lblReason = AddFilterLabel(QStringLiteral("Motivo de Adesão"));
    lblReason->setObjectName(QStringLiteral("lblReason"));
    tcReason = new QStackedWidget(mtvFilter);
    tcReason->setObjectName(QStringLiteral("tcReason"));
    // The reasons list no current one.
    const auto reason = [&](const QString& aName, TReasonKind aKind) {
        // The picker keeps this fill function beyond BuildFilter, so kind is copied into it; the
        // helper around it may capture by reference because it is called only in this method.
        auto* p = FPickers->Add(tcReason, aName, TVM::ReasonBinding(aKind), QStringLiteral("TStatusR"), QStringLiteral("Title"), true,
                                [kind = int(aKind)](TFrameSmallSearchForPopup& aList, int) {
                                    aList.RefreshFrame(TSmallSearchType::ByMethod, true, TLookupId::None, kind);
                                });
        tcReason->addWidget(p);
        return p;
    };
    // The pages get the indexes 0, 1 and 2 in the order of these calls. ChooseStatus uses the
    // value of a TReasonKind as the index, so the order has to match the enum: a kind worth 1
    // shows the cancellation reasons.
    ffrmSmallSearchLeadingSource = reason(QStringLiteral("ffrmSmallSearchLeadingSource"), TReasonKind::LeadingSource);
    ffrmSmallSearchCancelationReason = reason(QStringLiteral("ffrmSmallSearchCancelationReason"), TReasonKind::Cancellation);
    ffrmSmallSearchStandByReason = reason(QStringLiteral("ffrmSmallSearchStandByReason"), TReasonKind::StandBy);
    // The stack shows one picker at a time, so the height of one is enough for the three pages.
    tcReason->setFixedHeight(ffrmSmallSearchLeadingSource->sizeHint().height());
    f->addWidget(tcReason);

    AddFilterLabel(QStringLiteral("Etiquetas"));
    ffrmSmallSearchTags = FPickers->Add(mtvFilter, QStringLiteral("ffrmSmallSearchTags"), TVM::Tags, QStringLiteral("TTags"),
                                        QStringLiteral("Description"), false, byMethod(kNoType));
    f->addWidget(ffrmSmallSearchTags);
    frmTagNames = TFrameHeader::MakeTagStrip(mtvFilter, QStringLiteral("TTag"), nullptr, this);
    // Without a strip the drawer simply ends here, and CurrentQuery sends an empty tag text.
    if (frmTagNames) {
        frmTagNames->TagWidget()->setObjectName(QStringLiteral("frmTagNames"));
        f->addWidget(frmTagNames->TagWidget());
        frmTagNames->ShowTagNames(QString(), false, true);
    }
}

// The club picker is not one of those held by FPickers, so its text is set separately.
void TFrameMessageCenterMembers::ShowFilters() {
    ffrmSmallSearchClub->SetText(FVM->ClubItem().Description());
    FPickers->ShowBindings();
}

void TFrameMessageCenterMembers::SearchObject(TSearchedObject& aObject) {
    // A staff member shows with the first letter of their kind; a status
    // switches the reason area.
    FPickers->Pick(aObject, [this](const QString& aBinding, TSearchedObject& aPicked) {
        if (aBinding == TVM::Staff) {
            // A full TEntityView is passed on whole; a plain lookup entry has just an id and a
            // text to give, so its type goes as kNoType. With neither, nothing is set and the pick
            // counts as not handled.
            if (auto* staff = dynamic_cast<TEntityView*>(aPicked.Object)) FVM->SetEntityViewFilter(staff);
            else if (aPicked.Entry) FVM->SetEntityViewFilter(aPicked.Entry->Id(), kNoType, aPicked.Entry->Description());
            else return false;
            return true;
        }
        if (aBinding == TVM::MemberStatus && aPicked.Entry) {
            ChooseStatus(aPicked.Entry->Id(), aPicked.Entry->Description());
            return true;
        }
        return false;
    });
}

// The view model's answer decides the three things that depend on the status: the caption, the
// reason page and whether the start date can be edited. Disabling the date box does not empty it,
// and CurrentQuery still reads its date.
void TFrameMessageCenterMembers::ChooseStatus(int aId, const QString& aDescription) {
    const TReasonSwitch s = FVM->ChooseStatus(aId, aDescription);
    lblReason->setText(s.Label);
    tcReason->setCurrentIndex(int(s.Kind));
    deStartDate->setEnabled(s.SinceEnabled);
}

// Nothing is cached: each call reads the widgets, the company id and the current time again.
TMessageCenterMembersQuery TFrameMessageCenterMembers::CurrentQuery() const {
    return FVM->Query(TDateTime::FromDate(deStartDate->date()), frmTagNames ? frmTagNames->TagNames() : QString(),
                      TSysVarSettingsVantor::GetInstance().CompanyId(), TDateTime::Now());
}

// The three callbacks stand for success, failure and the end of the load. EndLoad sits in the last
// one, so the other two need not repeat it.
void TFrameMessageCenterMembers::LoadData() {
    const TMessageCenterMembersQuery q = CurrentQuery();
    BeginLoad();
    FVM->GetStatusMembersViewForMailing(
        q, [this] { LoadSucceeded(); }, [this](const QString& aText) { ShowBaseErrorMessage(aText, QStringLiteral("Erro")); },
        [this] { EndLoad(); });
}

void TFrameMessageCenterMembers::OpenLink(int aSourceRow, const QString& aField, qint64 aId) {
    if (aField != QLatin1String("CustomCod") || !FFrameShortcut) return;
    grdData->SelectSourceRow(aSourceRow);
    // FOpened keeps the member alive after the call, so the receiver can use the pointer until the
    // next link is opened or the frame is destroyed; opening another link deletes the former
    // member. Only the id is set on it here.
    FOpened = std::make_unique<TMemberView>();
    FOpened->SetId(aId);
    FFrameShortcut(FOpened.get());
}
