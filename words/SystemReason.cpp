/*
 * Turns an errno value into a short translated phrase that callers set inside a longer sentence,
 * choosing by whether the file was being read or written.
 */
#include "words/SystemReason.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace words {

namespace {
class SystemReasons {
    Q_DECLARE_TR_FUNCTIONS(SystemReasons)
};
}  // namespace

QString SystemReason(int error, FileAccess access) {
    const bool reading = access == FileAccess::Reading;
    switch (error) {
        case EACCES:
        case EPERM: return reading ? SystemReasons::tr("no permission to read it") : SystemReasons::tr("no permission to write it");
        case EISDIR: return SystemReasons::tr("it is a folder");
        // A write can create the file, so a missing path then points to the folder: ENOENT while
        // writing gives "its folder is not there".
        case ENOENT:
        case ENOTDIR: return reading ? SystemReasons::tr("it is not there") : SystemReasons::tr("its folder is not there");
        case EIO: return reading ? SystemReasons::tr("an error while reading") : SystemReasons::tr("an error while writing");
        case ELOOP: return SystemReasons::tr("the symbolic links form a loop");
        case ENOSPC: return SystemReasons::tr("the disk is full");
        case EDQUOT: return SystemReasons::tr("the disk quota is used up");
        case EFBIG: return SystemReasons::tr("the file would be larger than the limit allows");
        case EROFS: return SystemReasons::tr("the file system is read-only");
        // strerror answers in the locale's encoding, hence fromLocal8Bit; tr() is not consulted
        // for it.
        default: return QString::fromLocal8Bit(std::strerror(error));  // the system's own words
    }
}

}  // namespace words
