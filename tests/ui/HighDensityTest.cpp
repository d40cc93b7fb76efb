// The windows on a screen of twice the pixel density (the suite runs these with QT_SCALE_FACTOR=2
// on X11, and on a Wayland output of scale 2; at other densities they skip).
#include <QTest>
#include <QTimer>

#include "UiTestSupport.h"
#include "game/EditCode.h"
#include "game/MapEditing.h"
#include "game/World.h"
#include "ui/FormControls.h"
#include "view/ViewPanel.h"

using namespace uitest;

TEST(HighDensity, TheWindowsScaleAsAWholeTheViewStaysSharpAndPickingPaintsTheCellUnderThePointer) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    if (Main().devicePixelRatio() != 2) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2 or a Wayland output of scale 2";
    Loop().wanderTimer().stop();
    Loop().frameTimer().stop();
    game.frame();
    game.frame();

    // The window keeps its size in its own units; every pixel of it is two by two on the screen.
    EXPECT_EQ(MainUi().form->size(), QSize(ui::MainWindow::kNarrowClientWidth, ui::MainWindow::kClientHeight));
    EXPECT_EQ(Main().shownScale(), 1) << "the game's own scale apart from the desktop's";
    const QImage window = MainUi().form->grab().toImage();
    EXPECT_EQ(window.size(), 2 * MainUi().form->size());

    // The view: each frame pixel becomes a block of four equal screen pixels, nothing blended.
    const QImage& frame = MainUi().viewPanel->shownFrame();
    ASSERT_FALSE(frame.isNull());
    const QImage view = MainUi().viewPanel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(view.size(), QSize(1024, 1024));
    int blurred = 0, compared = 0;
    for (int y = 0; y < 512; y += 3)
        for (int x = 0; x < 512; x += 3) {
            const QRgb p = frame.pixel(x, y);
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) blurred += view.pixel(2 * x + i, 2 * y + j) != p;
            ++compared;
        }
    EXPECT_EQ(blurred, 0) << "of " << compared << " frame pixels";

    // Painting lands on the cell under the pointer.
    MainUi().chatBox->setText(QString::fromStdString(game::EditCode()));
    uitest::ClickAt(*MainUi().logo, QPoint(25, 25));
    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));  // column 3, row 2
    const game::World& world = game.world();
    for (const QPoint cell : {QPoint(4, 4), QPoint(11, 7), QPoint(1, 10)}) {
        uitest::ClickAt(*MainUi().viewPanel, PanelPointOfViewCell(cell.x(), cell.y()));
        const game::MapCell& painted = world.grid.at(world.viewX + cell.x(), world.viewY + cell.y());
        EXPECT_EQ(painted.tileCol, 3) << cell.x() << "," << cell.y();
        EXPECT_EQ(painted.tileRow, 2) << cell.x() << "," << cell.y();
    }
}
