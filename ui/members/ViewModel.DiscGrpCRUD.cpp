/*
 * Edits one discount group in memory and saves it. NewDiscGrp starts an empty group and GetDiscGrp
 * reads one; after either, a discount can be chosen, members added and ticked rows removed, until
 * SaveDiscGrp sends the result. Jobs bring back plain values, from which the objects on show are
 * built on the GUI thread. FLoaded guards the member edits and the save, so they are refused while
 * a group is being read. SetMember belongs before the reading and adding of members, as both use
 * the club it sets.
 */
#include "ViewModel.DiscGrpCRUD.h"

#include "DB.Client.DiscGrp.h"
#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DiscGrpDecor.h"
#include "Sys.BindSource.h"
#include "Sys.Response.Test.h"
#include "Sys.Exceptions.h"
#include "Sys.VarSettingsVantor.h"

#include <tuple>

// ---------------------------------------------------------------- the member rows

int TDiscGrpMembersModel::rowCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : int(FRows.size()); }

QVariant TDiscGrpMembersModel::data(const QModelIndex& aIndex, int aRole) const {
    if (!checkIndex(aIndex, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const TDiscGrpMemberRow& r = FRows.at(aIndex.row());
    switch (aRole) {
    // Both texts go into one arg call, so a percent sign followed by a digit in a code or name
    // isn't taken for a placeholder.
    case Qt::DisplayRole: return QStringLiteral("%1 - %2").arg(r.CustomCod, r.Name);
    case Qt::CheckStateRole: return r.Checked ? Qt::Checked : Qt::Unchecked;
    case IdRole: return r.Id;
    default: return {};
    }
}

// Only the tick can be edited: another role or an index outside the list returns false and changes
// nothing. Any value but Qt::Checked, a partial tick included, unticks the row.
bool TDiscGrpMembersModel::setData(const QModelIndex& aIndex, const QVariant& aValue, int aRole) {
    if (aRole != Qt::CheckStateRole || !checkIndex(aIndex, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    FRows[aIndex.row()].Checked = aValue.toInt() == Qt::Checked;
    emit dataChanged(aIndex, aIndex, {Qt::CheckStateRole});
    emit CheckedChanged();
    return true;
}

Qt::ItemFlags TDiscGrpMembersModel::flags(const QModelIndex& aIndex) const {
    if (!aIndex.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

// The rows change between the begin and end of a reset, which makes views drop the indexes they
// hold. CheckedChanged follows because the ticks are part of the rows and may have changed with
// them.
void TDiscGrpMembersModel::SetRows(QList<TDiscGrpMemberRow> aRows) {
    beginResetModel();
    FRows = std::move(aRows);
    endResetModel();
    emit CheckedChanged();
}

bool TDiscGrpMembersModel::AnyChecked() const {
    for (const TDiscGrpMemberRow& r : FRows)
        if (r.Checked) return true;
    return false;
}

// ---------------------------------------------------------------- the view model

namespace {

// What the load job hands over: plain copies that don't depend on the clients, which are local to
// the job.
struct TDiscGrpCRUDRead {
    TDiscGrpData Group;
    QList<TDiscGrpMemberRow> Members;
};

// Found tells a member the server didn't return from one that has neither group nor club, for
// which Group and Club are 0 as well.
struct TDiscGrpCRUDMember {
    TDiscGrpMemberRow Row;
    qint64 Group = 0;
    qint64 Club = 0;
    bool Found = false;
};

}  // namespace

TViewModelDiscGrpCRUD::TViewModelDiscGrpCRUD(QObject* aParent)
    : TViewModelBase(aParent), FBind(new TBindSource(this)), FMembers(new TDiscGrpMembersModel(this)) {
    FBind->SetActive(false);
}

// The source is a child object and is destroyed after FDecor, so it has to let go of the decorator
// first.
TViewModelDiscGrpCRUD::~TViewModelDiscGrpCRUD() { FBind->SetDataObject(nullptr); }

// The entity's own club wins, and the club of the settings stands in when it has none. A null
// member passes the cast as null, giving id 0 and the settings' club.
void TViewModelDiscGrpCRUD::SetMember(const TEntDoc* aMember) {
    const auto* e = dynamic_cast<const TEntity*>(aMember);
    FMemberId = aMember ? aMember->Id() : 0;
    FClubId = e && e->ClubId() ? e->ClubId()->Id() : TSysVarSettingsVantor::GetInstance().ClubId();
}

// Expects FDiscGrp to be in place already. The decorator is replaced while the source is off, and
// without a group the source is bound to null.
void TViewModelDiscGrpCRUD::BindGroup() {
    FBind->SetActive(false);
    FDecor.reset();
    if (FDiscGrp) FDecor = std::make_unique<TDiscGrpDecor>(FDiscGrp, this, &GarbageCollector());
    FBind->SetDataObject(FDecor.get());
    FBind->SetActive(true);
}

// The group keeps id 0, which SaveDiscGrp takes as the sign of a new one. It gets a discount
// object at once, to be filled when a discount is chosen.
void TViewModelDiscGrpCRUD::NewDiscGrp() {
    FBind->SetActive(false);
    FDecor.reset();
    FDiscGrp = GarbageCollector().Add(std::make_unique<TDiscGrp>());
    FDiscGrp->SetDiscounId(GarbageCollector().Add(std::make_unique<TDiscoun>()));
    FMembers->SetRows({});
    FLoaded = true;
    BindGroup();
}

// FLoaded is cleared before the job starts and set again only by its success. After a failed read,
// adding, removing and saving therefore stay refused until another read succeeds or a new group is
// started.
void TViewModelDiscGrpCRUD::GetDiscGrp(qint64 aDiscGrpId, std::function<void(bool, const QString&)> aDone) {
    // Copied here so that the job doesn't read the view model's fields from its own thread.
    const qint64 club = FClubId;
    FLoaded = false;
    Tasks().Run(
        QStringLiteral("load"),
        [aDiscGrpId, club] {
            TDiscGrpCRUDRead r;
            TDBClientDiscGrp groups;
            const TDiscGrp* g = groups.Get(qint32(aDiscGrpId));
            if (!g) throw ESysError(QStringLiteral("O grupo de desconto não existe."));
            r.Group.Id = g->Id();
            if (const TDiscoun* d = g->DiscounId()) {
                r.Group.DiscounId = d->Id();
                r.Group.Description = d->Description();
                r.Group.DiscountPerc = d->DiscountPerc();
                r.Group.MinActiveMembers = d->MinActiveMembers();
            }
            TDBClientMember members;
            if (const auto list = members.GetByDiscountGroup(qint32(aDiscGrpId), qint32(club)))
                for (const TMember* m : *list) r.Members << TDiscGrpMemberRow{m->Id(), m->Name(), m->CustomCod(), false};
            return r;
        },
        [this, aDone](TDiscGrpCRUDRead&& r) {
            // The decorator goes before the group it wraps is replaced; BindGroup makes the new
            // one and switches the source on.
            FBind->SetActive(false);
            FDecor.reset();
            FDiscGrp = GarbageCollector().Add(std::make_unique<TDiscGrp>());
            FDiscGrp->SetId(r.Group.Id);
            // Without a discount id the group gets no discount object, and validation then reports
            // the discount as missing.
            if (r.Group.DiscounId > 0) {
                auto* d = GarbageCollector().Add(std::make_unique<TDiscoun>());
                d->SetId(r.Group.DiscounId);
                d->SetDescription(r.Group.Description);
                d->SetDiscountPerc(r.Group.DiscountPerc);
                d->SetMinActiveMembers(r.Group.MinActiveMembers);
                FDiscGrp->SetDiscounId(d);
            }
            FMembers->SetRows(std::move(r.Members));
            FLoaded = true;
            BindGroup();
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

// Copies the discount's values through the decorator and keeps no pointer to aDiscoun. Binding the
// same decorator again brings the new values to the form.
void TViewModelDiscGrpCRUD::SetDiscoun(const TDiscoun* aDiscoun) {
    if (!aDiscoun || !FDecor) return;
    FBind->SetActive(false);
    FDecor->SetDiscounId(int(aDiscoun->Id()));
    FDecor->SetDiscounDesc(aDiscoun->Description());
    FDecor->SetDiscGrpDiscountPerc(aDiscoun->DiscountPerc());
    FDecor->SetDiscounMinActiveMembers(aDiscoun->MinActiveMembers());
    FBind->SetDataObject(FDecor.get());
    FBind->SetActive(true);
}

// The group is tested before the club: a member of group 5 in another club gets AlreadyGrouped,
// not OtherClub. A member without a club comes in as club 0, so it is refused unless the own club
// is 0 too.
QString TViewModelDiscGrpCRUD::AddRefusal(qint64 aMemberGroupId, qint64 aMemberClubId, qint64 aOwnClubId) {
    if (aMemberGroupId > 0) return AlreadyGrouped;
    if (aMemberClubId != aOwnClubId) return OtherClub;
    return QString();
}

// A refusal with an empty text has no reason to show: the id isn't positive, no group is loaded or
// the member wasn't found. Nothing is saved here; the new row reaches the server with SaveDiscGrp.
void TViewModelDiscGrpCRUD::AddDiscGrpMember(qint64 aMemberId, std::function<void(bool, const QString&)> aDone) {
    if (aMemberId <= 0 || !FLoaded) {
        if (aDone) aDone(false, QString());
        return;
    }
    Tasks().Run(
        QStringLiteral("add"),
        [aMemberId] {
            TDiscGrpCRUDMember r;
            TDBClientMember members;
            if (const TMember* m = members.Get(qint32(aMemberId), false)) {
                r.Found = true;
                r.Row = TDiscGrpMemberRow{m->Id(), m->Name(), m->CustomCod(), false};
                r.Group = m->DiscGrpId() ? m->DiscGrpId()->Id() : 0;
                r.Club = m->ClubId() ? m->ClubId()->Id() : 0;
            }
            return r;
        },
        [this, aDone](TDiscGrpCRUDMember&& r) {
            if (!r.Found) {
                if (aDone) aDone(false, QString());
                return;
            }
            // Listed already (or taken out here and not saved yet): the
            // server's group still counts, as it will on saving.
            for (const TDiscGrpMemberRow& row : FMembers->Rows())
                if (row.Id == r.Row.Id) {
                    if (aDone) aDone(false, AlreadyGrouped);
                    return;
                }
            if (const QString refusal = AddRefusal(r.Group, r.Club, FClubId); !refusal.isEmpty()) {
                if (aDone) aDone(false, refusal);
                return;
            }
            // The copy carries the ticks already set, so they survive the reset that SetRows
            // makes.
            QList<TDiscGrpMemberRow> rows = FMembers->Rows();
            rows << r.Row;
            FMembers->SetRows(std::move(rows));
            Modified();
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

// True means that there was a list to work on, not that a row was removed; Modified is reported
// only when one was.
bool TViewModelDiscGrpCRUD::DeleteCheckedMembers() {
    if (!FLoaded) return false;
    QList<TDiscGrpMemberRow> rows = FMembers->Rows();
    bool removed = false;
    // Going down keeps the indexes still to be visited valid. With rows A, B, C and A and C
    // ticked, i = 2 removes C, i = 1 keeps B and i = 0 removes A.
    for (int i = int(rows.size()) - 1; i >= 0; --i)
        if (rows.at(i).Checked) {
            rows.removeAt(i);
            removed = true;
        }
    FMembers->SetRows(std::move(rows));
    if (removed) Modified();
    return true;
}

int TViewModelDiscGrpCRUD::GetDiscGrpMembersCount() const { return int(FMembers->Rows().size()); }

bool TViewModelDiscGrpCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    // The description is asked for besides the object, because a new group has a discount object
    // from the start.
    if (FDecor && FDiscGrp && FDiscGrp->DiscounId() && !FDecor->DiscounDesc().isEmpty()) return true;
    aErrorInfo = QStringLiteral("Campos de preenchimento obrigatório: \r\nDesconto de Grupo");
    return false;
}

// A flat copy of the group that a job can take to its own thread. Without a group it holds the
// defaults.
TDiscGrpData TViewModelDiscGrpCRUD::GroupData() const {
    TDiscGrpData d;
    if (!FDiscGrp) return d;
    d.Id = FDiscGrp->Id();
    if (const TDiscoun* x = FDiscGrp->DiscounId()) {
        d.DiscounId = x->Id();
        d.Description = x->Description();
        d.DiscountPerc = x->DiscountPerc();
        d.MinActiveMembers = x->MinActiveMembers();
    }
    return d;
}

// Group, ids and club are copied before the job starts, so edits made while it runs aren't part of
// that save. Without a loaded group the method returns and aDone isn't called.
void TViewModelDiscGrpCRUD::SaveDiscGrp(std::function<void(bool, const QString&, const TDiscGrpData&)> aDone) {
    if (!FLoaded || !FDiscGrp) return;
    const TDiscGrpData group = GroupData();
    QList<qint64> ids;
    for (const TDiscGrpMemberRow& r : FMembers->Rows()) ids << r.Id;
    const qint64 club = FClubId;
    Tasks().Run(
        QStringLiteral("save"),
        [group, ids, club] {
            TObjectArena arena;
            auto* g = arena.Make<TDiscGrp>();
            g->SetId(group.Id);
            auto* d = arena.Make<TDiscoun>();
            d->SetId(group.DiscounId);
            d->SetDescription(group.Description);
            d->SetDiscountPerc(group.DiscountPerc);
            d->SetMinActiveMembers(group.MinActiveMembers);
            d->SetEnabled(1);
            g->SetDiscounId(d);
            std::tuple<bool, QString, TDiscGrpData> out{false, QString(), group};
            // A group with id 0 is saved by itself and takes its id from the answer. Any other
            // goes out with the full list of member ids, in which a removed row is simply absent.
            if (group.Id == 0) {
                TDBClientDiscGrp groups;
                const auto answer = groups.SaveUpdate(g);
                if (!answer) throw ESysError(QStringLiteral("Ocorreu um erro na gravação!"));
                std::get<0>(out) = answer->Success();
                std::get<1>(out) = answer->MessageX();
                if (answer->Success()) std::get<2>(out).Id = answer->Id();
                return out;
            }
            TDBList<TId> list;
            for (qint64 id : ids) {
                auto* item = arena.Make<TId>();
                item->SetId(qint32(id));
                list.Add(item);
            }
            const auto answer = TDBClientMember().BatchUpdateDiscountGroup(list, g, qint32(club));
            if (!answer) throw ESysError(QStringLiteral("Ocorreu um erro na gravação!"));
            std::get<0>(out) = answer->Success();
            std::get<1>(out) = answer->MessageX();
            return out;
        },
        [this, aDone](std::tuple<bool, QString, TDiscGrpData>&& r) {
            // With the new id in place the next save takes the path for existing groups. The test
            // for 0 keeps the id from being written over a group that was loaded while the save
            // ran.
            if (std::get<0>(r) && FDiscGrp && FDiscGrp->Id() == 0) FDiscGrp->SetId(std::get<2>(r).Id);
            if (aDone) aDone(std::get<0>(r), std::get<1>(r), std::get<2>(r));
        },
        [aDone, group](const QString& aError) {
            // After an error the caller gets the group back as it was sent, a new one still with
            // id 0.
            if (aDone) aDone(false, aError, group);
        });
}

void TViewModelDiscGrpCRUD::Modified() { Update(TStateObj::Modified); }

void TViewModelDiscGrpCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
