#pragma once
// The SAF-T tests against the stand-in: its generations answer "still
// working" after two seconds, it sends files to a loopback tax authority,
// and a test may hold a generation on the server to see it running. Files
// are read back from their zip and checked against the published schema.

#include "../framework/FrameworkTestGate.h"
#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"
#include "FakeTaxAuthority.h"
#include "TestPaths.h"

#include "DB.Client.Invoice.h"
#include "DB.Client.Saft.h"
#include "DB.Schema.h"
#include "Sys.Zip.h"
#include "methods/Server.Methods.Saft.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "../XmlSchemaCheck.h"

#include <gtest/gtest.h>

#include <cmath>

namespace SaftTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

// Holds every background generation at its start until released.
class TGenerationGate : public FrameworkTest::TGate {
public:
    TGenerationGate() { ServerSaft::SetBeforeGenerate(Hook()); }
    ~TGenerationGate() {
        Open();
        ServerSaft::SetBeforeGenerate({});
    }
};

// The figures a SAF-T file states of its sales invoices.
struct TSaftFigures {
    int Entries = -1;
    double Debit = -1, Credit = -1;
    int Invoices = 0;       // Invoice elements
    int Cancelled = 0;      // with status A
    int Payments = -1;      // -1: no Payments section
    QString TaxNumber, Start, End, CertificateNumber;
    QStringList InvoiceNos;
};

inline TSaftFigures ReadFigures(const QByteArray& aXml) {
    TSaftFigures f;
    QXmlStreamReader r(aXml);
    QString section;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = r.name().toString();
        if (name == QLatin1String("SalesInvoices") || name == QLatin1String("Payments") || name == QLatin1String("Header")) section = name;
        if (section == QLatin1String("Header") && name == QLatin1String("TaxRegistrationNumber")) f.TaxNumber = r.readElementText();
        else if (section == QLatin1String("Header") && name == QLatin1String("SoftwareCertificateNumber")) f.CertificateNumber = r.readElementText();
        else if (section == QLatin1String("Header") && name == QLatin1String("StartDate")) f.Start = r.readElementText();
        else if (section == QLatin1String("Header") && name == QLatin1String("EndDate")) f.End = r.readElementText();
        else if (section == QLatin1String("SalesInvoices") && name == QLatin1String("NumberOfEntries")) f.Entries = r.readElementText().toInt();
        else if (section == QLatin1String("SalesInvoices") && name == QLatin1String("TotalDebit")) f.Debit = r.readElementText().toDouble();
        else if (section == QLatin1String("SalesInvoices") && name == QLatin1String("TotalCredit")) f.Credit = r.readElementText().toDouble();
        else if (section == QLatin1String("SalesInvoices") && name == QLatin1String("Invoice")) ++f.Invoices;
        else if (section == QLatin1String("SalesInvoices") && name == QLatin1String("InvoiceNo")) f.InvoiceNos << r.readElementText();
        else if (section == QLatin1String("SalesInvoices") && name == QLatin1String("InvoiceStatus") && r.readElementText() == QLatin1String("A")) ++f.Cancelled;
        else if (section == QLatin1String("Payments") && name == QLatin1String("NumberOfEntries")) f.Payments = r.readElementText().toInt();
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return f;
}

// Entry 0 of a zipped file, through the screen's own reading.
inline QByteArray XmlOfZip(const QByteArray& aZip) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saft.xml"));
    QString error;
    if (!SysZip::SaveEntryToFile(aZip, path, error)) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file against the tax authority's schema: empty when valid, else libxml2's words.
inline QString SchemaErrors(const QByteArray& aXml) { return XmlSchemaCheck::Errors(SAFT_SCHEMA_FILE, aXml); }

