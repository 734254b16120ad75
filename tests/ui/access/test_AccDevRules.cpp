// The device record's wrapper and view model and the schedule panel's view
// model, without a server: flags, links, coded texts, the required check,
// and the weekly windows added, refused and removed in order.

#include "AccDevDecor.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "SchADevDecor.h"
#include "ViewModel.AccDev.CRUD.h"
#include "ViewModel.SchADev.h"
#include "iView.Refresh.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

struct TStates : iObserver {
    QList<TStateObj> Seen;
    void Update(TStateObj aState) override { Seen << aState; }
};

}  // namespace

TEST(AccDevRules, WrapperReadsAndWrites) {
    TAccDev dev;
    TStates states;
    TAccDevDecor d(&dev, &states);
    // A new device: empty texts, 0 for nulls, no links.
    EXPECT_EQ(d.RemoteLocation(), QString());
    EXPECT_EQ(d.Port(), 0);
    EXPECT_EQ(d.Protocol(), 0);
    EXPECT_EQ(d.ProtocolDesc(), QString());
    EXPECT_EQ(d.ClubId(), 0);
    EXPECT_EQ(d.AccZoneId(), 0);
    EXPECT_EQ(d.ValidAccessDesc(), QStringLiteral("Nunca"));
    EXPECT_EQ(d.DataCardConvDesc(), QStringLiteral("None"));
    // A stored 2 reads as set; the wrapper hands it as it is.
    dev.SetBlockUnpaidIn(2);
    EXPECT_EQ(d.BlockUnpaidIn(), 2);
    d.SetBlockWarningIn(1);
    d.SetCheckWarning(0);
    EXPECT_EQ(dev.BlockWarningIn(), 1);
    EXPECT_EQ(dev.CheckWarning(), 0);
    ASSERT_FALSE(states.Seen.isEmpty());
    EXPECT_EQ(states.Seen.last(), TStateObj::Modified);
    // Links: a stub made on the first write, then changed in place.
    d.SetAccZoneId(4);
    d.SetAccZoneDescription(QStringLiteral("Spa"));
    TAccZone* zone = dev.AccZoneId();
    ASSERT_NE(zone, nullptr);
    d.SetAccZoneId(5);
    d.SetAccZoneDescription(QStringLiteral("Piscina"));
    EXPECT_EQ(dev.AccZoneId(), zone);
    EXPECT_EQ(d.AccZoneId(), 5);
    EXPECT_EQ(d.AccZoneDescription(), QStringLiteral("Piscina"));
    d.SetClubId(2);
    d.SetClubName(QStringLiteral("Clube Norte"));
    EXPECT_EQ(d.ClubName(), QStringLiteral("Clube Norte"));
    d.ClearClub();
    EXPECT_EQ(d.ClubId(), 0);
    // A stored Rs232 still reads as such.
    dev.SetProtocol(2);
    EXPECT_EQ(d.ProtocolDesc(), QStringLiteral("Rs232"));
    // The device's own address reads empty while the controller's is an empty text.
    dev.SetRemoteLocationDummy(QStringLiteral("10.0.0.5"));
    EXPECT_EQ(d.RemoteLocationDummy(), QStringLiteral("10.0.0.5"));
    dev.SetRemoteLocation(QString());
    EXPECT_EQ(d.RemoteLocationDummy(), QString());
}

