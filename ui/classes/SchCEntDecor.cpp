/*
 * Turns one enrolment into display texts, ids and a colour by following its links to the member
 * and to the schedule, and from there to trainer, modality, season and class group. Nothing is
 * cached: each getter reads the linked objects when called, so it shows their current values.
 * Missing links are expected and give 0, an empty text or a fallback instead of an error.
 * ContactLine and ModalityColor are static, so other wrappers can use the same rules without an
 * enrolment.
 */
#include "SchCEntDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.WidgetLogic.h"
#include "SysMisc.h"

namespace {

// Gives 24-hour time with leading zeros: five past nine in the morning becomes "09:05".
QString SchCEntTime(const TDateTime& aTime) { return aTime.Time().toString(QStringLiteral("HH:mm")); }

QString SchCEntDay(int aDayWkId, TDayOfWeekDesc aForm) {
    // The range is checked before the cast, so a number outside 0 to 7 gives an empty text and
    // never reaches the translator.
    if (aDayWkId < 0 || aDayWkId > 7) return QString();
    return TEnumTranslator::Translate(static_cast<TDayOfWeekX>(aDayWkId), aForm);
}

// A missing group and a group without an abbreviation both give an empty text, which callers take
// as the sign to use their shorter format.
QString SchCEntShortGroup(const TSchClas* aSchedule) {
    const TClassDt* group = aSchedule->ClassDtId();
    return group ? group->ShortDesc().ValueOrDefault() : QString();
}

}  // namespace

// aSchCEnt may be null, since the getters check for it. The destructor removes the same observer
// that is registered here and does not delete the enrolment.
TSchCEntDecor::TSchCEntDecor(TSchCEnt* aSchCEnt, iObserver* aiObserver) : FSchCEnt(aSchCEnt), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TSchCEntDecor::~TSchCEntDecor() { RemoveObserver(FiObserver); }

const TSchClas* TSchCEntDecor::Schedule() const { return FSchCEnt ? FSchCEnt->SchClasId() : nullptr; }

qint64 TSchCEntDecor::SchClasId() const {
    const TSchClas* s = Schedule();
    return s ? s->Id() : 0;
}

qint64 TSchCEntDecor::MemberId() const {
    const TEntity* e = FSchCEnt ? FSchCEnt->EntityId() : nullptr;
    return e ? e->Id() : 0;
}

QString TSchCEntDecor::MemberName() const {
    const TEntity* e = FSchCEnt ? FSchCEnt->EntityId() : nullptr;
    return e ? e->Name() : QString();
}

QString TSchCEntDecor::MemberNameAndCod() const {
    const TEntity* e = FSchCEnt ? FSchCEnt->EntityId() : nullptr;
    if (!e) return QString();
    // Only a TCustom has a code, so another kind of entity shows just its name. A code of " 125 "
    // is trimmed first; with the name "Ana" the result is "125 Ana".
    const auto* customer = dynamic_cast<const TCustom*>(e);
    const QString code = customer ? customer->CustomCod().trimmed() : QString();
    return code.isEmpty() ? e->Name() : code + QLatin1Char(' ') + e->Name();
}

QString TSchCEntDecor::ContactLine(const TEntity* aEntity) {
    QString line;
    if (aEntity)
        for (const TNullable<QString>* number : {&aEntity->CellPhone(), &aEntity->Phone(), &aEntity->Phone2()}) {
            const QString n = number->ValueOrDefault();
            // Lengths are counted on the raw text, blanks included: 8 characters are skipped and 9
            // are kept. Because the prefix depends on line being empty, the first number kept gets
            // "Contactos: " even when an earlier one was skipped.
            if (n.size() <= 8) continue;
            line += line.isEmpty() ? QStringLiteral("Contactos: ") + n : QStringLiteral(" | ") + n;
        }
    return line.isEmpty() ? QStringLiteral("Contactos:...") : line;
}

QString TSchCEntDecor::MemberPhone() const { return ContactLine(FSchCEnt ? FSchCEnt->EntityId() : nullptr); }

QString TSchCEntDecor::ClassXDescription() const {
    const TSchClas* s = Schedule();
    const TClassX* m = s ? s->ClassXId() : nullptr;
    return m ? m->Description() : QString();
}

