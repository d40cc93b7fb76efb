// The platform glue of the forms and the plain rules behind the handlers (no display needed).
#include <QImage>
#include <QLabel>
#include <QSpinBox>
#include <QToolTip>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "UiTestSupport.h"
#include "game/World.h"
#include "platform/Big5.h"
#include "game/Chat.h"
#include "ui/FormControls.h"
#include "ui/FormScale.h"
#include "ui/GoToCellDialog.h"
#include "ui/GameKeysFirst.h"
#include "ui/Palette.h"
#include "game/Nickname.h"
#include "game/MapEditing.h"

using namespace ui;

using namespace uitest;


// --- Key preview ---

namespace {

// The window owns the edits and the inner widget as Qt children, so the raw pointers need no
// delete. The nested edit sits one level deeper, which gives an ignored key one more parent to
// climb through. The filter's callbacks capture this, so an instance must stay where it was built;
// a copy's callbacks would still fill the first one's lists. Both lists are declared before the
// filter, so they exist before a callback can run.
struct PreviewWindow {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    QWidget* inner = new QWidget(&window);
    QLineEdit* nestedEdit = new QLineEdit(inner);
    std::vector<int> downs, ups;
    ui::GameKeysFirst* filter = new ui::GameKeysFirst(
        &window, [this](QKeyEvent& e) { downs.push_back(e.key()); }, [this](QKeyEvent& e) { ups.push_back(e.key()); });
};

}  // namespace

TEST(KeyPreview, EveryKeyOfTheWindowIsSeenOnceAndGoesOnToTheControl) {
    PreviewWindow w;
    // Letters are taken by the edit; Up is ignored by it and climbs to the parents as the same
    // event; the filter still reports each key once.
    QTest::keyClick(w.edit, Qt::Key_A);
    QTest::keyClick(w.edit, Qt::Key_Up);
    QTest::keyClick(w.nestedEdit, Qt::Key_Up);
    QTest::keyClick(&w.window, Qt::Key_Up);
    // The same key on the same edit again, with another widget's key between: it must count as a
    // new press, so telling repeats apart by key code alone would fail here.
    QTest::keyClick(w.nestedEdit, Qt::Key_Up);
    EXPECT_EQ(w.downs, (std::vector<int>{Qt::Key_A, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}));
    EXPECT_EQ(w.ups, w.downs);
    EXPECT_EQ(w.edit->text(), QStringLiteral("a")) << "the key is not consumed";
}

TEST(KeyPreview, AutoRepeatReleasesAreDroppedAndOtherWindowsIgnored) {
    PreviewWindow w;
    QWidget other;
    QLineEdit otherEdit(&other);
    // The last argument marks an event as auto-repeat. The repeated press must still be reported
    // while the repeated release is dropped, so three events sent to the edit leave one entry in
    // each list.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false);
    QApplication::sendEvent(w.edit, &press);
    QApplication::sendEvent(w.edit, &repeatRelease);
    QApplication::sendEvent(w.edit, &release);
    QTest::keyClick(&otherEdit, Qt::Key_B);
    EXPECT_EQ(w.downs, std::vector<int>{Qt::Key_Space});
    EXPECT_EQ(w.ups, std::vector<int>{Qt::Key_Space});
}

// --- Byte-limited edit ---

TEST(Big5Limit, KeepsTheTextWithinTheBytesCuttingWhatWasJustInserted) {
    // Each row is the text before, the cursor's position in characters, the text inserted and the
    // result under a limit of ten bytes. In the long paste, 012 takes 3 bytes, 中文 brings it to 7
    // and ab to 9; the next 中 needs two, so the insertion ends there, and the later c is not
    // pulled forward to fill the last byte.
    const struct {
        const char* label;
        const char* before;
        int cursor;
        const char* typed;
        const char* after;
    } cases[] = {
        {"fits", "abc", 3, "d", "abcd"},
        {"letter at the limit", "0123456789", 10, "x", "0123456789"},
        {"chinese where one byte is left", "012345678", 9, "中", "012345678"},
        {"paste cut to what fits", "01234", 5, "abcdefgh", "01234abcde"},
        {"insert in the middle cut, the tail kept", "0123456789", 2, "xy", "0123456789"},
        {"chinese pair fits exactly", "01234567", 8, "中", "01234567中"},
        {"a long paste of mixed text", "012", 3, "中文ab中😀cdefghijklmnopqrstuvwxyz", "012中文ab"},
        {"a character outside Big5 counts as a wide one", "01234567", 8, "😀😀😀", "01234567😀"},
        {"an accent Big5 lacks where one byte is left", "012345678", 9, "é", "012345678"},
        {"hangul, kana and simplified, two each", "0", 1, "민たろ张伟", "0민たろ张"},
        {"nothing fits before a full tail", "0123456789", 0, "abc", "0123456789"},
    };
    for (const auto& c : cases) {
        QLineEdit edit;
        // QLineEdit does not take ownership of its validator, so the edit is also made its parent
        // and frees it at the end of each pass.
        edit.setValidator(new ui::Big5LengthValidator(10, &edit));
        edit.setText(QString::fromUtf8(c.before));
        edit.setCursorPosition(c.cursor);
        edit.insert(QString::fromUtf8(c.typed));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.after)) << c.label;
        // Checked apart from the text, so a row whose expected result is itself too long fails as
        // well.
        EXPECT_LE(platform::Big5Length(edit.text()), 10u) << c.label;
    }
}

