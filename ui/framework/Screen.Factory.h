#pragma once
// The screen factory: every screen of the program, by its registered name
// (the frame class), with the constructor the openers use. Each area
// registers its own screens in files of its own, ui/<area>/screens/*.cpp,
// which the shell compiles into the program (never into the area's library),
// so that nobody edits a shared list:
//
//   VANTOR_SCREEN(QStringLiteral("TFrameMemberSearch"),
//       [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
//           return new TFrameMemberSearch(h.Container, h.DestroyFrame, a.Value("TableName").toString(),
//                                         h.FrameShortcut, ...);
//       },
//       // optional: an open tab reused with new arguments (another table, a new filter)
//       [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameMemberSearch&>(f).RefreshFrame(...); },
//       // optional: the refresh broadcast asks the list to reload
//       [](TfrFrame& f, const TListRefresh& r) { static_cast<TFrameMemberSearch&>(f).RefreshFrame(...); });
//
// A screen that is not registered opens as a placeholder page of the shell
// that names it and the arguments it was opened with.

#include "Screen.Open.h"

#include <QString>
#include <QStringList>

#include <functional>

class TfrFrame;

// What the refresh broadcast asks of one open list: the notice as it came,
// and how this list reloads for it.
struct TListRefresh {
    enum class TAction {
        Notice,         // generic searches: the list decides from the notice itself
        Reload,         // reload as a whole
        ReloadFiltered, // reload with the filter it shows now
        ReloadEmpty,    // reload with an empty filter (and SearchColumn for member searches)
    };
    TAction Action = TAction::Reload;
    // The page of a screen with several lists that shows the changed table; -1 for none.
    int TabIndex = -1;
    // The member search's column (the main window's client-search column).
    int SearchColumn = 0;
    TSearchType SearchType = TSearchType::Schedul;
    int Id = 0;
    QString TableName;
    TSearchUpdateType UpdateType = TSearchUpdateType::Update;
};

struct TScreenEntry {
    QString Screen;
    std::function<TfrFrame*(const TScreenHost&, const TScreenArgs&)> Make;
    std::function<void(TfrFrame&, const TScreenArgs&)> Reopen = {};
    std::function<void(TfrFrame&, const TListRefresh&)> Refresh = {};
    // The record an editor shows now (a new record gets its id when saved);
    // without it the id it was opened with counts.
    std::function<qint64(const TfrFrame&)> RecordId = {};
    // An open editor of the same record selected again with the request's
    // record (a member's page asked for one of his plans shows that plan).
    std::function<void(TfrFrame&, const TScreenArgs&)> Reselect = {};
};

class TScreenFactory {
public:
    // A second entry of the same name replaces the first (and says so on the log).
    static void Register(TScreenEntry aEntry);
    // nullptr when the screen is not built yet.
    static const TScreenEntry* Find(const QString& aScreen);
    static QStringList Names();
};

struct TScreenRegistrar {
    explicit TScreenRegistrar(TScreenEntry aEntry) { TScreenFactory::Register(std::move(aEntry)); }
};

#define VANTOR_SCREEN_CONCAT2(a, b) a##b
#define VANTOR_SCREEN_CONCAT(a, b) VANTOR_SCREEN_CONCAT2(a, b)
// VANTOR_SCREEN(name, make [, reopen [, refresh [, recordId [, reselect]]]])
// A counter, not the line: units built in one batch share the names.
#define VANTOR_SCREEN(...) \
    static const TScreenRegistrar VANTOR_SCREEN_CONCAT(gScreenEntry, __COUNTER__){TScreenEntry{__VA_ARGS__}};
