#include "Frame.MessageCenter.AccReq.Absence.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.AbsenceRange.h"
#include "Frame.DashboardList.h"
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
    MarkMemberStatuses();
    WatchTasks(&FVM->Tasks());
    BuildList(FVM->Rows());
    QVBoxLayout* f = Filters();

    // The pickers show the view model's bindings and take their picks (SearchObject).
    FPickers = std::make_unique<TDashboardPickers>(this, this, FVM->Bindings());
    const auto picker = [this, f](const char* aName, const QString& aBinding, const QString& aClassName, const QString& aColumn, bool aAll,
                                  TDashboardPickers::TOpen aOpen) {
        TFrameSearchWithButtonAndPopup* button =
            FPickers->Add(mtvFilter, QString::fromLatin1(aName), aBinding, aClassName, aColumn, aAll, std::move(aOpen));
        f->addWidget(button);
        return button;
    };
    AddFilterLabel(QStringLiteral("Etiquetas"));
    ffrmSmallSearchTags = picker("ffrmSmallSearchTags", TViewModelAccReqAbsence::Tags, QStringLiteral("TTags"), QStringLiteral("Description"),
                                 false, [](TFrameSmallSearchForPopup& aList, int aCurrent) {
                                     aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, kMcaNoType);
                                 });
    frmTagNames = TFrameHeader::MakeTagStrip(mtvFilter, QStringLiteral("TTag"), nullptr, this);
    if (frmTagNames) {
        frmTagNames->TagWidget()->setObjectName(QStringLiteral("frmTagNames"));
        f->addWidget(frmTagNames->TagWidget());
        frmTagNames->ShowTagNames(QString(), false, true);
    }
    AddFilterLabel(QStringLiteral("Clube"));
    ffrmSmallSearchClub = picker("ffrmSmallSearchClub", TViewModelAccReqAbsence::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true,
                                 &DashboardList::CompanyClubs);
    AddFilterLabel(QStringLiteral("Estado do cliente"));
    ffrmSmallSearchMemberStatus =
        picker("ffrmSmallSearchMemberStatus", TViewModelAccReqAbsence::MemberStatus, QStringLiteral("TMemberStatus"),
               QStringLiteral("Description"), false, [](TFrameSmallSearchForPopup& aList, int aCurrent) {
                   aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, kMcaNoType);
               });

    // Up to 356 and 365 days, 15 to 15 at first.
    auto* range = new TAbsenceRange(mtvFilter, {356, 365, 15, 15});
    f->addWidget(range);
    rbAbsentBetween = range->rbAbsentBetween;
    rbSleepers = range->rbSleepers;
    nbAbsenceDaysFrom = range->nbAbsenceDaysFrom;
    nbAbsenceDaysTo = range->nbAbsenceDaysTo;

    FPickers->ShowBindings();
    LoadData();
}

TFrameMessageCenterAccReqAbsence::~TFrameMessageCenterAccReqAbsence() = default;

void TFrameMessageCenterAccReqAbsence::SearchObject(TSearchedObject& aObject) {
    // The tag mode's item is "include" (0) or "exclude".
    FPickers->Pick(aObject, [this](const QString& aBinding, TSearchedObject& aPicked) {
        if (aBinding != TViewModelAccReqAbsence::Tags || !aPicked.Entry) return false;
        FVM->SetTagsEnumBinding(aPicked.Entry->Id());
        return true;
    });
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
