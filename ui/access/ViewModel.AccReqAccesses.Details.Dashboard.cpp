/*
 * Loads the passages of the access tab, narrows them, and serves them as a grid that can be
 * sorted, ticked, deleted from and handed to the sending panel. SearchAccReq asks the server on a
 * worker, passes the answer through FillAccReqList and wraps each remaining row in a decor.
 * OwnerChanged then points FLoaded at that load, and cells and ticks find the decor of a row
 * through it. Ticks live in the decors, so they last as long as the load does. Deleting goes in
 * steps: DeleteRefusal, then DeleteCandidate for the id, then Delete, which works from the id
 * alone.
 */
#include "ViewModel.AccReqAccesses.Details.Dashboard.h"

#include "AccReqDecor.h"
#include "DB.Client.AccReq.h"
#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <QCollator>
#include <QSet>

#include <vector>

// All that one load keeps alive. The member order matters: destruction runs backwards, so the
// index and the decors go before the rows they point to, and the rows before their client. ByRow
// borrows its pointers from Decors.
struct TAccReqLoaded {
    TDBClientAccReq Client;
    std::unique_ptr<TDBList<TAccReq>> Answer;
    std::vector<std::unique_ptr<TAccReqDecor>> Decors;
    QHash<const TDBObject*, TAccReqDecor*> ByRow;
};

namespace {

using TAccVM = TViewModelAccReqAccessesDetailsDashboard;

// Column positions in AccReqFields, in the same order; a field added to one list goes at the same
// place in the other, or the cells after it show under the wrong caption. For example afCustomCod
// is 3, as is CustomCod there.
enum TAccReqField {
    afIsSelected, afCheckIn, afCheckOutDesc, afCustomCod, afEntityIdName, afBirthdayCalc, afGenderIdCalc, afEntityIdCellPhone,
    afEntityIdEmail, afCardNumber, afClubIdName, afEntityIdClubIdName, afAccZoneIdDescription, afAccDevIdInDeviceName,
    afAccDevIdOutDeviceName, afProdGtDescriptionCalc, afProdGrpDescriptionCalc, afProductDescritionCalc, afDoneAndAllowedCalc,
    afSponsorCalc, afEntityIdTrainerIdName, afEntityIdSalesmanIdName, afEntityIdNutrioIdName, afValidAccess, afBlockCheckIn,
    afBlockCheckOut, afErrorDescription, afEntityIdTagNames
};

// The field names double as keys of AccReqSortTable. A name changed here alone loses its own order
// and falls back to entry time.
QList<TGridField> AccReqFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    const TGridFieldKind text = TGridFieldKind::Text;
    auto f = [](const char* aName, const char* aLabel, int aWidth, Qt::Alignment aAlign, bool aVisible,
                TGridFieldKind aKind = TGridFieldKind::Text) {
        // Labels are read as UTF-8 because they hold accented letters; the names are plain ASCII.
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aLabel), aWidth, aAlign, aKind, aVisible, 0);
    };
    return {TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, centre, TGridFieldKind::Check, true, gftNone, false),
            f("CheckIn", "Entrada", 145, centre, true, text),
            f("CheckOutDesc", "Saída", 145, centre, true, text),
            f("CustomCod", "Código", 77, left, true, TGridFieldKind::Html),
            f("EntityIdName", "Nome", 206, left, true),
            f("BirthdayCalc", "Idade", 60, centre, false),
            f("GenderIdCalc", "Género", 90, left, false),
            f("EntityIdCellPhone", "Telefone", 110, left, false),
            f("EntityIdEmail", "Email", 180, left, false),
            f("CardNumber", "Nr. Cartão", 110, left, false),
            f("ClubIdName", "Clube", 140, left, true),
            f("EntityIdClubIdName", "Clube do cliente", 150, left, false),
            f("AccZoneIdDescription", "Zona", 120, left, false),
            f("AccDevIdInDeviceName", "Disp. Entrada", 150, left, false),
            f("AccDevIdOutDeviceName", "Disp. Saída", 150, left, false),
            f("ProdGtDescriptionCalc", "Família", 130, left, false),
            f("ProdGrpDescriptionCalc", "Subfamília", 130, left, false),
            f("ProductDescritionCalc", "Plano", 160, left, false),
            f("DoneAndAllowedCalc", "Acessos", 80, centre, false),
            f("SponsorCalc", "Acompanhante", 110, centre, false),
            f("EntityIdTrainerIdName", "Professor", 150, left, false),
            f("EntityIdSalesmanIdName", "Comercial", 150, left, false),
            f("EntityIdNutrioIdName", "Nutricionista", 150, left, false),
            f("ValidAccess", "Entrada Efetiva", 112, centre, true),
            f("BlockCheckIn", "Erro Entrada", 93, centre, true),
            f("BlockCheckOut", "Erro Saída", 84, centre, true),
            f("ErrorDescription", "Erro", 244, left, true),
            f("EntityIdTagNames", "Etiquetas", 160, left, false)};
}

