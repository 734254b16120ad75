// The generic lookups: class names to data clients, calls by name and their
// argument lists, the check of the tables against the registry, and the
// enumeration lists.

#include "FrameworkTestUtil.h"
#include "DB.Client.Engine.h"
#include "DataClientStandIn.h"
#include "Enum.Translator.h"
#include "SmallSearch.Load.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Rest.Connection.h"
#include "Rest.Routes.h"
#include "Server.Methods.h"
#include "ViewModel.Generic.SearchV2.h"
#include "ViewModel.SmallSearch.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// One enumeration list to check. FirstRows may be shorter than the list, and Count is its full
// length.
struct TEnumCase {
    const char* Name;
    std::vector<std::pair<int, const char*>> FirstRows;  // the rows the list starts with
    int Count;
};

}  // namespace

TEST(SmallSearchClients, NamesThatShareAClientShareOneInstance) {
    TSmallSearchClients clients;
    // The last pair asks twice for the same name, which must not make a second client either.
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"TClassX", "TClassXEnabled"}, {"TDiscoun", "TDiscoun2"}, {"TEventTp", "TEventTpForEdit"},
        {"TEventTp", "TEventTpForEditForProspec"}, {"TTrainerView", "TTrainerView"},
    };
    for (const auto& [first, second] : pairs) {
        TDBClient* a = &clients.Client(QLatin1String(first));
        TDBClient* b = &clients.Client(QLatin1String(second));
        EXPECT_EQ(a, b) << first << " / " << second;
    }
    // Five pairs but four clients, because TEventTp and both of its edit variants share one.
    EXPECT_EQ(clients.ClientCount(), 4);
    // Asking whether a client exists must not create it. TSeason was never requested.
    EXPECT_FALSE(clients.HasClient(QStringLiteral("TSeason")));
}

TEST(SmallSearchClients, ClientNamesFollowTheTable) {
    // Views lead to the client of their base class, and TWHouse to a client spelled differently.
    // Names are matched by exact case, so "tseason" gives an empty name just as an unknown class
    // does.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"TSeason", "TDBClientSeason"},     {"TWHouse", "TDBClientWhouse"},   {"TTrainerView", "TDBClientTrainer"},
        {"TEntityView", "TDBClientEntity"}, {"TBrevoListItem", "TDBClientBrevo"}, {"TSupplieView", "TDBClientSupplie"},
        {"tseason", ""},                    {"", ""},                          {"TMember", ""},
    };
    for (const auto& [name, client] : cases)
        EXPECT_EQ(TSmallSearchClients::ClientNameOf(QLatin1String(name)), QLatin1String(client)) << name;
    // Fixes the size of the table, so adding or removing a name has to be followed here.
    EXPECT_EQ(TSmallSearchClients::ClassNames().size(), 64);
}

TEST(SmallSearchClients, ANameOutsideTheTableIsATypedError) {
    TSmallSearchClients clients;
    for (const char* name : {"TMember", "tseason", ""}) {
        try {
            clients.Client(QLatin1String(name));
            // Reached only when no exception was thrown. An exception of another type is not
            // caught here, and the test framework reports it as a failure.
            ADD_FAILURE() << name << " made a client";
        } catch (const EArgumentError& e) {
            // For the empty name this is true of any message, so that case checks only the type of
            // the error.
            EXPECT_TRUE(e.Message().contains(QLatin1String(name))) << e.Message().toStdString();
        }
    }
}

