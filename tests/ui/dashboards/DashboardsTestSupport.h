#pragma once
// The dashboard screens against the stand-in server: screens built by the
// program's factory, the clock at a fixed day of the seed, notes and
// pending documents made by the tests, and the store's own recount.

#include "../ScreenStandIn.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.DashboardCenter.h"
#include "Frame.DashboardList.h"
#include "Frame.SearchParts.h"
#include "Frame.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "Shell.Openers.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.DateTime.h"
#include "Sys.VarSettingsVantor.h"
#include "Screen.Factory.h"
#include "Ui.Widgets.h"

#include <QFile>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace DashboardsTest {

using FrameworkTest::PopupText;
using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;
using TPopup = TfrFrame::TBasePopup;

// A Wednesday: its week runs from Monday 5 to Sunday 11 January 2026.
inline TDateTime TestNow() { return TDateTime::EncodeDateTime(2026, 1, 7, 10, 15); }

class TDashboardsStandIn : public ScreenTest::TScreenStandIn {
protected:
    void SetUp() override {
        TScreenStandIn::SetUp();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        FClubId = settings.ClubId();
        FCompanyId = settings.CompanyId();
        FrameworkTest::UseDemoCompanyAndClub();
        TDateTime::SetClock([] { return TestNow(); });
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks(20000));
        TDateTime::SetClock({});
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetEnableBrevo(false);
        settings.SetClubId(FClubId);
        settings.SetCompanyId(FCompanyId);
        TScreenStandIn::TearDown();
    }
    static qint64 Id(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
    static qint64 Member(int aIndex) {
        return Id(QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1 OFFSET ?"), {aIndex});
    }
    static int MemberCount() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Member\"")).toInt(); }

    struct TNote {
        int Member = 0;         // index of the member
        int Type = 1;           // 5 entries block, 10 bookings block, else a note
        int Action = 5;         // TEntityAction
        TDateTime Created;
        TDateTime Date;         // block date (the created date when zero)
        QString Text = QStringLiteral("Nota de teste");
    };
    // A note of a test, through the store as the server keeps it. Its key.
    static qint64 AddNote(const TNote& aNote) {
        qint64 id = 0;
        const qint64 member = Member(aNote.Member);
        const qint64 club = TSysVarSettingsVantor::GetInstance().ClubId();
        RunOnServer([&](TVantorService& s) {
            using namespace ServerKit;
            TServerStore& st = s.Store();
            st.Begin();
            TObjectArena arena;
            auto* n = arena.Make<TNotify>();
            n->SetNotifTpId(aNote.Type);
            n->SetStNotifId(1);
            n->SetCreated(aNote.Created);
            n->SetNotifyDate(aNote.Date.IsZero() ? aNote.Created : aNote.Date);
            n->SetDescription(aNote.Text);
            n->SetEntityActionId(aNote.Action);
            n->SetPush(0);
            n->SetCustomized(0);
            n->SetRecVersion(st.Now());
            n->SetEntityId(Ref<TEntity>(arena, member));
            n->SetClubId(Ref<TClub>(arena, club));
            id = st.Save(n);
            st.Commit();
        });
        return id;
    }
    static void ClearNotes() { Exec(QStringLiteral("DELETE FROM main.\"Notify\" WHERE \"Description\" LIKE 'Teste:%'")); }

    // One stored unpaid quota of aClub whose begin lies in [aFrom, aTo), for one
    // test: without its plan and owing aDebit; as it was again at the end.
    class TQuotaWithoutPlan {
    public:
        TQuotaWithoutPlan(qint64 aClub, QDate aFrom, QDate aTo, double aDebit) {
            const QVariant id = Scalar(
                QStringLiteral("SELECT MIN(q.\"Id\") FROM \"PerPay\" q JOIN \"Entity\" e ON e.\"Id\" = COALESCE(q.\"MemberId\", q.\"EntityId\") "
                               "WHERE q.\"PPStateId\" = 0 AND q.\"PerProdId\" IS NOT NULL AND q.\"BeginDate\" >= ? AND q.\"BeginDate\" < ? "
                               "AND e.\"ClubId\" = ?"),
                {TDateTime::FromDate(aFrom).Ms(), TDateTime::FromDate(aTo).Ms(), aClub});
            Id = id.toLongLong();
            if (Id <= 0) return;
            for (const char* column : {"PerProdId", "Debit", "Credit", "DiscountPerPay"})
                FWas << Scalar(
                    QStringLiteral("SELECT \"%1\" FROM \"PerPay\" WHERE \"Id\" = ?").arg(QLatin1String(column)), {Id});
            Exec(
                QStringLiteral("UPDATE main.\"PerPay\" SET \"PerProdId\" = NULL, \"Debit\" = ?, \"Credit\" = 0, \"DiscountPerPay\" = 0 WHERE \"Id\" = ?"),
                {aDebit, Id});
        }
        ~TQuotaWithoutPlan() {
            if (Id <= 0) return;
            Exec(
                QStringLiteral("UPDATE main.\"PerPay\" SET \"PerProdId\" = ?, \"Debit\" = ?, \"Credit\" = ?, \"DiscountPerPay\" = ? WHERE \"Id\" = ?"),
                {FWas.value(0), FWas.value(1), FWas.value(2), FWas.value(3), Id});
        }
        TQuotaWithoutPlan(const TQuotaWithoutPlan&) = delete;
        TQuotaWithoutPlan& operator=(const TQuotaWithoutPlan&) = delete;
        qint64 Id = 0;

    private:
        QVariantList FWas;
    };

    int FClubId = 0;
    int FCompanyId = 0;
};

