#pragma once
// The main window: game view, status lines, tool bar, exit sign, chat entry, and the map editor
// in its right part. It owns the world and everything that runs it.
#include <QWidget>
#include <memory>
#include <string>

#include "game/MapEditing.h"
#include "game/PlayerKeys.h"
#include "game/Wanderers.h"
#include "ui/ChatControls.h"
#include "ui/Palette.h"
#include "view/FrameLoop.h"

class QTimer;
class QToolButton;
class QUndoStack;

namespace game {
class RoutePlanner;
struct World;
}  // namespace game
namespace view {
class ViewPanel;
}

namespace ui {

class FormToolBar;
class KeyPreviewFilter;
class MouseLabel;

// The window's controls, for whoever needs to reach one (the tests). The window owns them all.
struct MainWindowControls {
    // Play area.
    MouseLabel* logo = nullptr;
    MouseLabel* serverTimeLabel = nullptr;
    MouseLabel* serverTime = nullptr;
    MouseLabel* playersOnlineLabel = nullptr;
    MouseLabel* playersOnline = nullptr;
    MouseLabel* exitSign = nullptr;
    FormToolBar* toolBar = nullptr;
    QToolButton* leaveButton = nullptr;
    QToolButton* aboutButton = nullptr;
    ChatButton* chatButton = nullptr;
    ChatBox* chatBox = nullptr;
    view::ViewPanel* viewPanel = nullptr;
    // Editor.
    MouseLabel* editorTitle = nullptr;
    MouseLabel* brushPreview = nullptr;
    MouseLabel* palette = nullptr;
    SelectionFrame* selectionFrame = nullptr;
    QPushButton* passableButton = nullptr;
    QPushButton* topLayerButton = nullptr;  // does nothing: the map has one layer
    QPushButton* saveButton = nullptr;
    // Hidden for the whole run, with their handlers.
    QPushButton* tiltButton = nullptr;
    QPushButton* previousPageButton = nullptr;  // sends the player to the marker cell
    QPushButton* nextPageButton = nullptr;
    QPushButton* insertCharacterButton = nullptr;
    QPushButton* walkDownButton = nullptr;
    // Started when the game starts.
    QTimer* wanderTimer = nullptr;  // 800 ms
    QTimer* frameTimer = nullptr;   // 90 ms
};

class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kNarrowClientWidth = 575;  // outer width 581: the editor is cut off
    static constexpr int kWideClientWidth = 982;    // outer width 988: the editor is shown
    static constexpr int kClientHeight = 488;

    // Builds the window and the whole game; throws platform::Exception when a sprite sheet cannot
    // be read. The window stays hidden and its timers stopped until startGame.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The player logged in: names the player, sets it up as `kind`, shows the window and starts
    // the frame timer, then the wander timer.
    void startGame(const std::string& big5Nickname, int kind);

    const MainWindowControls& controls() const { return c_; }
    game::World& world() { return *world_; }
    const game::World& world() const { return *world_; }
    view::FrameLoop& frameLoop() { return frameLoop_; }
    const game::EditorState& editor() const { return editor_; }
    const game::PlayerKeyState& playerKeys() const { return playerKeys_; }
    const game::WanderState& wanderState() const { return wanderState_; }

    // Edit mode: the chat box's text equals the access code, byte for byte.
    bool isEditMode() const;
    // The map holds painting that is not saved (counted from the last save or from start-up; undoing
    // back to the saved map counts as saved).
    bool hasUnsavedEdits() const;
    // Whether leaving may go on: without unsaved edits at once; with them after asking whether to
    // save them, discard them or stay. A save that fails shows its message and stays.
    bool confirmLeave();
    // Each stroke of painting is one step here.
    QUndoStack& editHistory() { return *editHistory_; }
    // The chat box's text as Big5 bytes.
    std::string chatText() const;

signals:
    // An exit control was used: the tool bar's leave button, the exit sign or the close box.
    void leaveRequested();
    void aboutRequested();

public slots:
    // One frame now: what the frame timer does on every tick.
    void frameTick();
    // Hides the chat box, shows the chat button and gives the window the focus; the text stays.
    void closeChatBox();

private slots:
    void openChat(Qt::MouseButton button);
    void sendChatLine();
    void toggleEditor();
    void moveSelectionFrame(QPoint palettePoint);
    void pickBrush(QPoint palettePoint);
    void pickBrushThroughFrame(QPoint framePoint);
    void togglePassable();
    // Saves the map and shows the outcome; returns whether it was saved.
    bool saveMap();
    void tiltView();
    void routePlayerToMarker();
    void walkPlayerDown();
    void wanderTick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPlayArea();
    void buildEditor();
    void drawPalette();
    void showBrushPreview();
    // The view's mouse: a left press in edit mode starts a stroke, moves go on painting.
    void viewPressed(Qt::MouseButton button, int x, int y);
    void viewMoved(int x, int y);
    void viewReleased();
    void paintAt(int x, int y);
    // Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y, and Ctrl+S, while the editor is unlocked and the key is not the
    // chat box's own.
    void editorKey(const QKeyEvent& key);

    MainWindowControls c_;
    std::unique_ptr<game::World> world_;
    std::unique_ptr<game::RoutePlanner> routePlanner_;
    view::FrameLoop frameLoop_;
    game::WanderState wanderState_;
    game::PlayerKeyState playerKeys_;
    game::EditorState editor_;
    game::Stroke stroke_;  // the stroke being painted
    QUndoStack* editHistory_ = nullptr;
    // The map file was there at start-up but could not be read: the world did not come from it, so
    // a save asks before replacing it.
    bool mapFileUnread_ = false;
    KeyPreviewFilter* keyPreview_ = nullptr;
    // The mouse button last pressed on the chat button, until its release is placed.
    Qt::MouseButton chatButtonPress_ = Qt::NoButton;
    bool windowFilterInstalled_ = false;
};

}  // namespace ui
