#pragma once
// The class catalogue's suites against the stand-in server: the editors as
// the program's factory makes them, a list that records the broadcasts, an
// opener that records its closes, and the permissions of the session.

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.Connection.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CatalogueTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

class TCatalogueListSpy : public QWidget, public iRefreshGenericSearch {
public:
    struct TNotice {
        TSearchType Type;
        int Id;
        QString Table;
        TSearchUpdateType Update;
    };
    QList<TNotice> Notices;
    void RefreshGenericSearch(TSearchType aType, int aId, const QString& aTable, TSearchUpdateType aUpdate) override {
        Notices << TNotice{aType, aId, aTable, aUpdate};
    }
};

class TCatalogueCloser : public iDestroyFrame {
public:
    int Count = 0;
    void DestroyFrame(QWidget*) override { ++Count; }
};

class TCatalogueStandIn : public DCTest::TStandInFixture {
protected:
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        FFrames.clear();
        FSpy.reset();
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        EXPECT_TRUE(WaitForTasks());
        TStandInFixture::TearDown();
    }
    // The screen as the program makes it, shown, its first jobs back.
    template <typename TFrame>
    TFrame* Open(const char* aScreen, TDBObject* aRecord = nullptr) {
        const TScreenEntry* entry = TScreenFactory::Find(QString::fromLatin1(aScreen));
        EXPECT_TRUE(entry) << aScreen;
        if (!entry) return nullptr;
        TScreenHost host;
        host.DestroyFrame = &FCloser;
        TScreenArgs args;
        args.SetRecord(aRecord);
        auto* f = dynamic_cast<TFrame*>(entry->Make(host, args));
        EXPECT_TRUE(f) << aScreen;
        if (!f) return nullptr;
        FFrames.emplace_back(f);
        f->resize(1100, 720);
        f->show();
        EXPECT_TRUE(WaitForTasks());
        return f;
    }
    TCatalogueListSpy& Listen() {
        FSpy = std::make_unique<TCatalogueListSpy>();
        FSpy->show();
        return *FSpy;
    }
    static void Deny(const QString& aTokens) { TSysConnection::GetInstance().SetDeniedRolesUI(aTokens); }
    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
    static QString Text(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toString(); }

    std::vector<std::unique_ptr<QWidget>> FFrames;
    std::unique_ptr<TCatalogueListSpy> FSpy;
    TCatalogueCloser FCloser;
};

using FrameworkTest::PopupText;

// Types into a line edit as a user would (the binder writes on textEdited).
template <typename TEdit>
void TypeInto(TEdit* aEdit, const QString& aText) {
    aEdit->setText(aText);
    emit aEdit->textEdited(aText);
}

}  // namespace CatalogueTest