QString AccReqMoment(const TDateTime& aAt) {
    // A zero time gives an empty cell, not a formatted date.
    return aAt.IsZero() ? QString() : aAt.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
}

QVariant AccReqCell(const TAccReqDecor& d, int aField) {
    const TAccReq& r = *d.AccReq();
    switch (aField) {
    case afIsSelected: return d.IsSelected();
    case afCheckIn: return AccReqMoment(r.CheckIn());
    case afCheckOutDesc: return AccReqMoment(d.CheckOut());
    case afCustomCod: {
        const QString code = d.CustomCodValue();
        // The person is read only when there is a code, so a row without one returns before
        // EntityId is followed.
        return code.isEmpty() ? QString() : DashboardList::MemberLink(r.EntityId()->Id(), code);
    }
    case afEntityIdName: return d.EntityIdName();
    // The age is worked out at the moment the cell is read.
    case afBirthdayCalc: return d.BirthdayCalc(TDateTime::Now());
    case afGenderIdCalc: return d.GenderIdCalc();
    case afEntityIdCellPhone: return d.EntityIdCellPhone();
    case afEntityIdEmail: return d.EntityIdEmail();
    case afCardNumber: return d.CardNumber();
    case afClubIdName: return d.ClubIdName();
    case afEntityIdClubIdName: return d.EntityIdClubIdName();
    case afAccZoneIdDescription: return d.AccZoneIdDescription();
    case afAccDevIdInDeviceName: return d.AccDevIdInDeviceName();
    case afAccDevIdOutDeviceName: return d.AccDevIdOutDeviceName();
    case afProdGtDescriptionCalc: return d.ProdGtDescriptionCalc();
    case afProdGrpDescriptionCalc: return d.ProdGrpDescriptionCalc();
    case afProductDescritionCalc: return d.ProductDescritionCalc();
    case afDoneAndAllowedCalc: return d.DoneAndAllowedCalc();
    case afSponsorCalc: return d.SponsorCalc();
    case afEntityIdTrainerIdName: return d.EntityIdTrainerIdName();
    case afEntityIdSalesmanIdName: return d.EntityIdSalesmanIdName();
    case afEntityIdNutrioIdName: return d.EntityIdNutrioIdName();
    case afValidAccess: return d.ValidAccess();
    case afBlockCheckIn: return d.BlockCheckIn();
    case afBlockCheckOut: return d.BlockCheckOut();
    // The joined reasons are cut to 512 characters for the cell; GetErrorDescription itself
    // returns them whole.
    case afErrorDescription: return TAccVM::GetErrorDescription(r).left(512);
    case afEntityIdTagNames: return d.EntityIdTagNames();
    default: return {};
    }
}

// ---------------------------------------------------------------- sorting

const TAccReq& AccRow(const TDBObject& aRow) { return static_cast<const TAccReq&>(aRow); }

// One collator for each thread, built on its first use there, since a QCollator must not be shared
// between threads without a lock. Numeric mode compares runs of digits as numbers, so "A9" comes
// before "A10".
QCollator& AccCollator() {
    thread_local QCollator collator = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Portugal));
        c.setNumericMode(true);
        return c;
    }();
    return collator;
}

