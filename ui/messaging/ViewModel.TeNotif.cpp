/*
 * Plugs the notification templates into the shared template list and routes the choice of
 * recipient through a decorator. Prepared builds that decorator for the current template, so
 * SetTypeStaff has an effect only after it has run with a template present.
 */
#include "ViewModel.TeNotif.h"

#include "DB.Client.TeNotif.h"
#include "Enum.Translator.h"
#include "TeNotifDecor.h"
#include "ViewModel.Templat.Calls.h"

TViewModelTeNotif::TViewModelTeNotif(QObject* aParent)
    : TViewModelTemplat(QStringLiteral("NOT"),
                        {TGridField(QStringLiteral("Title"), QStringLiteral("Título"), 200),
                         TGridField(QStringLiteral("NotifyMessage"), QStringLiteral("Mensagem"), 260)},
                        TemplatCallsOf<TTeNotif, TDBClientTeNotif>(
                            [](TDBClientTeNotif& c) { return c.GetAll(); }, [](TDBClientTeNotif& c, qint32 aId) { return c.Get(aId); },
                            [](const TTeNotif& t) { return QVariantList{t.Title(), t.NotifyMessage()}; }),
                        aParent) {}

TTeNotif* TViewModelTeNotif::TeNotif() const { return static_cast<TTeNotif*>(Current()); }

QList<QPair<int, QString>> TViewModelTeNotif::RecipientChoices() {
    // The loop bound is the rule: a kind with an id above 3 is not offered, even if the
    // enumeration has it.
    QList<QPair<int, QString>> out;
    for (int id = 0; id <= 3; ++id) out << qMakePair(id, TEnumTranslator::Translate(static_cast<TTypeStaff>(id), true));
    return out;
}

void TViewModelTeNotif::SetTypeStaff(int aTypeStaff) {
    if (!FDecor) return;
    FDecor->SetTypeStaffId(aTypeStaff);
}

TDBObject* TViewModelTeNotif::MakeNew() {
    auto* t = NewTemplatWithDefaults<TTeNotif>(GarbageCollector());
    t->SetNotifTpId(0);
    return t;
}

void TViewModelTeNotif::Prepared() {
    // The collector owns the decorator; FDecor only borrows it and must not be deleted here.
    // Without a template it is cleared, so no earlier decorator stays in use.
    FDecor = TeNotif() ? GarbageCollector().Add(std::make_unique<TTeNotifDecor>(TeNotif(), this)) : nullptr;
}
