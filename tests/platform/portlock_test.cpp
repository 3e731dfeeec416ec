#include <platform/portlock.h>

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A device to lock: a pseudo-terminal's client side, as a USB serial adapter's device is.
class PortLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(host_, 0);
        ASSERT_EQ(::grantpt(host_), 0);
        ASSERT_EQ(::unlockpt(host_), 0);
        path_ = QString::fromLocal8Bit(::ptsname(host_));
    }
    void TearDown() override { ::close(host_); }

    // Whether another program could take the lock now.
    bool othersCanLock() const {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_NOCTTY);
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return locked;
    }

    int host_ = -1;
    QString path_;
};

TEST_F(PortLockTest, OursUntilReleasedAndBusyForASecondHolder) {
    PortLock lock;
    ASSERT_EQ(lock.acquire(path_), PortLock::Result::Locked);
    EXPECT_FALSE(othersCanLock());
    PortLock second;
    EXPECT_EQ(second.acquire(path_), PortLock::Result::Busy);
    lock.release();
    EXPECT_TRUE(othersCanLock());
    EXPECT_EQ(second.acquire(path_), PortLock::Result::Locked);
}

TEST_F(PortLockTest, GoingOutOfScopeReleases) {
    {
        PortLock lock;
        ASSERT_EQ(lock.acquire(path_), PortLock::Result::Locked);
    }
    EXPECT_TRUE(othersCanLock());
}

TEST_F(PortLockTest, ANameWithoutAFolderIsADeviceAndAMissingOneIsUnavailable) {
    PortLock lock;
    // "pts/3" is how a port list names the device of "/dev/pts/3".
    EXPECT_EQ(lock.acquire(path_.mid(int(qstrlen("/dev/")))), PortLock::Result::Locked);
    EXPECT_FALSE(othersCanLock());
    EXPECT_EQ(lock.acquire(QStringLiteral("ttyNoSuchDevice9")), PortLock::Result::Unavailable);
    EXPECT_TRUE(othersCanLock()) << "a new acquire lets go of the old lock";
}

} // namespace
