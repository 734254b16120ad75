#include "ViewModel.DashboardCenter.PTSessions.DetailsV2.h"

#include "DB.Client.SessioX.h"
#include "DB.Schema.h"
#include "Dashboard.Helpers.h"
#include "Dashboard.PTSessions.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Sys.FormatSettings.h"
#include "Sys.PTSessionValue.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <algorithm>
#include <vector>

const TClassMeta TPTSessionDetailRow::StaticMeta = {
    "TPTSessionDetailRow", "ViewModel.DashboardCenter.PTSessions.DetailsV2", TClassKind::View, nullptr, nullptr, nullptr, nullptr, 0,
    TKeyGenerator::None, nullptr, false, nullptr, nullptr, 0, nullptr, 0};

namespace {

enum TPTDetailField {
    pdfIsSelected, pdfId, pdfScheduling, pdfCustomCode, pdfMemberName, pdfCellPhone, pdfClubName, pdfEntProStartCalc, pdfProductDescription,
    pdfSessionTimeCalc, pdfSessioCostCalc, pdfSessioCostWithoutDiscoun, pdfPPStateDescrition, pdfEntityNameOw, pdfDoneDateCalc, pdfUserXName,
    pdfEventStartDateCalc, pdfIconSessioXStatus,
    pdfFirstGroup  // the group fields of the groupings 1 to 7 follow
};

const char* const kPTDetailGroupFields[] = {"EntityNameOwGroup",  "MemberNameGroup",     "ProductDescriptionGroup", "SessioXStatusGroup",
                                            "SchedulingGroup",    "EventStartDateGroup", "DoneDateGroup"};

QList<TGridField> PTDetailFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const QString currency = settings.CurrencyCode();
    auto text = [&](const char* aName, const char* aCaption, int aWidth) {
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aCaption), aWidth, left, TGridFieldKind::Text);
    };
    auto money = [&](const char* aName, const QString& aCaption, int aWidth) {
        TGridField f(QString::fromLatin1(aName), aCaption, aWidth, right, TGridFieldKind::Number, true, gftSum);
        f.Format = settings.PrinterRound();
        f.Money = true;
        return f;
    };
    QList<TGridField> f{{QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false},
                        {QStringLiteral("Id"), QStringLiteral("ID"), 105, left, TGridFieldKind::Html, true, gftCount},
                        {QStringLiteral("Scheduling"), QStringLiteral("Início da Quota"), 100, left, TGridFieldKind::Date},
                        text("CustomCode", "Código", 155),
                        text("MemberName", "Cliente", 150),
                        text("CellPhone", "Contacto", 90),
                        text("ClubName", "Clube", 130),
                        text("EntProStartCalc", "Início", 90),
                        text("ProductDescription", "Plano", 225),
                        {QStringLiteral("SessionTimeCalc"), QStringLiteral("Duração"), 80, right, TGridFieldKind::Text},
                        money("SessioCostCalc", QStringLiteral("Valor (%1)").arg(currency), 90),
                        money("SessioCostWithoutDiscoun", QStringLiteral("Valor sem Desconto (%1)").arg(currency), 160),
                        text("PPStateDescrition", "Estado da Quota", 145),
                        text("EntityNameOw", "Professor", 150),
                        text("DoneDateCalc", "Confirmação", 140),
                        text("UserXName", "Utilizador", 140),
                        text("EventStartDateCalc", "Agendamento", 140),
                        {QStringLiteral("IconSessioXStatus"), QStringLiteral("Estado"), 147, Qt::AlignCenter, TGridFieldKind::Html}};
    for (const char* g : kPTDetailGroupFields)
        f << TGridField(QString::fromLatin1(g), QString(), 20, left, TGridFieldKind::Html, false, gftGroup);
    return f;
}

QList<TGridField> PTDetailSummaryFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {{QStringLiteral("Count"), QStringLiteral("Registos"), 160, left, TGridFieldKind::Integer},
            {QStringLiteral("Hours"), QStringLiteral("Horas"), 160, left, TGridFieldKind::Text},
            {QStringLiteral("Value"), QStringLiteral("Valor"), 200, left, TGridFieldKind::Text}};
}

const TPTSessionDetailRow& PTRow(const TDBObject& aRow) { return static_cast<const TPTSessionDetailRow&>(aRow); }

QString PTDayText(const TDateTime& aDate) { return aDate.IsZero() ? QString() : aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }
QString PTMinuteText(const TDateTime& aDate) {
    return aDate.IsZero() ? QString() : aDate.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm"));
}

