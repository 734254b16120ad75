#include "Frame.MessageCenter.AccReq.Absence.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.AbsenceRange.h"
#include "Frame.Header.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.ColorDot.h"
#include "Grid.View.h"
#include "Sys.AppException.h"
#include "Sys.VarSettingsVantor.h"
#include "iView.Lookup.h"

#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kMcaNoType = -9999997;

TContactListLook McaLook() {
    TContactListLook l;
    l.ExportTitle = QStringLiteral("Contactos - Ausentes");
    l.StretchField = QStringLiteral("MemberName");
    return l;
}

}  // namespace

TFrameMessageCenterAccReqAbsence::TFrameMessageCenterAccReqAbsence(QWidget* aOwner, TFrameShortcut aFrameShortcut,
                                                                   std::function<void(int)> aFrameShortcutCredits)
    : TFrameContactList(aOwner, McaLook(), std::move(aFrameShortcutCredits)),
      FVM(new TViewModelAccReqAbsence(this)),
      FFrameShortcut(std::move(aFrameShortcut)) {
    GridStateMark(QColor(0x00, 0xBA, 0xAD), QStringLiteral("active"));
    GridStateMark(QColor(0xFF, 0xC3, 0x00), QStringLiteral("StandBy"));
    GridStateMark(QColor(0x1D, 0x1C, 0x1D), QStringLiteral("noActive"));
    WatchTasks(&FVM->Tasks());
    BuildList(FVM->Rows());
    QVBoxLayout* f = Filters();

    AddFilterLabel(QStringLiteral("Etiquetas"));
    FTagModeList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString());
    FTagModeList->SetClassName(QStringLiteral("TTags"));
    ffrmSmallSearchTags = MakeLookup(mtvFilter, "ffrmSmallSearchTags", FTagModeList);
    f->addWidget(ffrmSmallSearchTags);
    frmTagNames = TFrameHeader::MakeTagStrip(mtvFilter, QStringLiteral("TTag"), nullptr, this);
    if (frmTagNames) {
        frmTagNames->TagWidget()->setObjectName(QStringLiteral("frmTagNames"));
        f->addWidget(frmTagNames->TagWidget());
        frmTagNames->ShowTagNames(QString(), false, true);
    }
    AddFilterLabel(QStringLiteral("Clube"));
    FClubList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Name"), false, QString(), false, true, QStringLiteral("Todos"),
                                              DashboardList::kAll);
    FClubList->SetClassName(QStringLiteral("TClub"));
    ffrmSmallSearchClub = MakeLookup(mtvFilter, "ffrmSmallSearchClub", FClubList);
    f->addWidget(ffrmSmallSearchClub);
    AddFilterLabel(QStringLiteral("Estado do cliente"));
    FStatusList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString());
    FStatusList->SetClassName(QStringLiteral("TMemberStatus"));
    ffrmSmallSearchMemberStatus = MakeLookup(mtvFilter, "ffrmSmallSearchMemberStatus", FStatusList);
    f->addWidget(ffrmSmallSearchMemberStatus);

    // Up to 356 and 365 days, 15 to 15 at first.
    auto* range = new TAbsenceRange(mtvFilter, {356, 365, 15, 15});
    f->addWidget(range);
    rbAbsentBetween = range->rbAbsentBetween;
    rbSleepers = range->rbSleepers;
    nbAbsenceDaysFrom = range->nbAbsenceDaysFrom;
    nbAbsenceDaysTo = range->nbAbsenceDaysTo;

    connect(ffrmSmallSearchTags->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchTags->StartSearch();
        FTagModeList->RefreshFrame(TSmallSearchType::ByDescription, true, FVM->BindingId(TViewModelAccReqAbsence::Tags), kMcaNoType);
    });
    connect(ffrmSmallSearchClub->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchClub->StartSearch();
        FClubList->RefreshFrame(TSmallSearchType::ByDescription, true, FVM->GetClubeFilterEnumBinding(),
                                TSysVarSettingsVantor::GetInstance().CompanyId());
    });
    connect(ffrmSmallSearchMemberStatus->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchMemberStatus->StartSearch();
        FStatusList->RefreshFrame(TSmallSearchType::ByMethod, true, FVM->GetMemberStatusEnumBinding(), kMcaNoType);
    });
    ShowFilters();
    LoadData();
}

TFrameMessageCenterAccReqAbsence::~TFrameMessageCenterAccReqAbsence() = default;

void TFrameMessageCenterAccReqAbsence::ShowFilters() {
    ffrmSmallSearchClub->btnObjctId->setText(FVM->BindingText(TViewModelAccReqAbsence::Club));
    ffrmSmallSearchMemberStatus->btnObjctId->setText(FVM->BindingText(TViewModelAccReqAbsence::MemberStatus));
    ffrmSmallSearchTags->btnObjctId->setText(FVM->BindingText(TViewModelAccReqAbsence::Tags));
}

void TFrameMessageCenterAccReqAbsence::SearchObject(TSearchedObject& aObject) {
    if (ffrmSmallSearchClub->IsSearching()) {
        if (auto* club = dynamic_cast<TClub*>(aObject.Object)) FVM->SetClubFilterEnumBinding(int(club->Id()), club->Name());
        else if (aObject.Entry) FVM->SetClubFilterEnumBinding(aObject.Entry->Id(), aObject.Entry->Description());
        else return;
        ffrmSmallSearchClub->EndSearch();
    } else if (ffrmSmallSearchMemberStatus->IsSearching() && aObject.Entry) {
        FVM->SetMemberStatusEnumBinding(aObject.Entry->Id(), aObject.Entry->Description());
        ffrmSmallSearchMemberStatus->EndSearch();
    } else if (ffrmSmallSearchTags->IsSearching() && aObject.Entry) {
        FVM->SetTagsEnumBinding(aObject.Entry->Id());
        ffrmSmallSearchTags->EndSearch();
    } else {
        return;
    }
    ShowFilters();
}

void TFrameMessageCenterAccReqAbsence::LoadData() {
    // The boxes' values as they are: the server answers a range that does not hold.
    const int from = nbAbsenceDaysFrom->value(), to = nbAbsenceDaysTo->value();
    const bool sleepers = rbSleepers->isChecked();
    const QString tags = frmTagNames ? frmTagNames->TagNames() : QString();
    const bool exclude = FVM->GetTagsEnumBindingBoolean();
    BeginLoad();
    FVM->Load(sleepers ? FVM->GetAccessAbsencesViewSleepersForMailing(tags, 1, exclude) : FVM->GetAccessAbsencesViewForMailing(from, to, tags, 1, exclude),
              [this] { LoadSucceeded(); },
              // The program's message box, as every unhandled error.
              [this](const QString& aText) { TSysAppException::GetInstance().AppException(this, ESysError(aText)); },
              [this] { EndLoad(); });
}

void TFrameMessageCenterAccReqAbsence::OpenLink(int aSourceRow, const QString& aField, qint64 aId) {
    if (aField != QLatin1String("CustomCod") || !FFrameShortcut) return;
    grdData->SelectSourceRow(aSourceRow);
    FFrameShortcut(FVM->GetMemberForOpen(aId));
}