TEST(SmallSearchClients, GetTakesTheIdAndItsFlagsByItsParameters) {
    // The argument list of each client's "Get", read from its parameters.
    struct TCase {
        const char* Name;
        std::vector<TDBClientValue> Args;
    };
    // The id comes first and the flags follow as the operation asks for them: id 7 gives {7} for
    // TSeason, {7, true} for TClub and {7, true, false} for TCompany.
    const std::vector<TCase> cases = {
        {"TSeason", {qint32(7)}},
        {"TClub", {qint32(7), true}},
        {"TCompany", {qint32(7), true, false}},
        {"TClassTp", {qint32(7)}},
    };
    for (const TCase& c : cases) {
        const TDBClientOp* get = TSmallSearchClients::ClientClassOf(QLatin1String(c.Name)).FindOp(QStringLiteral("Get"));
        ASSERT_NE(get, nullptr) << c.Name;
        EXPECT_EQ(TSmallSearchClients::GetArgs(*get, 7), c.Args) << c.Name;
    }
    const TDBClientOp* get = TSmallSearchClients::ClientClassOf(QStringLiteral("TSeason")).FindOp(QStringLiteral("Get"));
    // 2 to the power of 40 does not fit the 32-bit parameter. It must raise an error, since
    // cutting it would leave id 0.
    EXPECT_THROW(TSmallSearchClients::GetArgs(*get, qint64(1) << 40), ERangeError);
}

TEST(SmallSearchClients, ACallThatDoesNotFitItsOperationIsRefusedBeforeAnythingIsSent) {
    TSmallSearchClients clients;
    int connections = 0;
    // Every attempt to connect is counted and then fails, so a call that got past the checks would
    // show in the count without reaching a server.
    SetDBConnectionFactory([&connections](int) -> std::unique_ptr<TRestConnection> {
        ++connections;
        throw ESysError(QStringLiteral("no server in this test"));
    });
    struct TCase {
        const char* ClassName;
        const char* Method;
        std::vector<TDBClientValue> Args;
    };
    const std::vector<TCase> cases = {
        {"TSeason", "GetAll", {true}},                           // one argument too many
        {"TDiscoun", "GetAll2", {true, true}},                   // one too few
        {"TStudio", "GetAllByClub", {true, qint32(1)}},          // a flag where an id goes
        {"TOthProd", "GetByCode", {QStringLiteral("A1"), true}},  // its club is missing
        {"TSeason", "GetAllNothing", {}},                        // no such operation
    };
    for (const TCase& c : cases) {
        try {
            clients.GetAllObjectByMethodName(QLatin1String(c.Method), QLatin1String(c.ClassName), c.Args);
            // A call that is let through ends here or in the factory's ESysError, which the
            // handler below is not written for.
            ADD_FAILURE() << c.ClassName << "." << c.Method << " was called";
        } catch (const EArgumentError& e) {
            EXPECT_FALSE(e.Message().isEmpty());
        }
    }
    EXPECT_EQ(connections, 0);
    // The factory refers to a local counter, so it has to be removed before the test returns.
    SetDBConnectionFactory({});
}

TEST(SmallSearchTables, EveryNameOperationAndArityTheLookupsUseExists) {
    // What is left are the calls the lookups make without the club or
    // nutritionist their operations also want (refused with a message when
    // made), and two names routed to the enumeration lists without one (they
    // come back empty). Anything else that does not fit shows up here.
    const QStringList expected = {
        QStringLiteral("TOthProd: TDBClientOthProd.GetByDescription recebe 1 argumentos de outro tipo ou número (espera 2)"),
        QStringLiteral("TNutTStd: TDBClientNutTStd.GetByDescription recebe 1 argumentos de outro tipo ou número (espera 2)"),
        QStringLiteral("TOthProd: TDBClientOthProd.GetByCode recebe 2 argumentos de outro tipo ou número (espera 3)"),
        QStringLiteral("TPerProd: TDBClientPerProd.GetByCode recebe 2 argumentos de outro tipo ou número (espera 3)"),
        QStringLiteral("TPlan: não há lista de valores"),
        QStringLiteral("TPaySet: não há lista de valores"),
    };
    // Compared as a whole and in order, so a mismatch that disappears fails the test just as a new
    // one does, and the list has to follow the tables.
    EXPECT_EQ(TViewModelSmallSearch::CheckTables(), expected);
}

