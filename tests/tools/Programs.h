#pragma once
// The map tool and Tiled's programs, run as a map maker runs them, for the tests of the Tiled bridge.
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <string>

namespace programs {

struct ProgramRun {
    int status = -1;  // -1: did not finish within the time, or crashed
    std::string out, err;
};

// Runs a program in the working directory, in this process's environment, with Qt's offscreen
// platform (Tiled's programs need one).
inline ProgramRun RunProgram(const QString& program, const QStringList& arguments, int timeoutMs = 120000) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {-1, process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

inline QString MapToolPath() { return QStringLiteral(BRAMBLE_BINARY_DIR "/tools/tinybramble-map"); }

inline ProgramRun MapTool(const QStringList& arguments) { return RunProgram(MapToolPath(), arguments); }

inline bool HaveTiled() {
    return !QStandardPaths::findExecutable("tiled").isEmpty() && !QStandardPaths::findExecutable("tmxrasterizer").isEmpty();
}

}  // namespace programs

#define REQUIRE_TILED() \
    if (!programs::HaveTiled()) GTEST_SKIP() << "Tiled is not installed (Debian package tiled; ./test.sh installs it)"
