#include <platform/portlock.h>

#include <pseudoterminal.h>

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A device to lock: a pseudo-terminal's client side, as a USB serial adapter's device is.
class PortLockTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host_.isValid()); }

    const QString& path() const { return host_.slavePath(); }

    // Whether another program could take the lock now.
    bool othersCanLock() const {
        const int fd = ::open(QFile::encodeName(path()).constData(), O_RDWR | O_NOCTTY);
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return locked;
    }

    PseudoTerminal host_;
};

TEST_F(PortLockTest, OursUntilReleasedAndBusyForASecondHolder) {
    PortLock lock;
    ASSERT_EQ(lock.acquire(path()), PortLock::Result::Locked);
    EXPECT_FALSE(othersCanLock());
    PortLock second;
    EXPECT_EQ(second.acquire(path()), PortLock::Result::Busy);
    lock.release();
    EXPECT_TRUE(othersCanLock());
    EXPECT_EQ(second.acquire(path()), PortLock::Result::Locked);
}

TEST_F(PortLockTest, GoingOutOfScopeReleases) {
    {
        PortLock lock;
        ASSERT_EQ(lock.acquire(path()), PortLock::Result::Locked);
    }
    EXPECT_TRUE(othersCanLock());
}

TEST_F(PortLockTest, ANameWithoutAFolderIsADeviceAndAMissingOneIsUnavailable) {
    PortLock lock;
    // "pts/3" is how a port list names the device of "/dev/pts/3".
    EXPECT_EQ(lock.acquire(path().mid(int(qstrlen("/dev/")))), PortLock::Result::Locked);
    EXPECT_FALSE(othersCanLock());
    EXPECT_EQ(lock.acquire(QStringLiteral("ttyNoSuchDevice9")), PortLock::Result::Unavailable);
    EXPECT_TRUE(othersCanLock()) << "a new acquire lets go of the old lock";
}

} // namespace
