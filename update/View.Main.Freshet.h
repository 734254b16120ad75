#pragma once
// The update program's window: checks the beta list and the update index for
// one application and, when a newer release is there for the account,
// downloads its installer, checks it and opens it.

#include "QEN.UpdateV2.h"

#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QCloseEvent;
class QFrame;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QShowEvent;
class QThread;

class TViewMainFreshet : public QWidget {
    Q_OBJECT
public:
    // aArguments: application (module) name, its version, the account code.
    explicit TViewMainFreshet(const QStringList& aArguments, QWidget* aParent = nullptr);
    ~TViewMainFreshet() override;

    // A program that opens the installer instead of the desktop; it gets the
    // installer's path as its only argument. Only the test build of the
    // program sets one: the shipped updater always hands the installer to the
    // desktop.
    void SetLauncher(const QString& aProgram) { FLauncher = aProgram; }

protected:
    void showEvent(QShowEvent* aEvent) override;
    void closeEvent(QCloseEvent* aEvent) override;

private:
    void FormCreate();
    void FormShow();
    void BtnCancelClick();
    void CheckBetaAccess();
    void CheksUpdate();
    void CheksUpdateResult(int aOutcome, const QString& aError);
    void ChekDownload(const QString& aFolder);
    void UpdateProgress(const QString& aText, qint64 aMax, qint64 aPosition);

    // Runs aWork on a worker thread and aDone on this window once it ended.
    void RunWorker(std::function<void()> aWork, std::function<void()> aDone);
    void WorkerEnded();
    // Progress callback for the download, moved onto this window's thread.
    std::function<void(qint64, qint64, const QString&)> ProgressRelay();

    void AddLine(const QString& aLine);
    void ReplaceLastLines(int aCount, const QStringList& aLines);
    void ShowServiceUnavailable(int aReplaceCount);
    bool OpenInstaller(const QString& aPath);
    void EndProgram();

    QStringList FArguments;
    QString FLauncher;
    QString FAppName;
    QString FAppVersion;
    QString FCompanyTAXREGISTRATIONNR;
    bool CanUpdate = false;
    QString FBaseUrl;

    // Shared with the download threads.
    std::atomic_bool FAllowFormClose{true};
    std::atomic_bool FClosingForm{false};
    std::atomic_bool FCancelDownload{false};

    std::unique_ptr<QThread> FWorker;
    bool FShown = false;
    bool FCloseRequested = false;
    QStringList FLines;
    qint64 FProgressMax = 0;
    qint64 FProgressPos = 0;

    QGridLayout* glMain = nullptr;
    QFrame* rcBanner = nullptr;
    QLabel* iIcon = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QProgressBar* ProgressBarPart1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnStart = nullptr;
};
