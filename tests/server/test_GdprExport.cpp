// The data-protection export of a member holds every personal datum the
// member's record keeps: a member of the test's own with each of them set,
// and each looked for in the export by its field and its value as shown.

#include "ServerTestEnv.h"

#include "DB.Client.GDPRExport.h"
#include "DB.Schema.Views.h"
#include "Server.AreaKit.h"
#include "Sys.DateTime.h"

namespace {

using namespace ServerTest;

// Gives a copied member known values and checks that the export returns them. The test copies an
// existing member's rows under a fixed key, overwrites the personal columns and adds an address
// and a card, all on the server's own store. It then asks for the export through the client class
// and looks up each expected pair of field name and shown text. The writes have to come before the
// export call, and the lookup rows have to exist before the writes that link to them.
class ServerGdprExport : public TSignedInFixture {};

TEST_F(ServerGdprExport, TheMembersExportHoldsEveryPersonalDatumItsRecordKeeps) {
    // One key serves four tables: the member's Entity, EntDoc, Custom and Member rows share the
    // same Id, so this single number finds all the rows to copy.
    const qint64 model = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\""));
    const qint64 member = 940000001;
    const qint64 address = 940000002;
    const auto key = [](const char* aTable) { return Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"%1\"").arg(QLatin1String(aTable))); };
    const auto text = [](const QString& aSql, qint64 aId) { return ScalarOnServer(aSql, {aId}).toString(); };
    const qint64 job = key("Job"), title = key("Title"), civil = key("CivilSt"), bank = key("Bank"), country = key("Country"), mechanism = key("PayMech");
    // MIN over an empty table is NULL, expected here as 0. Stopping at once keeps a missing lookup
    // row from surfacing later as a confusing export mismatch.
    for (qint64 k : {model, job, title, civil, bank, country, mechanism}) ASSERT_NE(k, 0) << "the demo's reference rows";
    const auto ms = [](int aYear, int aMonth, int aDay) { return TDateTime::FromDate(QDate(aYear, aMonth, aDay)).Ms(); };
    Server().RunOnServer([&](TVantorService& s) {
        TServerStore& store = s.Store();
        using ServerKit::CloneRow;
        // Guid is emptied so that the copy does not carry the model's own, and Anonymized is set
        // to 0 whatever the model held.
        CloneRow(store, QStringLiteral("Entity"), model, member, {{"Guid", QVariant()}, {"Anonymized", 0}});
        CloneRow(store, QStringLiteral("EntDoc"), model, member, {});
        CloneRow(store, QStringLiteral("Custom"), model, member, {{"CustomCod", QStringLiteral("RGPD01")}});
        // These links would otherwise still point at the model's related rows, such as its
        // prospect and photos.
        CloneRow(store, QStringLiteral("Member"), model, member, {{"CustomIdBi", QVariant()}, {"ProspecId", QVariant()}, {"PhotoId", QVariant()}, {"PhotoIdTN", QVariant()}});
        // Inserted before the Entity update below, which stores this key in AddressIdBi. Its
        // CountryId is the first of the two places the country is set.
        store.Run(QStringLiteral("INSERT INTO main.\"Address\" (\"Id\", \"AddressDetail\", \"PostalCode\", \"City\", \"CountryId\", \"RecVersion\") "
                                 "VALUES (?, 'Rua das Flores, 12', '4050-262', 'Porto', ?, 0)"),
                  {address, country})
            .finish();
        // The note is bound as raw UTF-16 bytes, two per character and without a terminator: these
        // 22 characters become 44 bytes.
        const QString note = QStringLiteral("Alergia a frutos secos");
        // One consent is 1 and the other 0, so both shown forms, Sim and Não, are tested.
        // AddressIdST is cleared because a second address copied from the model could add another
        // CountryId and upset the count at the end.
        store.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"Name\" = 'Rita Exportada', \"Name2\" = 'Rita', \"Phone\" = '222000111', \"Phone2\" = '222000112', "
                                 "\"CellPhone\" = '912000113', \"Email\" = 'rita@exemplo.pt', \"Note\" = ?, \"FileLink\" = 'https://ficheiros.exemplo/rita', "
                                 "\"DataProcessingAuth\" = 1, \"MarketingPromotionsAuth\" = 0, \"EntityCreatedDate\" = ?, \"LastCheckIn\" = ?, "
                                 "\"AddressIdBi\" = ?, \"AddressIdST\" = NULL, \"EntityPhotoId\" = NULL, \"EntityPhotoIdTN\" = NULL WHERE \"Id\" = ?"),
                  {QByteArray(reinterpret_cast<const char*>(note.utf16()), note.size() * 2), ms(2021, 2, 3), ms(2025, 12, 30), address, member})
            .finish();
        store.Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"TaxPayerNumber\" = '245678910', \"Fax\" = '222000114', \"IBAN\" = 'PT50000201231234567890154', "
                                 "\"BICSWIFT\" = 'CGDIPTPL', \"MandateIdentification\" = 'MND-RITA-1', \"StartDirectTranfer\" = ?, "
                                 "\"HealthSystem\" = '123456789', \"BankId\" = ?, \"CountryId\" = ?, \"PayMechId\" = ? WHERE \"Id\" = ?"),
                  {ms(2024, 3, 1), bank, country, mechanism, member})
            .finish();
        store.Run(QStringLiteral("UPDATE main.\"Member\" SET \"Birthday\" = ?, \"GenderId\" = 1, \"IdentityCard\" = '12345678', \"IdentityCardExpires\" = ?, "
                                 "\"JobId\" = ?, \"TitleId\" = ?, \"CivilStId\" = ? WHERE \"Id\" = ?"),
                  {ms(1990, 5, 15), ms(2030, 6, 30), job, title, civil, member})
            .finish();
        // The card number sits in a table of its own, tied to the member by EntityId, and the
        // copies above do not touch that table.
        store.Run(QStringLiteral("INSERT INTO main.\"Ident\" (\"Id\", \"CardNumber\", \"CheckFingerPrint\", \"Sponsor\", \"RecVersion\", \"EntityId\") "
                                 "VALUES (940000003, 'RGPD0001', 0, 0, 0, ?)"),
                  {member})
            .finish();
    });

    // Every personal datum of the member's record, by the field the export names it with.
    struct TDatum {
        const char* Field;
        // The text as the export displays it, not as stored: the birthday goes in as milliseconds
        // and is expected as 15-05-1990.
        QString Shown;
    };
    // For linked rows the expected text is read from the database, so the test does not depend on
    // the wording of the demo's lookup rows. Country is shown by Name, the others by Description.
    const TDatum data[] = {
        {"Name", QStringLiteral("Rita Exportada")},
        {"Name2", QStringLiteral("Rita")},
        {"Phone", QStringLiteral("222000111")},
        {"Phone2", QStringLiteral("222000112")},
        {"CellPhone", QStringLiteral("912000113")},
        {"Email", QStringLiteral("rita@exemplo.pt")},
        {"Note", QStringLiteral("Alergia a frutos secos")},
        {"FileLink", QStringLiteral("https://ficheiros.exemplo/rita")},
        {"DataProcessingAuth", QStringLiteral("Sim")},
        {"MarketingPromotionsAuth", QStringLiteral("Não")},
        {"EntityCreatedDate", QStringLiteral("03-02-2021")},
        {"LastCheckIn", QStringLiteral("30-12-2025")},
        {"AddressDetail", QStringLiteral("Rua das Flores, 12")},
        {"PostalCode", QStringLiteral("4050-262")},
        {"City", QStringLiteral("Porto")},
        {"CountryId", text(QStringLiteral("SELECT \"Name\" FROM \"Country\" WHERE \"Id\" = ?"), country)},
        {"TaxPayerNumber", QStringLiteral("245678910")},
        {"Fax", QStringLiteral("222000114")},
        {"IBAN", QStringLiteral("PT50000201231234567890154")},
        {"BICSWIFT", QStringLiteral("CGDIPTPL")},
        {"MandateIdentification", QStringLiteral("MND-RITA-1")},
        {"StartDirectTranfer", QStringLiteral("01-03-2024")},
        {"HealthSystem", QStringLiteral("123456789")},
        {"BankId", text(QStringLiteral("SELECT \"Description\" FROM \"Bank\" WHERE \"Id\" = ?"), bank)},
        {"PayMechId", text(QStringLiteral("SELECT \"Description\" FROM \"PayMech\" WHERE \"Id\" = ?"), mechanism)},
        {"CustomCod", QStringLiteral("RGPD01")},
        {"Birthday", QStringLiteral("15-05-1990")},
        {"GenderId", QStringLiteral("Feminino")},
        {"IdentityCard", QStringLiteral("12345678")},
        {"IdentityCardExpires", QStringLiteral("30-06-2030")},
        {"JobId", text(QStringLiteral("SELECT \"Description\" FROM \"Job\" WHERE \"Id\" = ?"), job)},
        {"TitleId", text(QStringLiteral("SELECT \"Description\" FROM \"Title\" WHERE \"Id\" = ?"), title)},
        {"CivilStId", text(QStringLiteral("SELECT \"Description\" FROM \"CivilSt\" WHERE \"Id\" = ?"), civil)},
        {"CardNumber", QStringLiteral("RGPD0001")},
    };
    TDBClientGDPRExport client;  // holds the rows it read
    const auto rows = client.GetExportMemberData(qint32(member), QStringLiteral("Pedido do titular"));
    ASSERT_NE(rows, nullptr);
    for (const TDatum& d : data) {
        SCOPED_TRACE(d.Field);
        // A lookup that found nothing would give an empty text, which an empty export value could
        // match by accident.
        ASSERT_FALSE(d.Shown.isEmpty());
        // A field name can occur more than once in the export, so all its values are gathered and
        // one match is enough.
        QStringList values;
        for (const TGDPRExport* r : *rows)
            if (r->FieldName() == QLatin1String(d.Field)) values << r->FieldValue();
        EXPECT_TRUE(values.contains(d.Shown)) << values.join(QStringLiteral(" | ")).toStdString();
    }
    // The country is the address's and the billing data's: both are there.
    int countries = 0;
    // The loop above would pass with a single CountryId row, since both hold the same country;
    // counting the rows shows that neither source was dropped.
    for (const TGDPRExport* r : *rows) countries += r->FieldName() == QLatin1String("CountryId") ? 1 : 0;
    EXPECT_EQ(countries, 2);
}

}  // namespace
