#include "Frame.MessageCenter.Members.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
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
      FFrameShortcut(std::move(aFrameShortcut)),
      FLeadingSourceFilter([this](TSearchedObject& o) { ReasonPicked(TReasonKind::LeadingSource, o); }),
      FCancelationFilter([this](TSearchedObject& o) { ReasonPicked(TReasonKind::Cancellation, o); }),
      FStandByFilter([this](TSearchedObject& o) { ReasonPicked(TReasonKind::StandBy, o); }) {
    // The status pictures: a dot in the status colour.
    GridStateMark(QColor(0x00, 0xBA, 0xAD), QStringLiteral("active"));
    GridStateMark(QColor(0xFF, 0xC3, 0x00), QStringLiteral("StandBy"));
    GridStateMark(QColor(0x1D, 0x1C, 0x1D), QStringLiteral("noActive"));
    WatchTasks(&FVM->Tasks());
    BuildList(FVM->adsData());
    BuildFilter();
    connect(FVM, &TViewModelMessageCenterMembers::BindingChanged, this, &TFrameMessageCenterMembers::ShowFilters);
    ShowFilters();
    LoadData();
}

TFrameMessageCenterMembers::~TFrameMessageCenterMembers() = default;

void TFrameMessageCenterMembers::BuildFilter() {
    QVBoxLayout* f = Filters();
    AddFilterLabel(QStringLiteral("Clube"));
    ffrmSmallSearchClub = new TClubPicker(mtvFilter, this);
    ffrmSmallSearchClub->setObjectName(QStringLiteral("ffrmSmallSearchClub"));
    f->addWidget(ffrmSmallSearchClub);
    ffrmSmallSearchClub->OpenRequested = [this] {
        ffrmSmallSearchClub->OpenSearch(FVM->GetClubIdEnumBinding(), TSysVarSettingsVantor::GetInstance().CompanyId());
    };
    ffrmSmallSearchClub->Picked = [this](TDBObject* aClub) {
        if (auto* c = dynamic_cast<TClub*>(aClub)) FVM->SetClubEnumBinding(c);
        else FVM->SetClubEnumBinding(kAll, QStringLiteral("Todos"));
    };

    AddFilterLabel(QStringLiteral("Staff"));
    FStaffList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Name"), false, QString(), false, true, QStringLiteral("Todos"), kAll);
    FStaffList->SetClassName(QStringLiteral("TEntityView"));
    ffrmSmallSearchStaff = MakeLookup(mtvFilter, "ffrmSmallSearchStaff", FStaffList);
    f->addWidget(ffrmSmallSearchStaff);
    connect(ffrmSmallSearchStaff->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchStaff->StartSearch();
        FStaffList->RefreshFrameForEntity({int(TEntityType::etSaleman), int(TEntityType::etTrainer), int(TEntityType::etNutrio)}, kNoType,
                                          kNoType, false);
    });

    AddFilterLabel(QStringLiteral("Estado"));
    FStatusList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString());
    FStatusList->SetClassName(QStringLiteral("TMemberStatusFilter"));
    ffrmSmallSearchStatus = MakeLookup(mtvFilter, "ffrmSmallSearchStatus", FStatusList);
    f->addWidget(ffrmSmallSearchStatus);
    connect(ffrmSmallSearchStatus->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchStatus->StartSearch();
        FStatusList->RefreshFrame(TSmallSearchType::ByMethod, true, FVM->GetMemberStatusIdEnumBinding(), kNoType);
    });

    AddFilterLabel(QStringLiteral("Desde"));
    deStartDate = new TDateEdit(QDate(2000, 1, 1), mtvFilter);
    deStartDate->setObjectName(QStringLiteral("deStartDate"));
    deStartDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    deStartDate->setCalendarPopup(true);
    f->addWidget(deStartDate);

    lblReason = AddFilterLabel(QStringLiteral("Motivo de Adesão"));
    lblReason->setObjectName(QStringLiteral("lblReason"));
    tcReason = new QStackedWidget(mtvFilter);
    tcReason->setObjectName(QStringLiteral("tcReason"));
    auto reason = [&](const char* aName, TStatusRFilter* aFilter, int aKind) {
        auto* list = new TFrameSmallSearchForPopup(this, aFilter, QStringLiteral("Title"), false, QString(), false, true,
                                                   QStringLiteral("Todos"), kAll);
        list->SetClassName(QStringLiteral("TStatusR"));
        auto* p = MakeLookup(tcReason, aName, list);
        tcReason->addWidget(p);
        connect(p->btnObjctId, &QAbstractButton::clicked, this, [p, list, aKind] {
            p->StartSearch();
            list->RefreshFrame(TSmallSearchType::ByMethod, true, TLookupId::None, aKind);
        });
        return p;
    };
    ffrmSmallSearchLeadingSource = reason("ffrmSmallSearchLeadingSource", &FLeadingSourceFilter, 0);
    ffrmSmallSearchCancelationReason = reason("ffrmSmallSearchCancelationReason", &FCancelationFilter, 1);
    ffrmSmallSearchStandByReason = reason("ffrmSmallSearchStandByReason", &FStandByFilter, 2);
    tcReason->setFixedHeight(ffrmSmallSearchLeadingSource->sizeHint().height());
    f->addWidget(tcReason);

    AddFilterLabel(QStringLiteral("Etiquetas"));
    FTagModeList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString());
    FTagModeList->SetClassName(QStringLiteral("TTags"));
    ffrmSmallSearchTags = MakeLookup(mtvFilter, "ffrmSmallSearchTags", FTagModeList);
    f->addWidget(ffrmSmallSearchTags);
    connect(ffrmSmallSearchTags->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchTags->StartSearch();
        FTagModeList->RefreshFrame(TSmallSearchType::ByMethod, true, FVM->TagsItem().Id(), kNoType);
    });
    frmTagNames = TFrameHeader::MakeTagStrip(mtvFilter, QStringLiteral("TTag"), nullptr, this);
    if (frmTagNames) {
        frmTagNames->TagWidget()->setObjectName(QStringLiteral("frmTagNames"));
        f->addWidget(frmTagNames->TagWidget());
        frmTagNames->ShowTagNames(QString(), false, true);
    }
}

