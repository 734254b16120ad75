/*
 * Lists members with their last check-in and days of absence, and supplies the columns, cell
 * texts, sorting and filtering that the dashboard base class works with. Search packs a request
 * into a closure; when run, it asks the database client, filters the answer by the typed text and
 * returns row pointers together with the object that owns them. Cells and sort keys are made
 * separately from the same row, so sorting goes by raw values and not by the HTML or date text on
 * screen. Ticks are stored in the rows themselves, where Recipients reads them.
 */
#include "ViewModel.AccReqAccesses.Absence.Dashboard.h"

#include "DB.Client.AccReq.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.ContactList.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"
#include "ViewModel.AccReqAccesses.Details.Dashboard.h"

#include <QCollator>

namespace {

using TAbsVM = TViewModelAccReqAccessesAbsenceDashboard;
using TAbsRow = TAccessAbsencesView;

// Keeps the client and its answer alive together. Members are destroyed in reverse order, so the
// answer goes before the client it came from.
struct TAbsLoaded {
    TDBClientAccReq Client;
    std::unique_ptr<TDBList<TAbsRow>> Answer;
};

// The values are column indexes and must follow the order of AbsFields, from abIsSelected = 0 to
// abIconMemberStatus = 12. A column added or moved in one place but not in the other would show
// another field's value under its heading.
enum TAbsField {
    abIsSelected, abCustomCod, abMemberName, abEmail, abContactCalc, abPerProdIdADesc, abTagNames, abEntityCreatedDateCalc, abTrainerName,
    abClubName, abLastCheckInDesc, abAbsenceDaysDesc, abIconMemberStatus
};

QList<TGridField> AbsFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // An alignment left at its default is zero, which stands for left. Labels are read as UTF-8
    // because of their accents, while the field names are plain ASCII.
    auto f = [left](const char* aName, const char* aLabel, int aWidth, TGridFieldKind aKind = TGridFieldKind::Text, Qt::Alignment aAlign = {}) {
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aLabel), aWidth, aAlign ? aAlign : left, aKind);
    };
    return {TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false),
            f("CustomCod", "Código", 80, TGridFieldKind::Html),
            f("MemberName", "Nome", 200),
            f("Email", "Email", 184),
            f("ContactCalc", "Contacto", 110, TGridFieldKind::Html),
            f("PerProdIdADesc", "Plano Pref.", 236),
            f("TagNames", "Etiquetas", 130),
            f("EntityCreatedDateCalc", "Inscrição", 90),
            f("TrainerName", "Professor", 130),
            f("ClubName", "Clube", 120),
            f("LastCheckInDesc", "Última entrada", 100),
            f("AbsenceDaysDesc", "Dias de Ausência", 110, TGridFieldKind::Text, Qt::AlignRight | Qt::AlignVCenter),
            f("IconMemberStatus", "Estado", 110, TGridFieldKind::Html, Qt::AlignCenter)};
}

// A zero date means no date and gives an empty cell.
QString AbsDay(const TDateTime& aDay) { return aDay.IsZero() ? QString() : aDay.Date().toString(QStringLiteral("dd-MM-yyyy")); }

const TAbsRow& AbsRow(const TDBObject& aRow) { return static_cast<const TAbsRow&>(aRow); }

// Built once per thread and then reused, as a sort calls it for a great many pairs. Numeric mode
// compares runs of digits by value, so code "9" comes before "10".
QCollator& AbsCollator() {
    thread_local QCollator collator = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Portugal));
        c.setNumericMode(true);
        return c;
    }();
    return collator;
}

// A key (missing after every present one), then the tie key, then the member.
template <typename T>
int AbsCompare(const std::optional<T>& a, const std::optional<T>& b) {
    // The result is negative, zero or positive. Two missing keys count as equal, which lets the
    // caller move on to the tie key.
    if (a && b) {
        if constexpr (std::is_same_v<T, QString>) return AbsCollator().compare(*a, *b);
        else return *a < *b ? -1 : (*b < *a ? 1 : 0);
    }
    if (a.has_value() != b.has_value()) return a.has_value() ? -1 : 1;
    return 0;
}
// Empty text becomes a missing key, so that blank cells gather behind the filled ones instead of
// leading the list.
std::optional<QString> AbsText(const QString& aText) { return aText.isEmpty() ? std::nullopt : std::optional<QString>(aText); }
// A zero check-in is treated as missing, not as the oldest moment.
std::optional<qint64> AbsLast(const TAbsRow& r) {
    return r.LastCheckIn().IsZero() ? std::nullopt : std::optional<qint64>(r.LastCheckIn().Ms());
}

