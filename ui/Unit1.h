#pragma once
// The main window: game view, status lines, tool bar, exit picture, chat entry, and the map
// editor in its right part. Its construction builds the whole game.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "game/PlayerKeys.h"
#include "game/Wanderers.h"
#include "ui/MapEditor.h"
#include "view/FrameLoop.h"
#include "view/SceneComposer.h"

class MyOpenGLPanel;
struct MyOnlineRPG;
class QTimer;
class QToolButton;
class TForm1;

namespace ui {
class MouseLabel;
class FormToolBar;
class KeyPreviewFilter;
}  // namespace ui

// The chat box: Enter sends, every other key is the edit's own; its whole text is selected
// whenever it gets the focus.
class ChatEdit : public QLineEdit {
    Q_OBJECT
public:
    ChatEdit(TForm1& form, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    TForm1& form_;
};

// The chat button: never takes the focus, and any mouse button pressed on it opens the chat box.
class ChatButton : public QPushButton {
    Q_OBJECT
public:
    ChatButton(TForm1& form, const QString& caption, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TForm1& form_;
};

// The palette's selection frame: a dashed outline with no fill that takes the mouse over its
// whole rectangle, so the palette under it sees no moves while the pointer stays inside.
class SelectionFrame : public QWidget {
    Q_OBJECT
public:
    SelectionFrame(TForm1& form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TForm1& form_;
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kNarrowClientWidth = 575;  // outer width 581: the editor is cut off
    static constexpr int kWideClientWidth = 982;    // outer width 988: the editor is shown
    static constexpr int kClientHeight = 488;

    // Builds the window and the whole game; throws platform::Exception when a sprite sheet cannot
    // be read. The window stays hidden and its timers stopped until the login starts the game.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Play area.
    ui::MouseLabel* Image3;  // logo
    ui::MouseLabel* Label2;
    ui::MouseLabel* Label3;
    ui::MouseLabel* Label4;
    ui::MouseLabel* Label5;
    ui::MouseLabel* Image4;  // exit picture
    ui::FormToolBar* ToolBar1;
    QToolButton* ToolButton5;
    QToolButton* ToolButton6;
    ChatButton* SpeedButton8;
    ChatEdit* Edit1;
    // Editor.
    ui::MouseLabel* Label6;
    ui::MouseLabel* Image1;  // preview of the selected tile
    ui::MouseLabel* Image2;  // palette
    SelectionFrame* Shape1;
    QPushButton* SpeedButton6;
    QPushButton* SpeedButton7;
    QPushButton* SpeedButton1;
    // Hidden for the whole run.
    QPushButton* SpeedButton2;
    QPushButton* SpeedButton3;
    QPushButton* SpeedButton4;
    QPushButton* SpeedButton5;
    QPushButton* Button2;
    // Timers, started by the login.
    QTimer* Timer1;  // 800 ms: wanderers
    QTimer* Timer2;  // 90 ms: frames

    // Palette selection (brushSheet stays 0: the terrain sheet).
    std::int32_t brushSheet = 0;
    std::int32_t brushCol = 0;
    std::int32_t brushRow = 0;
    MyOpenGLPanel* panel = nullptr;  // owned by the window
    std::unique_ptr<MyOnlineRPG> world;

    // Editor state.
    bool paintPassable = false;  // turned on during construction
    bool painting = false;

    // The game's clocks and key state.
    FrameLoop frameLoop;
    SceneComposer sceneComposer;
    WanderState wanderState;
    PlayerKeyState playerKeys;

    // Edit mode: the chat box's text equals the access code, byte for byte.
    bool IsEditMode() const;
    // The chat box's text as Big5 bytes.
    std::string ChatText() const;

    // Handlers.
    void SpeedButton8MouseDown(Qt::MouseButton button);
    void Edit1KeyDown(int key);
    void FormMouseUp(Qt::MouseButton button);
    void ToolButton5Click();
    void Image4DblClick();
    void ToolButton6Click();
    void GLPanel_KeyDown(int key);
    void GLPanel_KeyUp(int key);
    void GLPanel_MouseDown(Qt::MouseButton button, int x, int y);
    void GLPanel_MouseMove(int x, int y);
    void GLPanel_MouseUp(Qt::MouseButton button, int x, int y);
    void Image3Click();
    void Image2MouseMove(int x, int y);
    void Image2MouseDown(Qt::MouseButton button, int x, int y);
    void Shape1MouseUp(Qt::MouseButton button, int x, int y);
    void SpeedButton6Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Button2Click();
    void Timer1Timer();
    void Timer2Timer();

    // Hides the chat box, shows the chat button and gives the window the focus; the text stays.
    void CloseChatBox();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPlayArea();
    void BuildEditor();
    void DrawPalette();
    void ShowPreview();

    ui::KeyPreviewFilter* keyPreview_ = nullptr;
    // The mouse button last pressed on the chat button, until its release is placed.
    Qt::MouseButton chatButtonPress_ = Qt::NoButton;
    bool windowFilterInstalled_ = false;
};

// The main window.
extern TForm1* Form1;
// The character kind chosen at login (0..3).
extern std::int32_t chosenKind;
