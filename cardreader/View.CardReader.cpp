/*
 * Shows a small window that waits for one card read, writes the number to a file and closes with
 * an exit code. FormCreate joins two objects by callbacks: the socket client hands its JSON text
 * to the command interpreter, whose card request comes back to HandleCardReaderRequest. A usable
 * number, a failed write and a lost connection end in Finish, which sets FDone; from then on both
 * handlers drop what arrives. An unusable number only opens a warning, and the wait goes on.
 * closeEvent emits Closed with FExitCode, still ceClosed if Finish did not run.
 */
#include "View.CardReader.h"

#include "QEN.Command.h"
#include "Sys.Exceptions.h"
#include "Sys.Socket.Client.h"
#include "Sys.VarCardReader.h"
#include "SysLog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <exception>

namespace {

const QString kCaption = QStringLiteral("QEN Card Reader");

constexpr int kFrameWidth = 28;
constexpr int kFrameHeight = 25;
constexpr int kFrameCount = 4;

// Four frames of a busy indicator: a ring of dots with one lit dot going round.
QPixmap busyStrip() {
    QPixmap strip(kFrameWidth * kFrameCount, kFrameHeight);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Clockwise from the top, since y grows downwards. Frame n lights dot n, so this order makes
    // the light go round.
    const QPointF offsets[kFrameCount] = {{0, -7}, {7, 0}, {0, 7}, {-7, 0}};
    for (int frame = 0; frame < kFrameCount; ++frame) {
        // Frame 2, for example, has its centre at x = 2 * 28 + 14 = 70 and y = 12.5.
        const QPointF centre(frame * kFrameWidth + kFrameWidth / 2.0, kFrameHeight / 2.0);
        for (int dot = 0; dot < kFrameCount; ++dot) {
            p.setBrush(dot == frame ? QColor(0x26, 0x6B, 0xA6) : QColor(0xC8, 0xD3, 0xDE));
            p.drawEllipse(centre + offsets[dot], 3.5, 3.5);
        }
    }
    return strip;
}

// Called while a failed write is being handled: an exception from the log is dropped, so that
// Finish still runs and the window still closes.
void safeLog(const QString& aText) {
    try {
        TSysLog::GetInstance().Log(aText, TLogLevel::LLevelLowDetail, false);
    } catch (const std::exception&) {
    }
}

// A number that would not stay one line of the file is no reading.
bool isUsableNumber(const QString& aNumber) {
    if (aNumber.isEmpty()) return false;
    for (const QChar c : aNumber)
        if (c.category() == QChar::Other_Control) return false;
    return true;
}

}  // namespace

// The label is also the parent and deletes this object with itself. aFrameCount must not be 0, as
// it divides both width and time: 112 pixels, 4 frames and 1000 ms give frames 28 wide, shown for
// 250 ms.
TBitmapListAnimation::TBitmapListAnimation(QLabel* aTarget, const QPixmap& aStrip, int aFrameCount, int aCycleMs)
    : QObject(aTarget), FTarget(aTarget) {
    const int width = aStrip.width() / aFrameCount;
    for (int i = 0; i < aFrameCount; ++i) FFrames.push_back(aStrip.copy(i * width, 0, width, aStrip.height()));
    FTimer.setInterval(aCycleMs / aFrameCount);
    connect(&FTimer, &QTimer::timeout, this, &TBitmapListAnimation::Step);
    if (!FFrames.empty()) FTarget->setPixmap(FFrames.front());
}

void TBitmapListAnimation::Start() { FTimer.start(); }
void TBitmapListAnimation::Stop() { FTimer.stop(); }

void TBitmapListAnimation::Step() {
    if (FFrames.empty()) return;
    FIndex = (FIndex + 1) % static_cast<int>(FFrames.size());
    FTarget->setPixmap(FFrames[FIndex]);
}

TForm1::TForm1(const QString& aOutputPath, QWidget* aParent) : QWidget(aParent) {
    FOutputPath = aOutputPath.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Card.txt"))
                                        : aOutputPath;

    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(kCaption);
    setFixedSize(264, 108);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    lbWaiting = new QLabel(QStringLiteral("Passe o cartão, por favor..."), this);
    QFont font = lbWaiting->font();
    font.setPointSize(18);
    lbWaiting->setFont(font);
    lbWaiting->setWordWrap(true);
    lbWaiting->setGeometry(61, 22, 158, 59);

    iAppRunnig = new QLabel(this);
    iAppRunnig->setGeometry(23, 40, kFrameWidth, kFrameHeight);
    RunningAnim = new TBitmapListAnimation(iAppRunnig, busyStrip(), kFrameCount, 1000);
    RunningAnim->Start();

    FormCreate(this);
}

