#include "ViewModel.DashboardCenter.PTSessions.Adhesions.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "Dashboard.PTSessions.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Sys.Math.h"
#include "Sys.PTSessionValue.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <algorithm>

namespace {

using TPTAdhesionsVM = TViewModelDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails;

enum TPTAdhesionsField {
    pafCustomCod, pafEntityName, pafCellPhone, pafClubName, pafEntProStartCalc, pafCanceledIn, pafProductDescription, pafPackSessionTime,
    pafSalePrice, pafTrainerName, pafTrainerGroup, pafMemberGroup, pafPlanGroup, pafStartGroup
};

QList<TGridField> PTAdhesionsFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    auto text = [&](const char* aName, const char* aCaption, int aWidth) {
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aCaption), aWidth, left, TGridFieldKind::Text);
    };
    TGridField price(QStringLiteral("SalePrice"), QStringLiteral("Valor (%1)").arg(settings.CurrencyCode()), 90, right, TGridFieldKind::Number, true,
                     gftNone);
    price.Format = settings.PrinterRound();
    QList<TGridField> f{{QStringLiteral("CustomCod"), QStringLiteral("Código"), 147, left, TGridFieldKind::Html, true, gftCount},
                        text("EntityName", "Cliente", 150),
                        text("CellPhone", "Contacto", 90),
                        text("ClubName", "Clube", 130),
                        text("EntProStartCalc", "Início", 100),
                        text("CanceledIn", "Cancelado em", 100),
                        text("ProductDescription", "Plano", 225),
                        {QStringLiteral("PackSessionTime"), QStringLiteral("Duração"), 80, right, TGridFieldKind::Integer},
                        price,
                        text("TrainerName", "Professor", 160)};
    for (const char* g : {"EntityNameOwGroup", "MemberNameGroup", "ProductDescriptionGroup", "SchedulingGroup"})
        f << TGridField(QString::fromLatin1(g), QString(), 20, left, TGridFieldKind::Html, false, gftGroup);
    return f;
}

QString PTAdhesionsDay(const TDateTime& aDate) { return aDate.IsZero() ? QString() : aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

QString PTAdhesionsGroup(const QString& aText, bool aTwoBlanks) {
    return QStringLiteral("<a href=\"0\"><font color=\"#232B31\">%1%2</font></a>").arg(aText.toHtmlEscaped(), aTwoBlanks ? QStringLiteral("&nbsp;&nbsp;") : QString());
}

QVariant PTAdhesionsCell(const TEnt_ProSessionView& r, int aField) {
    switch (aField) {
    case pafCustomCod: return DashboardList::MemberLink(r.EntityId(), r.CustomCod());
    case pafEntityName: return r.EntityName();
    case pafCellPhone: return r.CellPhone();
    case pafClubName: return r.ClubName();
    case pafEntProStartCalc: return PTAdhesionsDay(r.StartOfAgreement());
    case pafCanceledIn: return PTAdhesionsDay(r.CanceledIn());
    case pafProductDescription: return r.ProductDescription();
    case pafPackSessionTime: return r.PackSessionTime();
    case pafSalePrice: return r.SalePrice();
    case pafTrainerName: return r.TrainerName();
    case pafTrainerGroup: return PTAdhesionsGroup(r.TrainerName(), false);
    case pafMemberGroup: return PTAdhesionsGroup(r.EntityName(), false);
    case pafPlanGroup: return PTAdhesionsGroup(r.ProductDescription(), false);
    case pafStartGroup: return PTAdhesionsGroup(PTAdhesionsDay(r.StartOfAgreement()), true);
    default: return {};
    }
}

const TEnt_ProSessionView& PTAdhesionsRow(const TDBObject& aRow) { return static_cast<const TEnt_ProSessionView&>(aRow); }

}  // namespace

TPTAdhesionsVM::TViewModelDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails(QObject* aParent)
    : TDashboardListViewModel(
          PTAdhesionsFields(), [](const TDBObject& aRow, int aField) { return PTAdhesionsCell(PTAdhesionsRow(aRow), aField); }, {}, {},
          [](const QList<TDBObject*>&) { return QVariantList(); }, aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetBinding(Club, int(settings.ClubId()), settings.ClubName());
    SetBinding(Trainer, DashboardList::kAll, DashboardList::AllText);
    SetBinding(Adhesions, DashboardList::kAll, DashboardList::AllText, QStringLiteral("TSessioXAdhesionsFilter"));
    SetBinding(GroupBy, 0, TEnumTranslator::Translate(TEnt_ProSessionGroupColumns::epsgcNonGrouped), QStringLiteral("TEnt_ProSessionGroupColumns"));
}

