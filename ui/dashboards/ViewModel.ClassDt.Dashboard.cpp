/*
 * Supplies the list of class enrolments: its columns, cell values, filters, query and the
 * recipients for a mailing. The constructor opens the filters wide within the current club, and
 * SetFromSlot() narrows them to one schedule slot. GetSubscribers() then copies the filter ids
 * into a query that can run apart from the view model. That query yields TEnrolRow objects, and
 * the cell, tick and recipient functions rely on this when they cast a row without checking.
 */
#include "ViewModel.ClassDt.Dashboard.h"

#include "DB.Client.SchCEnt.h"
#include "DB.Schema.Views.h"
#include "Dashboard.ClassGroups.Rules.h"
#include "SendMailing.Recipient.h"
#include "Sys.VarSettingsVantor.h"

namespace {

using TEnrolRow = TSchCEntDetailView;

// Each enumerator is the position of its column in the list returned by EnrolFields(), from
// efSelected = 0 to efStatus = 22. A column added, removed or moved in one must be changed in the
// other at the same place, or values appear under the wrong heading.
enum TEnrolField {
    efSelected, efShort, efGroup, efDay, efStart, efLink, efName, efGender, efAge, efBirthday, efCell, efPhone, efPhone2, efEmail,
    efLastBooking, efLastEntry, efDebt, efClassX, efSeason, efStudio, efTrainer, efPlan, efStatus
};

QList<TGridField> EnrolFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // Shortens the plain columns. Labels are read as UTF-8 because they hold accented letters; the
    // field names are plain ASCII, for which Latin-1 is enough.
    auto text = [](const char* aName, const char* aLabel, int aWidth, Qt::Alignment aAlign = Qt::AlignLeft | Qt::AlignVCenter,
                    TGridFieldKind aKind = TGridFieldKind::Text) {
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aLabel), aWidth, aAlign, aKind);
    };
    TGridField ticks(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, centre, TGridFieldKind::Check, true, gftNone, false);
    TGridField shortDesc(QStringLiteral("ClassDtShortDesc"), QStringLiteral("Abrev."), 100, left, TGridFieldKind::Text, true, gftCount);
    shortDesc.ReadOnly = true;
    // The heading takes the currency from the settings: with the code EUR it reads "Dívida (EUR)".
    // Label and number format are fixed when the view model is made, so a changed setting shows in
    // the next one.
    TGridField debt(QStringLiteral("LatePaymentTotal"), QStringLiteral("Dívida (%1)").arg(settings.CurrencyCode()), 80, right,
                    TGridFieldKind::Number);
    debt.Format = settings.PrinterRound();
    return {ticks,
            shortDesc,
            text("ClassDtDescription", "Turma", 140),
            text("DayWkIdDesc", "Dia da semana", 95),
            text("ClassStart", "Hora de início", 90),
            text("IdLink", "Código", 78, left, TGridFieldKind::Html),
            text("MemberName", "Cliente", 200),
            text("GenderCalc", "Género", 72, centre),
            text("AgeCalc", "Idade", 60, right),
            text("Birthday", "Data de Nascimento", 150, centre, TGridFieldKind::Date),
            text("CellPhone", "Telemóvel", 110),
            text("Phone", "Telefone", 110),
            text("Phone2", "Telefone 2", 110),
            text("Email", "Email", 200),
            text("LastDaiClaPCalc", "Última Reserva", 120, centre, TGridFieldKind::Html),
            text("LastCheckInCalc", "Última Entrada", 120, centre, TGridFieldKind::Html),
            debt,
            text("ClassXDescription", "Modalidade", 180),
            text("SeasonDescription", "Época", 140),
            text("StudioDescription", "Estúdio", 140),
            text("TrainerName", "Professor(a)", 200),
            text("PerProdDescription", "Plano Pref.", 160),
            text("MemberStatusCalc", "Estado", 95, left, TGridFieldKind::Html)};
}

// An unchecked cast: a row of any other type would be undefined behaviour. It holds because
// GetSubscribers() fills the list with TEnrolRow objects.
const TEnrolRow& EnrolOf(const TDBObject& aRow) { return static_cast<const TEnrolRow&>(aRow); }

