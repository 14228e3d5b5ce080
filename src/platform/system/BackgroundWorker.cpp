#include "platform/system/BackgroundWorker.h"

#include "platform/system/PendingWork.h"
#include "platform/system/ThreadChecks.h"
#include "platform/system/qt/QtApplication.h"
#include "platform/time/Scheduler.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRunnable>
#include <QThreadPool>

#include <list>

namespace velmora {
namespace {

/// Runs work on a pool of threads, and reports it done on the main thread. Each piece of work goes to the pool as a
/// task and comes back as an event, both made before they pass to the other thread, so that the thread checks see
/// the order.
class ThreadedWorker : public BackgroundWorker {
public:
    ThreadedWorker() : reports_(*this) {}

    void run(std::function<void()> work, Callback<> done) override
    {
        const auto job = jobs_.insert(jobs_.end(), {.done = std::move(done)});
        auto* const task = new Task(reports_, job, std::move(work));
        happensBefore(task);
        threads_.start(task);
    }

private:
    struct Job {
        Callback<> done;
        PendingWork pending;
    };
    using JobPlace = std::list<Job>::iterator;

    /// Tells the main thread that a job's work is over.
    struct Finished : QEvent {
        static inline const auto TYPE = static_cast<QEvent::Type>(QEvent::registerEventType());

        explicit Finished(JobPlace job) : QEvent(TYPE), job(job) {}

        JobPlace job;
    };

    /// Hears, on the main thread, the work that is over.
    class Reports : public QObject {
    public:
        explicit Reports(ThreadedWorker& worker) : worker_(worker) {}

        bool event(QEvent* event) override
        {
            // Before the event is read at all, since a pooled thread wrote it.
            happensAfter(event);
            if (event->type() != Finished::TYPE)
                return QObject::event(event);
            worker_.finish(static_cast<Finished&>(*event).job);
            return true;
        }

    private:
        ThreadedWorker& worker_;
    };

    /// One job's work, run by a pooled thread, which the pool then deletes.
    class Task : public QRunnable {
    public:
        Task(Reports& reports, JobPlace job, std::function<void()> work)
            : reports_(reports), job_(job), work_(std::move(work))
        {}

        void run() override
        {
            // Before any member is read, since the main thread wrote them.
            happensAfter(this);
            runWork(std::exchange(work_, nullptr));
            auto* const finished = new Finished(job_);
            happensBefore(finished);
            QCoreApplication::postEvent(&reports_, finished);
        }

    private:
        /// Ends with `work` destroyed, so that what it holds is let go before the main thread hears it is over.
        static void runWork(std::function<void()> work)
        {
            try {
                work();
            } catch (const std::exception& error) {
                qWarning("Background work failed: %s", error.what());
            }
        }

        Reports& reports_;
        JobPlace job_;
        std::function<void()> work_;
    };

    void finish(JobPlace job)
    {
        Scheduler::instance().schedule(0ms, std::move(job->done));
        jobs_.erase(job);
    }

    std::list<Job> jobs_; ///< Touched by the main thread alone.
    /// Ended after the pool, which waits for its threads, so that no report comes after it.
    Reports reports_;
    QThreadPool threads_;
};

} // namespace

void BackgroundWorker::endSharedThreads()
{
    QThreadPool::globalInstance()->waitForDone();
}

std::shared_ptr<BackgroundWorker> BackgroundWorker::standard()
{
    ensureQtApplication();
    return std::make_shared<ThreadedWorker>();
}

} // namespace velmora