TForm1::~TForm1() { FormDestroy(this); }

void TForm1::FormCreate(QObject* Sender) {
    QenCmd = std::make_unique<TQENCommand>();
    SSCCardReader = std::make_unique<TSysSocketClient>();
    SSCCardReader->OnJSONReceived = [this](QObject* s, const QString& json) { QenCmd->CommandInterpreter(s, json); };
    SSCCardReader->OnConnectionLost = [this](QObject* s, const QString& reason) { HandleConnectionLost(s, reason); };
    QenCmd->onQEN_CardReaderRequest = [this](QObject* s, const QString& number, const QString& device) {
        HandleCardReaderRequest(s, number, device);
    };

    const QString deviceId = TSysVarCardReader::GetInstance().UniqueDeviceId();
    setWindowTitle(deviceId.isEmpty() ? kCaption + QStringLiteral(": NÃO CONFIGURADO")
                                      : kCaption + QStringLiteral(": ") + deviceId);
}

void TForm1::FormDestroy(QObject* Sender) {
    // The client goes first because its callback uses QenCmd; the other way round, late JSON could
    // reach a deleted interpreter.
    SSCCardReader.reset();
    QenCmd.reset();
}

void TForm1::HandleCardReaderRequest(QObject* Sender, const QString& pCardNumber, const QString& pUniqueDeviceId) {
    // Any reader's card is taken; the first good one ends the program.
    if (FDone) return;
    if (!isUsableNumber(pCardNumber)) {
        ShowIncorrectReading();
        return;
    }
    if (FIncorrectBox) FIncorrectBox->close();
    try {
        WriteCardFile(pCardNumber);
    } catch (const std::exception& e) {
        const auto* sys = dynamic_cast<const ESysError*>(&e);
        safeLog(sys ? sys->Message() : QString::fromLocal8Bit(e.what()));
        // An older file must not pass for this reading.
        QFile::remove(FOutputPath);
        Finish(ceWriteFailed, QStringLiteral("Erro ao gravar o cartão."));
        return;
    }
    Finish(ceCardWritten, QStringLiteral("Cartão: ") + pCardNumber);
}

void TForm1::WriteCardFile(const QString& aCardNumber) const {
    // Written under a temporary name and renamed, so a reader never sees part
    // of a number and an older file is replaced whole.
    QSaveFile file(FOutputPath);
    if (!file.open(QIODevice::WriteOnly))
        throw EInOutError(QStringLiteral("Não foi possível gravar o ficheiro %1: %2").arg(FOutputPath, file.errorString()));
    const QByteArray bytes = (aCardNumber + QStringLiteral("\r\n")).toLocal8Bit();
    // A short write counts as a failure too. Without commit the earlier file stays in place, which
    // is why the caller removes it.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw EInOutError(QStringLiteral("Não foi possível gravar o ficheiro %1: %2").arg(FOutputPath, file.errorString()));
}

void TForm1::ShowIncorrectReading() {
    // Not modal: the next card read must still reach us while it is open.
    if (FIncorrectBox) {
        FIncorrectBox->raise();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), QStringLiteral("Leitura incorrecta."),
                                QMessageBox::Ok, this);
    // Closing deletes the box, and the QPointer FIncorrectBox then turns null, so the next bad
    // reading opens a new one.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    FIncorrectBox = box;
    box->show();
}

void TForm1::HandleConnectionLost(QObject* Sender, const QString& aReason) {
    if (FDone) return;
    if (FIncorrectBox) FIncorrectBox->close();
    Finish(ceNoConnection, QStringLiteral("Leitor sem ligação."));
}

void TForm1::Finish(int aExitCode, const QString& aText) {
    // Set before the closing delay starts: a second card or a lost connection during that second
    // can no longer change the text or the exit code.
    FDone = true;
    FExitCode = aExitCode;
    RunningAnim->Stop();
    lbWaiting->setText(aText);
    lbWaiting->repaint();
    QTimer::singleShot(CloseDelayMs, this, &QWidget::close);
}

void TForm1::closeEvent(QCloseEvent* aEvent) {
    if (FIncorrectBox) FIncorrectBox->close();
    RunningAnim->Stop();
    aEvent->accept();
    // main turns off quitting on the last closed window, so this signal is what ends the event
    // loop.
    emit Closed(FExitCode);
}
