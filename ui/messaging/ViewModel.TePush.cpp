/*
 * Plugs the app-notification templates into the shared template list in two versions, told apart
 * by one flag. The flag decides the grid columns, the row values and one default of a new
 * template.
 */
#include "ViewModel.TePush.h"

#include "DB.Client.TePush.h"
#include "ViewModel.Templat.Calls.h"
#include "DB.Schema.h"

namespace {

TTemplatCalls TePushCalls(bool aSecondVersion) {
    // The lambda that builds a row captures the flag by value because it outlives this call. Its
    // values must match TePushFields in number and order: title and message, or the title alone.
    return TemplatCallsOf<TTePush, TDBClientTePush>(
        [](TDBClientTePush& c) { return c.GetAll(false); }, [](TDBClientTePush& c, qint32 aId) { return c.Get(aId); },
        [aSecondVersion](const TTePush& t) { return aSecondVersion ? QVariantList{t.Title()} : QVariantList{t.Title(), t.PushMessage()}; });
}

QList<TGridField> TePushFields(bool aSecondVersion) {
    QList<TGridField> f{TGridField(QStringLiteral("Title"), QStringLiteral("Título"), 200)};
    if (!aSecondVersion) f << TGridField(QStringLiteral("PushMessage"), QStringLiteral("Mensagem"), 260);
    return f;
}

}  // namespace

TViewModelTePush::TViewModelTePush(QObject* aParent) : TViewModelTePush(false, aParent) {}

// The base is built before FSecondVersion is set, so both helpers take the parameter, not the
// field.
TViewModelTePush::TViewModelTePush(bool aSecondVersion, QObject* aParent)
    : TViewModelTemplat(QStringLiteral("NOP"), TePushFields(aSecondVersion), TePushCalls(aSecondVersion), aParent),
      FSecondVersion(aSecondVersion) {}

TTePush* TViewModelTePush::TePush() const { return static_cast<TTePush*>(Current()); }

void TViewModelTePush::SetTitle(const QString& aValue) {
    if (TePush()) TePush()->SetTitle(aValue);
}

void TViewModelTePush::SetPushMessage(const QString& aValue) {
    if (TePush()) TePush()->SetPushMessage(aValue);
}

TDBObject* TViewModelTePush::MakeNew() {
    auto* t = NewTemplatWithDefaults<TTePush>(GarbageCollector());
    // A new template's sending window runs from 9:00 to 22:59:59.999.
    t->SetSendIn(TemplatToday(9, 0, 0, 0));
    t->SetSendUntil(TemplatToday(22, 59, 59, 999));
    if (FSecondVersion) t->SetEditableByUser(1);
    return t;
}
