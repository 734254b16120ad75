// The message centre's absents headless: the defaults, the columns, the
// cells of a member who never came and the hand-over.

#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.AccReq.Absence.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

// Makes one absence row through the arena, so the test never deletes it. The member code is the id
// padded with zeros to three digits, so id 1 gives S001. The one contact text fills both the
// contact and the cell phone.
TAccessAbsencesView* McAbsentRow(TObjectArena& aArena, int aId, const QString& aName, int aStatus, const TDateTime& aLast, int aDays,
                               const QString& aContact) {
    auto* r = aArena.Make<TAccessAbsencesView>();
    r->SetMemberId(aId);
    r->SetMemberName(aName);
    r->SetCustomCod(QStringLiteral("S%1").arg(aId, 3, 10, QLatin1Char('0')));
    r->SetMemberStatusId(aStatus);
    r->SetLastCheckIn(aLast);
    r->SetAbsenceDays(aDays);
    r->SetContact(aContact);
    r->SetCellPhone(aContact);
    return r;
}

}  // namespace

TEST(AccReqAbsence, DefaultsColumnsAndCells) {
    // The club is set before the view model is made, because the default club filter checked below
    // must come out as this id, 2.
    TSysVarSettingsVantor::GetInstance().SetClubId(2);
    TSysVarSettingsVantor::GetInstance().SetClubName(QStringLiteral("Clube 2"));
    TViewModelAccReqAbsence vm;
    // In Fatal mode a breach of the item model rules ends the run at once, also during the later
    // SetRows.
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(vm.GetClubeFilterEnumBinding(), 2);
    EXPECT_EQ(vm.GetMemberStatusEnumBinding(), 1);
    EXPECT_FALSE(vm.GetTagsEnumBindingBoolean());
    QStringList labels;
    for (const TGridField& f : vm.Rows()->Fields()) labels << f.Label;
    EXPECT_EQ(labels, QStringList({QStringLiteral(" "), QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Contacto"),
                                   QStringLiteral("Email"), QStringLiteral("Marketing"), QStringLiteral("Etiquetas"), QStringLiteral("Inscrição"),
                                   QStringLiteral("Professor"), QStringLiteral("Clube"), QStringLiteral("Última Entrada"),
                                   QStringLiteral("Dias de Ausência"), QStringLiteral("Estado")}));
    TObjectArena arena;
    // A default TDateTime stands for a member who never came in: the last entry then reads "..."
    // and the 0 days read as empty text, not as "0".
    TAccessAbsencesView* sleeper = McAbsentRow(arena, 1, QStringLiteral("Rui"), 2, TDateTime(), 0, QStringLiteral("abc"));
    EXPECT_EQ(AccReqAbsence::LastCheckInDesc(*sleeper), QStringLiteral("..."));
    EXPECT_EQ(AccReqAbsence::AbsenceDaysDesc(*sleeper), QString());
    // Status 2 shows as active.
    EXPECT_EQ(AccReqAbsence::IconMemberStatus(2), QStringLiteral("<IMG src=\"active\"><z>Ativo</z>"));
    EXPECT_EQ(AccReqAbsence::IconMemberStatus(4), QStringLiteral("<IMG src=\"noActive\"><z>Cancelado</z>"));
    // A contact that is no phone number is painted red and keeps two trailing spaces inside the
    // tag.
    EXPECT_EQ(AccReqAbsence::ContactCalc(QStringLiteral("abc")), QStringLiteral("<font color=\"#FF0000\">abc  </font>"));
    EXPECT_EQ(AccReqAbsence::MarketingDesc(1), QStringLiteral("Sim"));
    EXPECT_EQ(AccReqAbsence::CountText(3), QStringLiteral("3 AUSÊNCIAS"));
    sleeper->SetIsSelected(true);
    // The row is ticked before it is handed over, and Recipients returns it even though its
    // contact "abc" is one shown in red. Column 10, counted from 0, is "Última Entrada".
    vm.Rows()->SetRows({sleeper});
    EXPECT_EQ(vm.Recipients(smtWhatsApp).size(), 1);
    EXPECT_EQ(vm.Rows()->Value(0, 10).toString(), QStringLiteral("..."));
}
