// `Vantor --unbuilt` and `--help`: the program's list of what still ends on
// a placeholder, read from the registrations themselves, and the catalogue
// of openers it walks.

#include "iPhotoArchive.h"
#include "TestPaths.h"

#include "DB.Schema.Classes.h"
#include "Frame.ExtraMenu.h"
#include "Frame.PerProdCRUD.h"
#include "Frame.SalesCRUD.h"
#include "Frame.SendMailing.h"
#include "Frame.Wkt.CRUD.h"
#include "iProductTab.h"
#include "Screen.Callbacks.h"
#include "Screen.Factory.h"
#include "Shell.Menu.h"
#include "Shell.Openers.h"
#include "Shell.Start.h"
#include "Shell.Unbuilt.h"
#include "Shell.Workspace.h"
#include "ShellTestUtil.h"
#include "View.Main.R7XOffice.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

struct TProgramRun {
    bool Finished = false;
    int ExitCode = -1;
    QStringList Lines;
    QString Err;
};

TProgramRun RunVantor(const QStringList& aArguments) {
    QProcess vantor;
    vantor.setProgram(QStringLiteral(VANTOR_PROGRAM));
    vantor.setArguments(aArguments);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    vantor.setProcessEnvironment(env);
    vantor.start();
    TProgramRun run;
    if (!vantor.waitForStarted(10000)) return run;
    run.Finished = vantor.waitForFinished(60000);
    if (!run.Finished) {
        vantor.kill();
        vantor.waitForFinished(5000);
    }
    run.ExitCode = vantor.exitCode();
    run.Lines = QString::fromUtf8(vantor.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.Err = QString::fromLocal8Bit(vantor.readAllStandardError());
    return run;
}

const QStringList kGenericSearches = {QStringLiteral("TFrameGenericSearchV2"), QStringLiteral("TFrameGenericEntitySearch")};

TEST(ShellUnbuilt, TheProgramPrintsOnePlaceALineAndTheCount) {
    const TProgramRun run = RunVantor({QStringLiteral("--unbuilt")});
    ASSERT_TRUE(run.Finished) << run.Err.toStdString();
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    ASSERT_FALSE(run.Lines.isEmpty());
    const QRegularExpression count(QStringLiteral("^(\\d+) places still unbuilt \\((\\d+) screens or parts\\)$"));
    const QRegularExpressionMatch m = count.match(run.Lines.last());
    ASSERT_TRUE(m.hasMatch()) << run.Lines.last().toStdString();
    const QStringList places = run.Lines.mid(0, run.Lines.size() - 1);
    EXPECT_EQ(m.captured(1).toInt(), places.size());
    QSet<QString> names;
    for (const QString& line : places) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        ASSERT_EQ(parts.size(), 2) << line.toStdString();
        EXPECT_FALSE(parts[0].trimmed().isEmpty()) << line.toStdString();
        EXPECT_FALSE(parts[1].trimmed().isEmpty()) << line.toStdString();
        EXPECT_FALSE(kGenericSearches.contains(parts[0])) << line.toStdString();
        names << parts[0];
    }
    EXPECT_EQ(m.captured(2).toInt(), names.size());
    // Sorted, each place once.
    QStringList sorted = places;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        const QStringList x = a.split(QLatin1Char('\t')), y = b.split(QLatin1Char('\t'));
        return x[0] != y[0] ? x[0] < y[0] : x[1] < y[1];
    });
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(sorted, places);
    // The shell's own reporters are in the program: this test program builds
    // every screen the program builds (and a few stand-ins more), so what is
    // unbuilt here is unbuilt there.
    auto has = [&places](const QString& aFrom) {
        return std::any_of(places.begin(), places.end(), [&aFrom](const QString& l) { return l.contains(aFrom); });
    };
    if (!TShellUnbuilt::MenuPlaces().isEmpty()) {
        EXPECT_TRUE(has(QStringLiteral("\tMenu > ")));
    }
    if (!TShellUnbuilt::RecordPlaces().isEmpty()) {
        EXPECT_TRUE(has(QStringLiteral("\tRegisto ")));
    }
    if (!TShellUnbuilt::SettingsMenuPlaces().isEmpty()) {
        EXPECT_TRUE(has(QStringLiteral("\tConfigurações > ")));
    }
}

