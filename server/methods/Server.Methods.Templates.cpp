// The message templates (SMS, app notifications, e-mail, automatic
// notifications, tasks): the generic reads and writes, written only by staff
// allowed the templates screen; a save with a blank text the template needs
// is a 400 naming the field (lengths are the store's 400), and so is a key
// in its texts that no editor offers; a template an automation's action
// points at is kept.

#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Messaging.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Sys.Validation.h"

using namespace ServerKit;

namespace {

constexpr quint16 kTemplatesScreen = 815;

struct TTemplatClass {
    const char* ServerClass;
    const TClassMeta* Meta;
    // The texts a template cannot do without (blank is refused).
    QList<const char*> Needed;
};

const QList<TTemplatClass>& TemplatClasses() {
    static const QList<TTemplatClass> k = {
        {"TSMTeSms", &TTeSms::StaticMeta, {"Title", "SmsMessage"}},
        {"TSMTePush", &TTePush::StaticMeta, {"Title", "PushMessage"}},
        {"TSMTeEmail", &TTeEmail::StaticMeta, {"Title", "Subject"}},
        {"TSMTeNotif", &TTeNotif::StaticMeta, {"Title", "NotifyMessage"}},
        {"TSMTeTaskX", &TTeTaskX::StaticMeta, {}},
    };
    return k;
}

const TTemplatClass& TemplatClassOf(const TRestRoute& aRoute) {
    for (const TTemplatClass& k : TemplatClasses())
        if (qstrcmp(k.ServerClass, aRoute.ServerClass) == 0) return k;
    throw BadRequest(QStringLiteral("Classe de modelo desconhecida."));
}

// The field of the class (its own level or a base) and the table it lives in.
const TFieldMeta* TemplatField(const TClassMeta& aClass, const char* aColumn, const TClassMeta** aLevel) {
    for (const TClassMeta* level = &aClass; level; level = level->Base)
        for (int i = 0; i < level->FieldCount; ++i)
            if (level->Fields[i].ColumnName() == QLatin1String(aColumn)) {
                *aLevel = level;
                return &level->Fields[i];
            }
    return nullptr;
}

// A blank needed text: 400 with the field's label and column, as the store words it.
void CheckNeededTexts(const TTemplatClass& aClass, TDBObject* aObject) {
    for (const char* column : aClass.Needed) {
        const TClassMeta* level = nullptr;
        const TFieldMeta* f = TemplatField(*aClass.Meta, column, &level);
        if (!f) continue;
        if (!f->Text(aObject).trimmed().isEmpty()) continue;
        const QString name = QString::fromLatin1(column);
        const QString label = TSysValidation::GetErrorMessage(name);
        const QString where = QStringLiteral("%1.%2").arg(QString::fromLatin1(level->Table), name);
        throw BadRequest(QStringLiteral("Campo obrigatório em falta: %1.").arg(label == name ? where : QStringLiteral("%1 (%2)").arg(label, where)));
    }
}

QByteArray TemplatSave(TCallContext& c) {
    const TTemplatClass& k = TemplatClassOf(c.Route);
    TDBJsonSerializer serializer(true);
    TDBObject* o = DecodeEntity(c.Arg(0), *k.Meta, serializer);
    CheckNeededTexts(k, o);
    if (const QString refusal = UnknownMessageKeysRefusal(TemplatMessageTexts(*static_cast<const TTemplat*>(o))); !refusal.isEmpty())
        throw BadRequest(refusal);
    return SaveAndAnswer(c, o);
}

QByteArray TemplatDelete(TCallContext& c) {
    const TTemplatClass& k = TemplatClassOf(c.Route);
    TDBJsonSerializer serializer(true);
    TDBObject* o = DecodeEntity(c.Arg(0), *k.Meta, serializer);
    const qint64 id = static_cast<const TTemplat*>(o)->Id();
    if (FirstKey(c.Store, QStringLiteral("SELECT COUNT(*) FROM \"CronAct\" WHERE \"TemplatId\" = ?"), {id}) > 0)
        return Refused(S("Este modelo está associado a um automatismo e não pode ser eliminado."), id);
    if (!c.Store.Delete(*k.Meta, id)) return Refused(S("O registo já não existe."), id);
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
}

}  // namespace

VANTOR_SERVER_METHODS(Templates) {
    using A = TAccessRule;
    for (const TTemplatClass& k : TemplatClasses()) {
        const QByteArray save = QByteArray(k.ServerClass) + ".SaveUpdate";
        const QByteArray del = QByteArray(k.ServerClass) + ".Delete";
        aMethods.Write(save.constData(), A::Screen(kTemplatesScreen), &TemplatSave);
        aMethods.Write(del.constData(), A::Screen(kTemplatesScreen), &TemplatDelete);
    }
}
