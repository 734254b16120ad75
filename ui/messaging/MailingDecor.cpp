#include "MailingDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.Converters.h"

#include <memory>

namespace {
QString MailingDecorTime(const TDateTime& aValue) { return aValue.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")); }
}  // namespace

TMailingDecor::TMailingDecor(TMailing* aMailing, iObserver* aiObserver) : FMailing(aMailing), FiObserver(aiObserver) {
    RegisterObserver(aiObserver);
}

TMailingDecor::~TMailingDecor() { RemoveObserver(FiObserver); }

QString TMailingDecor::GetMailingStatus(int aMailingStatusId) {
    if (aMailingStatusId < 0 || aMailingStatusId > int(TMailingSt::msInProgress)) return QStringLiteral("...");
    return TEnumTranslator::Translate(TMailingSt(aMailingStatusId));
}

qint64 TMailingDecor::Id() const { return FMailing ? FMailing->Id() : 0; }
void TMailingDecor::SetId(qint64 aValue) {
    if (FMailing) FMailing->SetId(aValue);
}

TDateTime TMailingDecor::SendInDate() const { return FMailing ? FMailing->SendIn() : TDateTime(); }
void TMailingDecor::SetSendInDate(const TDateTime& aValue) {
    if (!FMailing) return;
    FMailing->SetSendIn(aValue);
    SetStateObj(TStateObj::Modified);
}

TDateTime TMailingDecor::SendUntilDate() const { return FMailing ? FMailing->SendUntil().ValueOrDefault() : TDateTime(); }
void TMailingDecor::SetSendUntilDate(const TDateTime& aValue) {
    if (!FMailing) return;
    FMailing->SetSendUntil(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TMailingDecor::SentIn() const {
    return FMailing && FMailing->SentIn().HasValue() ? MailingDecorTime(FMailing->SentIn().Value()) : QStringLiteral("...");
}

QString TMailingDecor::SentInAndStatus() const {
    if (!FMailing) return QString();
    return QStringLiteral("%1 - %2").arg(GetMailingStatus(FMailing->MailingStatusId()), MailingDecorTime(FMailing->SendIn()));
}

TEntity* TMailingDecor::EnsureEntity() {
    if (!FMailing) return nullptr;
    if (!FMailing->EntityId()) FMailing->SetEntityId(GarbageCollector().Add(std::make_unique<TEntity>()));
    return FMailing->EntityId();
}

qint64 TMailingDecor::EntityId() const { return FMailing && FMailing->EntityId() ? FMailing->EntityId()->Id() : 0; }
void TMailingDecor::SetEntityId(qint64 aValue) {
    if (TEntity* e = EnsureEntity()) {
        e->SetId(aValue);
        SetStateObj(TStateObj::Modified);
    }
}

QString TMailingDecor::EntityName() const {
    return FMailing && FMailing->EntityId() ? QStringLiteral("Cliente: ") + FMailing->EntityId()->Name() : QStringLiteral("Cliente:...");
}
void TMailingDecor::SetEntityName(const QString& aValue) {
    if (TEntity* e = EnsureEntity()) {
        e->SetName(aValue);
        SetStateObj(TStateObj::Modified);
    }
}

QString TMailingDecor::EntityCellPhone() const {
    return FMailing && FMailing->EntityId() ? NullableToString(FMailing->EntityId()->CellPhone()) : QString();
}
void TMailingDecor::SetEntityCellPhone(const QString& aValue) {
    if (TEntity* e = EnsureEntity()) {
        e->SetCellPhone(aValue);
        SetStateObj(TStateObj::Modified);
    }
}

QString TMailingDecor::EntityEmail() const {
    return FMailing && FMailing->EntityId() ? NullableToString(FMailing->EntityId()->Email()) : QString();
}
void TMailingDecor::SetEntityEmail(const QString& aValue) {
    if (TEntity* e = EnsureEntity()) {
        e->SetEmail(aValue);
        SetStateObj(TStateObj::Modified);
    }
}

int TMailingDecor::NotSendMail() const { return FMailing && FMailing->EntityId() ? int(FMailing->EntityId()->NotSendMail()) : 0; }
void TMailingDecor::SetNotSendMail(int aValue) {
    if (TEntity* e = EnsureEntity()) {
        e->SetNotSendMail(aValue);
        SetStateObj(TStateObj::Modified);
    }
}

QString TMailingDecor::MailingStatusText() const { return FMailing ? GetMailingStatus(FMailing->MailingStatusId()) : QStringLiteral("..."); }
