#include "View.Main.Freshet.h"

#include "FileDownload.h"
#include "Sys.InitApp.h"
#include "Sys.VarUpdate.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <climits>

namespace {

const QString kUnavailable1 = QStringLiteral("O serviço está temporariamente indisponível.");
const QString kUnavailable2 = QStringLiteral("Por favor tente mais tarde.");

// Outcome of the index check.
enum IndexOutcome { ioCompleted, ioNoRangeSupport, ioCancelled, ioClosed, ioFailed };

// Outcome of the installer download and its check.
enum class InstallerOutcome { Ready, NoDigest, DigestMismatch, NoRangeSupport, Cancelled, Closed, Failed };

IndexOutcome toIndexOutcome(TDownloadResult aResult) {
    switch (aResult) {
        case TDownloadResult::Completed: return ioCompleted;
        case TDownloadResult::NoRangeSupport: return ioNoRangeSupport;
        case TDownloadResult::Cancelled: return ioCancelled;
        case TDownloadResult::Closed: return ioClosed;
    }
    return ioFailed;
}

}  // namespace

TViewMainFreshet::TViewMainFreshet(const QStringList& aArguments, QWidget* aParent)
    : QWidget(aParent), FArguments(aArguments) {
    FormCreate();
}

TViewMainFreshet::~TViewMainFreshet() {
    // Never leave a worker running over a window that is gone.
    if (FWorker) {
        FClosingForm = true;
        FCancelDownload = true;
        FWorker->wait();
    }
}