QString PTGroupCaption(const QString& aText, bool aTwoBlanks) {
    return QStringLiteral("<a href=\"0\"><font color=\"#232B31\">%1%2</font></a>")
        .arg(aText.toHtmlEscaped(), aTwoBlanks ? QStringLiteral("&nbsp;&nbsp;") : QString());
}

QVariant PTDetailCell(const TPTSessionDetailRow& r, int aField) {
    switch (aField) {
    case pdfIsSelected: return r.IsSelected;
    case pdfId: return r.IdLink;
    case pdfScheduling: return r.Scheduling.IsZero() ? QVariant() : QVariant(r.Scheduling.Date());
    case pdfCustomCode: return r.CustomCode;
    case pdfMemberName: return r.MemberName;
    case pdfCellPhone: return r.CellPhone;
    case pdfClubName: return r.ClubName;
    case pdfEntProStartCalc: return r.EntProStartCalc;
    case pdfProductDescription: return r.ProductDescription;
    case pdfSessionTimeCalc: return r.SessionTimeCalc;
    case pdfSessioCostCalc: return r.SessioCostCalc;
    case pdfSessioCostWithoutDiscoun: return r.SessioCostWithoutDiscoun;
    case pdfPPStateDescrition: return r.PPStateDescrition;
    case pdfEntityNameOw: return r.EntityNameOw;
    case pdfDoneDateCalc: return r.DoneDateCalc;
    case pdfUserXName: return r.UserXName;
    case pdfEventStartDateCalc: return r.EventStartDateCalc;
    case pdfIconSessioXStatus: return r.IconSessioXStatus;
    default: {
        const int g = aField - pdfFirstGroup + 1;
        if (g < 1 || g > 7) return {};
        const QString text = TViewModelDashboardCenterPTSessionsDetailsV2::GroupText(r, g);
        return PTGroupCaption(text, g >= int(TSessioXGroupColumns::sgcDateScheduling));
    }
    }
}

QString PTFolded(const QString& aText) { return TSysMisc::RemoveAccent(aText).toLower(); }

}  // namespace

TViewModelDashboardCenterPTSessionsDetailsV2::TViewModelDashboardCenterPTSessionsDetailsV2(QObject* aParent)
    : TDashboardListViewModel(
          PTDetailFields(), [](const TDBObject& aRow, int aField) { return PTDetailCell(PTRow(aRow), aField); },
          [](TDBObject& aRow, bool aChecked) { static_cast<TPTSessionDetailRow&>(aRow).IsSelected = aChecked; }, PTDetailSummaryFields(),
          [](const QList<TDBObject*>& aRows) -> QVariantList { return {int(aRows.size()), TotalHours(aRows), TotalCost(aRows)}; }, aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetBinding(Club, int(settings.ClubId()), settings.ClubName());
    SetBinding(Period, 0, TEnumTranslator::Translate(TSessioXDateFilter::sdfScheduling), QStringLiteral("TSessioXDateFilter"));
    SetBinding(Trainer, DashboardList::kAll, DashboardList::AllText);
    SetBinding(State, 0, TEnumTranslator::Translate(TSessioXStateFilter::ssfAll), QStringLiteral("TSessioXStateFilter"));
    SetBinding(Adhesions, 0, TEnumTranslator::Translate(TSessioXAdhesionsFilter::safNewAdhesions), QStringLiteral("TSessioXAdhesionsFilter"));
    SetBinding(GroupBy, 0, TEnumTranslator::Translate(TSessioXGroupColumns::sgcNonGrouped), QStringLiteral("TSessioXGroupColumns"));
    SetBinding(TrainerCRUD, DashboardList::kAll, QString());
    // A row's group is its text (two members of one name are one group, as the selection by group).
}