enum class TAbsTie { LastCheckIn, CustomCod };

// Builds a less-than test for one column. The member id as last step gives a fixed order to rows
// that agree on everything else: with the same name and the same last check-in, member 7 comes
// before member 12. When ids are equal too the answer is false, as a sort needs for equal
// elements.
template <typename T, typename TKeyOf>
TDashboardSortColumn AbsColumn(const char* aField, TKeyOf aKey, TAbsTie aTie) {
    return {QString::fromLatin1(aField), [aKey, aTie](const TDBObject& a, const TDBObject& b) {
                const TAbsRow& x = AbsRow(a);
                const TAbsRow& y = AbsRow(b);
                int c = AbsCompare<T>(aKey(x), aKey(y));
                if (c == 0) c = aTie == TAbsTie::LastCheckIn ? AbsCompare<qint64>(AbsLast(x), AbsLast(y))
                                                             : AbsCompare<QString>(AbsText(x.CustomCod()), AbsText(y.CustomCod()));
                if (c == 0) return x.MemberId() < y.MemberId();
                return c < 0;
            }};
}

QList<TDashboardSortColumn> AbsSortTable() {
    using O = std::optional<QString>;
    using L = TAbsTie;
    // The names match those in AbsFields. Dates compare by milliseconds, since their "dd-MM-yyyy"
    // text would sort by day of the month first. Absence days count as missing without a check-in,
    // in line with the empty cell. The last check-in column ties on the code, because tying on
    // itself would decide nothing.
    return {AbsColumn<QString>("ClubName", [](const TAbsRow& r) { return AbsText(r.ClubName()); }, L::LastCheckIn),
            AbsColumn<QString>("TrainerName", [](const TAbsRow& r) { return AbsText(r.TrainerName()); }, L::LastCheckIn),
            AbsColumn<QString>("MemberName", [](const TAbsRow& r) { return AbsText(r.MemberName()); }, L::LastCheckIn),
            AbsColumn<QString>("CustomCod", [](const TAbsRow& r) { return AbsText(r.CustomCod()); }, L::LastCheckIn),
            AbsColumn<QString>("Email", [](const TAbsRow& r) { return AbsText(r.Email()); }, L::LastCheckIn),
            AbsColumn<QString>("ContactCalc", [](const TAbsRow& r) { return AbsText(r.Contact()); }, L::LastCheckIn),
            AbsColumn<qint64>("EntityCreatedDateCalc",
                              [](const TAbsRow& r) {
                                  return r.EntityCreatedDate().IsZero() ? std::nullopt : std::optional<qint64>(r.EntityCreatedDate().Ms());
                              },
                              L::LastCheckIn),
            AbsColumn<qint64>("AbsenceDaysDesc",
                              [](const TAbsRow& r) { return r.LastCheckIn().IsZero() ? std::nullopt : std::optional<qint64>(r.AbsenceDays()); },
                              L::LastCheckIn),
            AbsColumn<qint64>("LastCheckInDesc", &AbsLast, L::CustomCod),
            AbsColumn<QString>("PerProdIdADesc", [](const TAbsRow& r) { return AbsText(r.PerProdIdADesc()); }, L::CustomCod),
            AbsColumn<QString>("TagNames", [](const TAbsRow& r) { return AbsText(r.TagNames()); }, L::CustomCod),
            AbsColumn<QString>("IconMemberStatus", [](const TAbsRow& r) -> O { return AbsText(TAbsVM::StatusSortText(r.MemberStatusId())); },
                               L::CustomCod)};
}

}  // namespace

