// The tag catalogues (club tags and the muscle tags of exercises). Records
// keep their tags as one text of "#NAME;" items, so a name holding ";" or
// "#" would break every text it goes into: such a name is refused, as are
// an empty or too long name and one that differs from another only in case.

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"

namespace {

template <typename T>
QByteArray SaveTag(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* tag = dynamic_cast<T*>(DecodeEntity(c.Arg(0), T::StaticMeta, serializer));
    if (!tag) throw BadRequest(QStringLiteral("Etiqueta em falta."));
    const QString name = tag->TagName().trimmed();
    auto refuse = [&](const QString& aText) { return ResponseRecord(false, TSysCRUDOperation::PNone, tag->Id(), aText); };
    if (name.isEmpty()) return refuse(QStringLiteral("Indique o nome da etiqueta."));
    if (name.contains(QLatin1Char(';')) || name.contains(QLatin1Char('#')))
        return refuse(QStringLiteral("O nome da etiqueta não pode conter os caracteres \";\" ou \"#\"."));
    const int maxLength = T::StaticMeta.FindField("FTagName")->Length;
    if (maxLength > 0 && name.size() > maxLength)
        return refuse(QStringLiteral("O nome da etiqueta não pode ter mais de %1 caracteres.").arg(maxLength));
    if (tag->DisplayColor().size() > T::StaticMeta.FindField("FDisplayColor")->Length)
        return refuse(QStringLiteral("Cor inválida."));
    // Records match their tags without regard to case: a name that differs
    // from another only in case is refused here (the very same name is
    // refused by the table's unique key, as every unique value is).
    const QList<qint64> same = c.Store.Keys(
        T::StaticMeta, QStringLiteral("upper(\"TagName\") = upper(?) AND \"TagName\" <> ? AND \"Id\" <> ?"), {name, name, tag->Id()}, 1);
    if (!same.isEmpty()) return refuse(QStringLiteral("Já existe uma etiqueta com o nome %1.").arg(name));
    if (tag->Id() != 0 && !c.Store.ClassOf(T::StaticMeta, tag->Id())) return refuse(QStringLiteral("A etiqueta já não existe."));
    tag->SetTagName(name);
    return SaveAndAnswer(c, tag);
}

}  // namespace

VANTOR_SERVER_METHODS(Tags) {
    using A = TAccessRule;
    aMethods.Write("TSMTag.SaveUpdate", A::BackOffice(), &SaveTag<TTag>);
    aMethods.Write("TSMTagWkt.SaveUpdate", A::BackOffice(), &SaveTag<TTagWkt>);
}