// Entry time, then the id: what every key falls back to.
bool AccEntryLess(const TAccReq& a, const TAccReq& b) {
    if (a.CheckIn() != b.CheckIn()) return a.CheckIn() < b.CheckIn();
    // The id settles passages of the same instant, so the order does not depend on how the rows
    // arrived.
    return a.Id() < b.Id();
}

// A key: a missing value sorts after every present one; equal keys by entry time.
template <typename T, typename TKey>
bool AccKeyLess(const TAccReq& a, const TAccReq& b, TKey aKey, int (*aCompare)(const T&, const T&)) {
    // With keys "Ana" and none, the row with "Ana" is less whichever side it stands on. Two
    // missing keys, like two equal ones, go on to AccEntryLess.
    const std::optional<T> ka = aKey(a), kb = aKey(b);
    if (ka && kb) {
        const int c = aCompare(*ka, *kb);
        if (c != 0) return c < 0;
    } else if (ka.has_value() != kb.has_value()) {
        return ka.has_value();
    }
    return AccEntryLess(a, b);
}

int AccCompareText(const QString& a, const QString& b) { return AccCollator().compare(a, b); }
// Needs only operator< of T, and gives the negative, zero or positive result that AccKeyLess
// expects.
template <typename T>
int AccCompareValue(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The rows' ranks by a text key in the collator's order: the distinct texts
// sorted once (a month of passages names a few thousand people), texts the
// collator holds equal sharing a rank, a missing text after every other.
template <typename TKey>
std::vector<qint64> AccTextRanks(const QList<TDBObject*>& aRows, TKey aKey) {
    // Every row starts with the highest rank, and a row without a text keeps it; that is what puts
    // it last.
    std::vector<qint64> ranks(size_t(aRows.size()), std::numeric_limits<qint64>::max());
    // The slot is the index of the row's text in texts; -1 marks a row without one.
    std::vector<qsizetype> slotOfRow(size_t(aRows.size()), -1);
    QHash<QString, qsizetype> textSlots;
    std::vector<QString> texts;
    for (qsizetype i = 0; i < aRows.size(); ++i) {
        const std::optional<QString> k = aKey(AccRow(*aRows[i]));
        if (!k) continue;
        auto it = textSlots.constFind(*k);
        if (it == textSlots.constEnd()) {
            // A text takes the next free slot when first met, so texts and textSlots stay in step.
            it = textSlots.insert(*k, qsizetype(texts.size()));
            texts.push_back(*k);
        }
        slotOfRow[size_t(i)] = it.value();
    }
    // Slots are sorted, not the strings, so each text stays where slotOfRow expects it.
    std::vector<qsizetype> order(texts.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    QCollator& collator = AccCollator();
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return collator.compare(texts[size_t(a)], texts[size_t(b)]) < 0; });
    std::vector<qint64> rankOfSlot(texts.size());
    qint64 rank = 0;
    for (size_t j = 0; j < order.size(); ++j) {
        // The rank rises only where the collator tells two neighbours apart; texts that differ but
        // compare equal share one, and the tie-break then decides between their rows.
        if (j > 0 && collator.compare(texts[size_t(order[j - 1])], texts[size_t(order[j])]) != 0) ++rank;
        rankOfSlot[size_t(order[j])] = rank;
    }
    // Traced for rows "Rui", "Ana", none, "Rui": the slots are 0, 1, -1, 0, the sorted slots 1, 0,
    // so "Ana" has rank 0 and "Rui" rank 1. The result is 1, 0, the maximum, 1.
    for (size_t i = 0; i < slotOfRow.size(); ++i)
        if (slotOfRow[i] >= 0) ranks[i] = rankOfSlot[size_t(slotOfRow[i])];
    return ranks;
}

// Gives the same order in two forms: a comparator for pairs of rows, and ranks for a whole list
// with AccEntryLess for equal ranks. A change to one, such as where missing texts go, has to be
// made in the other too.
template <typename TKey>
TDashboardSortColumn AccTextColumn(const char* aField, TKey aKey) {
    return {QString::fromLatin1(aField),
            [aKey](const TDBObject& a, const TDBObject& b) { return AccKeyLess<QString>(AccRow(a), AccRow(b), aKey, &AccCompareText); },
            [aKey](const QList<TDBObject*>& aRows) { return AccTextRanks(aRows, aKey); },
            [](const TDBObject& a, const TDBObject& b) { return AccEntryLess(AccRow(a), AccRow(b)); }};
}

