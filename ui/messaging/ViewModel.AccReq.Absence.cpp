#include "ViewModel.AccReq.Absence.h"

#include "DB.Client.AccReq.h"
#include "DB.Schema.Views.h"
#include "Frame.ContactList.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

namespace AccReqAbsence {

QString CountText(int aRows) { return QString::fromUtf8("%1 AUSÊNCIAS").arg(aRows); }

QString ContactCalc(const QString& aContact) {
    const char* color = TSysMisc::SMSCellPhoneValidate(aContact) ? "#000000" : "#FF0000";
    return QStringLiteral("<font color=\"%1\">%2  </font>").arg(QLatin1String(color), aContact.toHtmlEscaped());
}

QString MarketingDesc(int aAuth) {
    return aAuth == 1 ? QStringLiteral("Sim") : QString::fromUtf8("<a href=\"\"><font color=\"#FF0000\">Não</font></a>");
}

QString LastCheckInDesc(const TAccessAbsencesView& r) {
    return r.LastCheckIn().IsZero() ? QStringLiteral("...") : r.LastCheckIn().Date().toString(QStringLiteral("dd-MM-yyyy"));
}

QString AbsenceDaysDesc(const TAccessAbsencesView& r) { return r.LastCheckIn().IsZero() ? QString() : QString::number(r.AbsenceDays()); }

QString IconMemberStatus(int aMemberStatusId) {
    if (aMemberStatusId == 4) return QStringLiteral("<IMG src=\"noActive\"><z>Cancelado</z>");
    if (aMemberStatusId == 3) return QStringLiteral("<IMG src=\"StandBy\"><z>Suspenso</z>");
    return QStringLiteral("<IMG src=\"active\"><z>Ativo</z>");
}

}  // namespace AccReqAbsence

namespace {

using TAbsentRow = TAccessAbsencesView;

struct TAbsentLoaded {
    TDBClientAccReq Client;
    std::unique_ptr<TDBList<TAbsentRow>> Answer;
};

enum TAbsentField {
    arfIsSelected, arfCustomCod, arfMemberName, arfContactCalc, arfEmail, arfMarketing, arfTagNames, arfCreated, arfTrainerName, arfClubName, arfLastCheckIn,
    arfAbsenceDays, arfIconMemberStatus
};

QList<TGridField> AbsentFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    auto f = [](const char* aName, const char* aLabel, int aWidth, Qt::Alignment aAlign, TGridFieldKind aKind = TGridFieldKind::Text) {
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aLabel), aWidth, aAlign, aKind);
    };
    return {f("IsSelected", " ", 40, centre, TGridFieldKind::Check),
            f("CustomCod", "Código", 78, left, TGridFieldKind::Html),
            f("MemberName", "Nome", 200, left),
            f("ContactCalc", "Contacto", 120, left, TGridFieldKind::Html),
            f("Email", "Email", 184, left),
            f("MarketingPromotionsAuthDesc", "Marketing", 87, centre, TGridFieldKind::Html),
            f("TagNames", "Etiquetas", 160, left),
            f("EntityCreatedDateCalc", "Inscrição", 110, left),
            f("TrainerName", "Professor", 200, left),
            f("ClubName", "Clube", 100, left),
            f("LastCheckInDesc", "Última Entrada", 120, left),
            f("AbsenceDaysDesc", "Dias de Ausência", 110, centre),
            f("IconMemberStatus", "Estado", 120, centre, TGridFieldKind::Html)};
}

const TAbsentRow& AbsentRow(const TDBObject& aRow) { return static_cast<const TAbsentRow&>(aRow); }

template <typename TCall>
TDashboardListViewModel::TQuery AbsentQuery(TCall aCall) {
    return [aCall] {
        auto loaded = std::make_shared<TAbsentLoaded>();
        loaded->Answer = aCall(loaded->Client);
        TDashboardLoaded out;
        if (loaded->Answer)
            for (TAbsentRow* r : *loaded->Answer) out.Rows << r;
        out.Owner = loaded;
        return out;
    };
}

}  // namespace