void TViewMainFreshet::FormCreate() {
    TSysInitApp::GetInstance().SetAppInfo(TModuleId::SrcUpd, 1, 0, 2, QString());

    setWindowTitle(QStringLiteral("QEN Update"));
    resize(518, 269);

    glMain = new QGridLayout(this);
    glMain->setContentsMargins(0, 0, 0, 8);
    glMain->setColumnStretch(0, 1);
    glMain->setColumnMinimumWidth(1, 112);
    glMain->setColumnMinimumWidth(2, 112);

    rcBanner = new QFrame(this);
    rcBanner->setFixedHeight(64);
    rcBanner->setAutoFillBackground(true);
    rcBanner->setStyleSheet(QStringLiteral("background-color: #939393;"));
    auto* banner = new QHBoxLayout(rcBanner);
    banner->setContentsMargins(0, 0, 0, 0);
    iIcon = new QLabel(rcBanner);
    iIcon->setFixedSize(64, 64);
    iIcon->setAlignment(Qt::AlignCenter);
    iIcon->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(48, 48));
    Label2 = new QLabel(QStringLiteral("Serviço de atualização QEN"), rcBanner);
    QFont bannerFont = Label2->font();
    bannerFont.setPixelSize(24);
    Label2->setFont(bannerFont);
    Label2->setStyleSheet(QStringLiteral("color: white;"));
    banner->addWidget(iIcon);
    banner->addWidget(Label2, 1);
    glMain->addWidget(rcBanner, 0, 0, 1, 3);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    glMain->addWidget(Memo1, 1, 0, 1, 3);
    glMain->setRowStretch(1, 1);

    ProgressBarPart1 = new QProgressBar(this);
    ProgressBarPart1->setFixedHeight(32);
    ProgressBarPart1->setRange(0, 100);
    ProgressBarPart1->setValue(0);
    glMain->addWidget(ProgressBarPart1, 2, 0, 1, 3);

    Label1 = new QLabel(this);
    Label1->setFixedHeight(24);
    glMain->addWidget(Label1, 3, 0, 1, 3);

    BtnCancel = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancel->setEnabled(false);
    BtnCancel->setFixedHeight(36);
    BtnStart = new QPushButton(QStringLiteral("Iniciar"), this);
    BtnStart->setFixedHeight(36);
    glMain->addWidget(BtnCancel, 4, 1);
    glMain->addWidget(BtnStart, 4, 2);
    connect(BtnCancel, &QPushButton::clicked, this, &TViewMainFreshet::BtnCancelClick);

    glMain->setObjectName(QStringLiteral("glMain"));
    rcBanner->setObjectName(QStringLiteral("rcBanner"));
    iIcon->setObjectName(QStringLiteral("iIcon"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    ProgressBarPart1->setObjectName(QStringLiteral("ProgressBarPart1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnStart->setObjectName(QStringLiteral("BtnStart"));

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TViewMainFreshet::showEvent(QShowEvent* aEvent) {
    QWidget::showEvent(aEvent);
    if (FShown) return;
    FShown = true;
    // Let the window paint before the first request goes out.
    QTimer::singleShot(0, this, &TViewMainFreshet::FormShow);
}

void TViewMainFreshet::FormShow() {
    BtnStart->setEnabled(false);
    CanUpdate = false;
    const QString appName = FArguments.value(0).trimmed();
    const QString appVersion = FArguments.value(1).trimmed();
    if (appName.isEmpty() || appVersion.isEmpty()) return;  // nothing to check: an idle window

    FAppName = appName;
    FAppVersion = appVersion;
    FCompanyTAXREGISTRATIONNR = FArguments.value(2).trimmed();
    AddLine(QStringList{FAppName, FAppVersion, FCompanyTAXREGISTRATIONNR}.join(u' '));
    CheckBetaAccess();
}

// The beta list is fetched on a worker so that the window keeps painting.
void TViewMainFreshet::CheckBetaAccess() {
    struct Result {
        TBetaCheck check;
        QString error;
    };
    auto result = std::make_shared<Result>();
    try {
        FBaseUrl = UpdateServerBaseUrl();
    } catch (const ESysError& e) {
        qWarning().noquote() << e.Message();
        ShowServiceUnavailable(0);
        Label1->clear();
        return;
    }
    const QString base = FBaseUrl;
    const QString account = FCompanyTAXREGISTRATIONNR;
    FAllowFormClose = false;
    RunWorker(
        [result, base, account] {
            try {
                result->check = ::CheckBetaAccess(base, account);
            } catch (const std::exception& e) {
                result->error = QString::fromUtf8(e.what());
            }
        },
        [this, result] {
            FAllowFormClose = true;
            if (!result->error.isEmpty()) {
                qWarning().noquote() << result->error;
                ShowServiceUnavailable(0);
                Label1->clear();
                if (FCloseRequested) close();
                return;
            }
            CanUpdate = result->check.Access == TBetaAccess::Allowed;
            if (result->check.Access == TBetaAccess::Redirected) {
                // The index check goes on once the user has read the answer.
                auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), result->check.RedirectText,
                                            QMessageBox::Ok, this);
                box->setAttribute(Qt::WA_DeleteOnClose);
                connect(box, &QMessageBox::finished, this, [this] {
                    if (FCloseRequested) close();
                    else if (isVisible()) CheksUpdate();  // not when the window was closed over the box
                });
                box->open();
                return;
            }
            if (FCloseRequested) {
                close();
                return;
            }
            CheksUpdate();
        });
}

void TViewMainFreshet::CheksUpdate() {
    FAllowFormClose = false;
    FCancelDownload = false;
    AddLine(QStringLiteral("A procurar actualizações..."));

    struct Result {
        int outcome = ioFailed;
        QString error;
    };
    auto result = std::make_shared<Result>();
    QString folder;
    try {
        folder = TSysVarUpdate::GetInstance().FileLocation();
    } catch (const ESysError& e) {
        qWarning().noquote() << e.Message();
        FAllowFormClose = true;
        ShowServiceUnavailable(0);
        Label1->clear();
        return;
    }
    const QString url = UpdateServerFileUrl(FBaseUrl, cUpdateIndexFile);
    auto progress = ProgressRelay();
    RunWorker(
        [this, result, folder, url, progress] {
            // An index left by an earlier run must not decide anything: it is
            // removed first, and the new one only replaces it once complete.
            const QString index = folder + cUpdateIndexFile;
            const QString partial = cUpdateIndexFile + QStringLiteral(".part");
            try {
                if (QFile::exists(index) && !QFile::remove(index))
                    throw EInOutError(QStringLiteral("Não foi possível apagar o índice anterior \"%1\".").arg(index));
                TFileDownload download(progress, FCancelDownload);
                result->outcome = toIndexOutcome(
                    download.StartDownload(folder, partial, url, FClosingForm, FAllowFormClose, FCancelDownload));
                if (result->outcome == ioCompleted && !QFile::rename(folder + partial, index))
                    throw EInOutError(QStringLiteral("Não foi possível guardar o índice \"%1\".").arg(index));
            } catch (const std::exception& e) {
                result->outcome = ioFailed;
                result->error = QString::fromUtf8(e.what());
            }
            QFile::remove(folder + partial);
        },
        [this, result] { CheksUpdateResult(result->outcome, result->error); });
}

void TViewMainFreshet::CheksUpdateResult(int aOutcome, const QString& aError) {
    BtnCancel->setEnabled(false);
    FAllowFormClose = true;
    if (FCloseRequested) {
        close();
        return;
    }
    switch (aOutcome) {
        case ioCompleted: break;
        case ioFailed:
            qWarning().noquote() << aError;
            ShowServiceUnavailable(0);
            Label1->clear();
            return;
        case ioNoRangeSupport:  // the status line says why
            ShowServiceUnavailable(0);
            return;
        default: return;  // cancelled: the window stays as it is
    }

    QString message;
    bool need = false;
    try {
        TSysVarUpdate::GetInstance().NeedToUpdate(FAppName, message, need, FAppVersion);
    } catch (const ESysError& e) {
        qWarning().noquote() << e.Message();
        ShowServiceUnavailable(0);
        return;
    }
    if (!need) {
        ReplaceLastLines(1, {QStringLiteral("A aplicação já esta actualizada")});
        EndProgram();
        return;
    }
    showNormal();
    ReplaceLastLines(1, {QStringLiteral("Nova actualização encontrada.")});
    if (!CanUpdate) {
        EndProgram();
        return;
    }
    AddLine(QStringLiteral("A tranferir..."));
    ChekDownload(TSysVarUpdate::GetInstance().FileLocation());
}

void TViewMainFreshet::ChekDownload(const QString& aFolder) {
    FAllowFormClose = false;
    FCancelDownload = false;
    FProgressMax = 0;
    FProgressPos = 0;
    ProgressBarPart1->setValue(0);
    Label1->clear();  // the index's last speed is not the installer's

    struct Result {
        InstallerOutcome outcome = InstallerOutcome::Failed;
        QString path;
        QString error;
    };
    auto result = std::make_shared<Result>();
    const TVarUpdate update = TSysVarUpdate::GetInstance().NewFreshet();
    auto progress = ProgressRelay();
    RunWorker(
        [this, result, update, aFolder, progress] {
            try {
                if (!IsSafeFileName(update.AppFileName))
                    throw EArgumentError(
                        QStringLiteral("O nome do instalador \"%1\" não é válido.").arg(update.AppFileName));
                TFileDownload download(progress, FCancelDownload);
                const TDownloadResult r = download.StartDownload(
                    aFolder, update.AppFileName, update.AppFilePath + update.AppFileName, FClosingForm,
                    FAllowFormClose, FCancelDownload);
                result->path = download.TargetPath();
                switch (r) {
                    case TDownloadResult::Completed:
                        // Authenticode is not available here: the index's digest vouches for the file.
                        if (update.AppFileSHA256.isEmpty()) result->outcome = InstallerOutcome::NoDigest;
                        else if (!FileMatchesSha256(result->path, update.AppFileSHA256))
                            result->outcome = InstallerOutcome::DigestMismatch;
                        else result->outcome = InstallerOutcome::Ready;
                        break;
                    case TDownloadResult::NoRangeSupport: result->outcome = InstallerOutcome::NoRangeSupport; break;
                    case TDownloadResult::Cancelled: result->outcome = InstallerOutcome::Cancelled; break;
                    case TDownloadResult::Closed: result->outcome = InstallerOutcome::Closed; break;
                }
            } catch (const std::exception& e) {
                result->outcome = InstallerOutcome::Failed;
                result->error = QString::fromUtf8(e.what());
            }
        },
        [this, result] {
            const QString where = QStringLiteral("O ficheiro está em: %1").arg(QDir::toNativeSeparators(result->path));
            switch (result->outcome) {
                case InstallerOutcome::Ready:
                    ReplaceLastLines(1, {QStringLiteral("Transferência terminada.")});
                    Label1->clear();
                    if (OpenInstaller(result->path)) {
                        EndProgram();
                        return;
                    }
                    AddLine(QStringLiteral("Não foi possível abrir o instalador."));
                    AddLine(where);
                    break;
                case InstallerOutcome::NoDigest:
                    ReplaceLastLines(1, {QStringLiteral("Transferência terminada.")});
                    AddLine(QStringLiteral("O instalador não foi aberto: o índice de atualizações não indica "
                                           "o resumo SHA-256 do ficheiro."));
                    AddLine(where);
                    break;
                case InstallerOutcome::DigestMismatch:
                    ReplaceLastLines(1, {QStringLiteral("Transferência terminada.")});
                    AddLine(QStringLiteral("O instalador não foi aberto: o resumo SHA-256 do ficheiro não "
                                           "corresponde ao do índice de atualizações."));
                    AddLine(where);
                    break;
                case InstallerOutcome::Failed:
                    qWarning().noquote() << result->error;
                    ShowServiceUnavailable(2);
                    Label1->clear();
                    break;
                case InstallerOutcome::NoRangeSupport: ShowServiceUnavailable(2); break;
                case InstallerOutcome::Cancelled:
                case InstallerOutcome::Closed: break;
            }
            BtnCancel->setEnabled(false);
            FAllowFormClose = true;
            if (FCloseRequested) close();
        });
}

void TViewMainFreshet::UpdateProgress(const QString& aText, qint64 aMax, qint64 aPosition) {
    if (aMax > 0) FProgressMax = aMax;
    if (aPosition > FProgressPos) FProgressPos = aPosition;
    // The bar holds an int: large files are shown in coarser steps.
    int shift = 0;
    while ((FProgressMax >> shift) > INT_MAX) ++shift;
    ProgressBarPart1->setRange(0, static_cast<int>(FProgressMax >> shift));
    ProgressBarPart1->setValue(static_cast<int>(qMin(FProgressPos, FProgressMax) >> shift));
    Label1->setText(aText);
    BtnCancel->setEnabled(true);
}

std::function<void(qint64, qint64, const QString&)> TViewMainFreshet::ProgressRelay() {
    QPointer<TViewMainFreshet> self(this);
    return [self](qint64 aMax, qint64 aPosition, const QString& aText) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, aMax, aPosition, aText] {
                if (self) self->UpdateProgress(aText, aMax, aPosition);
            },
            Qt::QueuedConnection);
    };
}