// Hands the base class the columns, the cell reader, the tick writer and a footer whose single
// value is the number of rows. The body then sets the starting filters: the club from the
// settings, member status 1 and tags included.
TViewModelAccReqAccessesAbsenceDashboard::TViewModelAccReqAccessesAbsenceDashboard(QObject* aParent)
    : TDashboardListViewModel(
          AbsFields(),
          [](const TDBObject& aRow, int aField) -> QVariant {
              const TAbsRow& r = AbsRow(aRow);
              // The index comes from the column list, hence the enum. An index outside it gives an
              // invalid QVariant, which shows as an empty cell.
              switch (aField) {
              case abIsSelected: return r.IsSelected();
              case abCustomCod: return DashboardList::MemberLink(r.MemberId(), r.CustomCod());
              case abMemberName: return r.MemberName();
              case abEmail: return r.Email();
              case abContactCalc: return ContactCalc(r.Contact());
              case abPerProdIdADesc: return r.PerProdIdADesc();
              case abTagNames: return r.TagNames();
              case abEntityCreatedDateCalc: return AbsDay(r.EntityCreatedDate());
              case abTrainerName: return r.TrainerName();
              case abClubName: return r.ClubName();
              case abLastCheckInDesc: return LastCheckInDesc(r);
              case abAbsenceDaysDesc: return AbsenceDaysDesc(r);
              case abIconMemberStatus: return IconMemberStatus(r.MemberStatusId());
              default: return {};
              }
          },
          // The tick acts on the ticked row itself.
          [](TDBObject& aRow, bool aChecked) { static_cast<TAbsRow&>(aRow).SetIsSelected(aChecked); },
          {{QStringLiteral("CountRegisters"), QStringLiteral("Nr. REGISTOS"), 180, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer}},
          [](const QList<TDBObject*>& aRows) { return QVariantList{int(aRows.size())}; }, aParent),
      FSearchColumnFilter(0, QStringLiteral("Código ou Nome")) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetClubEnumBinding1(settings.ClubId(), settings.ClubName());
    SetMemberStatusEnumBinding1(1, TEnumTranslator::Translate(TMemberStatus(1)));
    SetTagsEnumBinding(0);
    SetSortTable(AbsSortTable());
}

TViewModelAccReqAccessesAbsenceDashboard::~TViewModelAccReqAccessesAbsenceDashboard() = default;

// Id 0 means include; any other id means exclude.
void TViewModelAccReqAccessesAbsenceDashboard::SetTagsEnumBinding(int aId) {
    const TTags tags = aId == 0 ? TTags::tagsInclude : TTags::tagsExclude;
    SetBinding(Tags, int(tags), TEnumTranslator::Translate(tags), QStringLiteral("TTags"));
}

TDashboardListViewModel::TQuery TViewModelAccReqAccessesAbsenceDashboard::Search(const TAccessAbsenceQuery& q) {
    // Nothing is queried here. The closure takes the request by value, so it can run after the
    // caller's object has changed or gone.
    return [q] {
        auto loaded = std::make_shared<TAbsLoaded>();
        // The sleepers' query takes no From and To, so the request's period has no effect on it.
        loaded->Answer = q.Sleepers ? loaded->Client.GetAccessAbsencesViewBetweenSleepers(q.EntityId, q.ClubId, q.CompanyId, q.MemberStatus, q.TagNames,
                                                                                           q.TagOperator, q.TagExclude)
                                    : loaded->Client.GetAccessAbsencesViewBetween(q.EntityId, q.ClubId, q.CompanyId, q.MemberStatus, q.From, q.To,
                                                                                  q.TagNames, q.TagOperator, q.TagExclude);
        QList<TAbsRow*> answer;
        // A null answer ends as an empty list.
        if (loaded->Answer)
            for (TAbsRow* r : *loaded->Answer) answer << r;
        TDashboardLoaded out;
        for (TAbsRow* r : FillAccessAbsencesList(answer, q.EntityFilterText)) out.Rows << r;
        // The rows are bare pointers into the answer. Handing over the shared owner keeps them
        // valid after this closure returns; without it they would dangle.
        out.Owner = loaded;
        return out;
    };
}