// No ranks here: comparing plain values costs little, unlike running the collator for each pair.
template <typename T, typename TKey>
TDashboardSortColumn AccValueColumn(const char* aField, TKey aKey) {
    return {QString::fromLatin1(aField),
            [aKey](const TDBObject& a, const TDBObject& b) { return AccKeyLess<T>(AccRow(a), AccRow(b), aKey, &AccCompareValue<T>); }};
}

// Turns an empty text into a missing one, so it sorts after the filled ones instead of before
// them. Of the text columns only CustomCod passes through it.
std::optional<QString> AccNonEmpty(const QString& aText) { return aText.isEmpty() ? std::nullopt : std::optional<QString>(aText); }

QList<TDashboardSortColumn> AccReqSortTable() {
    using O = std::optional<QString>;
    QList<TDashboardSortColumn> t;
    // The key is missing only when the row has no club; a club with an empty name still counts as
    // present. The zone and device columns work the same way.
    t << AccTextColumn("ClubIdName", [](const TAccReq& r) { return r.ClubId() ? O(r.ClubId()->Name()) : std::nullopt; });
    t << AccTextColumn("AccZoneIdDescription", [](const TAccReq& r) { return r.AccZoneId() ? O(r.AccZoneId()->Description()) : std::nullopt; });
    t << AccTextColumn("AccDevIdInDeviceName", [](const TAccReq& r) { return r.AccDevIdIn() ? O(r.AccDevIdIn()->DeviceName()) : std::nullopt; });
    t << AccTextColumn("AccDevIdOutDeviceName", [](const TAccReq& r) { return r.AccDevIdOut() ? O(r.AccDevIdOut()->DeviceName()) : std::nullopt; });
    t << AccTextColumn("EntityIdName", [](const TAccReq& r) {
        // The cast gives null both for a row without a person and for a person who is not a
        // TMember, so both sort with the missing names.
        const auto* m = dynamic_cast<const TMember*>(r.EntityId());
        return m ? O(m->Name()) : std::nullopt;
    });
    t << AccTextColumn("CustomCod", [](const TAccReq& r) {
        const auto* m = dynamic_cast<const TMember*>(r.EntityId());
        return m ? AccNonEmpty(m->CustomCod()) : std::nullopt;
    });
    // Written out and not built from a key, because RecVersion comes between the time and the id:
    // it orders passages of the same instant.
    t << TDashboardSortColumn{QStringLiteral("CheckIn"), [](const TDBObject& a, const TDBObject& b) {
                                  const TAccReq& x = AccRow(a);
                                  const TAccReq& y = AccRow(b);
                                  if (x.CheckIn() != y.CheckIn()) return x.CheckIn() < y.CheckIn();
                                  if (x.RecVersion() != y.RecVersion()) return x.RecVersion() < y.RecVersion();
                                  return x.Id() < y.Id();
                              }};
    // A passage without a check-out has no key and so comes after those that have one.
    t << AccValueColumn<TDateTime>("CheckOutDesc", [](const TAccReq& r) {
        return r.CheckOut().IsNull() ? std::nullopt : std::optional<TDateTime>(r.CheckOut().Value());
    });
    t << AccTextColumn("CardNumber", [](const TAccReq& r) { return r.CardNumber().IsNull() ? std::nullopt : O(r.CardNumber().Value()); });
    t << AccValueColumn<int>("ValidAccess", [](const TAccReq& r) { return std::optional<int>(r.ValidAccess()); });
    t << AccValueColumn<int>("BlockCheckIn", [](const TAccReq& r) { return std::optional<int>(r.BlockCheckIn()); });
    // Unlike BlockCheckIn this flag can be null, and a null is kept apart from 0: it sorts as
    // missing.
    t << AccValueColumn<int>("BlockCheckOut", [](const TAccReq& r) {
        return r.BlockCheckOut().IsNull() ? std::nullopt : std::optional<int>(r.BlockCheckOut().Value());
    });
    // Every other column sorts by entry time.
    QSet<QString> keyed;
    for (const TDashboardSortColumn& c : std::as_const(t)) keyed << c.Field;
    // Runs after the names above are gathered, so a column never gets two entries. BirthdayCalc,
    // for one, has no key of its own and is ordered by entry time.
    for (const TGridField& f : AccReqFields())
        if (f.Sortable && !keyed.contains(f.Name))
            t << TDashboardSortColumn{f.Name, [](const TDBObject& a, const TDBObject& b) { return AccEntryLess(AccRow(a), AccRow(b)); }};
    return t;
}

