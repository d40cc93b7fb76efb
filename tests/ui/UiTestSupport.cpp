/*
 * Sets up the game's windows for tests and drives them with made-up input. A GameForms constructor
 * first puts files in the working directory, then calls create(), which points the shared `live`
 * pointer at the object and builds the session. Main(), Login(), About() and Loop() go through
 * `live` without a check, so they need a GameForms whose session was created. Message boxes and
 * questions go into a MessageRecorder, and the mouse helpers send their events to the top-level
 * window for Qt to route.
 */
#include "UiTestSupport.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include "game/EditCode.h"
#include "game/Game.h"
#include "ui/FormControls.h"
#include "game/World.h"
#include "app/Startup.h"
#include "view/ViewPanel.h"

namespace uitest {

namespace {
// Set in create() and reset by the destructor. A second GameForms made while the first lives takes
// the accessors over.
GameForms* live = nullptr;  // the GameForms whose windows Main(), Login() and About() are
}  // namespace

MessageRecorder::MessageRecorder() { install(); }

// Both sinks capture `this`, so the recorder must stay where it is until its destructor replaces
// them.
void MessageRecorder::install() {
    ui::SetMessageSink([this](ui::MessageKind kind, const std::string& text) {
        kinds.push_back(kind);
        texts.push_back(text);
    });
    ui::SetQuestionSink([this](const std::string& text, const std::vector<std::string>&, int defaultAnswer,
                               int escapeAnswer) {
        questions.push_back(text);
        defaultAnswers.push_back(defaultAnswer);
        // With answers {2, 0} the first question gets 2, the second 0, and a third its own
        // escapeAnswer. The question is recorded in each case.
        if (answers.empty()) return escapeAnswer;
        const int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    });
}

MessageRecorder::~MessageRecorder() {
    ui::SetMessageSink({});
    ui::SetQuestionSink({});
}

ui::MainWindow& Main() { return *live->session.mainWindow(); }
ui::LoginDialog& Login() { return *live->session.loginDialog(); }
ui::AboutBox& About() { return *live->session.aboutBox(); }
app::GameLoop& Loop() { return *live->session.loop(); }
const ui::MainWindowControls& MainUi() { return Main().controls(); }
const ui::EditorControls& OpenEditor(ui::MainWindow& window) {
    // The code is only placed in the box, not sent. Emitting the logo's signal directly needs no
    // mouse event, so this works on a hidden window too; an editor already shown is left as it is.
    window.controls().chatBox->setText(QString::fromStdString(game::EditCode()));
    if (!window.editorShown()) emit window.controls().logo->activated();
    if (!window.editor()) ADD_FAILURE() << "the editor did not open";
    return window.editor()->controls();
}

const ui::EditorControls& EditorUi() {
    if (!Main().editor()) ADD_FAILURE() << "the editor has not been opened";
    return Main().editor()->controls();
}
const ui::LoginDialogControls& LoginUi() { return Login().controls(); }
const ui::AboutBoxControls& AboutUi() { return About().controls(); }

bool HaveDisplay() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

// For cells 1..18 each channel stays within a byte: red and green reach 216, blue falls to 110.
// Cell (6, 4) gives (72, 48, 170), so red / 12 is the column and green / 12 the row.
QRgb TerrainColor(int col, int row) { return qRgb(12 * col, 12 * row, 200 - 5 * col); }


namespace {

// A sheet of sprite cells: a key colour all round (the bottom-left pixel of every frame) and a
// coloured figure inside, so the scene shows something in every frame.
QImage SpriteSheet(int columns, int rows, int cellWidth, int cellHeight) {
    QImage image(columns * cellWidth, rows * cellHeight, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 255));
    QPainter painter(&image);
    // The figure keeps 4 pixels of key colour on each side: a 24 x 32 cell holds a 16 x 24 figure.
    // Its colour differs from cell to cell within a sheet.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            painter.fillRect(c * cellWidth + 4, r * cellHeight + 4, cellWidth - 8, cellHeight - 8,
                             QColor(40 + 17 * c, 60 + 23 * r, 90));
    return image;
}

void Save(const QImage& image, const std::string& name, const std::string& skip) {
    if (name == skip) return;
    // A failed ASSERT returns from Save only, so the caller goes on to the next sheet. The path is
    // relative to the working directory.
    ASSERT_TRUE(image.save(QString::fromStdString("images/" + name), "BMP")) << name;
}

}  // namespace

void WriteFixtureSheets(const std::string& skip) {
    QImage terrain(16 * kFixtureTerrainCells, 16 * kFixtureTerrainCells, QImage::Format_RGB32);
    // Cells count from 1, as in TerrainColor, hence the (c - 1) * 16: cell (6, 4) starts at pixel
    // (80, 48).
    for (int r = 1; r <= kFixtureTerrainCells; ++r)
        for (int c = 1; c <= kFixtureTerrainCells; ++c)
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) terrain.setPixel((c - 1) * 16 + x, (r - 1) * 16 + y, TerrainColor(c, r));
    Save(terrain, "Map_0.bmp", skip);
    Save(SpriteSheet(3, 5, 24, 32), "Object_0.bmp", skip);
    Save(SpriteSheet(12, 8, 24, 32), "Chara_0.bmp", skip);
    Save(SpriteSheet(1, 1, 39, 40), "number_0.bmp", skip);
}

