#include "platform/NameGuard.h"

#include "platform/FilePath.h"

#include "TestUtilities.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// What the guarded process does after it has made a file and set its guard to watch it,
// and whether the name is to be there once the process is gone.
struct Ending
{
    const char* name;
    void (*act)(NameGuard& guard, const QByteArray& path);
    bool remains;
};

const Ending endings[] = {
    {"KilledWhileWatching", [](NameGuard&, const QByteArray&) { ::raise(SIGKILL); }, false},
    {"TerminatedWhileWatching", [](NameGuard&, const QByteArray&) { ::raise(SIGTERM); }, false},
    {"KilledAfterRelease",
     [](NameGuard& guard, const QByteArray&) {
         guard.release();
         ::raise(SIGKILL);
     },
     true},
    {"KilledAfterTheNameWentToAnotherFile",
     [](NameGuard&, const QByteArray& path) {
         ::unlink(path.constData());
         ::close(::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
         ::raise(SIGKILL);
     },
     true},
    {"EndedNormally", [](NameGuard&, const QByteArray&) {}, true},
};

class NameGuardTest : public ::testing::TestWithParam<Ending>
{
};

TEST_P(NameGuardTest, TheWatcherRemovesTheNameOnlyWhileItIsTheProcesssOwn)
{
    testutil::TempDir dir;
    const QByteArray path = NativePath(dir.file(QStringLiteral("hidden")));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        {
            NameGuard guard;
            const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
            guard.watch(path, fd);
            GetParam().act(guard, path);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The watcher is a process of its own: give it a moment to see the end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::access(path.constData(), F_OK) == 0 && !GetParam().remains && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(GetParam().remains ? 50 : 0));
    EXPECT_EQ(::access(path.constData(), F_OK) == 0, GetParam().remains);
}

INSTANTIATE_TEST_SUITE_P(Endings, NameGuardTest, ::testing::ValuesIn(endings),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

} // namespace
