#include "platform/system/BackgroundWorker.h"

#include "platform/system/PendingWork.h"
#include "platform/system/qt/QtApplication.h"
#include "platform/time/Scheduler.h"

#include <QThreadPool>

#include <list>

namespace velmora {
namespace {

/// Runs work on a pool of threads, and reports it done on the main thread.
class ThreadedWorker : public BackgroundWorker {
public:
    void run(std::function<void()> work, Callback<> done) override
    {
        const auto job = jobs_.insert(jobs_.end(), {.done = std::move(done)});
        threads_.start([this, job, work = std::move(work)] {
            try {
                work();
            } catch (const std::exception& error) {
                qWarning("Background work failed: %s", error.what());
            }
            QMetaObject::invokeMethod(
                &threads_, [this, job] { finish(job); }, Qt::QueuedConnection);
        });
    }

private:
    struct Job {
        Callback<> done;
        PendingWork pending;
    };

    void finish(std::list<Job>::iterator job)
    {
        Scheduler::instance().schedule(0ms, std::move(job->done));
        jobs_.erase(job);
    }

    std::list<Job> jobs_; ///< Touched by the main thread alone.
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
