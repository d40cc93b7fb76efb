#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <thread>
#include <vector>

#include <QLockFile>
#include <QSettings>

#include "platform/Big5.h"
#include "platform/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "tests/support/TestSupport.h"


using platform::Bitmap;

TEST(Big5, RoundTripsChineseAndCountsBytes) {
    const std::string big5 = platform::Utf8ToBig5("說");
    EXPECT_EQ(big5, "\xBB\xA1");
    EXPECT_EQ(platform::Utf8ToBig5("請自己取一個的暱稱啦!").size(), 21u);
    EXPECT_EQ(platform::Big5ToUtf8(platform::Utf8ToBig5("小明 說: hi")), "小明 說: hi");
}

TEST(Big5, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(platform::Utf8ToBig5("a😀b"), "a?b");
}

// A text ending in a lone lead byte must not change how the next text reads, nor may the bad
// result be kept for the next use of the same text.
TEST(Big5, EachTextIsDecodedOnItsOwn) {
    const QString broken = platform::FromBig5("AB\xA4");
    EXPECT_TRUE(broken.startsWith(QStringLiteral("AB")));
    EXPECT_EQ(platform::FromBig5("CD"), QStringLiteral("CD"));
    EXPECT_EQ(platform::FromBig5("CD"), QStringLiteral("CD"));
    EXPECT_EQ(platform::Big5ToUtf8(platform::Utf8ToBig5("七")), "七");
}

// The design's limits measure a text as Big5 bytes; a character Big5 lacks counts as a wide one,
// whatever its UTF-8 length, and nothing typed is changed on the way.
TEST(Big5, LengthsAsTheDesignCountsThemForAnyScript) {
    const struct {
        const char* text;
        std::size_t length;
        bool held;
    } cases[] = {
        {"", 0, true},
        {"Ann ?", 5, true},
        {"小明", 4, true},
        {"說: hi", 6, true},
        {"张伟", 4, false},        // simplified characters Big5 lacks
        {"민수", 4, false},        // hangul
        {"たろう", 6, false},      // kana
        {"José", 5, false},        // accents: é is wide, as Big5 has no é
        {"Jürgen", 7, false},
        {"e\xCC\x81", 3, false},  // a combining accent is a character of its own
        {"😀", 2, false},          // two UTF-16 code units, one character
        {"a😀b", 4, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::Big5LengthOfUtf8(c.text), c.length) << c.text;
        EXPECT_EQ(platform::Big5Length(QString::fromUtf8(c.text)), c.length) << c.text;
        EXPECT_EQ(platform::Big5Holds(c.text), c.held) << c.text;
    }
    EXPECT_FALSE(platform::Big5Holds("\xFF")) << "bytes that are not UTF-8";
}

TEST(MillisecondsSinceBoot, ElapsedWrapsAround) {
    EXPECT_TRUE(platform::TicksElapsed(100, 0, 60));
    EXPECT_FALSE(platform::TicksElapsed(100, 50, 60));
    EXPECT_TRUE(platform::TicksElapsed(20, 0xFFFFFFF0u, 36));   // 36 ms across the wrap
    EXPECT_FALSE(platform::TicksElapsed(20, 0xFFFFFFF0u, 37));
}

TEST(MillisecondsSinceBoot, CountsMillisecondsOfARunningClock) {
    const std::uint32_t before = platform::MillisecondsSinceBoot();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::uint32_t waited = platform::MillisecondsSinceBoot() - before;
    EXPECT_GE(waited, 29u);
    EXPECT_LT(waited, 5000u);
}

TEST(Bitmap, StretchedCopyReplicatesPixelsWithoutSmoothing) {
    Bitmap src(2, 2);
    src.setPixel(0, 0, 0x112233);
    src.setPixel(1, 0, 0x445566);
    src.setPixel(0, 1, 0x778899);
    src.setPixel(1, 1, 0xAABBCC);
    Bitmap dest(8, 8, 0);
    dest.copyRect({2, 2, 8, 8}, src, {0, 0, 2, 2});
    EXPECT_EQ(dest.pixel(1, 1), 0u);           // outside the target rectangle
    EXPECT_EQ(dest.pixel(2, 2), 0x112233u);
    EXPECT_EQ(dest.pixel(4, 4), 0x112233u);
    EXPECT_EQ(dest.pixel(5, 4), 0x445566u);
    EXPECT_EQ(dest.pixel(4, 5), 0x778899u);
    EXPECT_EQ(dest.pixel(7, 7), 0xAABBCCu);
}