// ---------------------------------------------------------------- reasons

struct TAccReason {
    // Points to a getter of TAccReq, so one loop can test all the flags. A getter must have
    // exactly this signature to go in the table.
    const TNullable<qint32>& (TAccReq::*Flag)() const;
    const char* Text;
};

// The order of the entries is the order of the reasons in the text shown.
const TAccReason kAccReasons[] = {
    {&TAccReq::InvalidCard, "Cartão inválido"},
    {&TAccReq::InvalidDevice, "Dispositivo inválido"},
    {&TAccReq::InvalidContract, "Contrato inválido"},
    {&TAccReq::UnpaidCheckIn, "Falta de pagamento"},
    {&TAccReq::EntryExceededCheckIn, "Nº de entradas excedido"},
    {&TAccReq::InvalidScheduleCheckIn, "Fora do horário de entrada"},
    {&TAccReq::InvalidScheduleCheckOut, "Fora do horário de saída"},
    {&TAccReq::ZoneDeniedCheckIn, "Acesso a zona negado"},
    {&TAccReq::Warning, "Aviso na entrada"},
    {&TAccReq::WarningOut, "Aviso na saída"},
    {&TAccReq::NoValidAccess, "Não tem uma entrada válida"},
    {&TAccReq::PassBackTimer, "Tempo entre leituras"},
    {&TAccReq::FingerPrintFailed, "Validação da impressão digital"},
    {&TAccReq::CapacityExceeded, "Lotação do Clube Excedida"},
    {&TAccReq::ReverseAccess, "Leitor Errado"},
};

}  // namespace

// ---------------------------------------------------------------- view model

TViewModelAccReqAccessesDetailsDashboard::TViewModelAccReqAccessesDetailsDashboard(QObject* aParent)
    // The rows read and tick through the wrappers of the load shown.
    : TDashboardListViewModel(
          AccReqFields(),
          [this](const TDBObject& aRow, int aField) -> QVariant {
              // Null before the first load or for a row the load does not know; the cell is then
              // empty.
              TAccReqDecor* d = FLoaded ? FLoaded->ByRow.value(&aRow) : nullptr;
              return d ? AccReqCell(*d, aField) : QVariant();
          },
          [this](TDBObject& aRow, bool aChecked) {
              // The tick is stored in the decor, not in the row; a new load brings new decors with
              // it.
              if (TAccReqDecor* d = FLoaded ? FLoaded->ByRow.value(&aRow) : nullptr) d->SetIsSelected(aChecked);
          },
          {{QStringLiteral("CountRegisters"), QStringLiteral("Nr. REGISTOS"), 180, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer}},
          [](const QList<TDBObject*>& aRows) { return QVariantList{int(aRows.size())}; }, aParent),
      FSearchColumnFilter(0, QStringLiteral("Código ou Nome")) {
    // Starts on the club of the settings, while zone, device, movement and entity type start on
    // all.
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetBinding(Club, settings.ClubId(), settings.ClubName());
    SetBinding(AccZone, DashboardList::kAll, DashboardList::AllText);
    SetBinding(AccDev, DashboardList::kAll, DashboardList::AllText);
    SetBinding(AccReqMoveFilter, DashboardList::kAll, TEnumTranslator::Translate(TAccReqMoveFilter::armfAll), QStringLiteral("TAccReqMoveFilter"));
    SetBinding(EntityType, DashboardList::kAll, QStringLiteral("Todas"), QStringLiteral("TEntityTypeForAccess"));
    // 0 stands for including the tags; see the mapping in the setter.
    SetTagsEnumBinding(0);
    SetSortTable(AccReqSortTable());
    // Passages read newest first: the second call turns the order (a click
    // on the caption turns it again).
    SortByColumn(QStringLiteral("CheckIn"));
    SortByColumn(QStringLiteral("CheckIn"));
}

