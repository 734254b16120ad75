// The known figures of the complete model: the schema shows them, and a
// transcription slip in any of them is reported.

#include "TestPaths.h"
#include "ModelSchema.h"
#include "ModelTotals.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

using namespace ModelGen;

namespace {

// Loads the model's schema from its directory and runs CheckTotals, which returns one line of text
// for each difference from the known figures. The untouched schema must give no lines; altered
// copies must give exactly the lines their change causes. The loaded schema is shared by the
// tests, so changes are made on copies, which are indexed again before they are checked.
class ModelTotalsTest : public ::testing::Test {
protected:
    struct TLoaded {
        TSchema Schema;
        QStringList Errors;
    };
    // Loaded once for the suite.
    static const TLoaded& Loaded() {
        // Load errors are kept beside the schema so that a test can assert on them; this function
        // returns a reference, and a fatal assertion cannot be used in it.
        static const TLoaded loaded = [] {
            TLoaded l;
            l.Schema = LoadSchemaDir(QStringLiteral(VANTOR_MODEL_SCHEMA_DIR), l.Errors);
            return l;
        }();
        return loaded;
    }

    // A copy of the schema with one class changed.
    static TSchema Changed(const char* aClass, const std::function<void(TClass&)>& aChange) {
        // Works on a copy because the loaded schema is shared. If no class has the given name, the
        // copy stays unchanged, CheckTotals finds nothing and the row that named the class fails.
        TSchema s = Loaded().Schema;
        for (TFamily& fam : s.Families)
            for (TClass& c : fam.Classes)
                if (c.Name == QLatin1String(aClass)) aChange(c);
        // Indexing comes after the change so that what it builds reflects renamed or removed
        // fields.
        s.Index();
        return s;
    }
    // Returns a reference so that callers change the field in place.
    static TField& Field(TClass& c, const char* aName) {
        for (TField& f : c.Fields)
            if (f.Name == QLatin1String(aName)) return f;
        ADD_FAILURE() << c.Name.toStdString() << " has no " << aName;
        // The failure is already recorded; this field only gives the reference something to bind
        // to, so the run can go on to the next row.
        static TField none;
        return none;
    }
};

TEST_F(ModelTotalsTest, TheCompleteSchemaShowsTheKnownFigures) {
    const TSchema& schema = Loaded().Schema;
    // Stops here on load errors, since figures taken from a partly loaded schema would only bury
    // the cause.
    ASSERT_TRUE(Loaded().Errors.isEmpty()) << Loaded().Errors.join('\n').toStdString();
    EXPECT_TRUE(schema.Pending().isEmpty()) << schema.Pending().join(' ').toStdString();
    const QStringList lint = Lint(schema, TLintOptions{true});
    EXPECT_TRUE(lint.isEmpty()) << lint.join('\n').toStdString();
    const QStringList totals = CheckTotals(schema);
    EXPECT_TRUE(totals.isEmpty()) << totals.join('\n').toStdString();
}

TEST_F(ModelTotalsTest, EachSlipIsReported) {
    struct TRow {
        const char* Class;
        std::function<void(TClass&)> Change;
        QStringList Expected;
    };
    // Each row makes one change to one class and lists every line it must cause. One slip can
    // cause two: renaming TWktDone.FRecversion to FRecVersion raises one count from 127 to 128 and
    // leaves a gap among the columns of the other spelling. A nullable FRecVersion in TProdUni
    // breaks its own rule and also drops out of the count, giving 126. Odd spellings such as
    // ResquestId are among the known figures, so changing one to a more usual form is reported as
    // one key missing and one unexpected.
    const TRow rows[] = {
        {"TPack", [](TClass& c) { Field(c, "FPackItmList").Cell.CascadeRemove = false; },
         {"lists that cascade remove: TPack.FPackItmList is missing"}},
        {"TWkt", [](TClass& c) { Field(c, "FWktClubList").Cell.CascadeRemove = true; },
         {"lists that cascade remove: TWkt.FWktClubList is not one of them"}},
        {"TPayment", [](TClass& c) { Field(c, "FAccMovList").Cell.Required = true; },
         {"optional lists: TPayment.FAccMovList is missing"}},
        {"TContrac", [](TClass& c) { c.Fields.removeIf([](const TField& f) { return f.Name == QLatin1String("FContItmList"); }); },
         {"lists: 37 expected, 36 found"}},
        {"TInvRef", [](TClass& c) { Field(c, "FInvItemIdOr").Cell.CascadeRemove = false; },
         {"links that cascade remove: TInvRef.FInvItemIdOr is missing"}},
        {"TWktPnDt", [](TClass& c) { Field(c, "FWktId").Cell.Eager = false; }, {"eager links: TWktPnDt.FWktId is missing"}},
        {"TWktPnDt", [](TClass& c) { Field(c, "FWktId").Cell.Required = false; },
         {"TWktPnDt.FWktId: the eager link is a required link to TWkt"}},
        {"TWktDone", [](TClass& c) { Field(c, "FRecversion").Name = QStringLiteral("FRecVersion"); },
         {"FRecVersion columns: 127 expected, 128 found", "FRecversion columns: TWktDone is missing"}},
        {"TProdUni", [](TClass& c) { Field(c, "FRecVersion").Cell.Nullable = true; },
         {"TProdUni.FRecVersion: a row version is a required date-time", "FRecVersion columns: 127 expected, 126 found"}},
        {"TWkt", [](TClass& c) { c.InheritanceBase = false; }, {"joined-table bases: TWkt is missing"}},
        {"TMBPay", [](TClass& c) { c.Unique = {{QStringLiteral("RequestId")}}; },
         {"unique keys: TMBPay: ResquestId is missing", "unique keys: TMBPay: RequestId is not one of them"}},
        {"TDocumen", [](TClass& c) { c.Unique.removeLast(); }, {"unique keys: TDocumen: Guid is missing"}},
        {"TMailing", [](TClass& c) { c.Indexes[0].Columns = {QStringLiteral("SendFrom")}; },
         {"indexes: TMailing: Idx_Mailing_SendUntil(SendUntil) is missing",
          "indexes: TMailing: Idx_Mailing_SendUntil(SendFrom) is not one of them"}},
    };
    for (const TRow& r : rows) {
        // The first expected line names the row in a failure, so a row needs at least one.
        SCOPED_TRACE(r.Expected.first().toStdString());
        // Compares the whole list, order included, so an extra line caused by a change fails as
        // surely as a missing one.
        EXPECT_EQ(CheckTotals(Changed(r.Class, r.Change)), r.Expected);
    }

    // A family left out entirely shows in the class count.
    TSchema fewer = Loaded().Schema;
    fewer.Families.removeIf([](const TFamily& f) { return f.Name == QLatin1String("Agenda"); });
    // The family is gone from the copy, so the index has to be built again before the check.
    fewer.Index();
    const QStringList diffs = CheckTotals(fewer);
    ASSERT_FALSE(diffs.isEmpty());
    // The class count is reported first. Going from 206 to 199 means the family left out holds
    // seven entity classes.
    EXPECT_EQ(diffs.first(), QStringLiteral("entity classes: 206 expected, 199 found"));
    // Members of the missing classes are reported too; one of those lines is enough to show it.
    EXPECT_TRUE(diffs.contains(QStringLiteral("lists that cascade remove: TTaskX.FTaskItmList is missing")));
}

}  // namespace
