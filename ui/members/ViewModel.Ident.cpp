/*
 * Runs the external card reader program for one card and keeps the card list of the entity on
 * screen. The reader's settings sit behind one mutex and are copied out before a read starts, so
 * the blocking Read works on a worker with its own values. The view model binds a list at once, or
 * binds nothing, fetches the cards by entity id and fills the list when they arrive. Lists hold
 * plain pointers, so the collectors keep the card objects alive. The shared cancel flag doubles as
 * the sign that a read is running.
 */
#include "ViewModel.Ident.h"

#include "DB.Client.Ident.h"
#include "DB.Schema.h"
#include "Sys.InitApp.h"
#include "SysVarRestConnection.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>

namespace {

// Guards the three settings below. It is not recursive, so no method here may call another of the
// locking ones while holding it.
QMutex gReaderLock;
QString gProgram;
QString gFolder;
// Milliseconds: two minutes unless SetTimeoutMs changes it.
int gTimeoutMs = 120000;

// Holds the objects of a fetched card list while the list is bound.
struct TFetched {
    // Members are destroyed in reverse order, so the card list goes before the client that fetched
    // it.
    std::unique_ptr<TDBClientIdent> Client;
    std::unique_ptr<TDBList<TIdent>> Cards;
};

}  // namespace

QString TCardReader::Program() {
    QMutexLocker lock(&gReaderLock);
    // An empty name means none was set, so SetProgram with an empty string brings the default path
    // back.
    if (!gProgram.isEmpty()) return gProgram;
#ifdef Q_OS_WIN
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Doorwell.exe"));
#else
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Doorwell"));
#endif
}

void TCardReader::SetProgram(const QString& aProgram) {
    QMutexLocker lock(&gReaderLock);
    gProgram = aProgram;
}

int TCardReader::TimeoutMs() {
    QMutexLocker lock(&gReaderLock);
    return gTimeoutMs;
}

void TCardReader::SetTimeoutMs(int aMs) {
    QMutexLocker lock(&gReaderLock);
    gTimeoutMs = aMs;
}

QString TCardReader::ExchangeFolder() {
    {
        // The block ends the lock before GetDataFolder is called, so the mutex is held just for
        // the copy.
        QMutexLocker lock(&gReaderLock);
        if (!gFolder.isEmpty()) return gFolder;
    }
    return GetDataFolder(TSysVarRestConnection::GetInstance().UserNameGymId());
}

void TCardReader::SetExchangeFolder(const QString& aFolder) {
    QMutexLocker lock(&gReaderLock);
    gFolder = aFolder;
}

QString TCardReader::ExitMessage(int aExitCode) {
    switch (aExitCode) {
    case 0: return QString();
    case 1: return QStringLiteral("A leitura do cartão foi cancelada no leitor.");
    case 2: return QStringLiteral("Leitor sem ligação.");
    case 3: return QStringLiteral("Erro ao gravar o cartão.");
    case 4: return QStringLiteral("Não foi possível ler a configuração do leitor de cartões.");
    default: return QStringLiteral("O leitor de cartões terminou com o código %1.").arg(aExitCode);
    }
}

QString TCardReader::ReadFirstLineOfFile(const QString& aFileName) {
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    // Doorwell writes in the system's 8-bit code page.
    const QByteArray line = file.readLine();
    // readLine keeps the line end, and the trim takes it off: "1234" followed by CR LF gives
    // "1234".
    return QString::fromLocal8Bit(line).trimmed();
}

