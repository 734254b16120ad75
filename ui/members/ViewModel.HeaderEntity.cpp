/*
 * Turns a member, document, company or other person into the texts of a header.
 * SetEntityForBinding clears the single bound TEntityForBinding, fills it according to the
 * object's class and switches the binding on again. For members, and for documents of members,
 * ScheduledStatus then works out which status change to announce and whether it can be undone. It
 * reads the status already written to the bound object, so it has to run after that.
 */
#include "ViewModel.HeaderEntity.h"

#include "Sys.BindSource.h"
#include "SysMisc.h"

#include <algorithm>
#include <vector>

// The branches of SetEntityForBinding fill only the fields they have. Without this, the tags or
// status of the last member would remain beside the next company.
void TEntityForBinding::Reset() {
    FName.clear();
    FName2.clear();
    FCustomBiInfo.clear();
    FShowCustomBiInfo = false;
    FMemberStatus.clear();
    FMemberStatusId = 0;
    FCustomCod.clear();
    FDetail.clear();
    FLastCheckInDesc.clear();
    FLastCheckIn = TDateTime();
    FClub.clear();
    FTagNames.clear();
    FFutureMemberStatusId = 0;
    FFutureMemberStatus.clear();
    FCancelFutureMemberStatus.clear();
}

namespace {

// Put in CancelFutureMemberStatus where a change can be undone; an empty text there means there is
// nothing to undo.
const QString kUndo = QStringLiteral("(anular)");

QString StatusText(const TNullable<qint32>& aStatus) {
    // No state stored is state 0.
    return TEnumTranslator::Translate(TMemberStatus(quint8(aStatus.IsNull() ? 0 : aStatus.Value())));
}

// A person that is not a customer: its name and "ID: n".
bool FillPerson(TDBObject* aObject, TEntityForBinding& e) {
    auto* p = dynamic_cast<TEntity*>(aObject);
    // Refuses customers, and with them any class derived from TCustom. A refusal leaves e
    // untouched.
    if (!p || dynamic_cast<TCustom*>(aObject)) return false;
    if (!dynamic_cast<TTrainer*>(p) && !dynamic_cast<TManager*>(p) && !dynamic_cast<TStaff*>(p) && !dynamic_cast<TNutrio*>(p) &&
        !dynamic_cast<TSaleMan*>(p) && !dynamic_cast<TProspec*>(p) && !dynamic_cast<TSupplie*>(p))
        return false;
    e.SetName(p->Name());
    e.SetDetail(QString());
    e.SetCustomCod(QStringLiteral("ID: %1").arg(p->Id()));
    return true;
}

}  // namespace

TViewModelHeaderEntity::TViewModelHeaderEntity(QObject* aParent, THeaderDetailType aHeaderDetailType)
    : TViewModelBase(aParent),
      FEntityForBinding(new TEntityForBinding(this)),
      FHeaderDetailType(aHeaderDetailType),
      FSearchColumnFilter(0, QStringLiteral("Código ou Nome")),
      FBindSource(new TBindSource(this)) {
    FBindSource->SetDataObject(FEntityForBinding);
}

TViewModelHeaderEntity::~TViewModelHeaderEntity() = default;

QString TViewModelHeaderEntity::DateText(const TDateTime& aValue) { return aValue.Date().toString(QStringLiteral("dd-MM-yyyy")); }

// A second name that is not blank wins and is returned as stored; otherwise the text is cut from
// the full name.
QString TViewModelHeaderEntity::ShortName(const TMember& aMember) {
    const QString name2 = aMember.Name2().ValueOrDefault();
    if (!name2.trimmed().isEmpty()) return name2;
    return TSysMisc::GetFirstLastName(aMember.Name());
}

// The time is read once and passed on, so age and scheduled changes are judged by the same moment.
void TViewModelHeaderEntity::SetEntityForBinding(TDBObject* aObjectForBinding) { SetEntityForBinding(aObjectForBinding, TDateTime::Now()); }