// Turns a null into the default of its type, such as an empty string, for columns where null and
// empty may look alike. Where the difference matters, as with the debt, test HasValue() instead.
template <typename T>
T EnrolValue(const TNullable<T>& aValue) {
    return aValue.HasValue() ? aValue.Value() : T();
}

// Called with a row and a column position, it works out the value afresh each time, so age and
// recent dates follow the present day without a reload.
QVariant EnrolCell(const TDBObject& aRow, int aField) {
    const TEnrolRow& r = EnrolOf(aRow);
    const TDateTime today = TDateTime::Now();
    switch (aField) {
    case efSelected: return r.IsSelected();
    case efShort: return r.ClassDtShortDesc();
    case efGroup: return r.ClassDtDescription();
    // The name is derived from the day's id, although the column is called DayWkIdDesc.
    case efDay: return ClassGroupsRules::DayName(r.DayWkId());
    case efStart: return r.ClassStart().Time().toString(QStringLiteral("HH:mm"));
    case efLink: return ClassGroupsRules::PaddedLink(r.MemberId(), r.CustomCod());
    case efName: return r.MemberName();
    case efGender: return ClassGroupsRules::GenderLetter(r.GenderId());
    case efAge: return ClassGroupsRules::AgeText(EnrolValue(r.Birthday()), today);
    case efBirthday: {
        // A zero date becomes an empty variant, which leaves the cell blank instead of showing a
        // meaningless day.
        const TDateTime birthday = EnrolValue(r.Birthday());
        return birthday.IsZero() ? QVariant() : QVariant(birthday.Date());
    }
    case efCell: return EnrolValue(r.Cellphone());
    case efPhone: return EnrolValue(r.Phone());
    case efPhone2: return EnrolValue(r.Phone2());
    case efEmail: return EnrolValue(r.Email());
    case efLastBooking: return ClassGroupsRules::RecentDateText(EnrolValue(r.LastDaiClaP()), today);
    case efLastEntry: return ClassGroupsRules::RecentDateText(EnrolValue(r.LastCheckIn()), today);
    // Does not use EnrolValue(), which would turn a null into 0: an unknown debt stays blank,
    // while a real 0 is still a number.
    case efDebt: return r.LatePaymentTotal().HasValue() ? QVariant(r.LatePaymentTotal().Value()) : QVariant();
    case efClassX: return r.ClassXDescription();
    case efSeason: return r.SeasonDescription();
    case efStudio: return r.StudioDescription();
    case efTrainer: return r.TrainerName();
    case efPlan: return EnrolValue(r.PerProdDescription());
    case efStatus: return ClassGroupsRules::StatusCell(r.MemberStatusId());
    default: return {};
    }
}

}  // namespace

// The tick setter writes into the row object itself, and efSelected reads it back from there.
// Ticks therefore belong to the loaded rows and not to the view model.
TViewModelClassDtDashboardV2::TViewModelClassDtDashboardV2(QObject* aParent)
    : TDashboardListViewModel(
          EnrolFields(), &EnrolCell, [](TDBObject& aRow, bool aChecked) { static_cast<TEnrolRow&>(aRow).SetIsSelected(aChecked); }, {}, {},
          aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // The club starts from the settings; the other six filters start at kAll, each with its own
    // Portuguese wording for "all".
    SetBinding(Club, int(settings.ClubId()), settings.ClubName());
    SetBinding(ClassX, ClassGroupsRules::kAll, QStringLiteral("Todas"));
    SetBinding(Trainer, ClassGroupsRules::kAll, QStringLiteral("Todos"));
    SetBinding(Season, ClassGroupsRules::kAll, QStringLiteral("Todas"));
    SetBinding(Studio, ClassGroupsRules::kAll, QStringLiteral("Todos"));
    SetBinding(DayOfWeekX, ClassGroupsRules::kAll, QStringLiteral("Todos os dias"), QStringLiteral("TDayOfWeekX"));
    SetBinding(ClassDt, ClassGroupsRules::kAll, QStringLiteral("Todas"));
}