// A paste of 100,000 characters is cut to the box's bytes at once: what fits of it, the rest dropped.
TEST(Big5Limit, AHugePasteKeepsWhatFits) {
    QLineEdit edit;
    edit.setValidator(new ui::Big5LengthValidator(40, &edit));
    edit.setText(QStringLiteral("say "));
    edit.setCursorPosition(4);
    QString paste;
    for (int i = 0; i < 50'000; ++i) paste += QString::fromUtf8(i % 2 ? "中" : "a");
    edit.insert(paste);
    // "say " uses 4 of the 40 bytes. Each pair of a letter and a Chinese character takes 3, so the
    // remaining 36 hold 12 pairs, which are the paste's first 24 characters.
    EXPECT_EQ(edit.text(), QStringLiteral("say ") + paste.left(24));  // 12 letters, 12 Chinese characters
    EXPECT_EQ(platform::Big5Length(edit.text()), 40u);
}

// --- Form pictures ---

TEST(FormPictures, BottomLeftColourIsTransparentAndAMissingFileGivesAnEmptyPicture) {
    testsupport::TempWorkDir dir;
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    picture.setPixel(0, 2, qRgb(255, 0, 255));  // bottom-left: the key
    // The key colour again, away from the corner: it must turn transparent too, since the corner
    // only supplies the colour to match.
    picture.setPixel(3, 0, qRgb(255, 0, 255));
    ASSERT_TRUE(picture.save("images/pic.bmp", "BMP"));

    const QImage keyed = ui::LoadFormPicture("images/pic.bmp", true).toImage();
    ASSERT_EQ(keyed.size(), QSize(4, 3));
    EXPECT_EQ(qAlpha(keyed.pixel(0, 2)), 0);
    EXPECT_EQ(qAlpha(keyed.pixel(3, 0)), 0);
    EXPECT_EQ(qAlpha(keyed.pixel(1, 1)), 255);
    EXPECT_EQ(qAlpha(ui::LoadFormPicture("images/pic.bmp", false).toImage().pixel(0, 2)), 255);

    EXPECT_TRUE(ui::LoadFormPicture("images/none.bmp", true).isNull());
    // It begins with a bitmap's BM signature, so this tests content that cannot be decoded, not a
    // file that cannot be found.
    testsupport::WriteFileBytes("images/broken.bmp", "BM not a picture");
    EXPECT_TRUE(ui::LoadFormPicture("images/broken.bmp", false).isNull());
    EXPECT_TRUE(ui::IconFromStrip(QPixmap(), 4).isNull());
}

// --- Rules behind the handlers ---

TEST(LoginRules, KindIsTheFirstCheckedChoiceElseTheFourth) {
    EXPECT_EQ(KindFromChoices(true, false, false), 0);
    EXPECT_EQ(KindFromChoices(false, true, false), 1);
    EXPECT_EQ(KindFromChoices(false, false, true), 2);
    // The fourth choice is not passed in; it is what remains when none of the three flags is set.
    EXPECT_EQ(KindFromChoices(false, false, false), 3);
}

TEST(EditorRules, PaletteCellsAndFrameFollowSixteenPixelSteps) {
    const struct {
        // Each index is the coordinate divided by 16, rounded toward zero, plus 1: 280 gives 17 +
        // 1 = 18. Rounding toward zero matters left of and above the origin, where -15 still gives
        // 1 and -42 gives -2 + 1 = -1. Results are not clamped to the palette.
        int x, y, col, row;
    } cells[] = {{0, 0, 1, 1}, {15, 16, 1, 2}, {272, 0, 18, 1}, {280, 273, 18, 18}, {175, -42, 11, -1}, {-5, -15, 1, 1}};
    for (const auto& c : cells) {
        const PaletteCell cell = PaletteCellAt(c.x, c.y);
        EXPECT_EQ(cell.col, c.col) << c.x << "," << c.y;
        EXPECT_EQ(cell.row, c.row) << c.x << "," << c.y;
    }
    // The point snaps down to a multiple of 16 before the origin is added: 37 becomes 32, and 605
    // + 32 = 637; 50 becomes 48, and 55 + 48 = 103.
    EXPECT_EQ(SelectionFrameAt(QPoint(605, 55), 37, 50), QRect(637, 103, 16, 16));
    EXPECT_EQ(SelectionFrameAt(QPoint(605, 55), 0, 0), QRect(605, 55, 16, 16));
}


// --- Questions ---

// A real question box: Enter chooses the default answer and Escape the escape answer, whatever
// order the answers stand in.
TEST(Questions, EnterChoosesTheDefaultAnswerAndEscapeTheEscapeAnswer) {
    UI_REQUIRE_DISPLAY();
    const struct {
        Qt::Key key;
        int defaultAnswer, escapeAnswer, expected;
    } cases[] = {{Qt::Key_Return, 1, 2, 1}, {Qt::Key_Enter, 2, 0, 2}, {Qt::Key_Escape, 0, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // AskQuestion returns only once the box is answered, so the key press must be scheduled
        // before the call and fires while the box is waiting.
        QTimer::singleShot(100, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, c.key);
        });
        EXPECT_EQ(ui::AskQuestion("Lose it?", {"Save", "Don't save", "Cancel"}, c.defaultAnswer, c.escapeAnswer),
                  c.expected);
    }
}

