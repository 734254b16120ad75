/*
 * Loads the members whose birthday falls in a period and shows them as grid rows that the staff
 * can tick. GetBirthdayMemberForMailing runs the query in a task and then wraps each row in a
 * decorator, which also holds the tick. The grid model stores nothing: it asks its owner for the
 * count and for Row() at every read, so a change to the rows has to be followed by a Reload or
 * RowsChanged. The static functions build the cell texts, some of them as small HTML pieces.
 */
#include "ViewModel.BirthdayMember.h"

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "MbrStatDecor.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

// Members are destroyed in reverse order, so Rows is released before the Client it was read from.
struct TViewModelBirthdayMember::TData {
    std::unique_ptr<TDBClientMember> Client;
    std::unique_ptr<TDBList<TMbrStat>> Rows;
};

namespace {

// The values are positions in the list from BirthdayFields(): bfEmail is 4 and the fifth field
// there is MemberEmail. Insert or move a column in both places, or cells appear under the wrong
// title.
enum TBirthdayField { bfSelected, bfCode, bfName, bfPhone, bfEmail, bfMarketing, bfBirthday, bfAge, bfClub, bfStatus };

QList<TGridField> BirthdayFields() {
    const auto center = Qt::AlignCenter;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    return {TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, center, TGridFieldKind::Check),
            TGridField(QStringLiteral("CustomCodLink"), QStringLiteral("Código"), 78, left, TGridFieldKind::Html),
            TGridField(QStringLiteral("MemberName"), QStringLiteral("Nome"), 200),
            TGridField(QStringLiteral("CellPhoneCalc"), QStringLiteral("Telemóvel"), 120, left, TGridFieldKind::Html),
            TGridField(QStringLiteral("MemberEmail"), QStringLiteral("Email"), 189),
            TGridField(QStringLiteral("MarketingPromotionsAuthDesc"), QStringLiteral("Marketing"), 87, left, TGridFieldKind::Html),
            TGridField(QStringLiteral("MemberBirthday"), QStringLiteral("Nascimento"), 120),
            TGridField(QStringLiteral("AgeCalc"), QStringLiteral("Idade"), 80),
            TGridField(QStringLiteral("ClubName"), QStringLiteral("Clube"), 150),
            TGridField(QStringLiteral("IconMemberStatus"), QStringLiteral("Estado"), 100, center, TGridFieldKind::Html)};
}

}  // namespace

TBirthdayGridModel::TBirthdayGridModel(TViewModelBirthdayMember* aOwner) : TGridModel(BirthdayFields(), aOwner), FOwner(aOwner) {}

int TBirthdayGridModel::RowCount() const { return FOwner->CountNumberBirhtdayMembers(); }

QVariant TBirthdayGridModel::Value(int aRow, int aField) const {
    const TMbrStatDecor* d = FOwner->Row(aRow);
    // A row outside the list gives an empty cell, so a read that comes late, after the rows were
    // cleared, does no harm.
    if (!d) return {};
    switch (aField) {
    case bfSelected: return d->IsSelected();
    case bfCode: return TViewModelBirthdayMember::CustomCodLink(d->Id(), d->CustomCod());
    case bfName: return d->MemberName();
    case bfPhone: return TViewModelBirthdayMember::CellPhoneCalc(d->MemberCellPhone());
    case bfEmail: return d->MemberEmail();
    case bfMarketing:
        // Only the refusal is a link, in red; the consent is plain text.
        return d->MarketingPromotionsAuth() ? QStringLiteral("Sim") : QStringLiteral("<a href=\"\"><font color=\"#FF0000\">Não</font></a>");
    case bfBirthday: return d->MemberBirthday();
    // The age is worked out at each read against the current time and is not stored with the row.
    case bfAge: return TViewModelBirthdayMember::AgeCalc(*d->MbrStat(), TDateTime::Now());
    case bfClub: return d->ClubName();
    case bfStatus: return TViewModelBirthdayMember::IconMemberStatus(d->MemberStatusId());
    }
    return {};
}

// Only the check column can be changed. The tick lives in the decorator, so a new load, which
// builds new decorators, starts without the earlier ticks.
bool TBirthdayGridModel::SetChecked(int aRow, int aField, bool aChecked) {
    TMbrStatDecor* d = FOwner->Row(aRow);
    if (!d || aField != bfSelected) return false;
    d->SetIsSelected(aChecked);
    RowsChanged(aRow, aRow);
    return true;
}

TViewModelBirthdayMember::TViewModelBirthdayMember(QObject* aParent)
    : TViewModelBase(aParent), FDecors(std::make_unique<TGarbageCollector>()) {
    FModel = new TBirthdayGridModel(this);
    const TSysVarSettingsVantor& s = TSysVarSettingsVantor::GetInstance();
    if (s.ClubId() > 0) SetClubFilterEnumBinding(s.ClubId(), s.ClubName());
    // The 1 has to match the initial FMemberStatusId in the header, or the filter would show one
    // status and hold another.
    FMemberStatusName = TEnumTranslator::Translate(TMemberStatus(1));
}

// FDecors is declared after FData and so destroyed before it: the decorators go before the rows
// they wrap.
TViewModelBirthdayMember::~TViewModelBirthdayMember() = default;

TMbrStatDecor* TViewModelBirthdayMember::Row(int aRow) const { return aRow >= 0 && aRow < FRows.size() ? FRows.at(aRow) : nullptr; }