void TViewModelHeaderEntity::SetEntityForBinding(TDBObject* aObject, const TDateTime& aNow) {
    // Off while the fields are cleared and refilled, and on again only when all of them are set.
    FBindSource->SetActive(false);
    TEntityForBinding& e = *FEntityForBinding;
    e.Reset();
    if (!aObject) {
        // A sale to the final consumer.
        e.SetName(QStringLiteral("Consumidor Final"));
        e.SetName2(QStringLiteral("Consumidor Final"));
        e.SetCustomCod(QStringLiteral("Cod.:"));
    } else if (auto* m = dynamic_cast<TMember*>(aObject)) {
        FillMember(*m, aNow);
    } else if (auto* d = dynamic_cast<TDocumen*>(aObject)) {
        // The name comes from the document itself, not from the entity it links to.
        e.SetName(d->EntityName().ValueOrDefault());
        e.SetName2(e.Name());
        TEntity* entity = d->EntityId();
        // The cast also gives null when the document has no entity; such a document ends in the
        // last branch with an empty code.
        if (auto* dm = dynamic_cast<TMember*>(entity)) {
            const TCustom* bill = dm->CustomIdBi();
            // The billing customer is shown only if its code differs from the member's own, that
            // is, when someone else is billed.
            if (bill && bill->CustomCod() != dm->CustomCod()) {
                e.SetCustomBiInfo(bill->CustomCod());
                e.SetShowCustomBiInfo(true);
            }
            e.SetTagNames(dm->TagNames().ValueOrDefault());
            e.SetCustomCod(QStringLiteral("Cód.: %1").arg(dm->CustomCod()));
            e.SetMemberStatusId(quint8(dm->MemberStatusId().ValueOrDefault()));
            e.SetMemberStatus(StatusText(dm->MemberStatusId()));
            ScheduledStatus(*dm, aNow);
        } else if (auto* company = dynamic_cast<TEnterpr*>(entity)) {
            e.SetCustomCod(QStringLiteral("Cód.: %1").arg(company->CustomCod()));
        } else {
            e.SetCustomCod(QStringLiteral("Cód.: "));
        }
    } else if (auto* company = dynamic_cast<TEnterpr*>(aObject)) {
        e.SetName(company->Name());
        e.SetCustomCod(QStringLiteral("Cód.: %1").arg(company->CustomCod()));
    } else {
        // The result is not needed: a kind that is refused keeps the empty fields left by Reset.
        FillPerson(aObject, e);
    }
    FBindSource->SetDataObject(FEntityForBinding);
    FBindSource->SetActive(true);
}

void TViewModelHeaderEntity::FillMember(TMember& m, const TDateTime& aNow) {
    TEntityForBinding& e = *FEntityForBinding;
    const QString shortName = ShortName(m);
    e.SetName(shortName);
    e.SetName2(shortName);
    const TCustom* bill = m.CustomIdBi();
    if (bill && bill->CustomCod() != m.CustomCod()) {
        e.SetCustomBiInfo(bill->CustomCod());
        e.SetShowCustomBiInfo(true);
    }
    // A member who never checked in gets a zero date, which the description below shows as "...".
    const TDateTime last = m.LastCheckIn().ValueOrDefault();
    e.SetLastCheckIn(last);
    e.SetTagNames(m.TagNames().ValueOrDefault());
    e.SetClub(m.ClubId() ? m.ClubId()->Name() : QStringLiteral("Sem clube"));
    e.SetLastCheckInDesc(last.IsZero() ? QStringLiteral("Última entrada: ...") : QStringLiteral("Última entrada: ") + DateText(last));
    // For RGPD the status fields, current and future, keep the empty values from Reset.
    if (FHeaderDetailType != THeaderDetailType::RGPD) {
        e.SetMemberStatusId(quint8(m.MemberStatusId().ValueOrDefault()));
        e.SetMemberStatus(StatusText(m.MemberStatusId()));
        ScheduledStatus(m, aNow);
    }
    // Gender 1 and an age of 30 give "Feminino 30 anos"; with neither stored the text is "Género
    // indefinido. ... anos".
    if (FHeaderDetailType == THeaderDetailType::AgeAndGender) {
        QString detail;
        const TNullable<qint64>& gender = m.GenderId();
        if (gender.IsNull()) detail = QStringLiteral("Género indefinido.");
        else if (gender.Value() == 0) detail = QStringLiteral("Masculino");
        else if (gender.Value() == 1) detail = QStringLiteral("Feminino");
        else detail = QStringLiteral("Outro");
        if (m.Birthday().IsNull() || m.Birthday().Value().IsZero())
            detail += QStringLiteral(" ... %1").arg(QStringLiteral("anos"));
        else
            detail += QStringLiteral(" %1 %2").arg(TSysMisc::AgeOfAPerson(m.Birthday().Value(), aNow)).arg(QStringLiteral("anos"));
        e.SetDetail(detail);
    }
    e.SetCustomCod(QStringLiteral("Cód.: %1").arg(m.CustomCod()));
}