// Keeps the rows whose name or code matches, in their original order, and gives back the same
// pointers without copying. An empty filter lets the whole answer through.
QList<TAccessAbsencesView*> TViewModelAccReqAccessesAbsenceDashboard::FillAccessAbsencesList(const QList<TAccessAbsencesView*>& aAnswer,
                                                                                              const QString& aFilter) {
    // The access list's normalising and matching.
    using TAccVM = TViewModelAccReqAccessesDetailsDashboard;
    const QString filter = TAccVM::NormalisedFilter(aFilter);
    if (filter.isEmpty()) return aAnswer;
    // A "%" splits the filter into pieces: "ana%silva" becomes "ana" and "silva", which go to
    // MatchStringWithDelims. Without one, the text just has to contain the filter.
    const bool parts = filter.contains(QLatin1Char('%'));
    const QStringList pieces = parts ? filter.split(QLatin1Char('%')) : QStringList();
    auto matches = [&](const QString& aText) {
        // The row's text gets the same normalising as the filter, otherwise the two could not be
        // compared.
        const QString t = TAccVM::NormalisedFilter(aText);
        return parts ? TSysMisc::MatchStringWithDelims(t, pieces) : t.contains(filter);
    };
    QList<TAccessAbsencesView*> out;
    // Name and code are tested apart, so the pieces of one filter have to match within a single
    // field.
    for (TAccessAbsencesView* r : aAnswer)
        if (matches(r->MemberName()) || matches(r->CustomCod())) out << r;
    return out;
}

// The column is shown as HTML, so the contact is escaped in both branches: "<" turns into "&lt;".
// A contact that fails the mobile number check gets the colour.
QString TViewModelAccReqAccessesAbsenceDashboard::ContactCalc(const QString& aContact) {
    if (TSysMisc::SMSCellPhoneValidate(aContact)) return aContact.toHtmlEscaped();
    return QStringLiteral("<font color=\"#C70039\">%1</font>").arg(aContact.toHtmlEscaped());
}

QString TViewModelAccReqAccessesAbsenceDashboard::LastCheckInDesc(const TAccessAbsencesView& r) {
    // A member with no check-in shows "..." here, while the days of absence stay empty.
    return r.LastCheckIn().IsZero() ? QStringLiteral("...") : AbsDay(r.LastCheckIn());
}

QString TViewModelAccReqAccessesAbsenceDashboard::AbsenceDaysDesc(const TAccessAbsencesView& r) {
    return r.LastCheckIn().IsZero() ? QString() : QString::number(r.AbsenceDays());
}

QString TViewModelAccReqAccessesAbsenceDashboard::IconMemberStatus(int aMemberStatusId) {
    // Statuses 1, 3 and 4 have a picture; for other ids the cell is empty.
    const char* picture = aMemberStatusId == 1 ? "mstPaid" : aMemberStatusId == 3 ? "mstStandBy" : aMemberStatusId == 4 ? "mstCanceled" : nullptr;
    if (!picture) return QString();
    return QStringLiteral("<IMG src=\"%1\"><z>%2</z>").arg(QLatin1String(picture), TEnumTranslator::Translate(TMemberStatus(aMemberStatusId)));
}

// Sorting by the translated text puts the statuses in alphabetical order, not in order of their
// ids.
QString TViewModelAccReqAccessesAbsenceDashboard::StatusSortText(int aMemberStatusId) {
    return TEnumTranslator::Translate(TMemberStatus(aMemberStatusId));
}

const TAccessAbsencesView* TViewModelAccReqAccessesAbsenceDashboard::Row(int aRow) const {
    // The cast relies on this list holding nothing but TAccessAbsencesView rows, which is what
    // Search puts in.
    return static_cast<const TAbsRow*>(Rows()->Row(aRow));
}

// The member carries just its id, enough to tell the editor which one to open; its other fields
// are not loaded. GarbageCollector() takes ownership, so the caller must not delete it.
TMember* TViewModelAccReqAccessesAbsenceDashboard::GetMemberForOpenCrud(qint64 aId) {
    auto member = std::make_unique<TMember>();
    member->SetId(aId);
    return GarbageCollector().Add(std::move(member));
}

QList<TSendRecipient> TViewModelAccReqAccessesAbsenceDashboard::Recipients(int aMailingType) const {
    return TDashboardListViewModel::Recipients(aMailingType, [](const TDBObject& aRow, int aType) -> std::optional<TSendRecipient> {
        const TAbsRow& r = AbsRow(aRow);
        // Rows that aren't ticked, or have no member id, yield no recipient.
        if (r.MemberId() == 0 || !r.IsSelected()) return std::nullopt;
        // The marketing consent passes as true for the value 1 alone; any other value counts as no
        // consent.
        return ContactList::Recipient(r.MemberId(), r.CustomCod(), r.MemberName(), r.Email(), r.CellPhone(), r.MarketingPromotionsAuth() == 1,
                                      aType);
    });
}
