#pragma once
// Start-up configuration of the desktop program: its identity, the server URL
// path for the whole run (spread over four server pools by a random draw) and
// the report server's start-up login.

#include <QString>
#include <functional>

class TSysVersionInfo {
public:
    // A draw from 0 to 999 inclusive.
    using TRandomSource = std::function<int()>;
    // The report server's start-up login; the program's start (TAPIStartup in
    // the call layer) installs it before running SetAppConfig.
    using TReportStartupLogin = std::function<void()>;

    // Run once by the main window while it is created, before any settings file
    // is opened by the session.
    static void SetAppConfig();

    // The URL path of a draw (0..999); a draw outside the range is clamped.
    static QString UrlPathForDraw(int aDraw);

    // Tests replace the clock-seeded draw; an empty source restores it.
    static void SetRandomSource(TRandomSource aSource);
    static void SetReportStartupLogin(TReportStartupLogin aLogin);
};
