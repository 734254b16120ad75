#pragma once
// Test doubles of a screen's host that many screen suites need: a list that
// records the refresh broadcasts and a closer that counts.

#include "iView.Refresh.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace ScreenTest {

// A list screen that hears the editors' refresh broadcasts.
class TListSpy : public QWidget, public iRefreshGenericSearch {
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

// The host's closer: how often a screen asked to be closed.
class TCloser : public iDestroyFrame {
public:
    int Count = 0;
    void DestroyFrame(QWidget*) override { ++Count; }
};

}  // namespace ScreenTest