TEST(Bitmap, StretchedCopyOfNothingFillsWithTheMissingColour) {
    Bitmap dest(4, 4, platform::kWhite);
    dest.copyRect({0, 0, 4, 4}, Bitmap(), {0, 0, 0, 0});
    EXPECT_EQ(dest.pixel(3, 3), platform::kMissingPixelColor);
}

TEST(Bitmap, DrawKeepsPixelsOfTheBottomLeftColourTransparent) {
    Bitmap sprite(3, 2, 0x00FF00);  // key colour green at (0, 1)
    sprite.setPixel(1, 0, 0xFF0000);
    sprite.setPixel(2, 1, 0x0000FF);
    Bitmap scene(5, 5, 0xFFFFFF);
    scene.draw(1, 1, sprite);
    EXPECT_EQ(scene.pixel(1, 1), 0xFFFFFFu);
    EXPECT_EQ(scene.pixel(2, 1), 0xFF0000u);
    EXPECT_EQ(scene.pixel(3, 2), 0x0000FFu);
    EXPECT_EQ(scene.pixel(1, 2), 0xFFFFFFu);
    scene.draw(-2, 4, sprite);  // partly outside: clipped, no crash
    EXPECT_EQ(scene.pixel(0, 4), 0xFFFFFFu);  // sprite column 2 of row 0 is green: transparent
}

// Whatever stands at the settings file's path, reading and writing a choice never blocks: only a
// regular file (or a link to one) is read and written; anything else gives the defaults and is
// left as it is.
TEST(Settings, OnlyARegularFileIsReadOrWritten) {
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool kept;
    } cases[] = {
        {"no file yet", [](const fs::path&) {}, true},
        {"a regular file", [](const fs::path& p) { testsupport::WriteFileBytes(p, "[General]\nother=1\n"); }, true},
        {"a link to a regular file", [](const fs::path& p) {
             testsupport::WriteFileBytes(p.parent_path() / "real.conf", "");
             fs::create_symlink("real.conf", p);
         }, true},
        {"a named pipe", [](const fs::path& p) { testsupport::MakeFifo(p); }, false},
        {"a link to a named pipe", [](const fs::path& p) {
             testsupport::MakeFifo(p.parent_path() / "pipe");
             fs::create_symlink("pipe", p);
         }, false},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const testsupport::TempConfigDir config;
        const fs::path path = platform::SettingsFilePath().toStdString();
        fs::create_directories(path.parent_path());
        c.make(path);
        const auto before = fs::symlink_status(path).type();
        const auto kind = before == fs::file_type::not_found ? fs::file_type::regular : before;
        const testsupport::Deadline deadline(20);
        EXPECT_EQ(platform::ReadSetting("scale", 7).toInt(), 7);
        platform::WriteSetting("scale", 2);
        EXPECT_EQ(platform::ReadSetting("scale", 7).toInt(), c.kept ? 2 : 7);
        EXPECT_EQ(fs::symlink_status(path).type(), kind) << "left as it was";
    }
}

