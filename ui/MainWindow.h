#pragma once
// The main window: game view, status lines, tool bar, exit sign, chat entry, and the map editor
// in its right part. A view and controller of the game: it turns Qt events into calls of the map
// document and the play session, shows the world, and asks the questions the document names.
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/MapEditing.h"

#include "ui/Bindings.h"
#include "ui/ChatControls.h"
#include "ui/DesignSizes.h"
#include "ui/PadControl.h"
#include "ui/Palette.h"
#include "ui/WindowScale.h"

class QButtonGroup;
class QToolButton;

namespace game {
class Game;
class MapDocument;
class PlaySession;
}
namespace view {
class ViewPanel;
struct SceneMarks;
}

namespace ui {

class EditorPanel;
class FormToolBar;
class GameKeysFirst;
class MouseLabel;
class OverviewPanel;

// The window's controls, for whoever needs to reach one (the tests). The window owns them all.
struct MainWindowControls {
    // Play area.
    MouseLabel* logo = nullptr;
    MouseLabel* serverTimeLabel = nullptr;
    MouseLabel* serverTime = nullptr;
    MouseLabel* playersOnlineLabel = nullptr;
    MouseLabel* playersOnline = nullptr;
    MouseLabel* exitSign = nullptr;
    MouseLabel* coins = nullptr;  // the coins picked up, in the digit sheet's figures
    FormToolBar* toolBar = nullptr;
    QToolButton* leaveButton = nullptr;
    QToolButton* aboutButton = nullptr;
    QToolButton* settingsButton = nullptr;
    ChatButton* chatButton = nullptr;
    ChatBox* chatBox = nullptr;
    view::ViewPanel* viewPanel = nullptr;
    // The window's design, holding every control above and below: shown at a scale, centred.
    QWidget* form = nullptr;
    // Hidden for the whole run, with their handlers.
    QPushButton* tiltButton = nullptr;
    QPushButton* routeButton = nullptr;  // sends the player to the marker cell
    QPushButton* walkDownButton = nullptr;
};

// The game's one window for the whole run: in a window of its own or full screen, at any size the
// window system gives, it shows its design (the form) at the largest scale that fits (whole
// numbers, x1.5 where no whole number above 1 fits, or filling a full screen as the player
// chose), centred on black. The window is never made anew: a scale, full screen or a size changes
// only how it is shown.
class MainWindow : public QWidget, public PadWindow {
    Q_OBJECT
public:
    static constexpr int kNarrowClientWidth = design::kGameNarrowWidth;
    static constexpr int kWideClientWidth = design::kGameWideWidth;
    static constexpr int kClientHeight = design::kGameHeight;

    // Builds the window over a started game, hidden until startGame. (The game's clocks are the
    // session's GameLoop, which the window's view shows.) The player's keys and pad buttons are
    // `bindings` (which outlive it).
    MainWindow(game::Game& game, const Bindings& bindings);
    ~MainWindow() override;

    // The player logged in: the game names the player and sets it up as `kind`; the window shows.
    void startGame(const std::string& nickname, int kind);

    // How the window is shown: a window of its own sized for the scale (never larger than the
    // screen holds), or full screen. Shown at once when the window is, else at startGame.
    void setDisplay(const DisplayChoice& display);
    // The scale the form is shown at now.
    qreal shownScale() const;
    // The form's size at x1: narrow, or wide with the editor.
    QSize designSize() const;
    // The scales a window of this design may take on this screen now, smallest first.
    std::vector<qreal> windowScales() const;
    // Gives the view its OpenGL context, which needs no shown window but takes tens of
    // milliseconds on a software rasteriser: the session asks for it once the login dialog is on
    // screen, and the game's start at the latest. Later calls do nothing.
    void prepareView();

    enum class WindowCommand { ScaleUp, ScaleDown, ScaleReset, ToggleFullScreen, LeaveFullScreen };

    const MainWindowControls& controls() const { return c_; }
    // Whether the editor is shown beside the play area (the window is wide).
    bool editorShown() const { return editorShown_; }
    // The editor; none until it is first opened.
    const EditorPanel* editor() const { return editor_; }
    game::Game& game() { return game_; }

