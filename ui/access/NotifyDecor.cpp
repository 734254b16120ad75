/*
 * Turns one note into the texts of its list row and passes edits on to it. A wrapper without a
 * note is allowed: readers then give 0, false or an empty value and setters do nothing. A setter
 * that does write marks the wrapper Modified afterwards. The observer registered in the
 * constructor is removed in the destructor, so it has to live at least as long as the wrapper.
 */
#include "NotifyDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "SysMisc.h"

namespace {

QString NotifyDateText(TDateTime aValue, const char* aFormat) { return aValue.ToQDateTime().toString(QString::fromLatin1(aFormat)); }

// The block's period: open-ended without an end (or an end of 0).
QString NotifyPeriod(TDateTime aStart, const TNullable<TDateTime>& aEnd) {
    // The start's format carries a trailing blank, as the line always showed it.
    const QString start = NotifyDateText(aStart, "dd-MM-yyyy ");
    // The start's trailing blank shows in both forms: "(a partir de dd-MM-yyyy )" and, before the
    // separator's own blank, "(dd-MM-yyyy  / dd-MM-yyyy)".
    if (aEnd.IsNull() || aEnd.Value().IsZero()) return QStringLiteral("(a partir de ") + start + QStringLiteral(")");
    return QStringLiteral("(") + start + QStringLiteral(" / ") + NotifyDateText(aEnd.Value(), "dd-MM-yyyy") + QStringLiteral(")");
}

}  // namespace

TNotifyDecor::TNotifyDecor(TNotify* aNotify, iObserver* aiObserver) : FiObserver(aiObserver), FNotify(aNotify) {
    RegisterObserver(aiObserver);
}

TNotifyDecor::~TNotifyDecor() { RemoveObserver(FiObserver); }

qint64 TNotifyDecor::Id() const { return FNotify ? FNotify->Id() : 0; }

QDateTime TNotifyDecor::NotifyDate() const { return FNotify ? FNotify->NotifyDate().ToQDateTime() : QDateTime(); }
void TNotifyDecor::SetNotifyDate(const QDateTime& aValue) {
    // An invalid date leaves both the note and the wrapper's state as they were.
    if (!FNotify || !aValue.isValid()) return;
    FNotify->SetNotifyDate(TDateTime::FromQDateTime(aValue));
    SetStateObj(TStateObj::Modified);
}

QString TNotifyDecor::Description() const { return FNotify ? FNotify->Description().ValueOrDefault() : QString(); }
void TNotifyDecor::SetDescription(const QString& aValue) {
    if (!FNotify) return;
    FNotify->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TNotifyDecor::DescriptionDetail() const {
    if (!FNotify) return QString();
    QString out = TEnumTranslator::Translate(static_cast<TEntityAction>(FNotify->EntityActionId()));
    const TUserX* user = FNotify->UserXId();
    // Either link, user or entity, may be missing; the line then goes straight from the kind of
    // contact to the time.
    const TEntity* writer = user ? user->EntityId() : nullptr;
    if (writer && !writer->Name().trimmed().isEmpty()) out += QStringLiteral(" - ") + TSysMisc::GetFirstLastName(writer->Name());
    return out + QStringLiteral(" @ ") + NotifyDateText(FNotify->Created(), "dd-MM-yyyy HH:mm");
}

QString TNotifyDecor::DescriptionDetail2() const {
    // The note's runtime class picks the wording. A cast of a null note gives null too, so that
    // case falls through to the empty string.
    if (const auto* entry = dynamic_cast<const TNotAcc*>(FNotify))
        return QStringLiteral("Acesso bloqueado - ENTRADAS ") + NotifyPeriod(entry->NotifyDate(), entry->EndNotify());
    if (const auto* booking = dynamic_cast<const TNotSchC*>(FNotify))
        return QStringLiteral("Acesso bloqueado - RESERVAS ") + NotifyPeriod(booking->NotifyDate(), booking->EndNotify());
    return QString();
}

bool TNotifyDecor::Canceled() const { return FNotify && FNotify->StNotifId() != 0; }
