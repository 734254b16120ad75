#include "Sys.Validation.h"

#include "DB.Meta.h"
#include "Sys.Exceptions.h"
#include "Sys.RTTI.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

struct TColumnLabel {
    const char* Column;
    const char16_t* Label;
};

// First match wins, so the order matters.
const TColumnLabel kColumnLabels[] = {
    {"TrainerId", u"Professor"},
    {"ClubId", u"Clube"},
    {"SeasonId", u"Época"},
    {"ClassXId", u"Modalidade"},
    {"StudioId", u"Espaço"},
    {"Name", u"Nome"},
    {"CustomCod", u"Código do Cliente"},
    {"ProductCode", u"Código do Produto/Plano"},
    {"Description", u"Designação"},
    {"TaxId", u"Taxa de IVA"},
    {"PeriodId", u"Periodicidade de pagamento"},
    {"ProdGrpId", u"Subfamilia"},
    {"ProdTypId", u"Tipo"},
    {"AccBankId", u"Conta Bancária"},
    {"CreditorEntity", u"Entidade credora"},
    {"MandateIdentification", u"Nº autorização débito direto"},
    {"Title", u"Título"},
    {"EntityIdOw", u"Responsável"},
    {"Intensity", u"Intensidade"},
    {"Introduction", u"Descrição"},
    {"TagName", u"Título"},
    {"DisplayColor", u"Cor"},
    {"Title2", u"Título"},
    {"ArchGrpId", u"Categoria"},
    {"Color", u"Cor"},
    {"DocScStId", u"Documento"},
    {"CountryCode", u"Código"},
    {"CurrencyCode", u"Código"},
    {"TypeCode", u"Código"},
    {"SectionCode", u"Código"},
    {"DrinkFlavors", u"Sabores"},
    {"Note", u"Notas"},
};

bool IsMissing(const TRttiValue& aValue) {
    if (const auto* text = std::get_if<QString>(&aValue)) return text->isEmpty();
    if (const auto* object = std::get_if<TDBObject*>(&aValue)) return *object == nullptr;
    return false;
}

}  // namespace

QString TSysValidation::GetErrorMessage(const QString& aColumnName) {
    for (const TColumnLabel& entry : kColumnLabels)
        if (aColumnName == QLatin1String(entry.Column)) return QString::fromUtf16(entry.Label);
    return aColumnName;
}

bool TSysValidation::ValidateRequiredColunms(TDBObject* aObject, QString& aErrorInfo) {
    aErrorInfo.clear();
    if (!aObject) throw EArgumentError(QStringLiteral("Objeto inexistente."));
    bool result = true;
    aObject->ClassMeta().ForEachField([&](const TFieldMeta& field) {
        // Lists are not columns of the entity's table.
        if (field.Kind == TFieldKind::List || !field.IsRequired()) return;
        const QString column = field.ColumnName();
        if (column == QLatin1String("RecVersion")) return;
        if (IsMissing(TSysRTTI::GetPropAttribTValue(aObject, column))) {
            aErrorInfo += GetErrorMessage(column) + kCrLf;
            result = false;
        }
    });
    if (!aErrorInfo.trimmed().isEmpty())
        aErrorInfo = QStringLiteral("Campos de preenchimento obrigatório: ") + kCrLf + aErrorInfo;
    return result;
}