TViewModelAccReqAccessesDetailsDashboard::~TViewModelAccReqAccessesDetailsDashboard() = default;

void TViewModelAccReqAccessesDetailsDashboard::SetTagsEnumBinding(int aId) {
    // Only 0 includes; any other id excludes. The binding stores the value of the enum, not the id
    // passed in.
    const TTags tags = aId == 0 ? TTags::tagsInclude : TTags::tagsExclude;
    SetBinding(Tags, int(tags), TEnumTranslator::Translate(tags), QStringLiteral("TTags"));
}

void TViewModelAccReqAccessesDetailsDashboard::OwnerChanged(const std::shared_ptr<void>& aOwner) {
    // Borrowed, not shared: FLoaded is good only while the owner is held elsewhere, so it must be
    // replaced whenever the owner changes. A null owner leaves it null, which the readers check
    // for.
    FLoaded = static_cast<const TAccReqLoaded*>(aOwner.get());
}

QString TViewModelAccReqAccessesDetailsDashboard::PeriodRefusal(const TDateTime& aBegin, const TDateTime& aEnd) {
    // An empty text means the period is accepted. Equal ends pass; only an end before the
    // beginning is refused.
    return aEnd < aBegin ? QStringLiteral("A data inicial é superior à data final") : QString();
}

TDashboardListViewModel::TQuery TViewModelAccReqAccessesDetailsDashboard::SearchAccReq(const TAccReqQuery& q) {
    // Holds a copy of the query and nothing of the view model, as it runs on a worker.
    return [q] {
        auto loaded = std::make_shared<TAccReqLoaded>();
        // Day and hour come from separate fields. A BeginDate on 5 May with a StartTime of 08:30
        // gives 5 May at midnight plus 30,600,000 ms, which is 08:30 that day; any hour within
        // BeginDate itself is dropped.
        const TDateTime start = q.BeginDate.DatePart().AddMs(q.StartTime.MsOfDay());
        const TDateTime end = q.EndDate.DatePart().AddMs(q.EndTime.MsOfDay());
        loaded->Answer = loaded->Client.GetAllForDashBoard(q.ClubId, q.AccZoneId, q.AccDevId, q.EntityId, start, end, q.AccReqMoveFilter,
                                                           q.EntityType, q.TagNames, q.TagOperator, q.TagExclude);
        QList<TAccReq*> answer;
        // No answer leaves the list empty, and the rest runs as for a load without rows.
        if (loaded->Answer) {
            answer.reserve(loaded->Answer->Count());
            for (TAccReq* r : *loaded->Answer) answer << r;
        }
        TDashboardLoaded out;
        // The text and the once-a-day rule are not sent to the server; they are applied here,
        // before the decors are made, so only listed rows get one.
        const QList<TAccReq*> listed = FillAccReqList(answer, q.EntityFilterText, q.DistincAccessByDay);
        loaded->Decors.reserve(listed.size());
        loaded->ByRow.reserve(listed.size());
        out.Rows.reserve(listed.size());
        for (TAccReq* r : listed) {
            loaded->Decors.push_back(std::make_unique<TAccReqDecor>(r, nullptr));
            // The pointer stays good when the vector grows: only the unique_ptr moves, not the
            // decor it holds.
            loaded->ByRow.insert(r, loaded->Decors.back().get());
            out.Rows << r;
        }
        // Rows and decors are reached through bare pointers from here on; the owner is what keeps
        // them alive.
        out.Owner = loaded;
        return out;
    };
}

QString TViewModelAccReqAccessesDetailsDashboard::NormalisedFilter(const QString& aText) {
    // Skips leading spaces and control characters (codes below 33); trailing ones stay and take
    // part in the match.
    qsizetype first = 0;
    while (first < aText.size() && aText.at(first).unicode() < 33) ++first;
    QString s = TSysMisc::RemoveAccent(aText.mid(first));
    // Lowers only A to Z by adding 32, so "  ANA 1" becomes "ana 1". It comes after the accents
    // are removed, so that a letter reduced to a plain capital is lowered too.
    for (QChar& c : s)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return s;
}

