// View registration: the order and the count of the view list, the report
// records' own registration, the published class list and the lint of the
// view schema's owning and key-reader entries.

#include "TestPaths.h"
#include "DB.Mapping.h"
#include "DB.Schema.Classes.h"
#include "DB.Schema.Register.h"
#include "DB.Schema.Report.Register.h"
#include "DB.Schema.Views.h"
#include "Sys.Response.Test.h"
#include "Views.h"

#include <QSet>
#include <QString>
#include <gtest/gtest.h>

namespace {

// Checks which view classes are registered, in what order and under which qualified names. It
// follows them from the list of SchemaViewClasses into a TMappingSetup and on into a
// TMappingExplorer, and compares metadata by address where two classes share a short name. The
// report records have their own registration, which replaces the default mapping, so that test
// puts the full one back at its end. The tests with ViewGen work on the schema instead: one loads
// the schema directory and lists its classes, and the other runs the lint on a single record made
// by hand.
QString Qualified(const TClassMeta* aMeta) { return aMeta->QualifiedName(); }

TEST(ViewsRegistration, PositionsOfTheViewList) {
    const auto views = SchemaViewClasses();
    // 269 view records and the response record, each once.
    ASSERT_EQ(views.size(), 270u);
    QSet<const TClassMeta*> seen;
    for (const TClassMeta* m : views) EXPECT_FALSE(seen.contains(m)) << m->Name;

    struct TCase {
        size_t Index;
        const char* QualifiedName;
    };
    // The samples include both ends, 0 and 269. A class inserted or removed in between shifts
    // every later one, so the first failing index tells roughly where the order changed.
    const TCase cases[] = {
        {0, "DB.Schema.ViewAur.TId"},
        {1, "DB.Schema.ViewAur.TSortBy"},
        {60, "DB.Schema.View.TSessioXView"},  // the session view of the dashboards, not the nested one
        {81, "DB.Schema.View.TScheduleClassesDashboardSummary"},
        {98, "DB.Schema.View.TNutPlanDashboard"},
        {102, "DB.Schema.View.TNutrioNutAssessmentDashboard"},
        {127, "DB.Schema.View.TQuivView"},  // in the place the order gives to TIQView
        {140, "Sys.Response.Test.TSysResponseTest"},
        {216, "DB.Schema.View.TWLResponseLead"},
        {218, "DB.Schema.View.TWLStatusR"},
        {223, "DB.Schema.View.TWlResponseDiscount"},
        {269, "DB.Schema.View.TSearchResponseForMobile<DB.Schema.ViewAur.TWktPStdView>"},
    };
    for (const TCase& c : cases) EXPECT_EQ(Qualified(views[c.Index]), QLatin1String(c.QualifiedName)) << c.Index;
    EXPECT_EQ(views[140], &TSysResponseTest::StaticMeta);
}

TEST(ViewsRegistration, UnregisteredRecordsStayOut) {
    const auto views = SchemaViewClasses();
    // TSessioXViewAur is searched by the address of its metadata. A search by short name would
    // find the registered TSessioXView and report it wrongly.
    const TClassMeta* const outside[] = {&TEntityForMailing::StaticMeta, &TBrevoListItem::StaticMeta,
                                         &TSessioXViewAur::StaticMeta, &TReportRequest::StaticMeta,
                                         &TReportResponse::StaticMeta};
    for (const TClassMeta* m : outside)
        EXPECT_EQ(std::find(views.begin(), views.end(), m), views.end()) << Qualified(m).toStdString();
}

TEST(ViewsRegistration, SetupHoldsTablesThenViewsAndTheExplorerFindsNewRecords) {
    TMappingSetup setup;
    TDBSchemaRegister::RegisterEntityClassesTable(setup);
    // Taken before the views are added, so it is both the number of tables and the index of the
    // first view.
    const size_t tables = setup.Classes().size();
    TDBSchemaRegister::RegisterEntityClassesView(setup);
    ASSERT_EQ(setup.Classes().size(), tables + 270);
    EXPECT_EQ(setup.Classes()[tables], &TId::StaticMeta);
    EXPECT_EQ(setup.Classes().back(), SchemaViewClasses().back());

    const TMappingExplorer explorer(setup);
    for (const char* name : {"DB.Schema.View.TWLCountry", "DB.Schema.View.TWLDiscount", "DB.Schema.View.TIQView"}) {
        // TIQView must not be found, since TQuivView holds its place in the list; the other two
        // names must be.
        const bool expected = QLatin1StringView(name) != QLatin1StringView("DB.Schema.View.TIQView");
        EXPECT_EQ(explorer.FindByQualifiedName(QString::fromLatin1(name)) != nullptr, expected) << name;
    }
    // The short name is clear here because just one of the two classes called TSessioXView is
    // registered.
    EXPECT_EQ(explorer.FindByName(u"TSessioXView"), &TSessioXView::StaticMeta);
}

TEST(ViewsRegistration, ReportRecordsRegisterResponseFirst) {
    TMappingSetup setup;
    TDBSchemaReportRegister::RegisterEntityClassesView(setup);
    ASSERT_EQ(setup.Classes().size(), 2u);
    // The response comes before the request, and this order is part of what is checked.
    EXPECT_EQ(setup.Classes()[0], &TReportResponse::StaticMeta);
    EXPECT_EQ(setup.Classes()[1], &TReportRequest::StaticMeta);

    TDBSchemaReportRegister::RegisterEntityClasses();
    // Fetched after the registration, since that call changes what Default() returns. TId is then
    // missing, which shows that the report mapping replaces the full one and is not added to it.
    // The two checks use EXPECT, so a failure still reaches the line that restores the full
    // mapping.
    const auto explorer = TMappingExplorer::Default();
    EXPECT_NE(explorer->FindByQualifiedName(u"DB.Schema.Report.TReportResponse"), nullptr);
    EXPECT_EQ(explorer->FindByQualifiedName(u"DB.Schema.ViewAur.TId"), nullptr);
    TDBSchemaRegister::RegisterEntityClasses();  // leave the full mapping for the other tests
}

// The list the catalogue check reads: every record once, unit-qualified.
TEST(ViewsRegistration, PublishedClassListNamesEveryRecord) {
    QStringList errors;
    const ViewGen::TViewSchema schema = ViewGen::LoadViews(QStringLiteral(VANTOR_MODEL_SCHEMA_DIR "/views"), errors);
    // Stops here on a load error, as the counts below would mean little for a schema read in part.
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const QStringList lines = ViewGen::ClassList(schema).split('\n', Qt::SkipEmptyParts);
    // Records outside the registration are listed too, such as TReportRequest, so the number is
    // compared with the schema and not with the 270 registered classes.
    EXPECT_EQ(lines.size(), schema.Records.size());
    // A set drops repeats, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()).size(), lines.size());
    for (const char* name : {"DB.Schema.ViewAur.TSessioXView", "DB.Schema.View.TSessioXView",
                             "DB.Schema.Report.TReportRequest",
                             "DB.Schema.View.TResponseForMobile<DB.Schema.TComDaiC>"})
        EXPECT_TRUE(lines.contains(QLatin1String(name))) << name;
}

// Makes a schema with one record of three fields: an unmapped owning flag, a plain number FId and
// a link FPhotoId to TPhoto. The caller picks the field named as owning and the name of the key
// reader, so each can be made wrong while the rest stays valid.
ViewGen::TViewSchema OneRecord(const QString& aOwning, const QString& aKeyReader) {
    ViewGen::TViewSchema s;
    ViewGen::TViewRecord r;
    r.Name = r.Cpp = QStringLiteral("TProbeView");
    r.Unit = QStringLiteral("DB.Schema.View");
    auto field = [](const char* name, const char* base, bool mapped = true) {
        ViewGen::TViewField f;
        f.Name = QLatin1String(name);
        f.Base = QLatin1String(base);
        f.Mapped = mapped;
        // Only a link has a target class; the other fields leave it empty.
        if (f.Base == QLatin1String("link")) f.Target = QStringLiteral("TPhoto");
        return f;
    };
    r.Fields << field("FOwnsObjects", "bool", false) << field("FId", "int32") << field("FPhotoId", "link");
    r.HasOwning = true;
    r.Owning << aOwning;
    r.KeyReaders << ViewGen::TKeyReader{aKeyReader, QStringLiteral("variant")};
    r.Registered = false;
    s.Records << r;
    return s;
}

TEST(ViewsRegistration, LintOfOwningAndKeyReaders) {
    // A reader's name is matched to a field by taking off Get and Key and putting F in front:
    // GetPhotoIdKey gives FPhotoId, a link, while GetIdKey gives FId, which is a plain number.
    // PhotoId has neither part and matches nothing.
    struct TCase {
        const char* Owning;
        const char* KeyReader;
        const char* Error;  // part of the one error expected, or "" for none
    } cases[] = {
        {"FPhotoId", "GetPhotoIdKey", ""},
        {"FId", "GetPhotoIdKey", "owning names FId"},
        {"FPhotoId", "GetIdKey", "key reader GetIdKey has no link FId"},
        {"FPhotoId", "PhotoId", "key reader PhotoId has no link"},
    };
    for (const TCase& c : cases) {
        // The second argument lists the class the link points to, so the target itself raises no
        // error.
        const QStringList errors = ViewGen::LintViews(OneRecord(QLatin1String(c.Owning), QLatin1String(c.KeyReader)),
                                                      {QStringLiteral("TPhoto")});
        if (!*c.Error) {
            EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
            continue;
        }
        // Exactly one error is allowed, so a wrong owning field must not set off the key reader
        // check as well. It also guards the access to errors[0].
        ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
        EXPECT_TRUE(errors[0].contains(QLatin1String(c.Error))) << errors[0].toStdString();
    }
}

}  // namespace
