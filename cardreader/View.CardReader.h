#pragma once
// The card-reader window: waits for the gateway's card read, writes the
// number as the only line of the output file and closes one second later.
// The exit code tells the caller what happened (see TCardReaderExit).

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

class QCloseEvent;
class QLabel;
class QMessageBox;
class QPixmap;
class TQENCommand;
class TSysSocketClient;

enum TCardReaderExit : int {
    ceCardWritten = 0,      // the number is in the output file
    ceClosed = 1,           // closed before a card was read
    ceNoConnection = 2,     // the gateway could not be reached or closed the connection
    ceWriteFailed = 3,      // the output file could not be written
    ceStartFailed = 4,      // the settings could not be read
};

// Cycles the frames of one horizontal strip on a label.
class TBitmapListAnimation : public QObject {
    Q_OBJECT
public:
    TBitmapListAnimation(QLabel* aTarget, const QPixmap& aStrip, int aFrameCount, int aCycleMs);
    void Start();
    void Stop();
    bool Running() const { return FTimer.isActive(); }

private:
    void Step();

    QLabel* FTarget;
    std::vector<QPixmap> FFrames;
    int FIndex = 0;
    QTimer FTimer;
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // aOutputPath empty: "Card.txt" in the program's folder.
    explicit TForm1(const QString& aOutputPath = QString(), QWidget* aParent = nullptr);
    ~TForm1() override;

    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void HandleCardReaderRequest(QObject* Sender, const QString& pCardNumber, const QString& pUniqueDeviceId);

    const QString& OutputPath() const { return FOutputPath; }
    int ExitCode() const { return FExitCode; }
    bool Done() const { return FDone; }

    QLabel* lbWaiting = nullptr;
    QLabel* iAppRunnig = nullptr;
    TBitmapListAnimation* RunningAnim = nullptr;
    std::unique_ptr<TQENCommand> QenCmd;
    std::unique_ptr<TSysSocketClient> SSCCardReader;

    // Pause between the last text shown and the end of the program.
    static constexpr int CloseDelayMs = 1000;

signals:
    // The window has closed; the program ends with this code.
    void Closed(int aExitCode);

protected:
    void closeEvent(QCloseEvent* aEvent) override;

private:
    void HandleConnectionLost(QObject* Sender, const QString& aReason);
    void WriteCardFile(const QString& aCardNumber) const;
    void ShowIncorrectReading();
    void Finish(int aExitCode, const QString& aText);

    QString FOutputPath;
    int FExitCode = ceClosed;
    bool FDone = false;  // a result is shown; nothing else is taken
    QPointer<QMessageBox> FIncorrectBox;
};
