#pragma once
// The desk of the shell's journeys at the counter: the demo company's first
// club with its counter series for the sales, the main window shown at the
// program's size, the settings put back after each test; a screen in a
// window of its own, a button pressed as a person presses it, and a sale
// paid in cash at the till.

#include "ShellTestUtil.h"
#include "../framework/FrameworkTestUtil.h"

#include "Frame.AccMov.h"
#include "Frame.AccMovItem.h"
#include "Frame.SalesCRUD.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "ViewModel.Invoice.CRUD.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QSize>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ShellTest {

class CounterDesk : public ShellStandIn {
protected:
    void SetUp() override {
        ShellStandIn::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        FOldSector = settings.DocumenSector();
        FOldSetting = settings.DocumenSetting();
        const qint32 counter = FrameworkTest::ClubCounterSeries();
        ASSERT_NE(counter, 0);
        settings.SetDocumenSector(counter);
        settings.SetDocumenSetting(-1);
        FWindow = std::make_unique<TViewMainR7XOffice>();
        FWindow->resize(1366, 768);
        FWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FWindow.get()));
    }
    void TearDown() override {
        FScreens.clear();
        FWindow.reset();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetDocumenSector(FOldSector);
        settings.SetDocumenSetting(FOldSetting);
        ShellStandIn::TearDown();
    }

    // A screen as the program builds it, outside the window's tabs (a window
    // of its own at aSize), with the window's callbacks; kept to the end.
    template <class TScreen>
    TScreen* MakeApart(const char* aName, const TScreenArgs& aArgs, QSize aSize) {
        const TScreenEntry* entry = TScreenFactory::Find(QString::fromLatin1(aName));
        EXPECT_NE(entry, nullptr) << aName;
        if (!entry) return nullptr;
        TScreenHost host;
        host.SetTitle = [](const QString&) {};
        host.FrameShortcut = [](TDBObject*) {};
        host.DashboardCenter = FWindow->DashboardCenterCallbacks();
        host.Sales = FWindow->SalesCallbacks();
        FScreens.emplace_back(entry->Make(host, aArgs));
        auto* screen = dynamic_cast<TScreen*>(FScreens.back().get());
        EXPECT_NE(screen, nullptr) << aName;
        if (screen) {
            screen->resize(aSize);
            screen->show();
        }
        return screen;
    }
    // The named button of aParent, shown and enabled, pressed with the mouse.
    static void Press(QWidget* aParent, const char* aName) {
        auto* b = aParent->findChild<QAbstractButton*>(QString::fromLatin1(aName));
        ASSERT_NE(b, nullptr) << aName;
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << aName;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // RECEBER, Numerário with the sale's total, FINALIZAR without a print:
    // the document's id (0 when the payment did not hold one line).
    static qint64 PayInCash(TFrameSalesCRUD& aSale) {
        qint64 id = -1;
        const auto saved = QObject::connect(&aSale, &TFrameSalesCRUD::SaveFinished, &aSale, [&id](qint32 aId, bool) { id = aId; });
        Press(&aSale, "btnSave");
        EXPECT_TRUE(Settle());
        EXPECT_TRUE(aSale.IsPaymentOpen());
        Press(aSale.frmAccMov(), "btnMoney");
        EXPECT_TRUE(Settle());
        const QList<TFrameAccMovItem*> lines = aSale.frmAccMov()->Lines();
        EXPECT_EQ(lines.size(), 1);
        if (lines.size() != 1) {
            QObject::disconnect(saved);
            return 0;
        }
        const double total = aSale.ViewModel()->Invoice()->GrossTotal();
        lines.first()->AmountBox()->selectAll();
        QTest::keyClicks(lines.first()->AmountBox(), QString::asprintf("%.2f", total).replace(QLatin1Char('.'), QLocale().decimalPoint()));
        Press(aSale.frmAccMov(), "btnEndAction");
        Press(aSale.frmAccMov(), "btnEndWithoutPrint");
        EXPECT_TRUE(WaitFor([&id] { return id >= 0; }));
        EXPECT_TRUE(Settle());
        QObject::disconnect(saved);
        return id;
    }

    std::unique_ptr<TViewMainR7XOffice> FWindow;
    std::vector<std::unique_ptr<QWidget>> FScreens;

private:
    qint32 FOldSector = 0, FOldSetting = 0;
};

}  // namespace ShellTest