bool TViewModelDashboardCenterPTSessionsDetailsV2::ApplyRecord(const TFrameFilterParams& p) {
    SetBinding(Period, p.SelectViewId, p.SelectViewDesc.isEmpty() ? TEnumTranslator::Translate(TSessioXDateFilter(qBound(0, p.SelectViewId, 2)))
                                                                  : p.SelectViewDesc,
               QStringLiteral("TSessioXDateFilter"));
    SetBinding(Club, p.ClubId, p.ClubId == DashboardList::kAll ? DashboardList::AllText : p.ClubName);
    const int grouping = qBound(0, p.GroupColumnsDashboardPTSessionDetailId, 7);
    SetBinding(GroupBy, grouping, TEnumTranslator::Translate(TSessioXGroupColumns(grouping)), QStringLiteral("TSessioXGroupColumns"));
    const PTSessionsDash::TTrainerChoice trainer = PTSessionsDash::TrainerRuleForCaller(
        p.TrainerId, p.TrainerId == DashboardList::kAll ? DashboardList::AllText : p.TrainerId == 0 ? PTSessionsDash::NoTrainer : p.TrainerName);
    SetBinding(Trainer, trainer.Id, trainer.Name);
    if (p.SessioXAdhesionsFilter == 0 || p.SessioXAdhesionsFilter == 1)
        SetBinding(Adhesions, p.SessioXAdhesionsFilter, TEnumTranslator::Translate(TSessioXAdhesionsFilter(p.SessioXAdhesionsFilter)),
                   QStringLiteral("TSessioXAdhesionsFilter"));
    const int state = p.SessioXStateFilter >= 0 && p.SessioXStateFilter <= 5 ? p.SessioXStateFilter : 0;
    SetBinding(State, state, TEnumTranslator::Translate(TSessioXStateFilter(state)), QStringLiteral("TSessioXStateFilter"));
    SetMember(p.MemberId, p.MemberName);
    return trainer.Enabled;
}

void TViewModelDashboardCenterPTSessionsDetailsV2::SetMember(int aId, const QString& aName) {
    FMemberId = aId;
    FMemberName = aId == 0 || aId == DashboardList::kAll ? QString() : aName;
}

QString TViewModelDashboardCenterPTSessionsDetailsV2::TitleOf(int aView) {
    return aView == 0 ? QStringLiteral("Adesões/Desistências") : QStringLiteral("Sessões PT");
}

void TViewModelDashboardCenterPTSessionsDetailsV2::SetColumnVisibility(int aView) {
    if (aView != 0 && aView != 1) return;
    const bool sessions = aView == 1;
    for (const char* f : {"IsSelected", "Id", "Scheduling", "PPStateDescrition", "DoneDateCalc", "EventStartDateCalc", "IconSessioXStatus"})
        Rows()->SetFieldVisible(QString::fromLatin1(f), sessions);
    Rows()->SetFieldVisible(QStringLiteral("EntProStartCalc"), !sessions);
}

QString TViewModelDashboardCenterPTSessionsDetailsV2::GroupFieldOf(int aGrouping) {
    return aGrouping >= 1 && aGrouping <= 7 ? QString::fromLatin1(kPTDetailGroupFields[aGrouping - 1]) : QString();
}

void TViewModelDashboardCenterPTSessionsDetailsV2::ConfigGroup(int aGrouping) {
    const QString chosen = GroupFieldOf(aGrouping);
    for (const char* g : kPTDetailGroupFields) Rows()->SetFieldVisible(QString::fromLatin1(g), chosen == QLatin1String(g));
}