// Copies one schedule slot into all seven filters. A null slot changes nothing and returns no
// value, which differs from a slot that is disabled and returns false. The enabled state is
// returned because it is no binding: GetSubscribers() takes it as an argument.
std::optional<bool> TViewModelClassDtDashboardV2::SetFromSlot(const TSchCEntSubscribersDetailed* s) {
    if (!s) return std::nullopt;
    SetBinding(Club, s->ClubId(), s->ClubName());
    SetBinding(Season, s->SeasonId(), s->SeasonDescription());
    SetBinding(Trainer, s->TrainerId(), s->TrainerName());
    SetBinding(Studio, s->StudioId(), s->StudioDescription());
    SetBinding(ClassX, s->ClassXId(), s->ClassXDescription());
    SetBinding(ClassDt, s->ClassDtId(), s->ClassDtDescription());
    SetBinding(DayOfWeekX, s->DayOfTheWeekId(), s->DayOfTheWeek(), QStringLiteral("TDayOfWeekX"));
    return s->Enabled();
}

// The picker's id is translated by the shared rule before it reaches the query, so the raw binding
// should not be passed there.
int TViewModelClassDtDashboardV2::GetDayOfWeekEnumBinding() const { return ClassGroupsRules::DayFilter(BindingId(DayOfWeekX)); }

TDashboardListViewModel::TQuery TViewModelClassDtDashboardV2::GetSubscribers(bool aEnabled) const {
    // Ids are captured by value and "this" is not, so the query can run later without reading the
    // view model. If the user picks another trainer after it is built, it still loads the first
    // one.
    return [club = BindingId(Club), season = BindingId(Season), trainer = BindingId(Trainer), studio = BindingId(Studio),
            classX = BindingId(ClassX), classDt = BindingId(ClassDt), day = GetDayOfWeekEnumBinding(),
            enabled = ClassGroupsRules::EnabledFilter(aEnabled)] {
        // Created inside the query, so each run has a client of its own.
        TDBClientSchCEnt client;
        // The list owns the rows and is held by a shared pointer, because loaded.Rows receives
        // bare pointers into it. Without the Owner set below, the list would be destroyed on
        // return and those pointers would dangle.
        auto owned = std::make_shared<TDBOwnedList<TEnrolRow>>(
            client.GetSchCEntSubscribersView(club, season, trainer, studio, classX, classDt, day, enabled));
        TDashboardLoaded loaded;
        // A result without a list gives no rows and is not dereferenced.
        if (*owned)
            for (TEnrolRow* r : **owned) loaded.Rows << r;
        loaded.Owner = owned;
        return loaded;
    };
}

// Casts without a check, on the same ground as EnrolOf(): the rows come from GetSubscribers().
const TSchCEntDetailView* TViewModelClassDtDashboardV2::Row(int aRow) const { return static_cast<const TSchCEntDetailView*>(Rows()->Row(aRow)); }

// A row without a positive member id has nobody to write to and gives no recipient. The marketing
// consent is copied into the result and not judged here.
std::optional<TSendRecipient> TViewModelClassDtDashboardV2::RecipientOf(const TDBObject& aRow, int aMailingType) {
    const TEnrolRow& r = EnrolOf(aRow);
    if (r.MemberId() <= 0) return std::nullopt;
    TSendRecipient s;
    s.Id = r.MemberId();
    s.Code = r.CustomCod();
    s.Name = r.MemberName();
    s.MarketingPromotionsAuth = r.MarketingPromotionsAuth();
    // Email marketing takes the email address; every other mailing type takes the cellphone. A
    // missing contact becomes an empty string and the recipient is still returned, so the receiver
    // of the result has to expect an empty Contact.
    if (aMailingType == smtEmailMarketing) {
        s.Contact = EnrolValue(r.Email());
        s.ContactIsCellphone = false;
    } else {
        s.Contact = EnrolValue(r.Cellphone());
        s.ContactIsCellphone = true;
    }
    return s;
}
