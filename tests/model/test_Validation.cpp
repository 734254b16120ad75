// Required-field check before a save: which columns count, the message and
// its order, and the labels.

#include "DB.Schema.h"
#include "Sys.RTTI.h"
#include "Sys.Validation.h"
#include "test_RTTIProbe.h"

#include <gtest/gtest.h>

namespace {

// The space before the line break is part of the expected text. The tests compare the whole
// message, so it must stay.
const QString kHeader = QStringLiteral("Campos de preenchimento obrigatório: \r\n");

// A probe whose checked members are all filled.
void FillProbe(TProbe& p, TProbeBase& aClub) {
    // Quantity, RecVersion, Nick, SeasonId and Photo keep their defaults although the metadata
    // marks them as required, because the check does not report those kinds. The link refers to
    // aClub itself, so the tests keep the club in the same scope as the probe.
    p.FName = QStringLiteral("Ana");
    p.FZipArea = QStringLiteral("1000");
    p.FDescription = QStringLiteral("Plano");
    p.FClubId.SetObject(&aClub);
}

TEST(ValidationTest, FilledEntityPassesWithAnEmptyMessage) {
    TProbe p;
    TProbeBase club;
    FillProbe(p, club);
    // The old text is there to show that a passing check empties the string and does not just
    // leave it alone.
    QString info = QStringLiteral("left over from an earlier check");
    EXPECT_TRUE(TSysValidation::ValidateRequiredColunms(&p, info));
    EXPECT_TRUE(info.isEmpty());
}

TEST(ValidationTest, MissingColumnsAreListedInMappingOrderBasesFirst) {
    TProbe p;  // nothing filled
    QString info;
    EXPECT_FALSE(TSysValidation::ValidateRequiredColunms(&p, info));
    // Name comes from the base class; ZipArea has no label; ClubId is an
    // empty eager link. Quantity (0), RecVersion, the nullable, the lazy
    // link, the blob and the list are not reported.
    EXPECT_EQ(info, kHeader + QStringLiteral("Nome\r\nZipArea\r\nDesignação\r\nClube\r\n"));
}

// One way to empty a filled probe and the full message it must lead to. Clear is a plain function
// pointer, so the lambdas cannot capture anything.
struct TMissingCase {
    const char* Label;
    void (*Clear)(TProbe&);
    QString Expected;
};

TEST(ValidationTest, EachCheckedKindAloneIsReported) {
    const TMissingCase cases[] = {
        {"name", [](TProbe& p) { p.FName.clear(); }, kHeader + QStringLiteral("Nome\r\n")},
        {"description", [](TProbe& p) { p.FDescription.clear(); }, kHeader + QStringLiteral("Designação\r\n")},
        {"unlabelled", [](TProbe& p) { p.FZipArea.clear(); }, kHeader + QStringLiteral("ZipArea\r\n")},
        {"eager link", [](TProbe& p) { p.FClubId.SetObject(nullptr); }, kHeader + QStringLiteral("Clube\r\n")},
    };
    for (const auto& c : cases) {
        // A new probe for each case keeps one cleared member from showing up in the message of the
        // next.
        TProbe p;
        TProbeBase club;
        FillProbe(p, club);
        c.Clear(p);
        QString info;
        EXPECT_FALSE(TSysValidation::ValidateRequiredColunms(&p, info)) << c.Label;
        EXPECT_EQ(info, c.Expected) << c.Label;
    }
}

TEST(ValidationTest, UncheckedKindsPassEvenWhenEmpty) {
    TProbe p;
    TProbeBase club;
    FillProbe(p, club);
    // A 0 may be a real quantity, and the check lets it pass even though the column is required.
    p.FQuantity = 0;
    p.FRecVersion = TDateTime();
    p.FNick.Clear();
    p.FSeasonId.SetObject(nullptr);
    p.FPhoto.SetData({});
    QString info;
    EXPECT_TRUE(TSysValidation::ValidateRequiredColunms(&p, info));
    EXPECT_EQ(info, QString());
}

TEST(ValidationTest, OptionalTextIsNotChecked) {
    TProbe p;
    TProbeBase club;
    FillProbe(p, club);
    // The table gives FNotes no ffRequired flag, so its kind, which would otherwise be checked,
    // makes no difference.
    p.FNotes.clear();
    QString info;
    EXPECT_TRUE(TSysValidation::ValidateRequiredColunms(&p, info));
}

TEST(ValidationTest, NullObjectIsAnErrorNotAPass) {
    QString info;
    // A null object raises instead of returning false, so it cannot be mistaken for an entity with
    // missing fields.
    EXPECT_THROW(TSysValidation::ValidateRequiredColunms(nullptr, info), EArgumentError);
}

TEST(ValidationTest, GeneratedMemberReportsItsRequiredTextsUntilFilled) {
    auto obj = TSysRTTI::CreateDBSchemaObject(QStringLiteral("TMember"));
    ASSERT_NE(obj, nullptr);
    QString info;
    EXPECT_FALSE(TSysValidation::ValidateRequiredColunms(obj.get(), info));
    ASSERT_TRUE(info.startsWith(kHeader));
    // The header ends in a line break, so this search also finds the label when it is the first
    // entry. The breaks on both sides keep it from matching part of a longer label.
    EXPECT_TRUE(info.contains(QStringLiteral("\r\nNome\r\n")));
    EXPECT_FALSE(info.contains(QStringLiteral("RecVersion")));

    // Fill every required text column through the metadata: then it passes.
    obj->ClassMeta().ForEachField([&](const TFieldMeta& f) {
        if (f.IsRequired() && f.Kind == TFieldKind::Text)
            TSysRTTI::SetPropAttribValue(obj.get(), f.ColumnName(), TRttiValue(QStringLiteral("x")));
    });
    EXPECT_TRUE(TSysValidation::ValidateRequiredColunms(obj.get(), info)) << info.toStdString();
    EXPECT_TRUE(info.isEmpty());
}

TEST(ValidationTest, ColumnLabels) {
    // Labels are UTF-16 literals because many have accents; the column names are plain ASCII.
    // Several columns share a label, such as Title, Title2 and TagName, so a label does not lead
    // back to one column. Unlike the property names in TSysRTTI, the lookup depends on case:
    // "Name" gives "Nome", but "name" comes back as it is.
    const struct {
        const char* Column;
        const char16_t* Label;
    } cases[] = {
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
        // Not in the table, or not in its exact case: the column name.
        {"name", u"name"},
        {"CLUBID", u"CLUBID"},
        {"ZipArea", u"ZipArea"},
        {"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSysValidation::GetErrorMessage(QString::fromLatin1(c.Column)), QString::fromUtf16(c.Label)) << c.Column;
}

}  // namespace
