#pragma once
// The start of Vantor: the application object (whose event dispatch hands
// every exception nothing else caught to the error translator, which shows
// it in a message box), the program's services, the main window, the
// message loop.
//
// Options (all optional; each stored in the connection settings, so the next
// start needs none):
//   --host H --port N --protocol http|https --account CODE
// and, for scripts and the start-up benchmark:
//   --report-first-paint   print "login-layer-painted <ms since the epoch>" when the
//                          login layer is first painted
//   --quit-after-first-paint  and end then
//   --sign-in EMAIL        sign in as EMAIL (the password is the first line of
//                          the standard input; with no club chosen, the first
//                          club); print "sign-in-started <ms since the epoch>"
//                          when it presses "ENTRAR" and "workspace-shown <ms>"
//                          when the workspace is first painted
//   --quit-after-sign-in   end once the workspace shows (or the sign-in failed)
// and, for people and scripts:
//   --unbuilt              print every place that still ends on a placeholder, and end
//   --help                 print the options, and end

#include "Sys.AppException.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <functional>

class TViewMainR7XOffice;

class TVantorApplication : public QApplication {
    Q_OBJECT
public:
    TVantorApplication(int& argc, char** argv);
    bool notify(QObject* aReceiver, QEvent* aEvent) override;
    // Runs one dispatch; an exception it raises goes to the error translator
    // (which shows it) and the event counts as not handled.
    template <typename TDispatch>
    static bool Deliver(QObject* aReceiver, TDispatch&& aDispatch) {
        try {
            return aDispatch();
        } catch (const std::exception& e) {
            Failed(aReceiver, e);
        } catch (...) {
            FailedUnknown(aReceiver);
        }
        return false;
    }
    static void Failed(QObject* aReceiver, const std::exception& aError);
    static void FailedUnknown(QObject* aReceiver);
};

// The program's message box for errors nothing else caught.
class TShellMessageBox : public ISysMessageBox {
public:
    void ShowMessage(const QString& aText) override;
};

struct TStartOptions {
    QString Host;
    int Port = 0;
    QString Protocol;
    QString Account;
    bool ReportFirstPaint = false;
    bool QuitAfterFirstPaint = false;
    QString SignInEmail;
    bool QuitAfterSignIn = false;
    bool PrintUnbuilt = false;
    bool PrintHelp = false;
    QString Error;  // an option that cannot be used
};

class TShellStart {
public:
    TShellStart() = delete;
    static TStartOptions ParseOptions(const QStringList& aArguments);
    // What --help prints.
    static QString HelpText();
    // The connection settings the options name.
    static void ApplyConnectionOptions(const TStartOptions& aOptions);
    // The program's identity and server path and the error box; the start
    // entry of the program's services belongs here.
    static void StartProgramServices();
    // The application's look and language: the stylesheet, and Portuguese
    // (Portugal) for Qt's own dialogs, buttons and calendars.
    static void PrepareApplication(QApplication& aApp);
    static int Run(int& argc, char** argv);
    // Signs in through the login layer as a person would on the page of another
    // user (choosing the first club when none is); the layer's messages go to
    // aMessage. It starts once the layer shows the club and the users.
    // aEntering runs just before "ENTRAR" is pressed.
    static void SignInThroughLayer(TViewMainR7XOffice& aWindow, const QString& aEmail, const QString& aPassword,
                                   std::function<void(const QString&)> aMessage, std::function<void()> aEntering = {});
};