// The places a new user reaches that end on a placeholder: the program lists
// each of them while nobody builds it.
TEST(ShellUnbuilt, TheProgramListsThePlacesThatStillEndOnAPlaceholder) {
    const TProgramRun run = RunVantor({QStringLiteral("--unbuilt")});
    ASSERT_TRUE(run.Finished) << run.Err.toStdString();
    const QStringList lines = run.Lines;
    auto listed = [&lines](const TUnbuiltPlace& aPlace) { return lines.contains(aPlace.Name + QLatin1Char('\t') + aPlace.ReachedFrom); };
    auto named = [&lines](const QString& aName) {
        return std::any_of(lines.begin(), lines.end(), [&aName](const QString& l) { return l.startsWith(aName + QLatin1Char('\t')); });
    };
    // The access area's notes tab fills every host.
    EXPECT_FALSE(listed(TFrameSalesCRUD::NotesPlace()));
    EXPECT_FALSE(named(QStringLiteral("TFrameNotAccCRUD")));
    EXPECT_FALSE(named(QStringLiteral("TFrameNutritionCRUD.TFrameNotAccCRUD")));
    EXPECT_FALSE(named(QStringLiteral("TFrameTrainingCRUD.TFrameNotAccCRUD")));
    EXPECT_FALSE(named(QStringLiteral("TFrameAccDevCRUD")));
    EXPECT_FALSE(named(QStringLiteral("TFrameAccZoneCRUD")));
    EXPECT_EQ(listed(TFramePerProdCRUD::ProductPlace()), !ProductTab::HasFactory());
    // The client choice of the nutrition record and of the training page is the staff area's wallet.
    EXPECT_FALSE(named(QStringLiteral("TFrameNutritionCRUD.TFrameNutrioMemberWallet")));
    EXPECT_FALSE(named(QStringLiteral("TFrameTrainingCRUD.TFrameTrainerMemberWallet")));
    const QString credits = TShellOpeners::MailingCredits(int(smtSms)).Screen;
    EXPECT_EQ(listed({credits, QStringLiteral("Ficha nutricional: painel de mensagens, créditos")}), !TShellUnbuilt::Built(credits));
    // The exercise editor's photo archive is the files area's panel.
    EXPECT_FALSE(listed({PhotoArchive::PlaceholderName, TFrameWktCRUD::PhotoArchivePlace}));
    // The message panel every host makes through the framework's seam, while messaging installs none.
    EXPECT_EQ(listed(TSendMailingPanel::UnbuiltPlace()), !ProgramSendMailingPanelMaker());
    // The training page's messages go through that seam, not a placeholder of its own.
    EXPECT_FALSE(named(QStringLiteral("TFrameTrainingCRUD.TFrameSendMailingV2")));
}

TEST(ShellUnbuilt, HelpListsTheOptionsAndAnUnknownOneIsStillRefused) {
    const TProgramRun help = RunVantor({QStringLiteral("--help")});
    ASSERT_TRUE(help.Finished);
    EXPECT_EQ(help.ExitCode, 0) << help.Err.toStdString();
    const QString text = help.Lines.join(QLatin1Char('\n'));
    for (const char* option : {"--host", "--port", "--protocol", "--account", "--sign-in", "--unbuilt", "--help"})
        EXPECT_TRUE(text.contains(QLatin1String(option))) << option;
    EXPECT_FALSE(help.Err.contains(QStringLiteral("Opção desconhecida")));

    const TProgramRun unknown = RunVantor({QStringLiteral("--no-such-option")});
    ASSERT_TRUE(unknown.Finished);
    EXPECT_EQ(unknown.ExitCode, 2);
    EXPECT_TRUE(unknown.Err.contains(QStringLiteral("Opção desconhecida: --no-such-option"))) << unknown.Err.toStdString();

    const TStartOptions o = TShellStart::ParseOptions({QStringLiteral("Vantor"), QStringLiteral("--unbuilt"), QStringLiteral("-h")});
    EXPECT_TRUE(o.Error.isEmpty());
    EXPECT_TRUE(o.PrintUnbuilt);
    EXPECT_TRUE(o.PrintHelp);
}