void TViewMainFreshet::BtnCancelClick() {
    BtnCancel->setEnabled(false);
    FCancelDownload = true;
}

void TViewMainFreshet::closeEvent(QCloseEvent* aEvent) {
    if (FAllowFormClose && !FWorker) {
        aEvent->accept();
        return;
    }
    // A worker is still running: ask it to stop creating segments and close
    // once it has ended (WorkerEnded / the result steps call close again).
    aEvent->ignore();
    if (FCloseRequested) return;
    FCloseRequested = true;
    if (FCancelDownload) AddLine(QStringLiteral("Cancelling the download process may take some time."));
    FClosingForm = true;
    BtnCancel->setEnabled(false);
}

void TViewMainFreshet::RunWorker(std::function<void()> aWork, std::function<void()> aDone) {
    if (FWorker) FWorker->wait();  // the previous one has already delivered its result
    FWorker.reset(QThread::create(std::move(aWork)));
    connect(FWorker.get(), &QThread::finished, this, [this, done = std::move(aDone)] {
        WorkerEnded();
        done();
    });
    FWorker->start();
}

void TViewMainFreshet::WorkerEnded() {
    if (!FWorker) return;
    FWorker->wait();
    // Deleted later: this runs inside one of its signals.
    FWorker.release()->deleteLater();
}

void TViewMainFreshet::AddLine(const QString& aLine) {
    FLines.append(aLine);
    Memo1->setPlainText(FLines.join(u'\n'));
    qInfo().noquote() << aLine;
}

void TViewMainFreshet::ReplaceLastLines(int aCount, const QStringList& aLines) {
    for (int i = 0; i < aCount && !FLines.isEmpty(); ++i) FLines.removeLast();
    for (const QString& line : aLines) {
        FLines.append(line);
        qInfo().noquote() << line;
    }
    Memo1->setPlainText(FLines.join(u'\n'));
}

void TViewMainFreshet::ShowServiceUnavailable(int aReplaceCount) {
    ReplaceLastLines(aReplaceCount, {kUnavailable1, kUnavailable2});
}

bool TViewMainFreshet::OpenInstaller(const QString& aPath) {
    if (!FLauncher.isEmpty()) return QProcess::startDetached(FLauncher, {aPath});
    return QDesktopServices::openUrl(QUrl::fromLocalFile(aPath));
}

void TViewMainFreshet::EndProgram() {
    FAllowFormClose = true;
    close();
    QCoreApplication::quit();
}