TCardReadResult TCardReader::Read(const QString& aProgram, const QString& aFolder, int aTimeoutMs,
                                  const std::shared_ptr<std::atomic_bool>& aCancel) {
    // The outcome starts as Failed, so the early returns below only need to set a message.
    TCardReadResult r;
    if (aFolder.isEmpty() || !QDir().mkpath(aFolder)) {
        r.Message = QStringLiteral("Não foi possível preparar a pasta de dados para o leitor de cartões.");
        return r;
    }
    // A name of its own for every read: an older or foreign file never
    // passes for this card.
    const QString file = QDir(aFolder).filePath(
        QStringLiteral("cardnumber-%1.txt").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0')));
    // The name pads the random number to 16 hex digits: 255 would give
    // cardnumber-00000000000000ff.txt.
    QFile::remove(file);
    QProcess process;
    process.setProgram(aProgram);
    process.setArguments({QDir::toNativeSeparators(file)});
    process.setWorkingDirectory(QFileInfo(aProgram).absolutePath());
    // With all three streams on the null device, the exit code and the exchange file are the
    // program's only answer.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    // Starting has its own limit of ten seconds; aTimeoutMs counts only from the moment the
    // program runs.
    if (!process.waitForStarted(10000)) {
        r.Message = QStringLiteral("Não foi possível iniciar o leitor de cartões (%1).").arg(QFileInfo(aProgram).fileName());
        QFile::remove(file);
        return r;
    }
    const QDeadlineTimer deadline(aTimeoutMs);
    // Waiting in slices of 100 ms lets a cancellation be noticed soon instead of at the end of the
    // timeout.
    while (!process.waitForFinished(100)) {
        // waitForFinished also returns false for a process that has already ended; without this
        // check the loop would go on to the deadline and report a timeout.
        if (process.state() == QProcess::NotRunning) break;
        // A null aCancel means the read cannot be cancelled. When both apply, cancelling wins over
        // the timeout.
        const bool cancelled = aCancel && aCancel->load();
        if (cancelled || deadline.hasExpired()) {
            process.kill();
            // Gives the killed process up to five seconds to end before its file is removed.
            process.waitForFinished(5000);
            QFile::remove(file);
            r.Outcome = cancelled ? TCardReadResult::TOutcome::Cancelled : TCardReadResult::TOutcome::TimedOut;
            r.Message = cancelled ? QString() : QStringLiteral("O leitor de cartões não respondeu a tempo.");
            return r;
        }
    }
    const bool clean = process.exitStatus() == QProcess::NormalExit;
    // An exit code means something only after a normal exit. A crash gets -1, and the file is read
    // for code 0 alone.
    const int code = clean ? process.exitCode() : -1;
    const QString number = clean && code == 0 ? ReadFirstLineOfFile(file) : QString();
    QFile::remove(file);
    if (!clean) {
        r.Message = QStringLiteral("O leitor de cartões terminou de forma inesperada.");
    } else if (code != 0) {
        r.Message = ExitMessage(code);
    } else if (number.isEmpty()) {
        r.Message = QStringLiteral("O leitor de cartões não devolveu nenhum cartão.");
    } else {
        r.Outcome = TCardReadResult::TOutcome::Read;
        r.CardNumber = number;
    }
    return r;
}

TViewModelIdent::TViewModelIdent(QObject* aParent)
    : TViewModelBase(aParent), FCards(std::make_unique<TGarbageCollector>()), FPreviousCards(std::make_unique<TGarbageCollector>()) {}

TViewModelIdent::~TViewModelIdent() {
    // A read still running ends with the screen.
    if (FCancelRead) FCancelRead->store(true);
}

void TViewModelIdent::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

void TViewModelIdent::Bind(TDBList<TIdent>* aIdentList, TEntity* aEntity) {
    // The cards of the list before the previous one go; the previous list
    // may still be held by its entity until the host lets it go.
    FPreviousCards = std::move(FCards);
    FCards = std::make_unique<TGarbageCollector>();
    FEntity = aEntity;
    FIdentList = aIdentList;
    // No card is current in a newly bound list.
    FCurrentIndex = -1;
}

void TViewModelIdent::SetIdentList(TDBList<TIdent>* aIdentList, TEntity* aEntity, std::function<void()> aLoaded) {
    // A fetch still pending under this key is for an entity shown earlier and must not fill the
    // view after this list is bound.
    Tasks().Cancel(QStringLiteral("cards"));
    Bind(aIdentList, aEntity);
    if (aLoaded) aLoaded();
}

void TViewModelIdent::SetEntity(TEntity* aEntity, std::function<void()> aLoaded) {
    if (!aEntity) {
        SetIdentList(nullptr, nullptr, std::move(aLoaded));
        return;
    }
    const TFieldMeta* field = aEntity->ClassMeta().FindField("FIdentList");
    // An entity without a positive id cannot be fetched by id, so its own list is bound as it is.
    const bool unread = field && field->List(aEntity).HasUnreadDescriptor() && aEntity->Id() > 0;
    if (!unread) {
        SetIdentList(&aEntity->IdentList(), aEntity, std::move(aLoaded));
        return;
    }
    // Shown empty until the server answers.
    Tasks().Cancel(QStringLiteral("cards"));
    Bind(nullptr, aEntity);
    const qint32 id = qint32(aEntity->Id());
    Tasks().Run(
        QStringLiteral("cards"),
        [id] {
            auto f = std::make_shared<TFetched>();
            f->Client = std::make_unique<TDBClientIdent>();
            f->Cards = f->Client->GetByEntity(id);
            return f;
        },
        [this, aEntity, aLoaded](std::shared_ptr<TFetched>&& aFetched) {
            // The user may have moved to another entity meanwhile; the answer for the earlier one
            // is dropped.
            if (FEntity != aEntity) return;
            TDBList<TIdent>& list = aEntity->IdentList();
            // Emptied first, so that the fetched cards replace what the list held instead of being
            // added to it.
            list.Clear();
            if (aFetched->Cards)
                for (TIdent* card : *aFetched->Cards) list.Add(card);
            // The list has only pointers to the cards, so the fetched objects are handed to
            // FCards. This comes after the loop because the move empties aFetched.
            FCards->Add(std::make_unique<std::shared_ptr<TFetched>>(std::move(aFetched)));
            // Set directly and not through Bind, which would push the cards just stored in FCards
            // into the previous collector.
            FIdentList = &list;
            if (aLoaded) aLoaded();
        });
}

int TViewModelIdent::Count() const { return FIdentList ? int(FIdentList->Count()) : 0; }

TIdent* TViewModelIdent::Card(int aIndex) const {
    if (!FIdentList || aIndex < 0 || aIndex >= Count()) return nullptr;
    return static_cast<TIdent*>(FIdentList->RawItems().at(aIndex));
}

TIdent* TViewModelIdent::AddNewIdent(int aCheckFingerPrint, const QString& aCardNumber) {
    // No list is bound while a fetch is running, so no card can be added until it ends.
    if (!FIdentList) return nullptr;
    // FCards owns the new card; the list receives just its address.
    auto* card = FCards->Add(std::make_unique<TIdent>());
    card->SetId(0);
    card->SetCardNumber(aCardNumber);
    card->SetCheckFingerPrint(aCheckFingerPrint);
    card->SetSponsor(0);
    card->SetEntityId(FEntity);
    FIdentList->Add(card);
    FCurrentIndex = Count() - 1;
    return card;
}

void TViewModelIdent::RemoveByIndex(int aIndex) {
    // An index out of range gives a null card and nothing happens. The card leaves the list, but
    // its owner keeps the object.
    if (TIdent* card = Card(aIndex)) FIdentList->Remove(card);
}

bool TViewModelIdent::StartCardRead(std::function<void(const TCardReadResult&)> aDone) {
    // The flag exists exactly as long as a read is pending, so it serves as the busy mark too.
    if (FCancelRead) return false;
    // Shared with the worker, which can still look at the flag after this view model is gone.
    auto cancel = std::make_shared<std::atomic_bool>(false);
    FCancelRead = cancel;
    // The settings are copied before the job starts; a change during the read affects only the
    // next one.
    const QString program = TCardReader::Program();
    const QString folder = TCardReader::ExchangeFolder();
    const int timeout = TCardReader::TimeoutMs();
    Tasks().Run(
        QStringLiteral("cardread"), [program, folder, timeout, cancel] { return TCardReader::Read(program, folder, timeout, cancel); },
        [this, aDone](TCardReadResult&& aResult) {
            // Cleared before aDone is called, so that aDone may start another read.
            FCancelRead.reset();
            if (aDone) aDone(aResult);
        },
        [this, aDone](const QString& aText) {
            FCancelRead.reset();
            TCardReadResult r;
            r.Message = aText;
            if (aDone) aDone(r);
        });
    return true;
}

void TViewModelIdent::CancelCardRead() {
    // Only asks for the end: IsReading stays true until the worker has noticed the flag and its
    // result has come back.
    if (FCancelRead) FCancelRead->store(true);
}
