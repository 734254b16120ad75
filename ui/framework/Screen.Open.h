#pragma once
// How screens open other screens. A screen never includes another area's
// headers and never builds another screen: it asks the opener it was given
// (the main window) with a request naming the screen by its registered name
// (the frame class, "TFrameMemberSearch"), and the opener checks the
// permission, reuses an open tab where the rules say so, makes the container
// and has the screen factory (Screen.Factory.h) build the frame.
//
// What the opener hands a screen it builds is a TScreenHost: its container,
// who closes it, and the callbacks through which it reports back.

#include "Frame.FilterParams.h"

#include "Enum.Helper.Client.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QWidget;
class TDBObject;
struct TDashboardCenterCallbacks;
struct TSalesCallbacks;
class TfrFrame;
class iDestroyFrame;
class iScreenOpener;

// The arguments a screen is opened with, in the order given: named values
// (a placeholder lists them), a filter record and a record handed over. The
// record belongs to the caller and lives during the opening only: a screen
// that keeps it copies it.
class TScreenArgs {
public:
    // Replaces a value of the same name, keeping its place.
    TScreenArgs& Set(const QString& aName, const QVariant& aValue);
    QVariant Value(const QString& aName, const QVariant& aDefault = {}) const;
    bool Has(const QString& aName) const;
    QStringList Names() const;

    TScreenArgs& SetParams(const TFrameFilterParams& aParams);
    bool HasParams() const { return FParams.has_value(); }
    // An empty record when none was given.
    TFrameFilterParams Params() const { return FParams.value_or(TFrameFilterParams()); }

    TScreenArgs& SetRecord(TDBObject* aRecord);
    TDBObject* Record() const { return FRecord; }

    // One "name: value" line per argument for people: the values, then the
    // filter record's fields that differ from a new record's, then the
    // record's class and id.
    QStringList Describe() const;

    bool operator==(const TScreenArgs& aOther) const;

private:
    QList<QPair<QString, QVariant>> FValues;
    std::optional<TFrameFilterParams> FParams;
    TDBObject* FRecord = nullptr;
};

// When an opener may show an open tab instead of a new one (and only while
// the setting of one tab per kind is on).
enum class TScreenReuse {
    None,        // a new tab every time
    SameList,    // an open tab of the same kind that shows the same list
    WithParams,  // the same, refreshed with the request's filter record
    SameRecord,  // an editor of the same screen that shows the same record (always, whatever the setting)
    SameScreen,  // an open tab of the same screen whatever its kind, refreshed with the request's arguments
};

struct TScreenRequest {
    QString Screen;   // the registered name: the frame class
    QString Caption;  // of the tab or window
    int Kind = 3;     // the tab kind, 0 to 63
    // The screen permission asked for; 0 asks for none. Editors of one
    // record give both ids: PermissionNew when the record is new (id 0).
    int Permission = 0;
    int PermissionNew = 0;
    bool InsertAfterActive = false;
    // Draw the new tab before the frame is built (slow constructors).
    bool ProcessMessages = true;
    TScreenReuse Reuse = TScreenReuse::None;
    // What a list shows, for the reuse of the generic searches (kinds 0, 1, 7).
    QString TableName;
    TSearchType SearchType = TSearchType::Schedul;
    // The record an editor shows (0: a new one).
    qint64 RecordId = 0;
    // SameScreen: the screen whose open tab stands for this one (empty: the
    // request's own), and the key that tab must have been opened with (a
    // summary of one kind stands only for the same kind).
    QString ReuseScreen;
    QString ReuseKey;
    TScreenArgs Args;
};

// What the opener hands the screen it builds. Callbacks may be empty: then
// nobody is to be told.
struct TScreenHost {
    // The frame's owner and parent.
    QWidget* Container = nullptr;
    // Closes the screen's tab or window.
    iDestroyFrame* DestroyFrame = nullptr;
    // Opens other screens.
    iScreenOpener* Opener = nullptr;
    // The caption of the screen's tab or window.
    std::function<void(const QString&)> SetTitle;
    // Opens the editor or screen of a record (the opener decides by its class).
    std::function<void(TDBObject*)> FrameShortcut;
    // Opens the message-credits screen of a message type.
    std::function<void(int)> CreditsShortcut;
    // The main window's callbacks of the counter sale and of the dashboard
    // centre (Screen.Callbacks.h); every host carries them.
    std::shared_ptr<const TSalesCallbacks> Sales;
    std::shared_ptr<const TDashboardCenterCallbacks> DashboardCenter;
};

// The main window's side of the openings; implemented by the shell.
class iScreenOpener {
public:
    virtual ~iScreenOpener() = default;
    // Opens (or selects) a screen: permission, reuse, container, frame. The
    // frame shown, or nullptr when the permission was refused or the screen
    // could not be built (the opener told the user why).
    virtual TfrFrame* OpenScreen(const TScreenRequest& aRequest) = 0;
    // Opens the editor or screen of a record, selecting one that already
    // shows it.
    virtual void OpenRecord(TDBObject* aRecord, bool aInsertAfterActive) = 0;
    // The information dialog of the main window ("Utilizador sem permissões
    // para esta operação.").
    virtual void ShowInfo(const QString& aText) = 0;
};

// A record saved or deleted: every open window that lists records is told
// (the main window, separate screen windows). Main thread only.
void BroadcastRefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName,
                                   TSearchUpdateType aSearchUpdateType);
// A prospect saved: its open editors reload.
void BroadcastRefreshProspec(int aProspecId);