// The lock the settings file shares with Qt's own settings: whatever stands at its path, or
// whoever holds it, a write gives up within a moment instead of waiting for good, and the game
// goes on with the choice for this run.
TEST(Settings, ALockThatCannotBeTakenCostsOneChoiceNotTheGame) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
        {"a named pipe", [](const fs::path& lock) { testsupport::MakeFifo(lock); }},
        {"junk, just written", [](const fs::path& lock) { testsupport::WriteFileBytes(lock, "\x01\x02 not a lock"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const testsupport::TempConfigDir config;
        const fs::path path = platform::SettingsFilePath().toStdString();
        fs::create_directories(path.parent_path());
        c.make(path.string() + ".lock");
        const testsupport::Deadline deadline(10);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(platform::WriteSetting("scale", 2), platform::SettingsWrite::Locked);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
        EXPECT_FALSE(fs::exists(path)) << "nothing written past the lock";
    }
    // Held by another program while it writes: the write waits its turn, briefly.
    const testsupport::TempConfigDir config;
    const QString path = platform::SettingsFilePath();
    fs::create_directories(fs::path(path.toStdString()).parent_path());
    QLockFile held(path + ".lock");
    ASSERT_TRUE(held.tryLock(0));
    const testsupport::Deadline deadline(10);
    EXPECT_EQ(platform::WriteSetting("scale", 2), platform::SettingsWrite::Locked);
    held.unlock();
    EXPECT_EQ(platform::WriteSetting("scale", 2), platform::SettingsWrite::Written);
    EXPECT_EQ(platform::ReadSetting("scale").toInt(), 2);
    EXPECT_FALSE(fs::exists(path.toStdString() + ".lock")) << "the lock is let go";
}

// A write that cannot keep the settings tells why (the file, the reason) to the game's teller:
// once, and again only after a write succeeded in between. Another user's folder is made as
// nobody through setpriv (skipped where not root); a read-only folder only binds who is not root.
TEST(Settings, AWriteThatCannotKeepThemIsToldOnceWithWhy) {
    using platform::FileStatus;
    const struct Case {
        const char* what;
        bool asRoot, asUser;  // whether the case can be made
        std::function<void(const fs::path&)> make;  // the settings' folder, made so it refuses
        FileStatus code;
    } cases[] = {
        {"another user's folder", true, false,
         [](const fs::path& folder) {
             fs::permissions(folder.parent_path(), fs::perms::all);
             ASSERT_EQ(testsupport::RunAsNobody({"mkdir", folder.string()}), 0);
             fs::permissions(folder.parent_path(), fs::perms(0755));
         },
         FileStatus::NotTrusted},
        {"a read-only folder", false, true,
         [](const fs::path& folder) {
             fs::create_directory(folder);
             fs::permissions(folder, fs::perms(0555));
         },
         FileStatus::Unwritable},
        {"a file where the folder goes", true, true,
         [](const fs::path& folder) { testsupport::WriteFileBytes(folder, "not a folder"); }, FileStatus::Unwritable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!(testsupport::IsRoot() ? c.asRoot : c.asUser)) {
            std::cout << "skipped: " << c.what << (testsupport::IsRoot() ? " binds no root" : " needs root (setpriv as nobody)")
                      << "\n";
            continue;
        }
        const testsupport::TempConfigDir config;
        const fs::path folder = fs::path(platform::SettingsFilePath().toStdString()).parent_path();
        const auto unmake = [&] {
            std::error_code ignored;
            fs::permissions(folder, fs::perms(0755), ignored);
            fs::remove_all(folder);
        };
        std::vector<platform::FileOutcome> told;
        platform::SetSettingsNotKeptTeller([&](const platform::FileOutcome& why) { told.push_back(why); });
        c.make(folder);
        if (HasFatalFailure()) return;
        EXPECT_NE(platform::WriteSetting("scale", 2), platform::SettingsWrite::Written);
        EXPECT_NE(platform::WriteSetting("scale", 3), platform::SettingsWrite::Written);
        ASSERT_EQ(told.size(), 1u) << "told once";
        EXPECT_EQ(told[0].code, c.code);
        EXPECT_NE(told[0].file.find("tinybramble"), std::string::npos) << told[0].file;
        if (c.code == FileStatus::NotTrusted) {
            ASSERT_EQ(told[0].values.size(), 1u);
            EXPECT_EQ(told[0].values[0], folder.string()) << "the folder another user may change";
        } else {
            EXPECT_NE(told[0].systemError, 0) << "the system's reason";
        }

        unmake();
        EXPECT_EQ(platform::WriteSetting("scale", 4), platform::SettingsWrite::Written);
        EXPECT_EQ(told.size(), 1u);
        unmake();
        c.make(folder);
        EXPECT_NE(platform::WriteSetting("scale", 5), platform::SettingsWrite::Written);
        EXPECT_EQ(told.size(), 2u) << "told again after a write succeeded";
        unmake();
        platform::SetSettingsNotKeptTeller(nullptr);
    }
}

// One change is one write of the file, holding every key of it; a value the file holds already
// writes nothing; what another program added meanwhile stays.
TEST(Settings, OneChangeIsOneWriteOfWhatChanged) {
    const testsupport::TempConfigDir config;
    const int before = platform::SettingsFileWrites();
    EXPECT_EQ(platform::WriteSettings({{"scale", 2}, {"fullScreen", true}, {"list", QStringList{"a", "b"}}}),
              platform::SettingsWrite::Written);
    EXPECT_EQ(platform::SettingsFileWrites(), before + 1);
    EXPECT_EQ(platform::WriteSettings({{"scale", 2}, {"fullScreen", true}, {"list", QStringList{"a", "b"}}}),
              platform::SettingsWrite::Unchanged);
    EXPECT_EQ(platform::SettingsFileWrites(), before + 1);
    {
        QSettings other(platform::SettingsFilePath(), QSettings::IniFormat);  // another program
        other.setValue("theirs", "kept");
    }
    EXPECT_EQ(platform::WriteSettings({{"scale", 3}, {"fullScreen", QVariant()}}), platform::SettingsWrite::Written);
    EXPECT_EQ(platform::ReadSetting("scale").toInt(), 3);
    EXPECT_FALSE(platform::ReadSetting("fullScreen").isValid()) << "removed";
    EXPECT_EQ(platform::ReadSetting("list").toStringList(), (QStringList{"a", "b"}));
    EXPECT_EQ(platform::ReadSetting("theirs").toString(), "kept");
}