GameForms::GameForms(bool withSheets, const std::string& mapFile) {
    if (withSheets) WriteFixtureSheets();
    if (!mapFile.empty()) testsupport::WriteFileBytes("map/mapdata.map", mapFile);
    create();
}

GameForms::GameForms(const Before& before) {
    WriteFixtureSheets();
    // Runs before create(), so `created` is still false and the window accessors do not lead here
    // yet. The sheets are already written, so `prepare` can replace or remove one.
    before.prepare(*this);
    create();
}

GameForms::GameForms(ProjectArtwork) {
    dir.copyProjectImages();
    const auto map = testsupport::ProjectSourceDir() / "map" / "mapdata.map";
    // The map is optional; copy_file throws when its source does not exist.
    if (std::filesystem::exists(map)) std::filesystem::copy_file(map, dir.path() / "map" / "mapdata.map");
    create();
}

void GameForms::create() {
    realTime_.start();
    // The handler and `live` are in place before the session is created, so an end requested
    // during creation is counted too.
    app::SetEndApplicationHandler([this] { ++applicationEnds; });
    live = this;
    created = session.create("map/mapdata.map");
    // On failure the object stays usable for its messages and files, with `created` false; tests
    // check that before they touch a window.
    if (!created) return;
    session.finishStart();  // as once the login dialog is on screen
    // The two parts add up: a test clock at 500 with 40 ms gone by since create() reads 540.
    session.setClock([this] { return clock.now + std::uint32_t(realTime_.elapsed()); });
    QObject::connect(session.loginDialog(), &ui::LoginDialog::loggedIn,
                     [this](const std::string&, int kind) { loggedInKind = kind; });
}

GameForms::~GameForms() {
    // Cleared only if it still points here, so destroying an older GameForms does not detach a
    // newer one.
    if (live == this) live = nullptr;
    app::SetEndApplicationHandler({});
}

game::Game& GameForms::game() { return *session.game(); }
game::World& GameForms::world() { return session.game()->world(); }

void GameForms::logIn(const QString& nickname, int radio) {
    ASSERT_TRUE(created);
    Login().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Login()));
    LoginUi().nicknameBox->setText(nickname);
    // `radio` counts from 1: radio 3 checks kindChoices[2].
    LoginUi().kindChoices[radio - 1]->setChecked(true);
    LoginUi().okButton->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
    // An exposed window may not have its OpenGL context yet, so the panel is polled for up to 5
    // seconds.
    ASSERT_TRUE(runUntil([] { return MainUi().viewPanel->isGLReady(); }, 5000)) << "the view never got its OpenGL context";
}

void GameForms::run(int ms) { QTest::qWait(ms); }

bool GameForms::runUntil(const std::function<bool()>& done, int ms) { return QTest::qWaitFor(done, ms); }

void GameForms::frame(std::uint32_t advance) {
    // The clock moves first, so that the frame sees the new time.
    clock.advance(advance);
    Loop().frame();
}

QPoint PanelPointOfViewCell(int c, int r) {
    // A cell is 24 scene pixels wide and 12 reaches its middle. Cell (14, 10) has its middle at
    // (348, 252), which lands on panel point (384, 307).
    const double sx = 24 * c + 12, sy = 24 * r + 12;
    return QPoint(int(3 + sx * 509.0 / 464.0), int(31 + sy * 481.0 / 439.0));
}

Identities IdentitiesNow() {
    // The window id is kept beside the widget pointer because Qt can remake the native window
    // under the same widget.
    return {&Main(), Main().winId(), &Login(), MainUi().viewPanel, MainUi().chatBox};
}

void OpenChatBox(ui::MainWindow& window) { ClickAt(*window.controls().chatButton, QPoint(300, 12)); }

void TypeText(QWidget& target, const QString& text) {
    bool latin = true;
    // One character outside ASCII sends the whole text as a commit: "José" arrives in one piece,
    // not as three keys and an accent.
    for (QChar ch : text) latin = latin && ch.unicode() < 128;
    if (latin) {
        QTest::keyClicks(&target, text);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(&target, &commit);
}

namespace {
QPoint InWindow(QWidget& widget, QPoint pos) { return widget.mapTo(widget.window(), pos); }
}  // namespace

void PressAt(QWidget& widget, QPoint pos, Qt::MouseButton button) {
    // The event goes to the native window, so the widget's window must have been shown; before
    // that windowHandle() can be null.
    QTest::mousePress(widget.window()->windowHandle(), button, {}, InWindow(widget, pos));
}

void ReleaseAt(QWidget& widget, QPoint pos, Qt::MouseButton button) {
    QTest::mouseRelease(widget.window()->windowHandle(), button, {}, InWindow(widget, pos));
}

void MoveTo(QWidget& widget, QPoint pos) { QTest::mouseMove(widget.window()->windowHandle(), InWindow(widget, pos)); }

void ClickAt(QWidget& widget, QPoint pos, Qt::MouseButton button) {
    PressAt(widget, pos, button);
    ReleaseAt(widget, pos, button);
}

}  // namespace uitest