TEST(AccDevRules, PicksAndRequiredFields) {
    TViewModelAccDevCRUD vm;
    vm.NewAccDev();
    ASSERT_NE(vm.AccDev(), nullptr);
    QString error;
    EXPECT_FALSE(vm.ValidateRequiredColunms(error));
    EXPECT_TRUE(error.contains(QStringLiteral("Designação")));
    EXPECT_TRUE(error.contains(QStringLiteral("Tipo")));
    EXPECT_TRUE(error.contains(QStringLiteral("Zona")));
    vm.AccDevDecor()->SetDeviceName(QStringLiteral("Porta"));
    vm.AccDevDecor()->SetDeviceType(QStringLiteral("Inner"));
    EXPECT_FALSE(vm.ValidateRequiredColunms(error));
    EXPECT_EQ(error, QStringLiteral("Campos de preenchimento obrigatório: \r\nZona\r\n"));
    TAccZone zone;
    zone.SetId(3);
    zone.SetDescription(QStringLiteral("Ginásio"));
    vm.SetAccZone(&zone);
    EXPECT_TRUE(vm.ValidateRequiredColunms(error));
    // The protocol list's empty row sets none; the club list's removes the club.
    const TEnumForBinding tcp(1, QStringLiteral("Tcp")), none(-9999997, QString());
    vm.SetDeviceProtocol(&tcp);
    vm.SetDeviceProtocol(&none);
    EXPECT_EQ(vm.AccDevDecor()->Protocol(), 1);
    TClub club;
    club.SetId(7);
    club.SetName(QStringLiteral("Clube Sul"));
    vm.SetClub(&club);
    EXPECT_EQ(vm.AccDevDecor()->ClubId(), 7);
    TClub emptyRow;
    emptyRow.SetId(-9999997);
    vm.SetClub(&emptyRow);
    EXPECT_EQ(vm.AccDev()->ClubId(), nullptr);
    EXPECT_EQ(TViewModelAccDevCRUD::DeviceTypes(),
              (QStringList{"BioMax2", "GATAccess", "RS232Remote", "Inner", "InnerQR", "InnerAcRFID", "InnerAcQR", "iTABoard"}));
    // "Configurações": a new device to anyone, a saved one to the support login.
    EXPECT_TRUE(TViewModelAccDevCRUD::ConfigurationsVisible(true, false));
    EXPECT_FALSE(TViewModelAccDevCRUD::ConfigurationsVisible(false, false));
    EXPECT_TRUE(TViewModelAccDevCRUD::ConfigurationsVisible(false, true));
}

TEST(AccDevRules, WindowsAcceptedAndRefused) {
    struct TRow {
        QTime Start, End;
        bool Accepted;
    };
    const TRow rows[] = {
        {QTime(0, 0, 0), QTime(23, 59, 59), true},      {QTime(10, 0, 0), QTime(10, 0, 0), false},
        {QTime(22, 0, 0), QTime(6, 0, 0), false},       {QTime(8, 0, 0), QTime(8, 0, 1), true},
        {QTime(8, 0, 0, 900), QTime(8, 0, 0, 100), false},  // to the second
    };
    for (const TRow& r : rows)
        EXPECT_EQ(TViewModelSchADev::WindowRefusal(r.Start, r.End).isEmpty(), r.Accepted) << r.Start.toString().toStdString() << r.End.toString().toStdString();
    EXPECT_EQ(TViewModelSchADev::WindowRefusal(QTime(10, 0), QTime(9, 0)), QStringLiteral("O horário escolhido não é válido."));
}

TEST(AccDevRules, WindowsKeptInOrderAndRemoved) {
    TAccDev dev;
    TStates states;
    TViewModelSchADev vm;
    vm.SetObserver(&states);
    vm.SetAccDev(&dev);
    QAbstractItemModelTester tester(vm.pbsSchADevDecor(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(vm.DayWkIdEnum().Id(), 2);
    EXPECT_EQ(vm.DayWkIdEnum().Description(), QStringLiteral("segunda"));
    const TEnumForBinding saturday(7, QStringLiteral("sábado")), monday(2, QStringLiteral("segunda"));
    vm.AddDayOfWeek(&saturday, QTime(9, 0), QTime(13, 0));
    vm.AddDayOfWeek(&monday, QTime(8, 0), QTime(22, 0));
    vm.AddDayOfWeek(&saturday, QTime(15, 0), QTime(19, 30));
    ASSERT_EQ(vm.Count(), 3);
    EXPECT_EQ(dev.SchADevList().Count(), 3);
    EXPECT_EQ(vm.At(1)->GenerateAllInfo(), QStringLiteral("segunda: 08:00:00->22:00:00"));
    EXPECT_EQ(vm.pbsSchADevDecor()->index(2, 0).data().toString(), QStringLiteral("sábado: 15:00:00->19:30:00"));
    EXPECT_EQ(dev.SchADevList().At(0)->AccDevId(), &dev);
    vm.RemoveByIndex(1);
    ASSERT_EQ(vm.Count(), 2);
    EXPECT_EQ(vm.At(0)->GenerateAllInfo(), QStringLiteral("sábado: 09:00:00->13:00:00"));
    EXPECT_EQ(vm.At(1)->GenerateAllInfo(), QStringLiteral("sábado: 15:00:00->19:30:00"));
    EXPECT_EQ(dev.SchADevList().Count(), 2);
    EXPECT_EQ(states.Seen.count(TStateObj::Modified), 4);
    vm.RemoveByIndex(5);
    EXPECT_EQ(vm.Count(), 2);
    // The chosen weekday goes back to Monday.
    vm.SetWkDayId(&saturday);
    EXPECT_EQ(vm.DayWkIdEnum().Id(), 7);
    vm.ClearDayOfWeek();
    EXPECT_EQ(vm.DayWkIdEnum().Id(), 2);
}
