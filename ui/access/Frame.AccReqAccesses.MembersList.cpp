#include "Frame.AccReqAccesses.MembersList.h"

#include "Frame.DateBox.h"

#include "AccReqDashboards.Rules.h"
#include "Frame.Header.h"
#include "Frame.SmallSearchForPopup.h"
#include "Sys.VarSettingsVantor.h"
#include "iView.Lookup.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TAccReqMembersListFrame::TAccReqMembersListFrame(QWidget* aOwner, TDashboardListViewModel* aViewModel, TDashboardListLook aLook,
                                                 iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                                 const TFrameFilterParams& aFrameFilterParams, std::function<void(int)> aCredits)
    : TDashboardListFrame(aOwner, aViewModel, std::move(aLook), std::move(aFrameShortcut), std::move(aCredits)),
      FFrameFilterParamsGlobal(aFrameFilterParams) {
    // The workspace tab closes the screen; nothing here asks it to.
    Q_UNUSED(aDestroyFrame);
}

TAccReqMembersListFrame::~TAccReqMembersListFrame() = default;

void TAccReqMembersListFrame::BuildFilters(const std::function<void()>& aBetween) {
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("FfrmSmallSearchClubEnumBinding"), ClubBinding(), QStringLiteral("TClub"), QStringLiteral("Name"), true,
              [company](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, company); });
    AddFilterLabel(QStringLiteral("Data"));
    auto date = [this](const char* aName) {
        auto* d = new TDateEdit(mtvFilter);
        d->setObjectName(QString::fromLatin1(aName));
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    deBeginDate = date("deBeginDate");
    deEndDate = date("deEndDate");
    auto* days = new QHBoxLayout();
    days->addWidget(deBeginDate, 1);
    days->addWidget(deEndDate, 1);
    Filters()->addLayout(days);
    if (aBetween) aBetween();
    AddFilterLabel(QStringLiteral("Etiquetas"));
    AddPicker(QStringLiteral("FfrmSmallSearchTagsEnumBinding"), QStringLiteral("Tags"), QStringLiteral("TTags"), QStringLiteral("Description"), false,
              [](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, -9999997); });
    frmTagNames = TFrameHeader::MakeTagStrip(mtvFilter, QStringLiteral("TTag"), nullptr, this);
    if (frmTagNames) {
        frmTagNames->TagWidget()->setObjectName(QStringLiteral("frmTagNames"));
        Filters()->addWidget(frmTagNames->TagWidget());
        frmTagNames->ShowTagNames(QString(), false, true);
    }
    btnDistincAccessByDay = new QPushButton(QStringLiteral("Contabilizar entradas apenas em dias diferenciados"), mtvFilter);
    btnDistincAccessByDay->setObjectName(QStringLiteral("btnDistincAccessByDay"));
    btnDistincAccessByDay->setCheckable(true);
    const bool byDays = TSysVarSettingsVantor::GetInstance().AccessesForNumberOfDays();
    btnDistincAccessByDay->setVisible(byDays);
    btnDistincAccessByDay->setEnabled(byDays);
    Filters()->addWidget(btnDistincAccessByDay);
}

void TAccReqMembersListFrame::RefreshFrame(const TFrameFilterParams& aFrameFilterParams) {
    FFrameFilterParamsGlobal = aFrameFilterParams;
    FApplyParams = true;
    LoadData();
}

QString TAccReqMembersListFrame::LoadRefusal() const {
    // The record's period counts until the drawer shows it.
    if (FApplyParams) return AccReqDashboards::ListPeriodRefusal(FFrameFilterParamsGlobal.StartDate, FFrameFilterParamsGlobal.EndDate);
    return AccReqDashboards::ListPeriodRefusal(TDateTime::FromDate(deBeginDate->date()), TDateTime::FromDate(deEndDate->date()));
}

void TAccReqMembersListFrame::BeforeLoad() {
    if (FApplyParams) {
        const TFrameFilterParams& p = FFrameFilterParamsGlobal;
        ListViewModel()->SetBinding(ClubBinding(), p.ClubId, p.ClubName);
        deBeginDate->setDate(p.StartDate.Date());
        deEndDate->setDate(p.EndDate.Date());
        if (btnDistincAccessByDay->isEnabled()) btnDistincAccessByDay->setChecked(p.DistincAccessByDay);
        ShowBindings();
    }
    FApplyParams = false;
}

TAccReqMembersQuery TAccReqMembersListFrame::MembersQuery() const {
    TAccReqMembersQuery q;
    q.ClubId = ListViewModel()->BindingId(ClubBinding());
    q.CompanyId = TSysVarSettingsVantor::GetInstance().CompanyId();
    q.StartDate = TDateTime::FromDate(deBeginDate->date());
    q.EndDate = TDateTime::FromDate(deEndDate->date()).AddDays(1).AddMs(-1);
    q.NumberOfRecords = DashboardList::kAll;
    q.TagNames = frmTagNames ? frmTagNames->TagNames() : QString();
    q.TagOperator = 1;
    q.TagExclude = ListViewModel()->BindingId(QStringLiteral("Tags")) == int(TTags::tagsExclude);
    q.DistincAccessByDay = btnDistincAccessByDay->isEnabled() && btnDistincAccessByDay->isChecked();
    return q;
}

void TAccReqMembersListFrame::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    if (aField == QLatin1String("EntityIdCalc")) OpenMemberLink(aSourceRow, aHref);
}