bool TPTAdhesionsVM::ApplyRecord(const TFrameFilterParams& p) {
    SetBinding(Club, p.ClubId, p.ClubId == DashboardList::kAll ? DashboardList::AllText : p.ClubName);
    const int grouping = p.GroupColumnsDashboardPTSessionDetailId >= 0 && p.GroupColumnsDashboardPTSessionDetailId <= 4 ? p.GroupColumnsDashboardPTSessionDetailId : 0;
    SetBinding(GroupBy, grouping, TEnumTranslator::Translate(TEnt_ProSessionGroupColumns(grouping)), QStringLiteral("TEnt_ProSessionGroupColumns"));
    const PTSessionsDash::TTrainerChoice trainer = PTSessionsDash::TrainerRuleForCaller(
        p.TrainerId, p.TrainerId == DashboardList::kAll ? DashboardList::AllText : p.TrainerId == 0 ? PTSessionsDash::NoTrainer : p.TrainerName);
    SetBinding(Trainer, trainer.Id, trainer.Name);
    if (p.SessioXAdhesionsFilter == 0 || p.SessioXAdhesionsFilter == 1)
        SetBinding(Adhesions, p.SessioXAdhesionsFilter, TEnumTranslator::Translate(TSessioXAdhesionsFilter(p.SessioXAdhesionsFilter)),
                   QStringLiteral("TSessioXAdhesionsFilter"));
    return trainer.Enabled;
}

void TPTAdhesionsVM::ConfigGroup(int aGrouping) {
    const char* const fields[] = {"EntityNameOwGroup", "MemberNameGroup", "ProductDescriptionGroup", "SchedulingGroup"};
    for (int g = 1; g <= 4; ++g) Rows()->SetFieldVisible(QString::fromLatin1(fields[g - 1]), g == aGrouping);
}

void TPTAdhesionsVM::SortByColumn(QList<TDBObject*>& aRows, int aGrouping) {
    auto folded = [](const QString& aText) { return TSysMisc::RemoveAccent(aText).toLower(); };
    std::stable_sort(aRows.begin(), aRows.end(), [&](const TDBObject* x, const TDBObject* y) {
        const TEnt_ProSessionView& a = PTAdhesionsRow(*x);
        const TEnt_ProSessionView& b = PTAdhesionsRow(*y);
        int c = 0;
        if (aGrouping == 1) {
            c = DashboardList::CompareText(folded(a.TrainerName()), folded(b.TrainerName()));
        } else if (aGrouping == 2) {
            c = DashboardList::CompareText(folded(a.EntityName()), folded(b.EntityName()));
        } else {
            if (aGrouping == 3) c = DashboardList::CompareText(folded(a.ProductDescription()), folded(b.ProductDescription()));
            else c = a.StartOfAgreement().DatePart() < b.StartOfAgreement().DatePart()   ? -1
                     : b.StartOfAgreement().DatePart() < a.StartOfAgreement().DatePart() ? 1
                                                                                         : 0;
            if (c == 0) c = DashboardList::CompareText(folded(a.EntityName()), folded(b.EntityName()));
        }
        if (c != 0) return c < 0;
        return qint32(a.Id()) < qint32(b.Id());
    });
}

QString TPTAdhesionsVM::TotalHours(const QList<TDBObject*>& aRows) {
    qint64 minutes = 0;
    for (const TDBObject* o : aRows) minutes += PTAdhesionsRow(*o).PackSessionTime();
    return QStringLiteral("(") + PTSessionsDash::HoursText(PTSessionValue::Hours(minutes)) + QStringLiteral(")");
}

QString TPTAdhesionsVM::TotalCost(const QList<TDBObject*>& aRows) {
    double sum = 0;
    for (const TDBObject* o : aRows) sum += PTAdhesionsRow(*o).SalePrice();
    return QStringLiteral("(") + PTSessionsDash::ValueText(TSysMath::SMRoundTo(sum, -2)) + QStringLiteral(")");
}

QString TPTAdhesionsVM::CountLine() const {
    const QList<TDBObject*>& rows = Rows()->RowList();
    return QStringLiteral("Registos: %1 %2 %3").arg(rows.size()).arg(TotalHours(rows), TotalCost(rows));
}

const TEnt_ProSessionView* TPTAdhesionsVM::Row(int aRow) const { return static_cast<const TEnt_ProSessionView*>(Rows()->Row(aRow)); }

TDashboardListViewModel::TQuery TPTAdhesionsVM::GetSessioXAdhesionsDropouts(const TDateTime& aBegin, const TDateTime& aEnd, int aMemberId) const {
    const qint32 trainer = qint32(BindingId(Trainer)), club = qint32(BindingId(Club)), adhesions = qint32(BindingId(Adhesions));
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    const int grouping = BindingId(GroupBy);
    const TDateTime begin = aBegin.DatePart(), end = aEnd.DatePart();
    return [=] {
        auto client = std::make_shared<TDBClientDashBoard>();
        auto list = std::make_shared<TDBOwnedList<TEnt_ProSessionView>>(
            client->GetSessioXAdhesionsDropouts(0, begin, end, aMemberId, trainer, club, company, adhesions));
        TDashboardLoaded loaded;
        if (*list)
            for (TEnt_ProSessionView* r : **list) loaded.Rows << r;
        SortByColumn(loaded.Rows, grouping);
        struct TOwner {
            std::shared_ptr<TDBClientDashBoard> Client;
            std::shared_ptr<TDBOwnedList<TEnt_ProSessionView>> List;
        };
        loaded.Owner = std::make_shared<TOwner>(TOwner{client, list});
        return loaded;
    };
}