std::unique_ptr<TPTSessionDetailRow> TViewModelDashboardCenterPTSessionsDetailsV2::BuildRow(const TSessioX& s) {
    auto r = std::make_unique<TPTSessionDetailRow>();
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    r->Id = s.Id();
    r->IdLink = QStringLiteral("<a href=\"%1\"><font color=\"%2\">SPT%1</font></a>").arg(s.Id()).arg(settings.GridLinkColor().toHtmlEscaped());
    double memberDiscount = 0;
    if (const TMember* m = s.MemberId()) {
        r->MemberId = m->Id();
        r->CustomCode = m->CustomCod();
        r->MemberName = m->Name();
        r->CellPhone = m->CellPhone().ValueOr(QString());
        r->Email = m->Email().ValueOr(QString());
        r->MarketingPromotionsAuth = m->MarketingPromotionsAuth().ValueOr(0) == 1;
        if (const TClub* c = m->ClubId()) r->ClubName = c->Name();
        if (const TDiscoun* d = m->DiscounId()) memberDiscount = d->DiscountPerc();
    }
    r->SessionTime = s.SessionTime();
    r->SessionTimeCalc = QStringLiteral("%1 min").arg(s.SessionTime());
    if (const TPerPay* q = s.PerPayId()) {
        r->PPStateDescrition = TEnumTranslator::Translate(TPPState(q->PPStateId()));
        if (const TEnt_Pro* ep = q->Ent_ProId()) r->EntProStartCalc = PTDayText(ep->StartOfAgreement());
        if (const TPerProd* p = q->PerProdId()) {
            r->ProductDescription = p->Description();
            const PTSessionValue::TValue v = PTSessionValue::Of(
                {q->Debit(), q->DiscountPerPay(), q->Discount(), q->PPStateId() == int(TPPState::ppsPaid)}, p->CustomerDiscount() == 1,
                memberDiscount, p->PackSessionNr());
            r->SessioCostCalc = v.Value;
            r->SessioCostWithoutDiscoun = v.WithoutDiscount;
        }
    }
    if (const TEntity* t = s.EntityIdOw()) {
        r->TrainerId = t->Id();
        r->EntityNameOw = t->Name();
    }
    r->Scheduling = s.Scheduling();
    if (const TEvent* e = s.EventId()) {
        r->EventId = e->Id();
        r->EventStart = e->StartEvent();
        r->EventStartDateCalc = PTMinuteText(e->StartEvent());
    }
    r->SessioXStatus = int(s.SessioXStatusId());
    const QString status = TEnumTranslator::Translate(TSessioXStatus(r->SessioXStatus)).toHtmlEscaped();
    switch (TSessioXStatus(r->SessioXStatus)) {
    case TSessioXStatus::ssOpen: r->IconSessioXStatus = QStringLiteral("<img src=\"IconConfirmationYellow\"> %1").arg(status); break;
    case TSessioXStatus::ssDone: r->IconSessioXStatus = QStringLiteral("<img src=\"IconConfirmationGreen\"> %1").arg(status); break;
    case TSessioXStatus::ssCanceled: r->IconSessioXStatus = QStringLiteral("<img src=\"IconConfirmationDark\"> %1").arg(status); break;
    default: break;
    }
    r->DoneDate = s.DoneDate().ValueOr(TDateTime());
    r->DoneDateCalc = PTMinuteText(r->DoneDate);
    r->Remarks = s.Remarks().ValueOr(QString());
    if (const TUserX* u = s.UserXId()) r->UserXName = u->UserName();
    return r;
}

QString TViewModelDashboardCenterPTSessionsDetailsV2::GroupText(const TPTSessionDetailRow& r, int aGrouping) {
    switch (TSessioXGroupColumns(aGrouping)) {
    case TSessioXGroupColumns::sgcTrainer: return r.EntityNameOw;
    case TSessioXGroupColumns::sgcMember: return r.MemberName;
    case TSessioXGroupColumns::sgcPerProd: return r.ProductDescription;
    case TSessioXGroupColumns::sgcState: return TEnumTranslator::Translate(TSessioXStatus(r.SessioXStatus));
    case TSessioXGroupColumns::sgcDateScheduling: return PTDayText(r.Scheduling);
    case TSessioXGroupColumns::sgcDateStartEvent: return PTDayText(r.EventStart);
    case TSessioXGroupColumns::sgcDateDoneDate: return PTDayText(r.DoneDate);
    default: return QString();
    }
}

