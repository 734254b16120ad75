#include "Frame.MessageCenter.BirthdayMember.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.DashboardList.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.ColorDot.h"
#include "Grid.View.h"
#include "MbrStatDecor.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.BirthdayMember.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace MessageCenterBirthday {

QString PeriodRefusal(const QDate& aBegin, const QDate& aEnd) {
    const qint64 days = aBegin.daysTo(aEnd);
    if (std::trunc(std::fabs(double(days)) / 365.25) >= 1) return TooLong;
    if (days < 0) return EndBeforeStart;
    return {};
}

QString CountText(int aCount) {
    return QString::number(aCount) + (aCount == 1 ? QStringLiteral(" ANIVERSARIANTE") : QStringLiteral(" ANIVERSARIANTES"));
}

}  // namespace MessageCenterBirthday

namespace {

const QString kStatus = QStringLiteral("MemberStatus");

TContactListLook BirthdayLook() {
    TContactListLook l;
    l.ExportTitle = QStringLiteral("Contactos - Aniversariantes");
    l.StretchField = QStringLiteral("MemberEmail");
    return l;
}

QDateEdit* BirthdayDate(QWidget* aParent, const char* aName, const TDateTime& aValue) {
    return NewDateBox(aParent, QString::fromLatin1(aName), aValue.IsZero() ? TDateTime::Now().Date() : aValue.Date());
}

}  // namespace

TFrameMessageCenterBirthdayMember::TFrameMessageCenterBirthdayMember(QWidget* aOwner, TFrameShortcut aFrameShortcut,
                                                                     const TFrameFilterParams& aFrameFilterParams,
                                                                     std::function<void(int)> aFrameShortcutCredits)
    : TFrameContactList(aOwner, BirthdayLook(), std::move(aFrameShortcutCredits)),
      FVM(new TViewModelBirthdayMember(this)),
      FFilterParams(aFrameFilterParams),
      FFrameShortcut(std::move(aFrameShortcut)) {
    MarkMemberStatuses();
    WatchTasks(&FVM->Tasks());
    BuildList(FVM->adsData());

    AddFilterLabel(QStringLiteral("Data"));
    deStartDate = BirthdayDate(mtvFilter, "deStartDate", FFilterParams.StartDate);
    deEndDate = BirthdayDate(mtvFilter, "deEndDate", FFilterParams.EndDate);
    auto* dates = new QHBoxLayout();
    dates->addWidget(deStartDate, 1);
    dates->addWidget(deEndDate, 1);
    Filters()->addLayout(dates);

    ffrmSmallSearchClub = AddClubFilter([this] { return int(FVM->GetClubeFilterEnumBinding()); },
                                        [this](int aId, const QString& aName) {
                                            FVM->SetClubFilterEnumBinding(aId, aName);
                                            ShowFilters();
                                        });

    AddFilterLabel(QStringLiteral("Estado"));
    FPickers = std::make_unique<TDashboardPickers>(this, this, FBindings);
    ffrmSmallSearchStatus = FPickers->Add(mtvFilter, QStringLiteral("ffrmSmallSearchStatus"), kStatus, QStringLiteral("TMemberStatus"),
                                          QStringLiteral("Description"), false, [](TFrameSmallSearchForPopup& aList, int aCurrent) {
                                              aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, TLookupId::None);
                                          });
    Filters()->addWidget(ffrmSmallSearchStatus);

    const auto& settings = TSysVarSettingsVantor::GetInstance();
    FVM->SetClubFilterEnumBinding(settings.ClubId(), settings.ClubName());
    FVM->SetMemberStatusEnumBinding(1, TEnumTranslator::Translate(TMemberStatus(1)));
    ShowFilters();
    LoadData();
}

TFrameMessageCenterBirthdayMember::~TFrameMessageCenterBirthdayMember() = default;

void TFrameMessageCenterBirthdayMember::ShowFilters() {
    ffrmSmallSearchClub->SetText(FVM->GetClubeFilterEnumBindingName());
    FBindings.Set(kStatus, FVM->GetMemberStatusEnumBinding(), FVM->GetMemberStatusEnumBindingName());
    FPickers->ShowBindings();
}

void TFrameMessageCenterBirthdayMember::SearchObject(TSearchedObject& aObject) {
    // Only a status item (a record of another kind is no status).
    if (!aObject.Entry) return;
    if (FPickers->Pick(aObject) != kStatus) return;
    FVM->SetMemberStatusEnumBinding(FBindings.Id(kStatus), FBindings.Text(kStatus));
    ShowFilters();
}

void TFrameMessageCenterBirthdayMember::LoadData() {
    const QString refusal = MessageCenterBirthday::PeriodRefusal(deStartDate->date(), deEndDate->date());
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    BeginLoad();
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    FVM->GetBirthdayMemberForMailing(settings.CompanyId(), FVM->GetClubeFilterEnumBinding(), FVM->GetMemberStatusEnumBinding(),
                                     TDateTime::FromDate(deStartDate->date()), TDateTime::FromDate(deEndDate->date()),
                                     [this](const QString& aError) {
                                         if (aError.isEmpty()) LoadSucceeded();
                                         else ShowBaseErrorMessage(aError, QStringLiteral("Erro"));
                                         EndLoad();
                                     });
}

int TFrameMessageCenterBirthdayMember::CountSelected() const { return FVM->GetCountSelected(); }

QList<TSendRecipient> TFrameMessageCenterBirthdayMember::Recipients(int aMailingType) const {
    QList<TSendRecipient> out;
    for (int i = 0; i < FVM->CountNumberBirhtdayMembers(); ++i) {
        const TMbrStatDecor* r = FVM->Row(i);
        if (r && r->IsSelected())
            out << ContactList::Recipient(r->MemberId(), r->CustomCod(), r->MemberName(), r->MemberEmail(), r->MemberCellPhone(),
                                          r->MarketingPromotionsAuth(), aMailingType);
    }
    return out;
}

QString TFrameMessageCenterBirthdayMember::CountText() const {
    return MessageCenterBirthday::CountText(FVM->CountNumberBirhtdayMembers());
}

void TFrameMessageCenterBirthdayMember::OpenLink(int aSourceRow, const QString& aField, qint64 aId) {
    Q_UNUSED(aId);
    const TMbrStatDecor* row = FVM->Row(aSourceRow);
    if (aField != QLatin1String("CustomCodLink") || !FFrameShortcut || !row) return;
    grdData->SelectSourceRow(aSourceRow);
    // The row's member (the link's anchor is its status record).
    if (TDBObject* member = FVM->GetMemberForOpenCrud(qint32(row->MemberId()))) FFrameShortcut(member);
}

void TFrameMessageCenterBirthdayMember::AfterSend() {
    CloseSendMailing();
    // The rows stay ticked; the count reads 0 after a sending.
    btnSelected->setText(ContactList::SelectedText(0));
    btnSelected->setEnabled(false);
    btnSelectedShort->setVisible(false);
}