TEST(GenericSearchTables, EveryClientAndListCallOfTheTablesExists) {
    const QStringList problems = TViewModelGenericSearchV2::CheckTables();
    // An empty list is the passing result. Otherwise the message prints every problem on its own
    // line.
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// Every call the by-name tables can make (the lookups' load and box tables,
// their classes' reads, the generic search's lists, reads and deletes)
// reaches a method the stand-in serves: none can point at a method the
// server does not serve. The client's own operations reach the server
// through another: a view's delete through the delete, a filter list
// through the whole list; the mailing lists come from the e-mail-marketing
// service, not from the server.
TEST(TableCalls, EveryCallOfTheByNameTablesIsServedByTheStandIn) {
    QList<TViewModelSmallSearch::TTableCall> calls = TViewModelSmallSearch::TableCalls();
    calls += TViewModelGenericSearchV2::TableCalls();
    // Without a lower limit, empty tables would pass the loop below without checking anything.
    ASSERT_GT(calls.size(), 200);
    QStringList problems;
    QSet<QString> resolved;
    for (const TViewModelSmallSearch::TTableCall& c : calls) {
        const QString where = QStringLiteral("%1 (%2.%3)").arg(c.Where, c.ClientName, c.Op);
        const TDBClientClass* cls = TDBClientRegistry::Find(c.ClientName);
        // An unknown client gives a null operation here, and the check further down reports it
        // like a missing operation.
        const TDBClientOp* op = cls ? cls->FindOp(c.Op) : nullptr;
        if (c.ClientName == QLatin1String("TDBClientBrevo")) continue;
        static const QHash<QString, QString> through{{QStringLiteral("DeleteView"), QStringLiteral("Delete")},
                                                     {QStringLiteral("GetAllForFilter"), QStringLiteral("GetAll")}};
        // Only an operation with a body of its own and no named server method is replaced:
        // DeleteView is then checked as Delete, and GetAllForFilter as GetAll. One that names its
        // server method is checked as it stands.
        if (op && op->Body && !op->ServerMethod && through.contains(c.Op)) op = cls->FindOp(through.value(c.Op));
        if (!op) {
            // A delete the client lacks is no call the search makes; every other one is.
            if (!c.Op.startsWith(QLatin1String("Delete"))) problems << where + QStringLiteral(": no such operation");
            continue;
        }
        // Still a body without a server method after the replacement, so there is no name to look
        // up and the call counts as a problem.
        if (op->Body && !op->ServerMethod) {
            problems << where + QStringLiteral(": an operation of its own whose server method is not named");
            continue;
        }
        // The operation's own server class and method take precedence. Without them, the client's
        // server class and the operation's name are used.
        const QByteArray serverClass = op->ServerClass ? op->ServerClass : cls->ServerClass;
        const QByteArray method = op->ServerMethod ? op->ServerMethod : op->Name;
        const TRestRoute* route = FindRestRoute(serverClass.constData(), method.constData());
        if (!route) problems << where + QStringLiteral(": the catalogue has no %1.%2").arg(QLatin1String(serverClass), QLatin1String(method));
        else if (!TServerMethods::All().Resolve(*route).Handler)
            problems << where + QStringLiteral(": %1.%2 is not served").arg(QLatin1String(serverClass), QLatin1String(method));
        else resolved.insert(QLatin1String(serverClass + '.' + method));
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    // A set, so several calls to the same server method count once. The limit shows that the
    // skipped calls did not leave the check almost empty.
    EXPECT_GT(resolved.size(), 100);
}

TEST(EnumLists, ListsKeepTheirDisplayOrderTextsAndIds) {
    // Ids are not row numbers: TTaskStatusFilter starts with 200, 201, 0, 1. They have no shared
    // meaning between lists either, as -1 is "Crédito" in TCurrentAccount and "Débito" in
    // TAccountMovement. Unknown names, the empty name and a name in the wrong case give an empty
    // list.
    const std::vector<TEnumCase> cases = {
        {"TTaskStatusFilter", {{200, "Aberto"}, {201, "Concluídos"}, {0, "Aberto"}, {1, "Concluído"}, {100, "Aberto (Exp)"}, {101, "Concluído (Exp)"}}, 6},
        {"TAccType", {{0, "Não permite entradas"}, {1, "Por dia"}}, 5},
        {"TAccTypeC", {{0, "Não permite reservas"}, {1, "Por dia"}}, 5},
        {"TTypeStaff", {{0, "Sem staff atribuido"}, {1, "Comercial"}}, 4},
        {"TTypeStaffWithMember", {{0, "Cliente"}, {1, "Comercial"}}, 4},
        {"TWorkoutType", {{4, "Treino funcional"}, {5, "Treino terapêutico"}, {1, "Cardio"}}, 5},
        {"TBooleanAnswer", {{2, "Não respondeu"}, {1, "Sim"}, {0, "Não"}}, 3},
        {"TWktTyp", {{-9999999, "Todos"}, {4, "Treino funcional"}}, 6},
        {"TMuscGrp", {{-9999999, "Todos"}, {0, "Corpo todo"}}, 10},
        {"TEntityTypeFilterForCalendar", {{-9999997, "Sem responsável"}, {4, "Comerciais"}, {5, "Professores"}, {6, "Nutricionistas"}, {7, "Gerentes"}, {8, "Funcionários"}}, 6},
        {"TMoveStock", {{-1, "Saída"}, {0, "Não movimenta"}, {1, "Entrada"}}, 3},
        {"TCurrentAccount", {{0, "Não movimenta"}, {-1, "Crédito"}, {1, "Débito"}}, 3},
        {"TAccountMovement", {{0, "Não movimenta"}, {1, "Crédito"}, {-1, "Débito"}}, 3},
        {"TEventAdvanceNotify", {{0, "Não enviar"}, {5, "5 minutos antes"}, {15, "15 minutos antes"}, {30, "30 minutos antes"},
                                 {60, "1 hora antes"}, {120, "2 hora antes"}, {1440, "1 dia antes"}}, 7},
        {"TATSeriesStatusForFilter", {{1, "Ativa + Pendente"}, {2, "Anulada"}, {3, "Finalizada"}}, 3},
        {"TDayOfWeekX", {{2, "segunda"}, {3, "terça"}}, 7},
        {"TNPSLevel", {{3, "Promotores"}, {2, "Passivos"}, {1, "Detratores"}}, 3},
        {"TSalesTypeMovementsOfGoods", {{10, "GR - Guia de remessa"}}, 5},
        {"TDataCardConv", {{0, "None"}, {1, "DecToHex"}, {2, "HexToDec"}}, 3},
        {"TGroupColumnsDashboardProspectDetail", {{0, "Não Agrupar"}}, 6},
        {"TModuleId", {{0, "Desconhecido"}}, 9},
        {"TNoSuchList", {}, 0},
        {"", {}, 0},
        {"TPaySet", {}, 0},
        {"tworkouttype", {}, 0},
    };
    for (const TEnumCase& c : cases) {
        const TEnumList rows = TViewModelSmallSearch::GetAllEnumTable(QLatin1String(c.Name));
        // Stops the test when the count is wrong, because the loop below indexes the rows without
        // checking the range.
        ASSERT_EQ(int(rows.size()), c.Count) << c.Name;
        for (std::size_t i = 0; i < c.FirstRows.size(); ++i) {
            EXPECT_EQ(rows[i]->Id(), c.FirstRows[i].first) << c.Name << " row " << i;
            EXPECT_EQ(rows[i]->Description(), QString::fromUtf8(c.FirstRows[i].second)) << c.Name << " row " << i;
        }
        // Every row is checked here, including those past FirstRows: each carries the name it was
        // asked by, and an enumeration row has no text id.
        for (const auto& r : rows) {
            EXPECT_EQ(r->EnumName(), QLatin1String(c.Name));
            EXPECT_TRUE(r->IdString().isEmpty());
        }
    }
}

TEST(EnumLists, NamesSharingAListGiveTheSameRowsUnderTheirOwnName) {
    const std::vector<std::vector<const char*>> groups = {
        {"TPregnant", "TSmoker", "TDrinkAlcohol"},
        {"TSalesDashboardEntityType", "TNPSDashboardEntityType"},
        {"TSelectViewDashboardTaskX", "TDashboardTaskXDate"},
    };
    for (const auto& names : groups) {
        const TEnumList first = TViewModelSmallSearch::GetAllEnumTable(QLatin1String(names.front()));
        // Two empty lists would compare as equal, so the first one must have rows.
        ASSERT_FALSE(first.empty()) << names.front();
        for (const char* name : names) {
            const TEnumList rows = TViewModelSmallSearch::GetAllEnumTable(QLatin1String(name));
            ASSERT_EQ(rows.size(), first.size()) << name;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(rows[i]->Id(), first[i]->Id()) << name;
                EXPECT_EQ(rows[i]->Description(), first[i]->Description()) << name;
                // Ids and texts are shared, but the name is the one asked for: rows requested as
                // TSmoker must not say TPregnant.
                EXPECT_EQ(rows[i]->EnumName(), QLatin1String(name));
            }
        }
    }
}

TEST(EnumLists, EveryCallMakesANewList) {
    const TEnumList a = TViewModelSmallSearch::GetAllEnumTable(QStringLiteral("TEventStatus"));
    const TEnumList b = TViewModelSmallSearch::GetAllEnumTable(QStringLiteral("TEventStatus"));
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    // Different objects, not only different lists, so the rows are not shared through the
    // pointers.
    EXPECT_NE(a.front().get(), b.front().get());
    // Changing a row of one list must leave the other as it was, or one screen could alter the
    // texts of the next.
    a.front()->SetDescription(QStringLiteral("mudado"));
    EXPECT_EQ(b.front()->Description(), QStringLiteral("Novo"));
}

// --- Against the stand-in ---------------------------------------------------------------

class SmallSearchStandIn : public DCTest::TStandInFixture {};

TEST_F(SmallSearchStandIn, ALookupByIdMakesOneCallAndKeepsTheRecordWhileTheClientLives) {
    TViewModelSmallSearch vm;
    auto seasons = vm.GetAllObjectByMethodName(QStringLiteral("GetAll"), QStringLiteral("TSeason"), {});
    ASSERT_TRUE(seasons && seasons->Count() > 0) << "the demo company has seasons";
    const qint64 id = DBObjectId(seasons->RawItems().front());
    int connections = 0;
    // Installed after the list was read, so that only the lookup by id is counted. It passes each
    // request on to the real connection, so the call still succeeds.
    SetDBConnectionFactory([&connections](int aTimeout) {
        ++connections;
        return TSysConnection::GetInstance().RestInitialize(aTimeout);
    });
    // The pointer is only borrowed: the record belongs to the view model's side, and the test does
    // not delete it.
    TDBObject* season = vm.GetObjectById(id, QStringLiteral("TSeason"));
    // Removed before the assertion below, which could leave the test early while the factory still
    // refers to the local counter.
    SetDBConnectionFactory({});
    ASSERT_NE(season, nullptr);
    // One connection means that the lookup fetched the record directly, without reading something
    // else first.
    EXPECT_EQ(connections, 1);
    EXPECT_EQ(DBObjectId(season), id);
    // A later lookup through the same client leaves the record alone.
    vm.GetAllObjectByDescription(QString(), QStringLiteral("TSeason"));
    // Reads through the old pointer again: the lookup by description uses the same client and must
    // neither free nor refill the record.
    EXPECT_EQ(DBObjectId(season), id);
}