TViewModelAccReqAbsence::TViewModelAccReqAbsence(QObject* aParent)
    : TDashboardListViewModel(
          AbsentFields(),
          [](const TDBObject& aRow, int aField) -> QVariant {
              const TAbsentRow& r = AbsentRow(aRow);
              switch (aField) {
              case arfIsSelected: return r.IsSelected();
              case arfCustomCod: return DashboardList::MemberLink(r.MemberId(), r.CustomCod());
              case arfMemberName: return r.MemberName();
              case arfContactCalc: return AccReqAbsence::ContactCalc(r.Contact());
              case arfEmail: return r.Email();
              case arfMarketing: return AccReqAbsence::MarketingDesc(r.MarketingPromotionsAuth());
              case arfTagNames: return r.TagNames();
              case arfCreated: return r.EntityCreatedDate().IsZero() ? QString() : r.EntityCreatedDate().Date().toString(QStringLiteral("dd-MM-yyyy"));
              case arfTrainerName: return r.TrainerName();
              case arfClubName: return r.ClubName();
              case arfLastCheckIn: return AccReqAbsence::LastCheckInDesc(r);
              case arfAbsenceDays: return AccReqAbsence::AbsenceDaysDesc(r);
              case arfIconMemberStatus: return AccReqAbsence::IconMemberStatus(r.MemberStatusId());
              default: return {};
              }
          },
          // The tick acts on the ticked row itself.
          [](TDBObject& aRow, bool aChecked) { static_cast<TAbsentRow&>(aRow).SetIsSelected(aChecked); }, {},
          [](const QList<TDBObject*>&) { return QVariantList{}; }, aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetClubFilterEnumBinding(settings.ClubId(), settings.ClubName());
    SetMemberStatusEnumBinding(1, TEnumTranslator::Translate(TMemberStatus(1)));
    SetTagsEnumBinding(0);
}

TViewModelAccReqAbsence::~TViewModelAccReqAbsence() = default;

void TViewModelAccReqAbsence::SetTagsEnumBinding(int aId) {
    const TTags tags = aId == 0 ? TTags::tagsInclude : TTags::tagsExclude;
    SetBinding(Tags, int(tags), TEnumTranslator::Translate(tags), QStringLiteral("TTags"));
}

TDashboardListViewModel::TQuery TViewModelAccReqAbsence::GetAccessAbsencesViewForMailing(int aFrom, int aTo, const QString& aTagNames,
                                                                                         int aTagOperator, bool aTagExclude) const {
    const int club = GetClubeFilterEnumBinding(), status = GetMemberStatusEnumBinding();
    const int company = TSysVarSettingsVantor::GetInstance().CompanyId();
    return AbsentQuery([=](TDBClientAccReq& c) {
        return c.GetAccessAbsencesViewBetween(DashboardList::kAll, club, company, status, aFrom, aTo, aTagNames, aTagOperator, aTagExclude);
    });
}

TDashboardListViewModel::TQuery TViewModelAccReqAbsence::GetAccessAbsencesViewSleepersForMailing(const QString& aTagNames, int aTagOperator,
                                                                                                 bool aTagExclude) const {
    const int club = GetClubeFilterEnumBinding(), status = GetMemberStatusEnumBinding();
    const int company = TSysVarSettingsVantor::GetInstance().CompanyId();
    return AbsentQuery([=](TDBClientAccReq& c) {
        return c.GetAccessAbsencesViewBetweenSleepers(DashboardList::kAll, club, company, status, aTagNames, aTagOperator, aTagExclude);
    });
}

const TAccessAbsencesView* TViewModelAccReqAbsence::Row(int aRow) const { return static_cast<const TAbsentRow*>(Rows()->Row(aRow)); }

QList<TSendRecipient> TViewModelAccReqAbsence::Recipients(int aMailingType) const {
    return TDashboardListViewModel::Recipients(aMailingType, [](const TDBObject& aRow, int aType) -> std::optional<TSendRecipient> {
        const TAbsentRow& r = AbsentRow(aRow);
        if (r.MemberId() == 0 || !r.IsSelected()) return std::nullopt;
        return ContactList::Recipient(r.MemberId(), r.CustomCod(), r.MemberName(), r.Email(), r.CellPhone(), r.MarketingPromotionsAuth() == 1,
                                      aType);
    });
}
