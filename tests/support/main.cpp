#include "platform/object/RunState.h"
#include "platform/object/Trace.h"
#include "platform/system/BackgroundWorker.h"

#include <gmock/gmock.h>

namespace {

/// Gives every test a run of its own, in which any fault of the program is a failure.
class FreshRun : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        velmora::setFaultSink([](const std::string& fault) { ADD_FAILURE() << fault; });
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        velmora::setTraceSink(nullptr);
        velmora::setFaultSink(nullptr);
        velmora::endRun();
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
    const int result = RUN_ALL_TESTS();
    velmora::BackgroundWorker::endSharedThreads();
    return result;
}
