#pragma once
// The products suites against the stand-in server: screens opened as the
// program's factory makes them, the settings on the demo company's first
// club, products found by their codes.

#include "../ScreenStandIn.h"
#include "../framework/FrameworkTestUtil.h"

#include "DB.Schema.h"
#include "Server.Seed.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QListWidget>

namespace ProductsTest {

using FrameworkTest::PopupText;
using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

class TProductsStandIn : public ScreenTest::TScreenStandIn {
protected:
    // The products' demo rows, which the small company of the tests lacks.
    static void SetUpTestSuite() {
        TScreenStandIn::SetUpTestSuite();
        RunOnServer([](TVantorService& aService) {
            aService.Store().Begin();
            SeedProductsDemo(aService.Store());
            aService.Store().Commit();
        });
    }
    void SetUp() override {
        TScreenStandIn::SetUp();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        FClubId = settings.ClubId();
        FCompanyId = settings.CompanyId();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    void TearDown() override {
        TScreenStandIn::TearDown();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetClubId(FClubId);
        settings.SetCompanyId(FCompanyId);
    }
    template <typename TFrame>
    TFrame* Open(const char* aScreen, TDBObject* aRecord, TScreenHost aHost = {}) {
        TScreenArgs args;
        args.SetRecord(aRecord);
        return OpenScreen<TFrame>(aScreen, std::move(aHost), args, QSize(1366, 768));
    }
    static qint64 ProductId(const char* aCode) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = ?"), {QString::fromUtf8(aCode)}).toLongLong();
    }
    static qint64 Count(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
    // Clicks the remove glyph of a row of a list editor (its handler is queued).
    static bool ClickRemove(QListWidget* aList, int aRow) {
        QWidget* row = aList->itemWidget(aList->item(aRow));
        auto* glyph = row ? row->findChild<QAbstractButton*>(QStringLiteral("rcremovestyle")) : nullptr;
        if (!glyph) return false;
        glyph->click();
        QCoreApplication::processEvents();
        return true;
    }

private:
    int FClubId = 0;
    int FCompanyId = 0;
};

}  // namespace ProductsTest