void TViewModelDashboardCenterPTSessionsDetailsV2::SortByColumn(QList<TDBObject*>& aRows, const QString& aColumn) {
    // Each row's keys made once (folding a name is dear; a comparison is not).
    enum class TKind { None, Text, Day };
    const TKind kind = aColumn == QLatin1String("EntityNameOw") || aColumn == QLatin1String("MemberName") ||
                               aColumn == QLatin1String("ProductDescription") || aColumn == QLatin1String("SessioXStatus")
                           ? TKind::Text
                       : aColumn == QLatin1String("Scheduling") || aColumn == QLatin1String("EventStartDateCalc") || aColumn == QLatin1String("DoneDateCalc")
                           ? TKind::Day
                           : TKind::None;
    // The member's name breaks ties, save where it is the column or the trainer's is.
    const bool byMember = aColumn != QLatin1String("MemberName") && aColumn != QLatin1String("EntityNameOw");
    struct TKeyed {
        QString Text, Member;
        qint64 Day = 0, Id = 0;
        TDBObject* Row = nullptr;
    };
    std::vector<TKeyed> keyed;
    keyed.reserve(size_t(aRows.size()));
    for (TDBObject* o : aRows) {
        const TPTSessionDetailRow& r = PTRow(*o);
        TKeyed k;
        k.Row = o;
        k.Id = r.Id;
        if (aColumn == QLatin1String("EntityNameOw")) k.Text = PTFolded(r.EntityNameOw);
        else if (aColumn == QLatin1String("MemberName")) k.Text = PTFolded(r.MemberName);
        else if (aColumn == QLatin1String("ProductDescription")) k.Text = PTFolded(r.ProductDescription);
        else if (aColumn == QLatin1String("SessioXStatus")) k.Text = TEnumTranslator::Translate(TSessioXStatus(r.SessioXStatus));
        // Dates by their value, so that 01-03 comes after 03-02 of the same year.
        else if (aColumn == QLatin1String("Scheduling")) k.Day = r.Scheduling.DatePart().Ms();
        else if (aColumn == QLatin1String("EventStartDateCalc")) k.Day = r.EventStart.DatePart().Ms();
        else if (aColumn == QLatin1String("DoneDateCalc")) k.Day = r.DoneDate.DatePart().Ms();
        if (byMember) k.Member = PTFolded(r.MemberName);
        keyed.push_back(std::move(k));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [kind, byMember](const TKeyed& a, const TKeyed& b) {
        int c = 0;
        if (kind == TKind::Text) c = DashboardList::CompareText(a.Text, b.Text);
        else if (kind == TKind::Day) c = a.Day < b.Day ? -1 : a.Day > b.Day ? 1 : 0;
        if (c == 0 && byMember) c = DashboardList::CompareText(a.Member, b.Member);
        if (c != 0) return c < 0;
        return a.Id < b.Id;
    });
    for (size_t i = 0; i < keyed.size(); ++i) aRows[qsizetype(i)] = keyed[i].Row;
}

QString TViewModelDashboardCenterPTSessionsDetailsV2::TotalHours(const QList<TDBObject*>& aRows) {
    qint64 minutes = 0;
    for (const TDBObject* o : aRows) minutes += PTRow(*o).SessionTime;
    return QStringLiteral("(") + PTSessionsDash::HoursText(PTSessionValue::Hours(minutes)) + QStringLiteral(")");
}

QString TViewModelDashboardCenterPTSessionsDetailsV2::TotalCost(const QList<TDBObject*>& aRows) {
    DashboardList::TCents cents;
    for (const TDBObject* o : aRows) cents.Add(PTRow(*o).SessioCostCalc);
    return QStringLiteral("(") + PTSessionsDash::ValueText(cents.Value()) + QStringLiteral(")");
}

QString TViewModelDashboardCenterPTSessionsDetailsV2::CountLine() const {
    const QList<TDBObject*>& rows = Rows()->RowList();
    return QStringLiteral("Registos: %1 %2 %3").arg(rows.size()).arg(TotalHours(rows), TotalCost(rows));
}

const TPTSessionDetailRow* TViewModelDashboardCenterPTSessionsDetailsV2::Row(int aRow) const {
    return static_cast<const TPTSessionDetailRow*>(Rows()->Row(aRow));
}

QList<const TPTSessionDetailRow*> TViewModelDashboardCenterPTSessionsDetailsV2::Ticked() const {
    QList<const TPTSessionDetailRow*> out;
    for (const TDBObject* o : Rows()->RowList())
        if (PTRow(*o).IsSelected) out << &PTRow(*o);
    return out;
}

QString TViewModelDashboardCenterPTSessionsDetailsV2::ActionRefusal(TAction aAction, const QList<const TPTSessionDetailRow*>& aTicked, bool aMayWrite) {
    if (aAction != TAction::Schedule && !aMayWrite) return QStringLiteral("Utilizador sem permissões para esta operação.");
    if (aTicked.isEmpty()) return QStringLiteral("Selecione pelo menos uma sessão.");
    const bool one = aTicked.size() == 1;
    switch (aAction) {
    case TAction::Confirm:
    case TAction::Cancel:
    case TAction::ChangeTrainer: return QString();
    case TAction::Schedule:
        if (!one) return OneSessionOnly;
        return aTicked[0]->TrainerId > 0 ? QString() : NoTrainerToSchedule;
    case TAction::RemoveConfirmed:
    case TAction::RemoveCanceled:
    case TAction::RemoveScheduled: return one ? QString() : OneSessionOnly;
    }
    return QString();
}

