/*
 * Turns outcome codes into the Chinese text shown to the player, along with the questions and
 * button labels that go with them. The functions keep no state and show nothing themselves.
 * NicknameRefusal and MapReadProblem return an empty string when there is nothing to report, so
 * callers must test for that first.
 */
#include "ui/Words.h"

#include "ui/SystemReason.h"

namespace ui {

namespace {
QString Quoted(const std::string& path) { return "\"" + QString::fromStdString(path) + "\""; }
}  // namespace

QString NicknameRefusal(const platform::Outcome<game::NicknameCheck>& check) {
    switch (check.code) {
        case game::NicknameCheck::Accepted: return {};
        case game::NicknameCheck::Empty: return QString::fromUtf8("請自己取一個的暱稱啦!");
        case game::NicknameCheck::TooLong: return QString::fromUtf8("暱稱最多只能有24個字元喔!");
    }
    // Reached only by a code outside the listed ones, which then counts as accepted.
    return {};
}

QString SheetFailure(const platform::FileOutcome& sheet) {
    const QString file = Quoted(sheet.file);
    switch (sheet.code) {
        case platform::FileStatus::Missing: return QString::fromUtf8("找不到圖檔 %1。").arg(file);
        case platform::FileStatus::NotAPicture: return QString::fromUtf8("圖檔 %1 不是可讀的 BMP 圖片。").arg(file);
        case platform::FileStatus::NotAFile:
            return QString::fromUtf8("圖檔 %1 不是一般檔案（是具名管道、裝置或通訊端）。").arg(file);
        // Takes every remaining code, success included, so call this only for a sheet that failed.
        default:
            // Both values go in through one arg() call, so a "%2" within the file name is not
            // replaced by the reason.
            return QString::fromUtf8("圖檔 %1 無法讀取（%2）。")
                .arg(file, SystemReason(sheet.systemError, FileAccess::Reading));
    }
}

QString MapReadProblem(const platform::FileOutcome& read) {
    // Other outcomes, a missing map file among them, give no message.
    if (read.code != platform::FileStatus::Unreadable && read.code != platform::FileStatus::Directory) return {};
    return QString::fromUtf8("地圖檔 %1 無法讀取（%2）。遊戲以空白地圖開始；儲存地圖前會先詢問是否覆蓋它。")
        .arg(Quoted(read.file), SystemReason(read.systemError, FileAccess::Reading));
}

QString OverwriteUnreadMapQuestion(const std::string& mapPath) {
    return QString::fromUtf8("地圖檔 %1 在開始時無法讀取，目前的地圖不是從它來的。要用目前的地圖覆蓋它嗎?")
        .arg(Quoted(mapPath));
}
QString OverwriteAnswer() { return QString::fromUtf8("覆蓋"); }
QString CancelAnswer() { return QString::fromUtf8("取消"); }

QString SaveReport(const platform::FileOutcome& saved) {
    // Every failure gives the same text, without file name or reason.
    return saved.ok() ? QString::fromUtf8("儲存檔案完成!") : MapNotSaved();
}
QString MapNotSaved() { return QString::fromUtf8("檔案無法寫入!"); }

QString LeaveWithEditsQuestion() { return QString::fromUtf8("地圖已修改，尚未儲存。要先儲存再離開嗎?"); }
QString SaveAnswer() { return QString::fromUtf8("儲存"); }
QString DiscardAnswer() { return QString::fromUtf8("不儲存"); }

}  // namespace ui