void TFrameMessageCenterMembers::ShowFilters() {
    ffrmSmallSearchClub->SetText(FVM->ClubItem().Description());
    ffrmSmallSearchStaff->btnObjctId->setText(FVM->StaffItem().Description());
    ffrmSmallSearchStatus->btnObjctId->setText(FVM->MemberStatusItem().Description());
    ffrmSmallSearchTags->btnObjctId->setText(FVM->TagsItem().Description());
    ffrmSmallSearchLeadingSource->btnObjctId->setText(FVM->ReasonItem(TReasonKind::LeadingSource).Description());
    ffrmSmallSearchCancelationReason->btnObjctId->setText(FVM->ReasonItem(TReasonKind::Cancellation).Description());
    ffrmSmallSearchStandByReason->btnObjctId->setText(FVM->ReasonItem(TReasonKind::StandBy).Description());
}

void TFrameMessageCenterMembers::SearchObject(TSearchedObject& aObject) {
    if (ffrmSmallSearchStaff->IsSearching()) {
        if (auto* staff = dynamic_cast<TEntityView*>(aObject.Object)) FVM->SetEntityViewFilter(staff);
        else if (aObject.Entry) FVM->SetEntityViewFilter(aObject.Entry->Id(), kNoType, aObject.Entry->Description());
        else return;
        ffrmSmallSearchStaff->EndSearch();
    } else if (ffrmSmallSearchStatus->IsSearching() && aObject.Entry) {
        ChooseStatus(aObject.Entry->Id(), aObject.Entry->Description());
        ffrmSmallSearchStatus->EndSearch();
    } else if (ffrmSmallSearchTags->IsSearching() && aObject.Entry) {
        FVM->SetTagsEnumBinding(aObject.Entry->Id(), aObject.Entry->Description());
        ffrmSmallSearchTags->EndSearch();
    }
}

void TFrameMessageCenterMembers::ChooseStatus(int aId, const QString& aDescription) {
    const TReasonSwitch s = FVM->ChooseStatus(aId, aDescription);
    lblReason->setText(s.Label);
    tcReason->setCurrentIndex(int(s.Kind));
    deStartDate->setEnabled(s.SinceEnabled);
}

void TFrameMessageCenterMembers::ReasonPicked(TReasonKind aKind, TSearchedObject& aObject) {
    TFrameSearchWithButtonAndPopup* p = aKind == TReasonKind::Cancellation ? ffrmSmallSearchCancelationReason
                                        : aKind == TReasonKind::StandBy    ? ffrmSmallSearchStandByReason
                                                                           : ffrmSmallSearchLeadingSource;
    if (auto* r = dynamic_cast<TStatusR*>(aObject.Object)) FVM->SetStatusR(aKind, r);
    else if (aObject.Entry) FVM->SetStatusR(aKind, aObject.Entry->Id(), aObject.Entry->Description());
    else return;
    p->EndSearch();
}

TMessageCenterMembersQuery TFrameMessageCenterMembers::CurrentQuery() const {
    return FVM->Query(TDateTime::FromDate(deStartDate->date()), frmTagNames ? frmTagNames->TagNames() : QString(),
                      TSysVarSettingsVantor::GetInstance().CompanyId(), TDateTime::Now());
}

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
    FOpened = std::make_unique<TMemberView>();
    FOpened->SetId(aId);
    FFrameShortcut(FOpened.get());
}