// The lists of "Diversos" as the shell opens them, with a host whose frame
// shortcut records the member it was handed.
class TDashboardListsStandIn : public TDashboardsStandIn {
protected:
    TScreenHost Host() {
        TScreenHost host;
        host.FrameShortcut = [this](TDBObject* aRecord) {
            if (auto* m = dynamic_cast<TMemberView*>(aRecord)) FOpenedMember = m->Id();
        };
        return host;
    }
    template <typename TFrame>
    TFrame* OpenFromDiversos(int aButton, const char* aScreen) {
        TMenuContext c;
        c.Now = TDateTime::Now();
        const TOpenerResult r = TShellOpeners::OpenOtherDashboard(aButton, c);
        EXPECT_TRUE(r.Request);
        if (!r.Request) return nullptr;
        EXPECT_EQ(r.Request->Screen, QString::fromLatin1(aScreen));
        return OpenScreen<TFrame>(aScreen, Host(), r.Request->Args, QSize(1366, 700));
    }
    static void Results(TDashboardListFrame* f) {
        f->mtvFilter->btnResults()->click();
        ASSERT_TRUE(WaitForTasks());
    }
    // A load the server refuses: the login loses the dashboards' permission meanwhile.
    static void RefusedLoad(TDashboardListFrame* f) {
        const QVariant was = Scalar(QStringLiteral("SELECT \"DeniedRolesUI\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()});
        Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#999;' WHERE \"UserEmail\" = ?"), {Login()});
        Results(f);
        Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"), {was, Login()});
    }

    qint64 FOpenedMember = 0;
};

// The centre on a tab, as the side menu opens it (shown at 1366 by 900).
inline std::unique_ptr<TFrameDashboardCenter> MakeCentre(const TScreenHost& aHost, int aTabIndex) {
    TFrameFilterParams p;
    p.TabIndex = aTabIndex;
    TScreenArgs args;
    args.SetParams(p);
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDashboardCenter"));
    EXPECT_TRUE(entry);
    if (!entry) return nullptr;
    std::unique_ptr<TFrameDashboardCenter> centre(dynamic_cast<TFrameDashboardCenter*>(entry->Make(aHost, args)));
    centre->resize(1366, 900);
    centre->show();
    return centre;
}

// The group row of a grouped list whose caption starts with aCaption (-1: none).
inline int GroupOf(const TDataGrid& aGrid, const QString& aCaption) {
    const TGridGroupModel* groups = aGrid.GroupModel();
    if (!groups) return -1;
    for (int g = 0; g < groups->GroupCount(); ++g)
        if (groups->GroupText(g) == aCaption) return g;
    return -1;
}

// A click on a group row's box, where a user clicks it.
inline void ClickGroupBox(TDataGrid& aGrid, int aGroup) {
    TGridGroupModel* groups = aGrid.GroupModel();
    ASSERT_NE(groups, nullptr);
    const QModelIndex index = groups->index(aGroup, 0);
    aGrid.scrollTo(index);
    const QRect cell = aGrid.visualRect(index);
    ASSERT_TRUE(cell.isValid());
    QTest::mouseClick(aGrid.viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 8 + 8, cell.center().y()));
}

// A click on the caption of a column, where a user clicks it.
inline void ClickCaption(TDataGrid& aGrid, int aColumn) {
    QHeaderView* header = aGrid.header();
    const int x = header->sectionViewportPosition(aColumn) + header->sectionSize(aColumn) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

// "Exportar" clicked, the save dialog answered with a CSV file: its rows
// (the data; the summary follows them).
inline QList<QStringList> ExportedCsv(TDashboardListFrame& aFrame, const QString& aFile) {
    QFile::remove(aFile);
    TGridExport::SetSaveDialog([aFile](QWidget*, const QString&, const QString&) { return aFile; });
    aFrame.btnExport->click();
    TGridExport::SetSaveDialog({});
    QFile f(aFile);
    QList<QStringList> rows;
    if (!f.open(QIODevice::ReadOnly)) return rows;
    QString text = QString::fromUtf8(f.readAll());
    text.remove(QChar(0xFEFF));
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts))
        rows << line.split(QLatin1Char(';'));
    f.remove();
    return rows;
}

}  // namespace DashboardsTest
