#pragma once
// Test doubles of a screen's host that many screen suites need: a list that
// records the refresh broadcasts, a closer that counts and an opener that
// takes down what a screen asks the main window for.

#include "Screen.Open.h"
#include "iView.Refresh.h"

#include <QList>
#include <QString>
#include <QStringList>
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

// The main window's opener: what a screen asked it to open, and its notes.
class TRecordingOpener : public iScreenOpener {
public:
    TfrFrame* OpenScreen(const TScreenRequest& aRequest) override {
        Requests << aRequest;
        return nullptr;
    }
    void OpenRecord(TDBObject*, bool) override {}
    void ShowInfo(const QString& aText) override { Infos << aText; }
    QList<TScreenRequest> Requests;
    QStringList Infos;
};

}  // namespace ScreenTest
