// The client wallets' "Última Entrada" against the member's own page, both
// as the program builds them against the stand-in: a member's row shows the
// last entry the page opened from its code shows (an effective entry; not a
// passage refused at the door, nor one dated ahead of now), in the
// trainers' and the nutritionists' wallets alike, and a member who never
// came shows none on either.

#include "../FiguresJourney.h"

#include "DB.Schema.Views.h"
#include "Frame.FilterParams.h"
#include "Frame.MemberProfile.h"
#include "Frame.MemberWallet.h"
#include "Frame.Training.CRUD.h"
#include "ViewModel.Training.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "ViewModel.MemberProfile.h"
#include "ViewModel.MemberWallet.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using namespace FiguresJourney;

class WalletFigures : public TFiguresStandIn {
protected:
    // The row of the member's code, -1 when the page has none.
    static int RowOf(const TFrameMemberWallet& aWallet, const QString& aCode) {
        const TGridModel* m = aWallet.ViewModel()->Model();
        const int code = m->FieldIndex(QStringLiteral("IdLink"));
        for (int r = 0; r < m->RowCount(); ++r)
            if (TGridModel::PlainText(m->DisplayText(r, code)).trimmed() == aCode) return r;
        return -1;
    }
    static QString LastEntryCell(const TFrameMemberWallet& aWallet, int aRow) {
        const TGridModel* m = aWallet.ViewModel()->Model();
        return m->DisplayText(aRow, m->FieldIndex(QStringLiteral("LastCheckInDesc")));
    }
};

TEST_F(WalletFigures, TheLastEntryOfARowIsTheOneOfTheMembersPage) {
    const QString code = QStringLiteral("S00004");
    const qint64 member = MemberIdOf(code);
    ASSERT_GT(member, 0);
    // Without the member's own mark (kept for entries purged): the passages decide.
    const QVariant mark = Scalar(QStringLiteral("SELECT \"LastCheckIn\" FROM \"Entity\" WHERE \"Id\" = ?"), {member});
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"LastCheckIn\" = NULL WHERE \"Id\" = ?"), {member});
    Later([mark, member] { Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"LastCheckIn\" = ? WHERE \"Id\" = ?"), {mark, member}); });
    const TDateTime now = TDateTime::Now();
    // The last entry yesterday (the demo's came before); a passage refused
    // at the door since, and one dated ahead of now by a door's clock.
    AddPassage(member, now.AddDays(-1), true);
    AddPassage(member, now.AddMs(-3600000), false);
    AddPassage(member, now.AddDays(2), true);
    const QString expected = now.AddDays(-1).Date().toString(QStringLiteral("dd-MM-yyyy"));

    for (const char* screen : {"TFrameTrainerMemberWallet", "TFrameNutrioMemberWallet"}) {
        SCOPED_TRACE(screen);
        TFrameMemberWallet* wallet = Wallet(screen, code);
        ASSERT_NE(wallet, nullptr);
        const int row = RowOf(*wallet, code);
        ASSERT_GE(row, 0);
        EXPECT_EQ(LastEntryCell(*wallet, row), expected);
    }
    // The member's page, opened from the code in the trainers' wallet.
    TFrameMemberWallet* wallet = Wallet("TFrameTrainerMemberWallet", code);
    ASSERT_NE(wallet, nullptr);
    FOpener.Requests.clear();
    wallet->grdData->ClickLink(RowOf(*wallet, code), QStringLiteral("IdLink"));
    auto* page = OpenRequested<TFrameTrainingCRUD>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitUntil([page] { return page->IsLoaded(); }) && WaitForTasks());
    EXPECT_EQ(page->MemberId(), member);
    EXPECT_EQ(page->ProfileFrame()->ValueLabel(QStringLiteral("txtLastEntry"))->text(), expected);
    EXPECT_EQ(page->ViewModel()->Profile()->Card()->LastEntryDate().Date(), now.AddDays(-1).Date());
}

TEST_F(WalletFigures, AMemberWhoNeverCameShowsNoEntryOnEither) {
    // The demo's wallet members have no passages.
    const QString code = QStringLiteral("W0001");
    const qint64 member = MemberIdOf(code);
    ASSERT_GT(member, 0);
    ASSERT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"AccReq\" WHERE \"EntityId\" = ?"), {member}).toLongLong(), 0);
    TFrameMemberWallet* wallet = Wallet("TFrameTrainerMemberWallet", code);
    ASSERT_NE(wallet, nullptr);
    const int row = RowOf(*wallet, code);
    ASSERT_GE(row, 0);
    EXPECT_EQ(LastEntryCell(*wallet, row), QStringLiteral("..."));
    FOpener.Requests.clear();
    wallet->grdData->ClickLink(row, QStringLiteral("IdLink"));
    auto* page = OpenRequested<TFrameTrainingCRUD>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitUntil([page] { return page->IsLoaded(); }) && WaitForTasks());
    EXPECT_EQ(page->ProfileFrame()->ValueLabel(QStringLiteral("txtLastEntry"))->text(), TViewModelMemberProfile::NoEntries);
}

}  // namespace
