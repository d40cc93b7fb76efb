/*
 * Turns an errno value into a reason the player can read; the access kind picks the wording where
 * reading and writing differ.
 */
#include "ui/SystemReason.h"

#include <cerrno>
#include <cstring>

namespace ui {

QString SystemReason(int error, FileAccess access) {
    const bool reading = access == FileAccess::Reading;
    switch (error) {
        case EACCES:
        case EPERM: return reading ? QString::fromUtf8("沒有讀取的權限") : QString::fromUtf8("沒有寫入的權限");
        case EISDIR: return QString::fromUtf8("那是一個資料夾");
        case EIO: return reading ? QString::fromUtf8("讀取時發生錯誤") : QString::fromUtf8("寫入時發生錯誤");
        case ELOOP: return QString::fromUtf8("符號連結形成迴圈");
        case ENOSPC: return QString::fromUtf8("磁碟已滿");
        case EDQUOT: return QString::fromUtf8("磁碟配額已用完");
        case EFBIG: return QString::fromUtf8("檔案超過允許的大小");
        case EROFS: return QString::fromUtf8("檔案系統是唯讀的");
        // Other codes get the C library's own text, which is in the locale's encoding and not
        // necessarily UTF-8.
        default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

}  // namespace ui
