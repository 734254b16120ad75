// The document series and type picker: the choice read from stored ids, the
// shared lists of the session, the type proposed with a new series, and the
// lookups of the frame against the stand-in.

#include "DB.Client.DocSct.h"
#include "DB.Client.DocSett.h"
#include "Frame.ChooseDocSettAndDocSct.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "LookupTestUtil.h"
#include "SysVarRestConnection.h"
#include "ViewModel.ChooseDocSettAndDocSct.h"

#include <QToolButton>

#include <gtest/gtest.h>

#include <tuple>

namespace {

using TVM = TViewModelChooseDocSettAndDocSct;

// These tests check how stored ids become a document series and type, first through the view model
// and then through the frame that shows it. FindChoice looks the ids up in lists shared by the
// whole session and reads them from the server when they are not there yet; SetChoice hands the
// result to the view model, which gives the texts and says whether the choice is complete. Because
// the lists outlive a test, the fixture clears them on both sides of each one. FakeCache puts
// made-up lists in their place.
class ShellDocPicker : public ShellTest::ShellStandIn {
protected:
    void SetUp() override {
        ShellStandIn::SetUp();
        // The lists hang on a singleton, so one left by an earlier test would be read here as if
        // the server had sent it.
        TSysVarSettingsVantor::GetInstance().ClearDocSctAndDocSett();
    }
    void TearDown() override {
        TSysVarSettingsVantor::GetInstance().ClearDocSctAndDocSett();
        ShellStandIn::TearDown();
    }
    // The demo club's series and the id of a type by its name.
    static TDocSct* Series(TDBClientDocSct& aClient, std::unique_ptr<TDBList<TDocSct>>& aList) {
        // Gives the first series, or null when the list is missing or empty. The series is an
        // entry of the list, so the list goes out to the caller, who keeps it as long as the
        // pointer is used.
        auto& s = TSysVarSettingsVantor::GetInstance();
        aList = aClient.GetAllByCompanyAndClub(s.CompanyId(), s.ClubId());
        return aList && !aList->IsEmpty() ? *aList->begin() : nullptr;
    }
    static qint64 TypeId(const QString& aName) {
        TDBClientDocSett client;
        // The list ends with this method, so the id is returned and not the type. 0 means that no
        // type has the name.
        const std::unique_ptr<TDBList<TDocSett>> all = client.GetAll();
        for (TDocSett* t : *all)
            if (t->Name() == aName) return t->Id();
        return 0;
    }
    // Shared lists made by hand: what a picker finds there is all it knows.
    static void FakeCache(std::initializer_list<std::tuple<qint64, const char*, int>> aSeries,
                          std::initializer_list<std::tuple<qint64, const char*, int>> aTypes) {
        // Members are destroyed in reverse order: both lists go before the arena that holds their
        // objects, so neither list is left with pointers to freed entries.
        struct TOwned {
            TObjectArena Arena;
            TDBList<TDocSct> Series;
            TDBList<TDocSett> Types;
        };
        auto owned = std::make_shared<TOwned>();
        for (const auto& [id, text, enabled] : aSeries) {
            auto* d = owned->Arena.Make<TDocSct>();
            d->SetId(id);
            d->SetDescription(QString::fromUtf8(text));
            d->SetEnabled(enabled);
            owned->Series.AddObject(d);
        }
        for (const auto& [id, text, enabled] : aTypes) {
            auto* d = owned->Arena.Make<TDocSett>();
            d->SetId(id);
            d->SetName(QString::fromUtf8(text));
            d->SetDescription(QString::fromUtf8(text));
            d->SetEnabled(enabled);
            owned->Types.AddObject(d);
        }
        auto& s = TSysVarSettingsVantor::GetInstance();
        // Both calls pass the same shared owner beside a plain pointer into it. The local
        // reference ends here, so from now on the session's hold on the owner keeps both lists and
        // their objects alive.
        s.SetDocSctList(owned, &owned->Series);
        s.SetDocSettList(owned, &owned->Types);
    }
    static QStringList Texts(TFrameSmallSearchForPopup* aList) {
        QStringList texts;
        // Rows of other kinds are left out, so a test compares just the texts that can be picked.
        for (const TLookupRow& r : aList->Rows().Rows)
            if (r.Kind == TLookupRow::TKind::Entry) texts << r.Text;
        return texts;
    }
};

TEST_F(ShellDocPicker, TheChoiceComesFromTheStoredIds) {
    TDBClientDocSct client;
    std::unique_ptr<TDBList<TDocSct>> list;
    TDocSct* series = Series(client, list);
    ASSERT_NE(series, nullptr);
    const qint64 invoice = TypeId(QStringLiteral("Fatura"));
    ASSERT_NE(invoice, 0);

    // Nothing stored: placeholders, "..." twice, no confirm.
    TVM::TChoice none = TVM::FindChoice(TVM::NoChoice, TVM::NoChoice);
    // The flag is the mode: true for sales, false for purchases.
    TVM vm(true);
    vm.SetChoice(none);
    EXPECT_EQ(vm.DocSctText(), QStringLiteral("Selecione uma série"));
    EXPECT_EQ(vm.DocSettText(), QStringLiteral("Selecione um documento"));
    EXPECT_EQ(vm.GetSctAndSettDesc(), QStringLiteral("... - ..."));
    EXPECT_FALSE(vm.CanApplySettings());
    // Without a series the getter gives this marker and not 0, so a caller can't test for an empty
    // choice with 0.
    EXPECT_EQ(vm.GetDocSctId(), -9999997);

    // Stored ids that exist: the series' description and the type's name.
    vm.SetChoice(TVM::FindChoice(int(series->Id()), int(invoice)));
    EXPECT_EQ(vm.GetDocSctId(), int(series->Id()));
    EXPECT_EQ(vm.GetSctAndSettDesc(), series->Description() + QStringLiteral(" - Fatura"));
    EXPECT_TRUE(vm.CanApplySettings());

    // A series deleted since it was stored stays unchosen.
    vm.SetChoice(TVM::FindChoice(987654, int(invoice)));
    // Each half is looked up by itself: 987654 matches no series and shows "...", while the
    // invoice is still found. Confirming needs both halves.
    EXPECT_EQ(vm.GetSctAndSettDesc(), QStringLiteral("... - Fatura"));
    EXPECT_FALSE(vm.CanApplySettings());
}

TEST_F(ShellDocPicker, TheSessionsListsAreReadOnceAndAfterAClear) {
    auto& s = TSysVarSettingsVantor::GetInstance();
    // Called for its effect alone: with the shared lists empty it reads them and leaves them in
    // the session.
    TVM::FindChoice(TVM::NoChoice, TVM::NoChoice);
    ASSERT_NE(s.DocSctList(), nullptr);
    ASSERT_NE(s.DocSettList(), nullptr);
    EXPECT_GT(s.DocSettList()->Count(), 0);

    // A later picker reads the lists it finds, a disabled series included.
    FakeCache({{987001, "Série antiga", 0}}, {{-1, "Fatura-recibo", 1}});
    TVM vm(true);
    // 987001 is in the faked list with enabled 0 and is found all the same: a stored id is matched
    // whether or not its entry is enabled.
    vm.SetChoice(TVM::FindChoice(987001, -1));
    EXPECT_EQ(vm.GetSctAndSettDesc(), QStringLiteral("Série antiga - Fatura-recibo"));

    // After a clear (a new sign-in) the server's lists again: its
    // invoice-receipt is the standard type -1, the old series is gone.
    TVM::ClearCache();
    // The same two ids give another answer now. 987001 was in the faked list alone, so its half
    // falls back to "...", while -1 is also a type of the server.
    vm.SetChoice(TVM::FindChoice(987001, -1));
    EXPECT_EQ(vm.GetSctAndSettDesc(), QStringLiteral("... - Fatura-recibo"));
}

TEST_F(ShellDocPicker, ANewSeriesProposesTheStandardTypeOfTheMode) {
    // In the two disabled rows just the mode's own standard type is off and the other mode's stays
    // on. A proposal taken from the wrong mode would therefore show as -20 or -1 instead of 7.
    const struct {
        const char* Name;
        bool Sale;
        int SalesEnabled, SupplieEnabled;
        int Expected;  // the type after the pick; 7 is the one chosen before
    } cases[] = {
        {"sales", true, 1, 1, -1},
        {"purchases", false, 1, 1, -20},
        {"sales, standard disabled", true, 0, 1, 7},
        {"purchases, standard disabled", false, 1, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FakeCache({{41, "Série A", 1}, {42, "Série B", 1}},
                  {{7, "Outro", 1}, {-1, "Fatura-recibo", c.SalesEnabled}, {-20, "Fatura de fornecedor", c.SupplieEnabled}});
        TVM vm(c.Sale);
        // Starts from a complete choice, 41 with 7. Picking 42 then gives 42 with -1 in the first
        // row, and 42 with 7 in the third, where -1 is disabled and the earlier type is kept.
        vm.SetChoice(TVM::FindChoice(41, 7));
        TDocSct picked;
        picked.SetId(42);
        picked.SetDescription(QStringLiteral("Série B"));
        vm.SetDocSctId(&picked);
        EXPECT_EQ(vm.GetDocSctId(), 42);
        EXPECT_EQ(vm.GetDocSettId(), c.Expected);
    }
    // Anything but a series or a type changes nothing.
    TVM vm(true);
    // A club is an object of the wrong class and null is no object at all. Both are ignored, so
    // the new view model keeps its placeholders.
    TClub club;
    vm.SetDocSctId(&club);
    vm.SetDocSettId(nullptr);
    EXPECT_EQ(vm.GetSctAndSettDesc(), QStringLiteral("... - ..."));
}

TEST_F(ShellDocPicker, TheLookupsListTheSeriesAndTheTypesOfTheMode) {
    TDBClientDocSct client;
    std::unique_ptr<TDBList<TDocSct>> list;
    TDocSct* series = Series(client, list);
    ASSERT_NE(series, nullptr);
    for (const bool sale : {true, false}) {
        SCOPED_TRACE(sale ? "sales" : "purchases");
        QString described;
        int calls = 0;
        // The callback writes to the two locals by reference, so they are declared before the
        // picker and outlive it.
        TFrameChooseDocSettAndDocSct picker(nullptr, TVM::NoChoice, TVM::NoChoice, sale, [&](const QString& aText) {
            described = aText;
            ++calls;
        });
        ASSERT_TRUE(ShellTest::Settle());
        // One call for the whole load, not one for each list, and it comes even with nothing
        // chosen.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(described, QStringLiteral("... - ..."));
        EXPECT_FALSE(picker.btnSelect()->isEnabled());

        picker.OpenDocSctSearch();
        ASSERT_TRUE(ShellTest::Pick(picker.DocSctLookup(), series->Description()));
        EXPECT_EQ(picker.ffrmSmallSearchDocSct()->btnObjctId->text(), series->Description());
        EXPECT_FALSE(picker.ffrmSmallSearchDocSct()->IsSearching());
        // A series proposes the standard type of the mode: the invoice-receipt
        // of sales, the supplier invoice of purchases.
        EXPECT_TRUE(picker.btnSelect()->isEnabled());
        EXPECT_EQ(picker.GetDocSettId(), sale ? TVM::StandardSalesType : TVM::StandardSupplieType);

        picker.OpenDocSettSearch();
        ASSERT_TRUE(ShellTest::Settle());
        const QStringList types = Texts(picker.DocSettLookup());
        if (sale) {
            EXPECT_TRUE(types.contains(QStringLiteral("Fatura")));
            EXPECT_FALSE(types.contains(QStringLiteral("Fatura de fornecedor")));
        } else {
            QStringList sorted = types;
            // Sorted on a copy, so the order of the lookup is not tested and the first row picked
            // below is still the lookup's own. The purchase list is compared whole, so one sales
            // type too many fails; for sales two probes are enough.
            sorted.sort();
            EXPECT_EQ(sorted, (QStringList{QStringLiteral("Entrada de stock"), QStringLiteral("Fatura de fornecedor"),
                                           QString::fromUtf8("Nota de crédito"), QStringLiteral("Pagamento a fornecedor"),
                                           QString::fromUtf8("Saída de stock")}));
        }
        ASSERT_TRUE(ShellTest::Pick(picker.DocSettLookup(), types.value(0)));
        EXPECT_TRUE(picker.btnSelect()->isEnabled());
        // The type picked by hand replaces the proposed one, while the series stays.
        EXPECT_EQ(picker.GetSctAndSettDesc(), series->Description() + QStringLiteral(" - ") + types.value(0));
        EXPECT_EQ(picker.GetDocSctId(), int(series->Id()));
    }
}

TEST_F(ShellDocPicker, AFailedLoadStillDescribesTheChoiceAndSaysWhy) {
    auto& rest = TSysVarRestConnection::GetInstance();
    const int port = rest.Port();
    rest.SetPort(1);  // nobody listens there
    QStringList described;
    TFrameChooseDocSettAndDocSct picker(nullptr, 5, 6, true, [&](const QString& aText) { described << aText; });
    const bool settled = ShellTest::Settle();
    // Put back before the first assertion, because a failed ASSERT leaves the test at once and
    // later tests would go on calling port 1.
    rest.SetPort(port);
    ASSERT_TRUE(settled);
    // With no lists to search, the stored ids 5 and 6 both stay unresolved, and the owner of the
    // picker still gets its one description.
    EXPECT_EQ(described, QStringList{QStringLiteral("... - ...")});
    EXPECT_FALSE(picker.btnSelect()->isEnabled());
    EXPECT_TRUE(picker.IsPopupOpen(TfrFrame::TBasePopup::Error));
    // The failed read leaves no list behind. An empty one would be taken by the next picker for
    // the session's real list.
    EXPECT_EQ(TSysVarSettingsVantor::GetInstance().DocSctList(), nullptr);
}

}  // namespace