TViewModelDashboardCenterPTSessionsDetailsV2::TMarks TViewModelDashboardCenterPTSessionsDetailsV2::MarksOf(
    const QList<const TPTSessionDetailRow*>& aTicked) {
    TMarks m;
    if (aTicked.size() != 1) return m;
    const TPTSessionDetailRow& r = *aTicked[0];
    m.Schedule = r.EventStartDateCalc.isEmpty() ? 1 : 0;
    m.Confirm = r.DoneDateCalc.isEmpty() ? 1 : 0;
    m.Cancel = r.SessioXStatus != int(TSessioXStatus::ssCanceled) ? 1 : 0;
    return m;
}

TViewModelDashboardCenterPTSessionsDetailsV2::TMenuStep TViewModelDashboardCenterPTSessionsDetailsV2::MenuStep(TMenuItem aItem, TSubItem aSub,
                                                                                                                const TMarks& aMarks) {
    const int mark = aMarks.Of(aItem);
    if (aSub == TSubItem::Add) {
        // The state changes take every ticked session in one call.
        if (aItem == TMenuItem::Confirm) return {TAction::Confirm, {}};
        if (aItem == TMenuItem::Cancel) return {TAction::Cancel, {}};
        if (mark == -1) return {std::nullopt, OneSessionOnly};
        if (mark == 0) return {};  // booked already: nothing to add
        return {TAction::Schedule, {}};
    }
    if (mark == -1) return {std::nullopt, OneSessionOnly};
    switch (aItem) {
    case TMenuItem::Schedule: return {TAction::RemoveScheduled, {}};
    case TMenuItem::Confirm: return {TAction::RemoveConfirmed, {}};
    case TMenuItem::Cancel: return {TAction::RemoveCanceled, {}};
    }
    return {};
}

QList<qint64> TViewModelDashboardCenterPTSessionsDetailsV2::SelectedIds() const {
    QList<qint64> ids;
    for (const TDBObject* o : Rows()->RowList())
        if (PTRow(*o).IsSelected) ids << PTRow(*o).Id;
    return ids;
}

void TViewModelDashboardCenterPTSessionsDetailsV2::SelectRowsByGroup(int aGrouping, const QString& aGroupValue, bool aSelectValue) {
    const int check = Rows()->CheckField();
    const QString value = aGroupValue.trimmed();
    for (int r = 0; r < RowCount(); ++r)
        if (aGrouping == 0 || GroupText(*Row(r), aGrouping) == value) Rows()->SetChecked(r, check, aSelectValue);
}

TDashboardListViewModel::TQuery TViewModelDashboardCenterPTSessionsDetailsV2::Query(int aView, const TDateTime& aBegin, const TDateTime& aEnd) const {
    struct TArgs {
        qint32 Kind, Member, Trainer, Club, Company, State, Adhesions;
        TDateTime Begin, End;
        QString Sort;
    };
    const int grouping = BindingId(GroupBy);
    static const char* const kSorts[] = {"Scheduling", "EntityNameOw", "MemberName", "ProductDescription", "SessioXStatus",
                                         "Scheduling", "EventStartDateCalc", "DoneDateCalc"};
    const TArgs a{qint32(BindingId(Period)), qint32(FMemberId), qint32(BindingId(Trainer)), qint32(BindingId(Club)),
                  qint32(TSysVarSettingsVantor::GetInstance().CompanyId()), qint32(BindingId(State)), qint32(BindingId(Adhesions)),
                  aBegin.DatePart(), aEnd.DatePart().AddMs(TDateTime::MsPerDay - 1),
                  QString::fromLatin1(kSorts[grouping >= 0 && grouping <= 7 ? grouping : 0])};
    if (aView != 0 && aView != 1) return {};
    return [a, aView] {
        TDBClientSessioX client;
        std::unique_ptr<TDBList<TSessioX>> list =
            aView == 0 ? client.GetResumeSessioX(a.Kind, a.Begin, a.End, a.Member, a.Trainer, a.Club, a.Company, a.Adhesions)
                       : client.GetAllSessioX(a.Kind, a.Begin, a.End, a.Member, a.Trainer, DashboardList::kAll, DashboardList::kAll, a.Club,
                                              a.Company, a.State);
        auto rows = std::make_shared<std::vector<std::unique_ptr<TPTSessionDetailRow>>>();
        TDashboardLoaded loaded;
        if (list)
            for (const TSessioX* s : *list)
                if (s) {
                    rows->push_back(BuildRow(*s));
                    loaded.Rows << rows->back().get();
                }
        SortByColumn(loaded.Rows, a.Sort);
        loaded.Owner = rows;
        return loaded;
    };
}