// The filters are taken from the arguments alone; the club and status kept in this object are not
// read here, so the caller has to pass them.
void TViewModelBirthdayMember::GetBirthdayMemberForMailing(qint32 aCompanyId, qint32 aClubId, qint32 aMemberStatusId, TDateTime aStartDate,
                                                           TDateTime aEndDate, std::function<void(const QString&)> aDone) {
    Tasks().Run(
        QStringLiteral("load"),
        [=] {
            auto d = std::make_shared<TData>();
            d->Client = std::make_unique<TDBClientMember>();
            d->Rows = d->Client->GetBirthdayMember(aStartDate, aEndDate, aCompanyId, aClubId, aMemberStatusId);
            return d;
        },
        [this, aDone](std::shared_ptr<TData>&& aData) {
            // The order matters: first the raw pointers, then the decorators they point to, then
            // the data the decorators wrap.
            FRows.clear();
            FDecors = std::make_unique<TGarbageCollector>();
            FData = std::move(aData);
            // A null list counts as success with no rows.
            if (FData->Rows)
                for (TMbrStat* r : *FData->Rows) FRows << FDecors->Add(std::make_unique<TMbrStatDecor>(r, nullptr));
            FModel->Reload();
            if (aDone) aDone(QString());
        },
        [this, aDone](const QString& aText) {
            FRows.clear();
            // The grid is reloaded with zero rows before the data and decorators behind the old
            // rows are released.
            FModel->Reload();
            FData.reset();
            FDecors = std::make_unique<TGarbageCollector>();
            if (aDone) aDone(aText);
        });
}

QString TViewModelBirthdayMember::CountText() const {
    const int n = CountNumberBirhtdayMembers();
    return QString::number(n) + (n == 1 ? QStringLiteral(" ANIVERSARIANTE") : QStringLiteral(" ANIVERSARIANTES"));
}

int TViewModelBirthdayMember::GetCountSelected() const {
    int n = 0;
    for (const TMbrStatDecor* d : FRows) n += d->IsSelected() ? 1 : 0;
    return n;
}

void TViewModelBirthdayMember::MarkAllRows(bool aIsSelect) {
    for (TMbrStatDecor* d : FRows) d->SetIsSelected(aIsSelect);
    // One reload for the whole list, instead of a change notice per row.
    FModel->Reload();
}

// The returned member carries only its id. The view model's collector owns it, so the caller must
// not delete it.
TMember* TViewModelBirthdayMember::GetMemberForOpenCrud(qint32 aId) {
    auto* m = GarbageCollector().Add(std::make_unique<TMember>());
    m->SetId(aId);
    return m;
}

void TViewModelBirthdayMember::SetClubFilterEnumBinding(const TClub* aClub) {
    if (aClub) SetClubFilterEnumBinding(qint32(aClub->Id()), aClub->Name());
}

void TViewModelBirthdayMember::SetClubFilterEnumBinding(qint32 aClubId, const QString& aClubName) {
    FClubId = aClubId;
    FClubName = aClubName;
}

void TViewModelBirthdayMember::SetMemberStatusEnumBinding(qint32 aMemberStatusId, const QString& aMemberStatusDescription) {
    FMemberStatusId = aMemberStatusId;
    FMemberStatusName = aMemberStatusDescription;
}

QString TViewModelBirthdayMember::CustomCodLink(qint64 aId, const QString& aCode) {
    const QString color = TSysVarSettingsVantor::GetInstance().GridLinkColor();
    // The code is padded before it is escaped, so that an "&" counts as one character and not as
    // five: "A1" gets eight spaces, a code over ten characters stays whole.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
        .arg(QString::number(aId), color.isEmpty() ? QStringLiteral("#1E88E5") : color, aCode.leftJustified(10, QLatin1Char(' ')).toHtmlEscaped());
}

QString TViewModelBirthdayMember::CellPhoneCalc(const QString& aCellPhone) {
    if (aCellPhone.trimmed().isEmpty()) return QStringLiteral(" ");
    const char* color = TSysMisc::SMSCellPhoneValidate(aCellPhone) ? "#000000" : "#FF0000";
    return QStringLiteral("<font color=\"%1\">%2  </font>").arg(QLatin1String(color), aCellPhone.toHtmlEscaped());
}

QString TViewModelBirthdayMember::IconMemberStatus(int aMemberStatusId) {
    if (aMemberStatusId == 4) return QStringLiteral("<IMG src=\"noActive\"><z>%1</z>").arg(QStringLiteral("Cancelado"));
    if (aMemberStatusId == 3) return QStringLiteral("<IMG src=\"StandBy\"><z>%1</z>").arg(QStringLiteral("Suspenso"));
    return QStringLiteral("<IMG src=\"active\"><z>%1</z>").arg(QStringLiteral("Ativo"));
}

QString TViewModelBirthdayMember::AgeCalc(const TMbrStat& aRow, TDateTime aNow) {
    const TMember* m = aRow.MemberId();
    const TDateTime birthday = m ? m->Birthday().ValueOrDefault() : TDateTime();
    // No birthday, no age (not the age of someone born in 1899).
    if (birthday.IsZero()) return QString();
    return QString::number(TSysMisc::AgeOfAPerson(birthday, aNow));
}