QList<TAccReq*> TViewModelAccReqAccessesDetailsDashboard::FillAccReqList(const QList<TAccReq*>& aAnswer, const QString& aFilter,
                                                                         bool aDistincAccessByDay) {
    const QString filter = NormalisedFilter(aFilter);
    const bool parts = filter.contains(QLatin1Char('%'));
    // "an%sil" gives the pieces "an" and "sil"; without a "%" the whole text is looked for as it
    // stands.
    const QStringList pieces = parts ? filter.split(QLatin1Char('%')) : QStringList();
    // For each day index, the ids of the people already met on that day.
    QHash<qint64, QSet<qint64>> days;
    QList<TAccReq*> out;
    auto matches = [&](const QString& aText) {
        // The row's text goes through the same normalising as the filter; otherwise accents and
        // capitals would keep them apart.
        const QString t = NormalisedFilter(aText);
        return parts ? TSysMisc::MatchStringWithDelims(t, pieces) : t.contains(filter);
    };
    // A person passes many times: matched once.
    QHash<const TEntity*, bool> matched;
    // Remembers the outcome by the address of the person object, not by id, so two objects for one
    // person are matched separately. It must not be called with null, as it reads the name
    // straight away.
    auto personMatches = [&](const TEntity* aPerson) {
        auto it = matched.constFind(aPerson);
        if (it != matched.constEnd()) return it.value();
        const auto* member = dynamic_cast<const TMember*>(aPerson);
        // The code is tried only for a TMember; others match by name alone.
        const bool yes = matches(aPerson->Name()) || (member && matches(member->CustomCod()));
        matched.insert(aPerson, yes);
        return yes;
    };
    for (TAccReq* r : aAnswer) {
        const TEntity* person = r->EntityId();
        // A row without a person cannot match a text and is left out. Without a text it stays, and
        // the once-a-day rule passes it by.
        if (!filter.isEmpty() && !person) continue;
        if (aDistincAccessByDay && person) {
            // Keeps the first passage in the order of the answer. Two passages of person 7 on
            // Monday and one on Tuesday leave the first of Monday and that of Tuesday. The person
            // is noted before the text is matched, which does no harm since the match depends on
            // the person and not on the passage.
            QSet<qint64>& seen = days[r->CheckIn().DayIndex()];
            if (seen.contains(person->Id())) continue;
            seen.insert(person->Id());
        }
        if (!filter.isEmpty() && !personMatches(person)) continue;
        out << r;
    }
    return out;
}

QString TViewModelAccReqAccessesDetailsDashboard::GetErrorDescription(const TAccReq& aAccReq) {
    QString out;
    // A null flag counts as not set. With InvalidCard and UnpaidCheckIn at 1 the text is "Cartão
    // inválido; Falta de pagamento; ", closing separator included; with none set it is empty.
    for (const TAccReason& reason : kAccReasons)
        if ((aAccReq.*reason.Flag)().ValueOrDefault() > 0) out += QString::fromUtf8(reason.Text) + QStringLiteral("; ");
    return out;
}

const TAccReq* TViewModelAccReqAccessesDetailsDashboard::Row(int aRow) const { return static_cast<const TAccReq*>(Rows()->Row(aRow)); }

// Null when there is no such row or no load, so callers test it before use.
TAccReqDecor* TViewModelAccReqAccessesDetailsDashboard::Decor(int aRow) const {
    const TDBObject* r = Rows()->Row(aRow);
    return r && FLoaded ? FLoaded->ByRow.value(r) : nullptr;
}

// Follows the order shown, so sorting can change the result. It also returns 0 when nothing is
// ticked, so callers must check the count first, as DeleteCandidate does.
int TViewModelAccReqAccessesDetailsDashboard::GetFirstSelectedIndex() const {
    for (int i = 0; i < RowCount(); ++i)
        if (Decor(i) && Decor(i)->IsSelected()) return i;
    return 0;
}