class TSaftStandIn : public DCTest::TStandInFixture {
public:
    // A generation answers within the window however loaded the machine is;
    // the suites that hold one on purpose start with a short window instead
    // (a held generation is event-driven, so only the answer waits for it).
    static constexpr int kAnswerSeconds = 120;
    static constexpr int kHeldAnswerSeconds = 2;
    static void SetUpTestSuite() { StartSuite(kAnswerSeconds); }
    static void StartSuite(int aAnswerSeconds) {
        gTax = std::make_unique<FakeTaxAuthority>();
        if (!gTax->Start()) ADD_FAILURE() << "the fake tax authority did not start";
        const QString url = gTax->Url();
        gExtraOptions = [url, aAnswerSeconds](TServerOptions& o) {
            o.SaftAnswerSeconds = aAnswerSeconds;
            o.TaxAuthorityUrl = url;
        };
        TStandInFixture::SetUpTestSuite();
        gExtraOptions = nullptr;
    }
    static void TearDownTestSuite() {
        TStandInFixture::TearDownTestSuite();
        gTax.reset();
    }

protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        ASSERT_GT(CompanyId(), 0);
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        // No generation of one test may still run into the next.
        EXPECT_TRUE(WaitUntil([] { return !TDBClientSaft().IsSaftRunning(); }, 30000));
        TStandInFixture::TearDown();
    }

    static qint32 CompanyId() { return TSysVarSettingsVantor::GetInstance().CompanyId(); }


    // Sales invoices of the company in a period as stored: how many, and
    // the sums of their lines' net amounts, debits (credit notes) and
    // credits (the rest), cancelled documents not summed.
    struct TStored {
        int Count = 0;
        double Debit = 0, Credit = 0;
    };
    static TStored Stored(TDateTime aStart, TDateTime aEnd) {
        TStored s;
        const QString docs = QStringLiteral(
            " FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" JOIN \"DocSett\" t ON t.\"Id\" = d.\"DocSettId\""
            " WHERE d.\"CompanyId\" = ? AND d.\"DocumentDate\" BETWEEN ? AND ? AND t.\"TypeCode\" IN ('FT','FS','FR','ND','NC')");
        const QVariantList range{CompanyId(), aStart.Ms(), aEnd.Ms()};
        s.Count = Scalar(QStringLiteral("SELECT COUNT(*)") + docs, range).toInt();
        s.Debit = Scalar(QStringLiteral("SELECT COALESCE(SUM(ROUND(ABS(l.\"NetTotal\"), 2)), 0) FROM \"InvItem\" l WHERE l.\"InvoiceId\" IN"
                                        " (SELECT d.\"Id\"") + docs + QStringLiteral(" AND d.\"StatusId\" <> 1 AND t.\"TypeCode\" = 'NC')"),
                         range)
                      .toDouble();
        s.Credit = Scalar(QStringLiteral("SELECT COALESCE(SUM(ROUND(ABS(l.\"NetTotal\"), 2)), 0) FROM \"InvItem\" l WHERE l.\"InvoiceId\" IN"
                                         " (SELECT d.\"Id\"") + docs + QStringLiteral(" AND d.\"StatusId\" <> 1 AND t.\"TypeCode\" <> 'NC')"),
                          range)
                       .toDouble();
        return s;
    }

    // Saves a sales document of the first series ("FR") dated aDate with one
    // line; the server's answer.
    // aCustomer: the party the sale is made to (0: the final consumer).
    static std::unique_ptr<TSysResponseTest> SaveSale(TDateTime aDate, double aNet, const QString& aGuid, qint64 aCustomer = 0) {
        TObjectArena arena;
        auto ref = [](auto* aObject, qint64 aId) {
            aObject->SetId(aId);
            return aObject;
        };
        const qint64 type = Scalar(QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = 'FR'")).toLongLong();
        const qint64 series = Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"DocSct\" WHERE \"CompanyId\" = ?"), {CompanyId()}).toLongLong();
        const qint64 club = Scalar(QStringLiteral("SELECT \"ClubId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {series}).toLongLong();
        auto* invoice = arena.Make<TInvoice>();
        invoice->SetDocSettId(ref(arena.Make<TDocSett>(), type));
        invoice->SetDocSctId(ref(arena.Make<TDocSct>(), series));
        invoice->SetClubId(ref(arena.Make<TClub>(), club));
        invoice->SetDocumentDate(aDate);
        invoice->SetGuid(aGuid);
        if (aCustomer > 0) {
            invoice->SetEntityId(ref(arena.Make<TEntity>(), aCustomer));
            invoice->SetTaxRegistrationNr(QStringLiteral("245678905"));
            invoice->SetEntityName(QStringLiteral("Cliente de teste"));
        }
        invoice->SetCompanyTaxRegistrationNr(QStringLiteral("509999999"));
        invoice->SetNetTotal(aNet);
        invoice->SetTaxAmount(std::round(aNet * 23.0) / 100.0);
        invoice->SetGrossTotal(aNet + invoice->TaxAmount());
        auto* adds = arena.Make<TDocAdds>();
        adds->SetCompanyName(QStringLiteral("Vantor Demo, Lda"));
        auto* printed = arena.Make<TAddress>();
        printed->SetAddressDetail(QStringLiteral("Rua Augusta 1"));
        adds->SetAddressIdCp(printed);
        invoice->SetDocAddsId(adds);
        auto* line = arena.Make<TInvItem>();
        line->SetLineNumber(1);
        line->SetProductCode(QStringLiteral("AGUA50"));
        line->SetDescription(QStringLiteral("Água 50cl"));
        line->SetQuantity(1);
        line->SetUnitPrice(aNet);
        line->SetTaxPercent(23);
        // The server computes the document again from the line's tax.
        line->SetTaxGroup(qint32(Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Tax\" WHERE \"TaxPercente\" = 23")).toLongLong()));
        line->SetNetTotal(aNet);
        line->SetAmountTotal(invoice->GrossTotal());
        invoice->InvItemList().Add(line);
        return TDBClientInvoice().SaveInvoice(CompanyId(), invoice, false, false);
    }

    static inline std::unique_ptr<FakeTaxAuthority> gTax;
};

}  // namespace SaftTest