QString TSchCEntDecor::SchCEntTitle() const {
    const TSchClas* s = Schedule();
    if (!s) return QString();
    const TTrainer* t = s->TrainerId();
    const QString name = t ? TSysMisc::GetFirstLastName(t->Name()) : QString();
    const TClassX* m = s->ClassXId();
    // Without a modality the separator is dropped too; with no trainer either, the title is empty.
    if (!m) return name;
    return m->Description() + QStringLiteral(" - ") + name;
}

QString TSchCEntDecor::SchCEntTitleWithActive() const {
    const TSchClas* s = Schedule();
    if (!s) return QString();
    return s->Enabled() == 0 ? QStringLiteral("(INATIVO) ") + SchCEntTitle() : SchCEntTitle();
}

QString TSchCEntDecor::SchCEntGroupHeader() const {
    const TSchClas* s = Schedule();
    const TSeason* season = s ? s->SeasonId() : nullptr;
    return season ? season->Description() : QString();
}

QString TSchCEntDecor::SchCEntDetail() const {
    const TSchClas* s = Schedule();
    if (!s) return QString();
    const QString day = SchCEntDay(s->DayWkId(), TDayOfWeekDesc::dowdShort);
    const QString group = SchCEntShortGroup(s);
    const QString text = group.isEmpty()
                             ? QStringLiteral("%1 | %2 - %3").arg(day, SchCEntTime(s->ClassStart()), SchCEntTime(s->ClassEnd()))
                             : QStringLiteral("%1 | %2 | %3 - %4").arg(group, day, SchCEntTime(s->ClassStart()), SchCEntTime(s->ClassEnd()));
    // Upper-casing comes last, so it covers group and day alike: "Adu", "seg", 09:05 and 10:00
    // give "ADU | SEG | 09:05 - 10:00".
    return text.toUpper();
}

QString TSchCEntDecor::SchDescription() const {
    const TSchClas* s = Schedule();
    if (!s) return QString();
    const QString day = SchCEntDay(s->DayWkId(), TDayOfWeekDesc::dowdNormal);
    const QString group = SchCEntShortGroup(s);
    if (group.isEmpty()) return QStringLiteral("%1: %2 - %3").arg(day, SchCEntTime(s->ClassStart()), SchCEntTime(s->ClassEnd()));
    // The multi-argument arg fills all places in one pass, so a "%1" inside a group's abbreviation
    // is not replaced in turn.
    return QStringLiteral("%1 | %2: %3 - %4").arg(group, day, SchCEntTime(s->ClassStart()), SchCEntTime(s->ClassEnd()));
}

// Text that is empty or cannot be parsed falls through to the colour chosen by the description's
// letters.
QColor TSchCEntDecor::ModalityColor(const QString& aDisplayColor, const QString& aDescription) {
    const QString text = aDisplayColor.trimmed();
    if (!text.isEmpty())
        if (const auto rgb = TColorText::TextToColor(text)) {
            QColor c = QColor::fromRgba(*rgb);
            // "#RRGGBB" (no alpha given) means an opaque colour.
            if (text.size() <= 7) c.setAlpha(255);
            return c;
        }
    QColor c = QColor::fromRgba(TSysVarSettingsVantor::GetColor(TSysVarSettingsVantor::GetFirstLastLetter(aDescription)));
    // A fully transparent result would be invisible, so it is made opaque; a partial alpha is
    // kept.
    if (c.alpha() == 0) c.setAlpha(255);
    return c;
}

QColor TSchCEntDecor::SchCEntClassXDisplayColor() const {
    const TSchClas* s = Schedule();
    const TClassX* m = s ? s->ClassXId() : nullptr;
    // Without a modality the configured form background is used. If that text cannot be parsed the
    // result is an invalid QColor, which callers can detect with isValid.
    if (!m) {
        const auto rgb = TColorText::TextToColor(TSysVarSettingsVantor::GetInstance().FormBackground2Color());
        return rgb ? QColor::fromRgba(*rgb) : QColor();
    }
    return ModalityColor(m->DisplayColor().ValueOrDefault(), m->Description());
}
