// The stand-in's rules for these tables, through the data clients: the
// system agenda categories keep their title and colour, a category of the
// available kind stays as enabled as it is stored; the exemption reasons
// are listed.

#include "DataClientStandIn.h"

#include "DB.Client.EventTp.h"
#include "DB.Client.TaxEx.h"
#include "DB.Schema.h"
#include "Sys.Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Looked for inside the answer, not compared with it, because SaveChanged may put "refused: " in
// front or pass on an exception's text.
const QString kSystemCategoryRefusal = QStringLiteral("Esta categoria do sistema não pode ser alterada.");

class TablesStandIn : public DCTest::TStandInFixture {
protected:
    // A null or missing result becomes 0, so callers check for a value above 0 when the row must
    // exist.
    static qint64 Key(const QString& aSql) { return Scalar(aSql).toLongLong(); }
    // The server's answer to a save of the category changed by aChange:
    // empty when it was taken, else the refusal's text.
    static QString SaveChanged(qint64 aId, const std::function<void(TEventTp&)>& aChange) {
        TDBClientEventTp client;
        // Read afresh on each call, so a change the server refused in one case is not carried into
        // the next.
        TEventTp* e = client.Get(qint32(aId));
        // Not empty and not the refusal text either, so a missing category fails a case whichever
        // answer it expects.
        if (!e) return QStringLiteral("no such category");
        aChange(*e);
        try {
            const auto r = client.SaveUpdate(e);
            // A null result still gives "refused: ", which is not empty and cannot pass for a
            // success.
            return r && r->Success() ? QString() : QStringLiteral("refused: ") + (r ? r->MessageX() : QString());
        } catch (const std::exception& ex) {
            return QString::fromUtf8(ex.what());
        }
    }
};

TEST_F(TablesStandIn, SystemCategoriesKeepTheirTitleColourAndEnabledFlag) {
    const qint64 available = Key(QStringLiteral("SELECT \"Id\" FROM \"EventTp\" WHERE \"Id\" > 0 AND \"EventCategoryId\" = 16"));
    ASSERT_GT(available, 0);
    struct TCase {
        const char* What;
        qint64 Id;
        std::function<void(TEventTp&)> Change;
        bool Refused;
    };
    // The cases run in order on the same stored rows, and accepted changes stay. The third stores
    // the colour in lower case, #ffe277b0, which is taken because only the case differs. The
    // fourth then leaves -1 switched off. Both are undone at the end.
    const TCase cases[] = {
        {"a system category's title", -1, [](TEventTp& e) { e.SetTitle(QStringLiteral("Outro")); }, true},
        {"a system category's colour", -1, [](TEventTp& e) { e.SetEventColor(QStringLiteral("#FF1D1C1D")); }, true},
        {"a system category's colour text in other case", -1, [](TEventTp& e) { e.SetEventColor(e.EventColor().toLower()); }, false},
        {"a system category switched off", -1, [](TEventTp& e) { e.SetEnabled(0); }, false},
        {"the available kind switched off (system)", -2, [](TEventTp& e) { e.SetEnabled(0); }, true},
        {"the available kind switched off", available, [](TEventTp& e) { e.SetEnabled(0); }, true},
        {"the available kind renamed", available, [](TEventTp& e) { e.SetTitle(QStringLiteral("Disponível")); }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const QString answer = SaveChanged(c.Id, c.Change);
        if (c.Refused) EXPECT_TRUE(answer.contains(kSystemCategoryRefusal)) << answer.toStdString();
        else EXPECT_TRUE(answer.isEmpty()) << answer.toStdString();
    }
    // A refusal message alone does not prove that nothing was written, so the rows behind the
    // refused changes are read again.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Title\" FROM \"EventTp\" WHERE \"Id\" = -1")).toString(), QStringLiteral("Aniversário"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Enabled\" FROM \"EventTp\" WHERE \"Id\" = -2")).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Enabled\" FROM \"EventTp\" WHERE \"Id\" = ?"), {available}).toInt(), 1);
    // Put back what the cases took.
    Exec(QStringLiteral("UPDATE main.\"EventTp\" SET \"Enabled\" = 1, \"EventColor\" = '#FFE277B0' WHERE \"Id\" = -1"));
}

TEST_F(TablesStandIn, TheExemptionReasonsAreListed) {
    TDBClientTaxEx client;
    const auto all = client.GetAll();
    ASSERT_TRUE(all);
    QStringList codes;
    for (const TTaxEx* e : *all) codes << e->TaxExceptionCode();
    // Checks for three known codes instead of a total, so further reasons in the list do not
    // matter.
    for (const char* code : {"M07", "M01", "M99"}) EXPECT_TRUE(codes.contains(QLatin1String(code))) << code;
}

}  // namespace
