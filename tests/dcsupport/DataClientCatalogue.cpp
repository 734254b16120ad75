/*
 * Holds client operation tables and the server's route table against each other, so nothing is
 * called over the wire. The walk goes class by class through the ordinary and the composite
 * operations; each ordinary one is resolved to its route and compared by parameter kinds, then by
 * result. Both KindOf overloads translate the client's side into the route's kinds first, so one
 * equality settles a parameter. Mismatches become test failures while the walk goes on, and what
 * it gathered is returned to the caller.
 */
#include "DataClientCatalogue.h"

#include "DB.Meta.h"
#include "Rest.Routes.h"

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <string_view>

namespace DCTest {

namespace {

// Objects and lists both travel as JSON. There is no default label, so a kind added to the enum
// lands on JSON too until it gets a case of its own.
TRestKind KindOf(TDBArgKind aKind) {
    switch (aKind) {
    case TDBArgKind::Int32: return TRestKind::Int32;
    case TDBArgKind::Int64: return TRestKind::Int64;
    case TDBArgKind::Boolean: return TRestKind::Boolean;
    case TDBArgKind::Double: return TRestKind::Double;
    case TDBArgKind::DateTime: return TRestKind::DateTime;
    case TDBArgKind::String: return TRestKind::String;
    case TDBArgKind::Object:
    case TDBArgKind::List: break;
    }
    return TRestKind::JSON;
}

// The exact type held decides: a constant stored as qint32 gives Int32 and does not match a server
// parameter of kind Int64, even when the number would fit.
TRestKind KindOf(const TDBClientValue& aConstant) {
    if (std::holds_alternative<qint32>(aConstant)) return TRestKind::Int32;
    if (std::holds_alternative<qint64>(aConstant)) return TRestKind::Int64;
    if (std::holds_alternative<bool>(aConstant)) return TRestKind::Boolean;
    if (std::holds_alternative<double>(aConstant)) return TRestKind::Double;
    if (std::holds_alternative<TDateTime>(aConstant)) return TRestKind::DateTime;
    if (std::holds_alternative<QString>(aConstant)) return TRestKind::String;
    return TRestKind::JSON;
}

// The class part of a unit-qualified name ("DB.Schema.TClub" gives "TClub").
std::string_view ClassPart(std::string_view aQualified) {
    // The result is a view into the argument, so the text behind it must outlive the result. A
    // name without a dot comes back whole.
    const auto dot = aQualified.rfind('.');
    return dot == std::string_view::npos ? aQualified : aQualified.substr(dot + 1);
}

// The catalogue names a paged answer "…TResponseForMobile" of "…TDaiClaPView";
// the model's class of that instance is "TResponseForMobile<…TDaiClaPView>".
bool SameClass(const TClassMeta& aMeta, const TRestRouteValue& aRoute) {
    const std::string_view name(aMeta.Name);
    const std::string_view content = ClassPart(aRoute.ContentClass);
    // ContentOf is dereferenced here, so it must point to text; an empty one marks a class that is
    // not an instance of a template.
    if (!*aRoute.ContentOf) return name == content;
    // The "<" ends the name: without it "TResponseForMobile" would also accept a class that merely
    // begins so. The inner class is searched for anywhere, as its unit may stand before it.
    return name.starts_with(std::string(content) + "<") && name.find(ClassPart(aRoute.ContentOf)) != std::string_view::npos;
}

// The ASSERTs leave only this function, so one unfit operation does not keep the walk from the
// next.
void ExpectFits(const TDBClientClass& aClass, const TDBClientOp& aOp, const std::string& aWhere, bool aOtherClass,
                TCatalogueWalk& aWalk) {
    // An operation may name its own server class or method; otherwise the class's server class and
    // the operation's own name apply.
    const char* serverClass = aOp.ServerClass ? aOp.ServerClass : aClass.ServerClass;
    const char* method = aOp.ServerMethod ? aOp.ServerMethod : aOp.Name;
    const TRestRoute* route = FindRestRoute(serverClass, method);
    ASSERT_NE(route, nullptr) << serverClass << "." << method << " is not in the catalogue";

    std::vector<TRestKind> sent;
    // Without Sends the arguments go in their declared order. With it, the list is the whole
    // sequence: over Params (Int32, String), sends of argument 1, a constant true and argument 0
    // give String, Boolean, Int32.
    if (aOp.Sends.empty()) {
        for (const TDBClientParam& p : aOp.Params) sent.push_back(KindOf(p.Kind));
    } else {
        for (const TDBClientSend& s : aOp.Sends) {
            if (s.Arg < 0) {
                sent.push_back(KindOf(s.Constant));
                aWalk.Constants.insert(aWhere);
                continue;
            }
            ASSERT_LT(std::size_t(s.Arg), aOp.Params.size()) << "sends an argument it does not have";
            sent.push_back(KindOf(aOp.Params[std::size_t(s.Arg)].Kind));
        }
    }
    // The counts must agree before the loop, which reads the route's parameters by the index of
    // what is sent.
    ASSERT_EQ(sent.size(), route->ParamCount);
    for (std::size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(sent[i], route->Params[i].Kind) << "server parameter " << route->Params[i].Name;

    switch (aOp.Result) {
    // Only scalar against JSON is told apart here; which scalar kind the route answers is not
    // compared.
    case TDBResultKind::Scalar: EXPECT_NE(route->Result.Kind, TRestKind::JSON); break;
    case TDBResultKind::Response:
    case TDBResultKind::ResponseIntf:
        ASSERT_EQ(route->Result.Kind, TRestKind::JSON);
        EXPECT_FALSE(route->Result.List);
        EXPECT_EQ(ClassPart(route->Result.ContentClass), "TSysResponseTest");
        break;
    case TDBResultKind::Object:
    case TDBResultKind::CallerObject:
    case TDBResultKind::List:
    case TDBResultKind::CallerList: {
        ASSERT_EQ(route->Result.Kind, TRestKind::JSON);
        EXPECT_EQ(route->Result.List, aOp.Result == TDBResultKind::List || aOp.Result == TDBResultKind::CallerList);
        ASSERT_NE(aOp.ResultClass, nullptr);
        // An operation listed as reading another class is excused from the name comparison alone:
        // the JSON kind, the list flag and a result class are still required.
        EXPECT_TRUE(aOtherClass || SameClass(*aOp.ResultClass, route->Result))
            << aOp.ResultClass->Name << " vs " << route->Result.ContentClass << " of " << route->Result.ContentOf;
        break;
    }
    case TDBResultKind::None: ADD_FAILURE() << "reads no answer"; break;
    }
}

}  // namespace

TCatalogueWalk ExpectOperationsFitCatalogue(const std::vector<const TDBClientClass*>& aClasses,
                                            const std::set<std::string>& aReadsOtherClass) {
    TCatalogueWalk walk;
    for (const TDBClientClass* c : aClasses) {
        EXPECT_NE(c, nullptr);
        // EXPECT does not leave the function, and ASSERT cannot be used where a value is returned,
        // so a null class is skipped by hand.
        if (!c) continue;
        // One set for both lists of a class: a composite operation may not repeat an ordinary
        // one's name, while two classes may share names.
        QSet<QString> names;
        for (const auto* ops : {&c->Ops, &c->Composite}) {
            for (const TDBClientOp* op : *ops) {
                const std::string where = std::string(c->Name) + "." + op->Name;
                SCOPED_TRACE(where);
                const QString name = QString::fromLatin1(op->Name);
                // Screens call operations by name: one operation per name.
                EXPECT_FALSE(names.contains(name)) << "listed twice";
                names.insert(name);
                // Compares addresses: the lookup must give this very entry, not an equal one.
                EXPECT_EQ(c->FindOp(name), op);
                for (const TDBClientParam& p : op->Params)
                    if (p.Encoded) {
                        EXPECT_EQ(p.Kind, TDBArgKind::String) << p.Name;
                        walk.Encoded.insert(where + "." + p.Name);
                    }
                if (op->TimeoutMs != 240000) walk.Timeouts[where] = op->TimeoutMs;
                // The list's address tells which of the two is being walked. Composite operations
                // are not looked up in the catalogue.
                if (ops == &c->Composite)
                    EXPECT_NE(op->Body, nullptr) << "a composite operation without its by-name body";
                else
                    ExpectFits(*c, *op, where, aReadsOtherClass.count(where) > 0, walk);
            }
        }
    }
    return walk;
}

void ExpectRegistryMakesEveryClass(const std::vector<const TDBClientClass*>& aClasses) {
    for (const TDBClientClass* c : aClasses) {
        ASSERT_NE(c, nullptr);
        // The registry must hold the same class object the suite lists, not a second one of that
        // name.
        EXPECT_EQ(TDBClientRegistry::Find(QString::fromLatin1(c->Name)), c) << c->Name;
        EXPECT_NE(c->Create(), nullptr) << c->Name;
    }
}

}  // namespace DCTest