    // Whether leaving may go on: without unsaved edits at once; with them after asking whether to
    // save them, discard them or stay. A save that fails shows its message and stays.
    bool confirmLeave();
    // What the view shows of the editor now: its marks while it is open in edit mode.
    view::SceneMarks sceneMarks() const;
    // Asks the document whether another program changed the map file, and tells or asks the player
    // what it says. Runs whenever the window becomes active.
    void checkOutsideChange();

signals:
    // An exit control was used: the tool bar's leave button, the exit sign or the close box.
    void leaveRequested();
    void aboutRequested();
    void settingsRequested();  // the tool bar's button, Ctrl+Comma or a pad's start
    // The window's actions (ui/Actions.h): larger, smaller, x1, full screen, leaving it.
    void windowCommand(MainWindow::WindowCommand command);
    // The form is shown at another scale: what opens over the window follows.
    void scaleShown(qreal scale);

public slots:
    // Hides the chat box, shows the chat button and gives the window the focus; the text stays.
    void closeChatBox();

private slots:
    // A press on the chat button opens the box; its release must not close it again.
    void openChat(Qt::MouseButton button);
    void sendChatLine();
    void toggleEditor();
    // Saves the map and shows the outcome; returns whether it was saved.
    bool saveMap();
    // Asks for a column and a row and puts the player there.
    void goToCell();
    game::GridPoint playerCell() const;

    // A pad plays as the keyboard, each button as the action it is bound to.
    void padPressed(platform::PadButton button, bool repeated) override;
    void padReleased(platform::PadButton button) override;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPlayArea();
    void buildHiddenButtons();
    // Every text of the window in the language in force.
    void retranslate();
    // Shows the chat box in place of its button, with the keyboard and its text selected.
    void openChatBox();
    // Wide with the editor (made the first time), or narrow without it.
    void showEditor(bool shown);
    // The form's width for what is shown: the play area, or the editor beside it.
    void fitFormToEditor();
    // Tab and Shift+Tab go through the controls as they stand in the form.
    void setTabOrder();
    // The chat lines drawn over the scene, told to a screen reader as the view's text.
    void showChatLog();
    // Shows the window as display_ says: full screen, or a window sized for the scale.
    void applyDisplay();
    // The form at the largest scale that fits the window as it is now, in its middle.
    void refit();
    // The window's frame and title bar, measured once it has them.
    QSize frameAllowance() const;
    void nameLogo(bool unlocked);
    // The coins the player holds, right-aligned before the exit sign.
    void showCoins(std::int32_t coins);
    // The view's mouse: a left press in edit mode starts a stroke (Shift and Ctrl go to the tool),
    // moves go on painting; a right press takes the cell's tile and passability into the brush,
    // a right drag the rectangle it covers.
    void viewPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // The action of a key as bound, or the walk a Shift+walk key is.
    std::optional<Action> actionOfKey(QKeyCombination key) const;
    void keyPressed(QKeyCombination key);
    void viewMoved(int x, int y);
    // The cell under a point of the view panel; none off the map's square.
    std::optional<game::GridPoint> cellAt(int x, int y);
    // What a key or pad button does, looked up in the bindings: every press reaches the player's
    // keys (as Other when it is no walk or coin); then the action, where it acts.
    void pressed(std::optional<Action> action, bool repeatedPad);
    // An action that is not the player's walking or coin: its command, where its row says it acts
    // and when that may (mayAct).
    void perform(Action action);
    bool mayAct(ActsOn where) const;
    // Each action's command, by Action; none for the player's keys.
    void setUpCommands();

    game::MapDocument& document() const;
    game::PlaySession& play() const;

    game::Game& game_;
    const Bindings& bindings_;
    DisplayChoice display_;
    QPoint normalPosition_;  // of the window of its own, kept while full screen
    bool fullScreenShown_ = false;
    // Asked for on leaving full screen: a window system's late answer with the size before full
    // screen is answered with it once, for a moment.
    std::optional<QSize> sizeAfterFullScreen_;
    bool editorShown_ = false;  // wide, with the editor beside the play area
    EditorPanel* editor_ = nullptr;  // made when the editor is first opened; the form owns it
    MainWindowControls c_;
    std::array<std::function<void()>, kActions> commands_;
    GameKeysFirst* gameKeysFirst_ = nullptr;
    // The mouse button last pressed on the chat button, until its release is placed.
    Qt::MouseButton chatButtonPress_ = Qt::NoButton;
    bool windowFilterInstalled_ = false;
    bool checkingOutsideChange_ = false;  // its message or question takes the activation away and gives it back
};

}  // namespace ui
