// A file or folder that a test makes write-protected, so that writing into it fails the way it
// fails for a user: also when the tests run as root, whose capabilities pass over file
// permissions. For the guard's lifetime the calling thread gives up those capabilities (the
// program's file and database work happens on that thread) and the path loses its write
// permissions; both come back at the end.
#pragma once

#include <QFile>
#include <QString>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class WriteProtection {
public:
    explicit WriteProtection(QString path) : path_(std::move(path)) {
        permissions_ = QFile::permissions(path_);
        QFile::setPermissions(path_, permissions_ & ~(QFile::WriteOwner | QFile::WriteUser |
                                                      QFile::WriteGroup | QFile::WriteOther));
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (syscall(SYS_capget, &header_, saved_) == 0) {
            __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
            for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
                reduced[capability / 32].effective &= ~(1u << (capability % 32));
            }
            dropped_ = syscall(SYS_capset, &header_, reduced) == 0;
        }
    }
    ~WriteProtection() {
        if (dropped_) {
            syscall(SYS_capset, &header_, saved_);
        }
        QFile::setPermissions(path_, permissions_);
    }
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

private:
    QString path_;
    QFile::Permissions permissions_;
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};