TEST(ShellUnbuilt, NoScreenTheFactoryBuildsIsListed) {
    for (const char* source : {"shell.menu", "shell.settings", "shell.openers", "shell.records", "shell.callbacks"})
        EXPECT_TRUE(TUnbuilt::Sources().contains(QLatin1String(source))) << source;
    const QStringList built = TScreenFactory::Names();
    ASSERT_FALSE(built.isEmpty());
    for (const TUnbuiltPlace& p : TUnbuilt::Collect()) {
        EXPECT_FALSE(built.contains(p.Name)) << p.Name.toStdString() << " from " << p.ReachedFrom.toStdString();
        EXPECT_FALSE(kGenericSearches.contains(p.Name)) << p.ReachedFrom.toStdString();
    }
}

// The reporters agree with the registrations one by one: each menu entry and
// settings button is listed exactly when the factory cannot build its screen.
TEST(ShellUnbuilt, EachMenuEntryAndSettingsButtonIsListedExactlyWhenUnbuilt) {
    const QList<TUnbuiltPlace> menu = TShellUnbuilt::MenuPlaces();
    TMenuContext c;
    c.Now = TDateTime::Now();
    int seen = 0;
    for (const TMenuEntry& e : TShellMenu::Entries()) {
        if (!e.Request || (e.Unavailable && !e.Unavailable(c).isEmpty())) continue;
        const QString screen = e.Request(c).Screen;
        QString from = QStringLiteral("Menu > ");
        if (!e.IsParent()) from += TShellMenu::Find(e.Parent)->Caption.trimmed() + QStringLiteral(" > ");
        from += e.Caption.trimmed();
        EXPECT_EQ(menu.contains(TUnbuiltPlace{screen, from}), !TShellUnbuilt::Built(screen)) << from.toStdString();
        ++seen;
    }
    EXPECT_GT(seen, 40);

    const QList<TUnbuiltPlace> settings = TShellUnbuilt::SettingsMenuPlaces();
    seen = 0;
    for (const TExtraMenuItem& item : TFrameExtraMenu::Items()) {
        QString screen;
        if (item.Kind == TExtraMenuItem::TKind::Open) screen = item.Request().Screen;
        else if (item.Kind == TExtraMenuItem::TKind::Layer || item.Kind == TExtraMenuItem::TKind::SettingLayer) screen = item.Screen;
        else continue;
        const QString from = QStringLiteral("Configurações > ") + item.Tab + QStringLiteral(" > ") + item.Caption.trimmed();
        EXPECT_EQ(settings.contains(TUnbuiltPlace{screen, from}), !TShellUnbuilt::Built(screen)) << from.toStdString();
        ++seen;
    }
    EXPECT_GT(seen, 50);

    // The top bar's agenda and task buttons.
    const bool calendar = TShellUnbuilt::Built(QStringLiteral("TFrameCalendarV2"));
    for (const char* from : {"Barra superior > Agenda", "Barra superior > Tarefas"})
        EXPECT_EQ(menu.contains(TUnbuiltPlace{QStringLiteral("TFrameCalendarV2"), QString::fromUtf8(from)}), !calendar) << from;

    // The per-module settings of "Opções Gerais" while nobody makes them.
    const auto factory = TFrameExtraMenu::SettingFramesFactory();
    const TUnbuiltPlace general{QStringLiteral("TFrameSetting"), QStringLiteral("Configurações > Opções Gerais")};
    EXPECT_EQ(settings.contains(general), !factory);
    TFrameExtraMenu::SettingFramesFactory() = nullptr;
    EXPECT_TRUE(TShellUnbuilt::SettingsMenuPlaces().contains(general));
    TFrameExtraMenu::SettingFramesFactory() = factory;
}