// --- The forms' scale ---

// The form scaler scales the controls of the containers marked as placed by the form's code, and
// leaves the parts of any other widget (Qt's composite controls) to it; dialogs and tool tips take
// the scale through the same scaling.
TEST(FormScale, MarkedContainersScaleTheirControlsAndTheGoToDialogAndToolTipsFollow) {
    QWidget form;
    form.resize(200, 100);
    auto* group = new QWidget(&form);
    group->setGeometry(10, 10, 100, 40);
    ui::PlaceByDesign(*group);
    // Added after its container was marked, so the mark has to cover controls that arrive later.
    auto* inGroup = new QLabel(QStringLiteral("a"), group);
    inGroup->setGeometry(5, 5, 20, 10);
    auto* composite = new QWidget(&form);  // not marked: its parts are its own
    composite->setGeometry(10, 60, 100, 30);
    auto* part = new QLabel(composite);
    part->setGeometry(1, 1, 10, 10);
    // Every expectation starts from the design's numbers, so scales must not build on each other:
    // 1.5 after 2.0 means one and a half times the design, not three times. Ending at 1.0 checks
    // the way back.
    for (const qreal scale : {2.0, 1.5, 1.0}) {
        SCOPED_TRACE(scale);
        ui::ScaleForm(form, scale);
        EXPECT_EQ(form.size(), ui::ScaledSize({200, 100}, scale));
        EXPECT_EQ(group->geometry(), ui::ScaledRect({10, 10, 100, 40}, scale));
        EXPECT_EQ(inGroup->geometry(), ui::ScaledRect({5, 5, 20, 10}, scale));
        EXPECT_EQ(composite->geometry(), ui::ScaledRect({10, 60, 100, 30}, scale));
        EXPECT_EQ(part->geometry(), QRect(1, 1, 10, 10)) << "left to the widget that placed it";
    }

    ui::GoToCellDialog dialog({3, 4}, 2, nullptr);
    EXPECT_EQ(ui::FormScaleOf(&dialog), 2);
    EXPECT_EQ(dialog.font().pixelSize(), 22);
    EXPECT_EQ(dialog.columnBox()->font().pixelSize(), 22) << "its controls as the form";
    const QFont tip = QToolTip::font();
    ui::ScaleToolTips(2);
    EXPECT_EQ(QToolTip::font(), ui::ScaledFont(tip, 2));
    // The tool tip font is shared by the whole application. Going back to 1 must give exactly the
    // font saved above, and it also leaves later tests the font they would have had.
    ui::ScaleToolTips(1);
    EXPECT_EQ(QToolTip::font(), tip);
}