// The object carries only the id, not the member's data. The view model's collector owns it, so
// the caller must not delete it.
TMember* TViewModelAccReqAccessesDetailsDashboard::GetMemberForOpenCrud(qint64 aId) {
    auto member = std::make_unique<TMember>();
    member->SetId(aId);
    return GarbageCollector().Add(std::move(member));
}

TMember* TViewModelAccReqAccessesDetailsDashboard::MemberOfRow(int aRow) {
    const TAccReq* r = Row(aRow);
    // Null for a missing row, a row without a person, or a person who is not a TMember.
    const auto* m = r ? dynamic_cast<const TMember*>(r->EntityId()) : nullptr;
    return m ? GetMemberForOpenCrud(m->Id()) : nullptr;
}

QString TViewModelAccReqAccessesDetailsDashboard::DeleteRefusal() const {
    // The count is checked before the permission, so that message wins when both apply. No tick is
    // refused like several are; an empty text means the delete may go on.
    if (GetCountSelected() != 1) return QStringLiteral("Para remover deverá selecionar apenas um registo.");
    if (!TSysVarPermissions::HasRolesUIPermission(kDeletePermission)) return QStringLiteral("Utilizador sem permissões para esta operação.");
    return QString();
}

qint64 TViewModelAccReqAccessesDetailsDashboard::DeleteCandidate() const {
    // Needed because GetFirstSelectedIndex answers 0 for no tick, which would pick the first row.
    // With several ticks it gives the first of them; it is DeleteRefusal that insists on exactly
    // one. 0 means no candidate.
    if (GetCountSelected() < 1) return 0;
    const TAccReq* r = Row(GetFirstSelectedIndex());
    return r ? r->Id() : 0;
}

void TViewModelAccReqAccessesDetailsDashboard::Delete(qint64 aAccReqId, TDeleted aDone) {
    struct TAnswer {
        bool Success = false;
        QString Message;
    };
    // Only the id and the callback go into the closures, so the row may be replaced by a new load
    // while the delete runs.
    Tasks().Run(
        QStringLiteral("delete"),
        [aAccReqId] {
            // The worker makes its own client instead of using that of the load, and sends an
            // object with nothing but the id set.
            TDBClientAccReq client;
            TAccReq sent;
            sent.SetId(aAccReqId);
            const auto response = client.Delete(&sent);
            TAnswer a;
            // No response at all counts as a failure with an empty message.
            a.Success = response && response->Success();
            a.Message = response ? response->MessageX() : QString();
            return a;
        },
        [aDone](TAnswer&& a) { aDone(a.Success, a.Message); },
        [aDone](const QString& aText) { aDone(false, aText); });
}

QList<TSendRecipient> TViewModelAccReqAccessesDetailsDashboard::Recipients(int aMailingType) const {
    QList<TSendRecipient> out;
    // For these two types each shown row with a person is taken, ticked or not; for the others
    // only ticked rows whose person is a TMember.
    const bool marketing = aMailingType == smtEmailMarketing || aMailingType == smtWhatsApp;
    for (int i = 0; i < RowCount(); ++i) {
        const TAccReq* r = Row(i);
        const TEntity* person = r ? r->EntityId() : nullptr;
        // Passages without a person have nobody to send to.
        if (!person) continue;
        const auto* customer = dynamic_cast<const TCustom*>(person);
        const auto* member = dynamic_cast<const TMember*>(person);
        if (!marketing && (!member || !Decor(i) || !Decor(i)->IsSelected())) continue;
        TSendRecipient s;
        s.Id = person->Id();
        s.Code = customer ? customer->CustomCod() : QString();
        s.Name = person->Name();
        // Only a stored 1 counts as consent; a null does not. The row is still listed, with the
        // flag false.
        s.MarketingPromotionsAuth = person->MarketingPromotionsAuth().ValueOrDefault() == 1;
        s.ContactIsCellphone = aMailingType != smtEmailMarketing;
        // E-mail marketing takes the address, every other type the cell phone. A person without
        // the contact is still added, with the default value in its place.
        s.Contact = s.ContactIsCellphone ? person->CellPhone().ValueOrDefault() : person->Email().ValueOrDefault();
        out << s;
    }
    return out;
}