// Every record class of the model: listed with the editor it would open
// exactly while that editor is unbuilt.
TEST(ShellUnbuilt, RecordClassesAreListedWithTheEditorTheyWouldOpen) {
    const QList<TUnbuiltPlace> records = TShellUnbuilt::RecordPlaces();
    int classes = 0;
    for (auto list : {SchemaEntityClasses(), SchemaViewClasses()}) {
        for (const TClassMeta* meta : list) {
            if (!meta->Create) continue;
            const std::unique_ptr<TDBObject> record = meta->Create();
            const auto r = TShellOpeners::RecordRequest(record.get(), true);
            if (!r) continue;
            ++classes;
            const QString from = QStringLiteral("Registo ") + QLatin1String(meta->Name) + QStringLiteral(" (abrir registo");
            const bool listed = std::any_of(records.begin(), records.end(), [&](const TUnbuiltPlace& p) {
                return p.Name == r->Screen && p.ReachedFrom.startsWith(from);
            });
            EXPECT_EQ(listed, !TShellUnbuilt::Built(r->Screen)) << meta->Name;
        }
    }
    EXPECT_GT(classes, 40);
}

// A record of a class no opener knows opens nothing: no placeholder named
// after its class, no tab at all.
class ShellUnbuiltWindow : public ShellTest::ShellStandIn {};

TEST_F(ShellUnbuiltWindow, ARecordNoOpenerKnowsOpensNothing) {
    TViewMainR7XOffice window;
    int tried = 0;
    for (const TClassMeta* meta : SchemaEntityClasses()) {
        if (!meta->Create) continue;
        const std::unique_ptr<TDBObject> record = meta->Create();
        if (TShellOpeners::RecordRequest(record.get(), true)) continue;
        window.OpenRecord(record.get(), true);
        EXPECT_EQ(window.Workspace()->count(), 0) << meta->Name;
        EXPECT_FALSE(window.IsInfoShown()) << meta->Name;
        if (++tried == 5) break;
    }
    EXPECT_EQ(tried, 5);
}

// The catalogue of openers holds every opener Shell.Openers.h declares:
// one added there and forgotten here fails this test.
TEST(ShellUnbuilt, TheOpenerCatalogueHoldsEveryDeclaredOpener) {
    QFile header(QStringLiteral(VANTOR_SHELL_OPENERS_H));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly)) << VANTOR_SHELL_OPENERS_H;
    const QString text = QString::fromUtf8(header.readAll());
    const int start = text.indexOf(QStringLiteral("namespace TShellOpeners {"));
    ASSERT_GE(start, 0);
    const QRegularExpression decl(
        QStringLiteral("^(?:TScreenRequest|std::optional<TScreenRequest>|TOpenerResult)\\s+(\\w+)\\("),
        QRegularExpression::MultilineOption);
    QSet<QString> declared;
    for (auto it = decl.globalMatch(text.mid(start)); it.hasNext();) declared << it.next().captured(1);
    ASSERT_GT(declared.size(), 80);
    QSet<QString> catalogued;
    for (const TOpenerSample& o : TShellOpeners::Catalogue()) {
        EXPECT_TRUE(declared.contains(o.Name)) << "not declared: " << o.Name.toStdString();
        catalogued << o.Name;
        for (const TScreenRequest& r : o.Requests) EXPECT_FALSE(r.Screen.isEmpty()) << o.Name.toStdString();
    }
    for (const QString& name : declared) EXPECT_TRUE(catalogued.contains(name)) << "missing from the catalogue: " << name.toStdString();
    // The openers of a kind, a table or an index give one request each.
    for (const TOpenerSample& o : TShellOpeners::Catalogue()) {
        if (o.Name == QLatin1String("StaffSearch")) {
            EXPECT_EQ(o.Requests.size(), 5);
        }
        if (o.Name == QLatin1String("OpenOtherDashboard")) {
            EXPECT_EQ(o.Requests.size(), 8);
        }
        if (o.Name == QLatin1String("MemberDashboardDetail")) {
            EXPECT_EQ(o.Requests.size(), 12);
        }
    }
}

TEST(ShellUnbuilt, EveryDashboardCallbackIsTried) {
    const QStringList tried = TShellUnbuilt::DashboardCallbacksTried();
    EXPECT_EQ(QSet<QString>(tried.begin(), tried.end()).size(), tried.size());
    // Every member is a std::function of one size: a callback added to the
    // struct and not tried changes the sum.
    EXPECT_EQ(sizeof(TDashboardCenterCallbacks), tried.size() * sizeof(std::function<void()>));
}

}  // namespace
