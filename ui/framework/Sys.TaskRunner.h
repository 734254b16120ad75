#pragma once
// The one way a screen runs server calls: a job runs on a worker of the
// screens' thread pool, the result is applied on the GUI thread.
//
//   FTasks.Run(QStringLiteral("load"),
//       [filter] {                          // worker: values only, own clients
//           TMemberPage page;
//           page.Client = std::make_unique<TDBClientMember>();
//           page.Rows = page.Client->GetAllByGenericFilter(...);
//           return page;                    // moved to the GUI thread
//       },
//       [this](TMemberPage&& page) { ... },        // GUI thread
//       [this](const QString& aText) { ... },      // GUI thread: mapped error text
//       [this] { ... });                           // GUI thread: after either
//
// Rules:
// - A job touches nothing the frame or the view model owns: it captures
//   values (or shared_ptr to state it shares), makes its own data clients
//   (each call opens its own server connection) and returns what it decoded
//   together with the client that owns it.
// - The GUI thread never waits for a job.
// - A newer job on the same channel replaces the older one: an older job that
//   has not started never runs, one that runs is not interrupted, and its
//   result is dropped (no callback at all, not even the final one).
// - When the runner is destroyed (its view model or frame closed), the
//   results of its jobs are dropped; nothing of the owner is touched.
// - An exception of the job (or of the done step) becomes the text of the
//   core's error translation; it goes to the error step, or, when the job
//   has none, to the Failed signal.
// - An empty channel names no channel: such jobs never replace each other.
// - A runner lives on the GUI thread and Run is called there.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class QThreadPool;

class TTaskRunner : public QObject {
    Q_OBJECT
public:
    using TErrorProc = std::function<void(const QString&)>;
    using TProc = std::function<void()>;

    explicit TTaskRunner(QObject* aParent = nullptr);
    ~TTaskRunner() override;

    template <typename TWork, typename TDone>
    void Run(const QString& aChannel, TWork aWork, TDone aDone, TErrorProc aError = {}, TProc aFinally = {}) {
        using R = std::invoke_result_t<TWork&>;
        // Held by pointer so that move-only captures (a unique_ptr) are fine.
        auto work = std::make_shared<TWork>(std::move(aWork));
        auto done = std::make_shared<TDone>(std::move(aDone));
        Start(aChannel,
              [work, done]() -> TProc {
                  if constexpr (std::is_void_v<R>) {
                      (*work)();
                      return [done] { (*done)(); };
                  } else {
                      auto result = std::make_shared<R>((*work)());
                      return [done, result] { (*done)(std::move(*result)); };
                  }
              },
              std::move(aError), std::move(aFinally));
    }

    // The channel's job, if any, is replaced by nothing: it does not start if
    // it has not, and its result is dropped.
    void Cancel(const QString& aChannel);
    // While held (a count: every Hold needs its Release), jobs given to Run
    // wait and start, in order, at the last Release; they count as running
    // meanwhile and replace each other as usual. A start that must not
    // compete with the first paint holds its runner until then.
    void Hold();
    void Release();
    // Jobs given while held that wait for the last Release.
    int HeldCount() const;
    // Some job of this runner will still hand back its result.
    bool IsBusy() const;
    bool IsRunning(const QString& aChannel) const;

    // The screens' pool (at least eight workers: jobs wait on the network).
    static QThreadPool& Pool();
    // Jobs of every runner whose end has not yet reached the GUI thread
    // (dropped ones included). The gallery and the tests wait for zero.
    static int Outstanding();
    // The text a job's failure shows: the core's translation of the exception.
    static QString ErrorText(const std::exception& aError);

signals:
    // The runner went from idle to busy (true) or back (false).
    void BusyChanged(bool aBusy);
    // A job without an error step failed; the mapped text.
    void Failed(const QString& aMessage);

private:
    struct TJob;
    struct TState;
    void Start(const QString& aChannel, std::function<TProc()> aWork, TErrorProc aError, TProc aFinally);
    static void Deliver(const std::shared_ptr<TJob>& aJob, TProc aApply, bool aFailed, const QString& aError);
    void Finish(const std::shared_ptr<TJob>& aJob, bool aWasBusy);
    bool IsCurrent(const TJob& aJob) const;

    std::unique_ptr<TState> F;
};