// Walks the history from the oldest start. Each entry already begun overwrites the texts of the
// one before, so the latest of them stands unless a future entry follows, which rewrites the texts
// and ends the walk.
void TViewModelHeaderEntity::ScheduledStatus(TMember& m, const TDateTime& aNow) {
    TEntityForBinding& e = *FEntityForBinding;
    const quint8 current = e.MemberStatusId();
    // With an empty history these values stay, and the future status equals the current one.
    e.SetFutureMemberStatusId(current);
    e.SetFutureMemberStatus(e.MemberStatus());
    // The history by its start (the server's order is not relied on).
    std::vector<const TMbrStat*> history;
    for (const TMbrStat* s : m.MbrStatList()) history.push_back(s);
    // Entries with the same start keep their order in the list, so the later one among them has
    // the last word.
    std::stable_sort(history.begin(), history.end(),
                     [](const TMbrStat* a, const TMbrStat* b) { return a->StartStatus() < b->StartStatus(); });
    for (const TMbrStat* s : history) {
        const quint8 status = quint8(s->MemberStatusId());
        const TDateTime start = s->StartStatus();
        // Set before the date is looked at, so the id ends as that of the last entry visited,
        // begun or not.
        e.SetFutureMemberStatusId(status);
        // These texts suit an entry that has already begun. For a future entry the text is
        // replaced below, but the undo text set here stays unless a branch changes it.
        switch (status) {
        case 1:
            e.SetFutureMemberStatus(QStringLiteral("Ativo desde %1").arg(DateText(start)));
            e.SetCancelFutureMemberStatus(QString());
            break;
        case 2:
            // Back to pending (after a suspension): nothing left to undo.
            e.SetFutureMemberStatus(TEnumTranslator::Translate(TMemberStatus(status)));
            e.SetCancelFutureMemberStatus(QString());
            break;
        case 3: {
            // A suspension without an end has no date to show.
            const TDateTime end = s->EndStatus().ValueOrDefault();
            e.SetFutureMemberStatus(end.IsZero() ? QStringLiteral("Suspenso até") : QStringLiteral("Suspenso até %1").arg(DateText(end)));
            e.SetCancelFutureMemberStatus(kUndo);
            break;
        }
        case 4:
            e.SetFutureMemberStatus(QStringLiteral("Cancelado desde %1").arg(DateText(start)));
            e.SetCancelFutureMemberStatus(kUndo);
            break;
        default: break;
        }
        // An entry that starts exactly at aNow counts as begun.
        if (!(start > aNow)) continue;
        // The first change still to come decides.
        e.SetFutureMemberStatus(TEnumTranslator::Translate(TMemberStatus(status)));
        // A pending member reads as an active one: her scheduled changes, and
        // the return to pending that ends her suspension.
        const bool known = status == 1 || status == 2 || status == 3 || status == 4;
        // An active member with a suspension starting on the 10th of next month reads "Suspensão
        // agendada para" and that date, with undo. If the current status is none of 1 to 4, the
        // translated name set above stays.
        if (current == 1 || current == 2) {
            if (status == 1) {
                e.SetFutureMemberStatus(QStringLiteral("Ativo desde %1").arg(DateText(start)));
                e.SetCancelFutureMemberStatus(QString());
            } else if (status == 2) {
                // The text remains the translated status name; only the undo is taken away.
                e.SetCancelFutureMemberStatus(QString());
            } else if (status == 3) {
                e.SetFutureMemberStatus(QStringLiteral("Suspensão agendada para %1").arg(DateText(start)));
                e.SetCancelFutureMemberStatus(kUndo);
            } else if (status == 4) {
                e.SetFutureMemberStatus(QStringLiteral("Cancelamento agendado para %1").arg(DateText(start)));
                e.SetCancelFutureMemberStatus(kUndo);
            }
        } else if (current == 3 && known) {
            // The calendar day before the change.
            e.SetFutureMemberStatus(QStringLiteral("Suspenso até %1").arg(start.Date().addDays(-1).toString(QStringLiteral("dd-MM-yyyy"))));
            // A change starting on the 10th reads as suspended until the 9th, whichever of the
            // four statuses comes next.
            e.SetCancelFutureMemberStatus(kUndo);
        } else if (current == 4 && known) {
            e.SetFutureMemberStatus(QStringLiteral("Cancelado desde %1").arg(DateText(start)));
            e.SetCancelFutureMemberStatus(kUndo);
        }
        // Entries after the first future one are not looked at, so only the nearest change is
        // announced.
        break;
    }
}
