/*
 * Builds the settings controls once and passes each choice on as soon as it is made: scale and
 * full screen leave as signals, the language goes through SetLanguage, and bindings and dead zone
 * change the objects held by reference and then the settings file. The state shared by the
 * keyboard and the pad is capture_. startCapture sets it, and eventFilter and padPressed check it
 * first to tell an answer to the wait from ordinary navigation. showBindings redraws the table
 * from bindings_ and capture_, so it has to run after either changes. retranslate sets the texts
 * for the constructor and for each language change alike.
 */
#include "ui/SettingsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/Settings.h"
#include "ui/Accessibility.h"
#include "ui/FormScale.h"
#include "ui/Language.h"
#include "ui/Messages.h"
#include "ui/WindowScale.h"

namespace ui {

using platform::PadButton;

namespace {

// Shared by the reader and both writers of the dead zone. The value under it is a fraction such as
// 0.35, not the slider's hundredths.
const QString kDeadZoneKey = QStringLiteral("pad/deadZone");
// A key column's number is also the slot handed to bindKey, so the key columns must start at 0.
// With two of them the pad button is column 2 and the table has three columns.
constexpr int kKeySlots = 2;             // the bindings table's first columns: the keys
constexpr int kPadColumn = kKeySlots;    // then the pad button

// The game's own actions are listed with their keys, greyed: they cannot be changed. (Still
// enabled: the keyboard and the pad walk through them as through the others.)
QTableWidgetItem* BindingItem(Action action, const QString& text) {
    // The item has no owner until the caller gives it to the table with setItem.
    auto* item = new QTableWidgetItem(text);
    if (!RowOf(action).rebindable) {
        item->setForeground(QApplication::palette().brush(QPalette::Disabled, QPalette::Text));
        item->setToolTip(SettingsWindow::tr("The game's own: it cannot be changed."));
    }
    return item;
}

// The rows are made once, one for each action, and the cells stay empty until showBindings fills
// them.
QTableWidget* BindingTable(QWidget* parent) {
    auto* table = new QTableWidget(kActions, kPadColumn + 1, parent);
    table->setObjectName(QStringLiteral("bindings"));
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // No cell opens a text editor: a binding changes only through startCapture, which waits for a
    // real key or button.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setTabKeyNavigation(false);  // Tab leaves the table, as everywhere else
    // Gives the keyboard and the pad a cell to start from. Without a current cell, currentRow() is
    // -1 and startCapture would turn the request down.
    table->setCurrentCell(0, 0);
    return table;
}

// As wide as what it holds, in either language, and as tall up to kRowsShown rows: a longer table
// scrolls (the current row kept in sight), so the window fits the screen at the game's scale.
constexpr int kRowsShown = 28;
// Must run again after any change of text, font or scale, since it measures the cells as they are
// now. It sets the minimum size, so a layout can make the table larger but not cut it.
void FitToContents(QTableWidget* table) {
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    const bool scrolls = table->rowCount() > kRowsShown;
    table->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    int width = table->verticalHeader()->sizeHint().width() + 2 * table->frameWidth() +
                (scrolls ? table->verticalScrollBar()->sizeHint().width() : 0);
    int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
    for (int column = 0; column < table->columnCount(); ++column) width += table->columnWidth(column);
    // With 40 rows, only the first 28 count towards the height and the scroll bar reaches the
    // rest; with 20 rows, all 20 count and there is no bar.
    for (int row = 0; row < std::min(table->rowCount(), kRowsShown); ++row) height += table->rowHeight(row);
    table->setMinimumSize(width, height);
}

}  // namespace

// Translated at each call, so a caller that keeps the text must ask again after a language change.
// A value that matches no case gives an empty string.
QString PadButtonName(PadButton button) {
    switch (button) {
        case PadButton::South: return SettingsWindow::tr("A / Cross");
        case PadButton::East: return SettingsWindow::tr("B / Circle");
        case PadButton::West: return SettingsWindow::tr("X / Square");
        case PadButton::North: return SettingsWindow::tr("Y / Triangle");
        case PadButton::Back: return SettingsWindow::tr("Back / Select");
        case PadButton::Guide: return SettingsWindow::tr("Guide");
        case PadButton::Start: return SettingsWindow::tr("Start");
        case PadButton::LeftStick: return SettingsWindow::tr("Left stick press");
        case PadButton::RightStick: return SettingsWindow::tr("Right stick press");
        case PadButton::LeftShoulder: return SettingsWindow::tr("Left shoulder");
        case PadButton::RightShoulder: return SettingsWindow::tr("Right shoulder");
        case PadButton::Up: return SettingsWindow::tr("Up");
        case PadButton::Down: return SettingsWindow::tr("Down");
        case PadButton::Left: return SettingsWindow::tr("Left");
        case PadButton::Right: return SettingsWindow::tr("Right");
    }
    return {};
}

// The modifiers are compared exactly: Ctrl+= is shown as Ctrl++, while Ctrl+Shift+= keeps its own
// name.
QString KeyName(QKeyCombination key) {
    // Ctrl+= is the key of +: named as the player knows it.
    if (key.key() == Qt::Key_Equal && key.keyboardModifiers() == Qt::ControlModifier)
        return QKeySequence(Qt::CTRL | Qt::Key_Plus).toString(QKeySequence::NativeText);
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

// A value that is no number, or lies outside 0.1 to 0.9, gives way to the default: 0.95 is
// dropped, not cut to 0.9. The limits are those of the slider, 10 to 90, so a kept value can be
// shown on it.
double SettingsWindow::keptDeadZone() {
    bool ok = false;
    const double kept = platform::ReadSetting(kDeadZoneKey).toDouble(&ok);
    return ok && kept >= 0.1 && kept <= 0.9 ? kept : platform::StickDirections().deadZone;
}

SettingsWindow::SettingsWindow(Bindings& bindings, platform::GamePads& pads, const SettingsShown& shown, QWidget* parent)
    : QWidget(parent, Qt::Window), bindings_(bindings), pads_(pads), shown_(shown) {
    setObjectName(QStringLiteral("settingsWindow"));
    SetAccessibleRole(*this, QAccessible::Dialog);
    // Everything in a scroll area that scrolls only where even x1 is larger than the screen.
    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("settingsScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    // A scroll area takes the focus by default. Without this, Tab and the pad would stop on the
    // scroller itself, between the controls.
    scroller_->setFocusPolicy(Qt::NoFocus);
    windowLayout->addWidget(scroller_);
    // Has no parent yet: setWidget below hands it to the scroller, which then owns it and every
    // control in it.
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("settingsContent"));
    auto* layout = new QVBoxLayout(content_);

    auto* form = new QFormLayout;
    c_.language = new QComboBox(content_);
    // Each item carries its language's code as data. The choice is read from it and retranslate
    // finds the current entry by it, so the order of the list and the wording of the names do not
    // matter.
    for (Language language : Languages())
        c_.language->addItem(LanguageName(language), LanguageCode(language));
    // Left empty here: showDisplay, reached through retranslate, fills it from the scales in
    // shown_.
    c_.scale = new QComboBox(content_);
    c_.fullScreen = new QCheckBox(content_);
    c_.languageLabel = new QLabel(content_);
    c_.languageLabel->setBuddy(c_.language);
    c_.scaleLabel = new QLabel(content_);
    c_.scaleLabel->setBuddy(c_.scale);
    form->addRow(c_.languageLabel, c_.language);
    form->addRow(c_.scaleLabel, c_.scale);
    form->addRow(nullptr, c_.fullScreen);
    layout->addLayout(form);

    c_.bindings = BindingTable(content_);
    layout->addWidget(c_.bindings, 1);

    auto* pad = new QGroupBox(content_);
    // retranslate looks the group up by this name and uses the result unchecked, so the two
    // strings must stay the same.
    pad->setObjectName(QStringLiteral("padGroup"));
    auto* padLayout = new QVBoxLayout(pad);
    c_.padLive = new QLabel(pad);
    c_.padLive->setWordWrap(true);
    padLayout->addWidget(c_.padLive);
    auto* deadZoneRow = new QHBoxLayout;
    c_.deadZoneLabel = new QLabel(pad);
    c_.deadZone = new QSlider(Qt::Horizontal, pad);
    c_.deadZone->setRange(10, 90);
    // Also the step of the pad's left and right, which stepFocusedControl reads from the slider:
    // 35 goes to 40.
    c_.deadZone->setSingleStep(5);
    c_.deadZone->setPageStep(5);
    // The half rounds to the nearest hundredth: 0.29 * 100 comes out just below 29 and would be
    // cut to 28. The value is set before the slider is connected, so opening the window writes
    // nothing.
    c_.deadZone->setValue(int(pads_.deadZone() * 100 + 0.5));
    c_.deadZoneLabel->setBuddy(c_.deadZone);
    c_.deadZoneValue = new QLabel(pad);
    deadZoneRow->addWidget(c_.deadZoneLabel);
    deadZoneRow->addWidget(c_.deadZone, 1);
    deadZoneRow->addWidget(c_.deadZoneValue);
    padLayout->addLayout(deadZoneRow);
    layout->addWidget(pad);

    auto* buttons = new QHBoxLayout;
    c_.restoreDefaults = new QPushButton(content_);
    c_.closeButton = new QPushButton(content_);
    c_.closeButton->setDefault(true);
    buttons->addWidget(c_.restoreDefaults);
    buttons->addStretch(1);
    buttons->addWidget(c_.closeButton);
    layout->addLayout(buttons);
    scroller_->setWidget(content_);

    // Each choice takes effect at once and is kept.
    connect(c_.language, &QComboBox::activated, this, [this](int index) {
        if (const auto language = LanguageNamed(c_.language->itemData(index).toString())) {
            SetLanguage(*language);
            RememberLanguage(*language);
            retranslate();
        }
    });
    connect(c_.scale, &QComboBox::activated, this, [this](int index) { emit scaleChosen(c_.scale->itemData(index).toReal()); });
    // Unlike activated, toggled also fires when code sets the box, which is why showDisplay blocks
    // it.
    connect(c_.fullScreen, &QCheckBox::toggled, this, &SettingsWindow::fullScreenChosen);
    // The stick feels a dead zone at once while the slider is dragged; the file keeps it once, at the release.
    connect(c_.deadZone, &QSlider::valueChanged, this, [this] {
        showDeadZone();
        // Arrow keys, the wheel and the pad move the slider without holding it down, so no release
        // follows and the value is kept here.
        if (!c_.deadZone->isSliderDown()) keepDeadZone();
    });
    connect(c_.deadZone, &QSlider::sliderReleased, this, &SettingsWindow::keepDeadZone);
    // Serves the mouse: on the keyboard, eventFilter takes Enter before the table can activate the
    // cell.
    connect(c_.bindings, &QTableWidget::cellActivated, this, &SettingsWindow::startCapture);
    connect(c_.restoreDefaults, &QPushButton::clicked, this, &SettingsWindow::restoreDefaults);
    connect(c_.closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(&pads_, &platform::GamePads::pressed, this, &SettingsWindow::showPadLive);
    connect(&pads_, &platform::GamePads::released, this, &SettingsWindow::showPadLive);
    connect(&pads_, &platform::GamePads::connectedChanged, this, &SettingsWindow::showPadLive);
    // The filter sees a key before the table does, so an arrow or a letter can be bound instead of
    // moving the current cell.
    c_.bindings->installEventFilter(this);
    // Where it scrolls, the control in focus is in view, however the focus came (Tab, a pad).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && content_->isAncestorOf(now)) scroller_->ensureWidgetVisible(now);
    });

    // Comes last because it writes to every control and fills the scale list and the bindings
    // table.
    retranslate();
    c_.language->setFocus();
}

SettingsWindow::~SettingsWindow() = default;

// retranslate passes shown_ itself, so the argument may be the member being assigned; that leaves
// it unchanged.
void SettingsWindow::showDisplay(const SettingsShown& shown) {
    shown_ = shown;
    const QSignalBlocker quiet(c_.scale);
    std::vector<qreal> listed;
    for (int i = 0; i < c_.scale->count(); ++i) listed.push_back(c_.scale->itemData(i).toReal());
    // The list is rebuilt only when the scales differ, so a mere change of scale or full screen
    // leaves its entries alone.
    if (listed != shown_.scales) {
        c_.scale->clear();
        for (qreal scale : shown_.scales) c_.scale->addItem(QStringLiteral("x%1").arg(scale), scale);
    }
    // A scale that is not in the list gives -1, and the box then shows no choice.
    c_.scale->setCurrentIndex(c_.scale->findData(shown_.scale));
    c_.scale->setEnabled(!shown_.fullScreen);
    // Without this, showing the present state would go out through fullScreenChosen as if the
    // player had just chosen it.
    const QSignalBlocker quietToo(c_.fullScreen);
    c_.fullScreen->setChecked(shown_.fullScreen);
}

void SettingsWindow::setScale(qreal scale) {
    // At the game's scale where the screen holds the window, else the largest scale that it holds;
    // where even x1 is too large, as large as the screen and scrolling.
    const QSize room = AvailableArea(this).size() - FrameAround(*this);
    // Applies a scale and reports the size the content then wants. The order matters: the table is
    // measured after the form is scaled, and the content after the table has its new minimum.
    const auto showAt = [this](qreal at) {
        ScaleForm(*this, at);
        FitToContents(c_.bindings);
        content_->adjustSize();
        return content_->sizeHint();
    };
    shownScale_ = FittingScale(scale, room, {}, showAt);
    // Applied once more, because the trial calls may have left the form at another scale than the
    // one chosen.
    const QSize wanted = showAt(shownScale_);
    QSize size = wanted.boundedTo(room);
    // A scroll bar where the content is cut, beside or below it.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
    // With room for 800 by 600, content of 500 by 700 and a bar of 16, the window becomes 516 by
    // 600: the height is cut, and the added width keeps the vertical bar from covering the
    // content.
    if (wanted.height() > room.height()) size.rwidth() = std::min(room.width(), size.width() + bar);
    if (wanted.width() > room.width()) size.rheight() = std::min(room.height(), size.height() + bar);
    resize(size);
}

void SettingsWindow::retranslate() {
    setWindowTitle(tr("Settings"));
    c_.languageLabel->setText(tr("Language"));
    c_.scaleLabel->setText(tr("Window scale"));
    // The current language is read back here, so the box also follows a change made outside this
    // window.
    c_.language->setCurrentIndex(c_.language->findData(LanguageCode(CurrentLanguage())));
    c_.fullScreen->setText(tr("Full screen"));
    showDisplay(shown_);
    findChild<QGroupBox*>(QStringLiteral("padGroup"))->setTitle(tr("Game controller"));
    c_.bindings->setHorizontalHeaderLabels({tr("Key"), tr("Second key"), tr("Pad button")});
    c_.bindings->setAccessibleName(tr("Keys and pad buttons"));
    QStringList actions;
    for (Action action : kAllActions) actions << ActionName(action);
    c_.bindings->setVerticalHeaderLabels(actions);
    c_.deadZoneLabel->setText(tr("Stick dead zone"));
    // Only %1 is replaced and the last sign stays, so 35 reads as 35%.
    c_.deadZoneValue->setText(QStringLiteral("%1%").arg(c_.deadZone->value()));
    c_.restoreDefaults->setText(tr("Restore defaults"));
    c_.closeButton->setText(tr("Close"));
    showBindings();
    showPadLive();
}

// Reaches the pads and the label but not the file, so it can run at every step of a drag. The
// division is by 100.0 because whole numbers would turn 35 into 0.
void SettingsWindow::showDeadZone() {
    pads_.setDeadZone(c_.deadZone->value() / 100.0);
    c_.deadZoneValue->setText(QStringLiteral("%1%").arg(c_.deadZone->value()));
}

void SettingsWindow::keepDeadZone() { platform::WriteSetting(kDeadZoneKey, c_.deadZone->value() / 100.0); }

// Puts a new item in every cell; the table deletes the ones they replace, so no pointer to an item
// may be kept across this call.
void SettingsWindow::showBindings() {
    for (Action action : kAllActions) {
        // The action's number is its row, while startCapture turns a row back into an action
        // through kAllActions and retranslate labels the rows in that order. kAllActions must
        // therefore list the actions by ascending number, from 0 and without gaps.
        const int row = int(action);
        const std::vector<QKeyCombination>& keys = bindings_.keys(action);
        for (int slot = 0; slot < kKeySlots; ++slot) {
            const bool waiting = capture_ && !capture_->pad && capture_->action == action && capture_->slot == slot;
            // An action with a single key shows it in the first column and leaves the second
            // empty.
            const QString text = waiting ? tr("Press a key…")
                                 : std::size_t(slot) < keys.size() ? KeyName(keys[std::size_t(slot)])
                                                                   : QString();
            c_.bindings->setItem(row, slot, BindingItem(action, text));
        }
        const std::optional<PadButton> button = bindings_.padButton(action);
        const bool waiting = capture_ && capture_->pad && capture_->action == action;
        c_.bindings->setItem(row, kPadColumn, BindingItem(action, waiting  ? tr("Press a button…")
                                                                  : button ? PadButtonName(*button)
                                                                           : QString()));
    }
    // The prompt can be wider than the key name it replaces, so the columns are measured again
    // each time.
    FitToContents(c_.bindings);
}

void SettingsWindow::showPadLive() {
    if (!pads_.available() || pads_.connected() == 0) {
        c_.padLive->setText(tr("No game controller is connected."));
        return;
    }
    QStringList held;
    // The index is both the place in held() and the button's number in PadButton.
    for (int i = 0; i < platform::kPadButtons; ++i)
        if (pads_.held()[std::size_t(i)]) held << PadButtonName(PadButton(i));
    c_.padLive->setText(tr("Game controllers connected: %1. Pressed now: %2")
                            .arg(pads_.connected())
                            .arg(held.isEmpty() ? tr("nothing") : held.join(QStringLiteral(", "))));
}

// The one way into a wait, for mouse, keyboard and pad alike. Starting on another cell while one
// is waiting moves the wait there.
void SettingsWindow::startCapture(int row, int column) {
    // The row and column are -1 when the table has no current cell.
    if (row < 0 || row >= kActions || column < 0 || column > kPadColumn) return;
    if (!RowOf(kAllActions[std::size_t(row)]).rebindable) return;
    if (column == kPadColumn && (!pads_.available() || pads_.connected() == 0)) {
        // Nothing could answer the wait: say so instead of waiting.
        const MessagesOver over(this);
        ShowMessage(tr("Connect a game controller to choose its button."));
        return;
    }
    // For the pad column the slot is 2, which nothing reads: an action has one pad button, so the
    // flag alone marks its cell.
    capture_ = Capture{column == kPadColumn, kAllActions[std::size_t(row)], column};
    showBindings();
}

// Tries without swapping first, and a second time with swap only if the player agrees. The results
// AskToSwap and WouldOrphan must carry otherAction, which is used here unchecked.
void SettingsWindow::bind(const QString& name, const std::function<BindResult(bool swap)>& attempt) {
    const MessagesOver over(this);
    // Copied before the first attempt, so that changesFrom can find all that the binding changed,
    // including the other action's side of a swap.
    const Bindings before = bindings_;
    BindResult result = attempt(false);
    if (result.outcome == BindOutcome::AskToSwap) {
        enum { kSwap, kKeep };
        const int answer = AskQuestion(tr("%1 is already bound to “%2”. Swap the two?").arg(name, ActionName(*result.otherAction)),
                                       {tr("Swap"), tr("Keep both as they are")}, kKeep, kKeep);
        if (answer == kSwap) result = attempt(true);
    } else if (result.outcome == BindOutcome::WouldOrphan) {
        ShowMessage(tr("%1 is the only key of “%2”: give it another key first.").arg(name, ActionName(*result.otherAction)));
    } else if (result.outcome == BindOutcome::Reserved) {
        ShowMessage(tr("The game keeps %1 for itself: choose another.").arg(name));
    }
    // Tests the result of the last attempt: after an agreed swap that is the second one, and after
    // a refusal it is still AskToSwap, so nothing is written.
    if (result.outcome == BindOutcome::Bound) platform::WriteSettings(bindings_.changesFrom(before));
    showBindings();
}

void SettingsWindow::leaveCapture() {
    capture_.reset();
    showBindings();
}

// Needs a wait in progress, since capture_ is read unchecked. The copy is taken because the
// attempt still needs the action and slot after the reset.
void SettingsWindow::finishKeyCapture(QKeyCombination key) {
    const Capture capture = *capture_;
    // Cleared before bind, whose closing showBindings would otherwise draw the prompt again
    // instead of the new key.
    capture_.reset();
    bind(KeyName(BoundKey(key)), [&](bool swap) { return bindings_.bindKey(capture.action, std::size_t(capture.slot), key, swap); });
}

void SettingsWindow::finishPadCapture(PadButton button) {
    const Capture capture = *capture_;
    capture_.reset();
    bind(PadButtonName(button), [&](bool swap) { return bindings_.bindPadButton(capture.action, button, swap); });
}

void SettingsWindow::restoreDefaults() {
    // One write for all of it: the bindings that differ and the dead zone.
    const Bindings before = bindings_;
    // Assigns into the Bindings object passed to the constructor, so its other users get the
    // defaults at once.
    bindings_ = Bindings::defaults();
    platform::SettingsChanges changes = bindings_.changesFrom(before);
    changes.emplace_back(kDeadZoneKey, platform::StickDirections().deadZone);
    {
        // An unblocked valueChanged would call keepDeadZone and write the file a second time. As
        // the slider is silent, showDeadZone is called by hand below to update the pads and the
        // label.
        const QSignalBlocker quiet(c_.deadZone);
        c_.deadZone->setValue(int(platform::StickDirections().deadZone * 100 + 0.5));
    }
    showDeadZone();
    platform::WriteSettings(changes);
    showBindings();
}

// Escape comes here only if the control in focus leaves it alone. While a binding waits in the
// focused table, eventFilter takes it, so a first Escape ends the wait and a second closes the
// window.
void SettingsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Looks at key presses on the bindings table in three steps: a wait for a key, a wait for a pad
// button, then the keys that start a wait. Returning true keeps the key from the table.
bool SettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (capture_ && !capture_->pad) {
        // The key being bound: a modifier alone waits for the rest; Escape leaves it as it was.
        const int k = key->key();
        if (k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt || k == Qt::Key_Meta || k == Qt::Key_AltGr)
            return true;
        // Only a plain Escape leaves the wait: with a modifier held it goes on to finishKeyCapture
        // like any other key.
        if (k == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            leaveCapture();
        } else {
            finishKeyCapture(key->keyCombination());
        }
        return true;
    }
    if (capture_) {
        // Waiting for a pad button: Escape leaves it as it was, Tab leaves it and moves on; other
        // keys wait with it, so a stray key binds nothing.
        const int k = key->key();
        if (k != Qt::Key_Escape && k != Qt::Key_Tab && k != Qt::Key_Backtab) return true;
        leaveCapture();
        // Escape ends here, while Tab goes on to the table, which lets it move the focus because
        // its own Tab navigation is off.
        return k == Qt::Key_Escape;
    }
    // Enter or Space on a binding changes it (F2 too, as in a table).
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space || key->key() == Qt::Key_F2) {
        startCapture(c_.bindings->currentRow(), c_.bindings->currentColumn());
        // Taken from the table, which may answer Enter with cellActivated and so start the same
        // wait twice.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsWindow::hideEvent(QHideEvent* event) {
    // A binding still waiting is left as it was: the window opens again without waiting.
    if (capture_) leaveCapture();
    QWidget::hideEvent(event);
}

// Qt sends LanguageChange when a translator is installed or removed, so the texts also follow a
// change made outside this window.
void SettingsWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

// The step is -1 or 1. Lists and columns stop at their ends instead of wrapping round.
void SettingsWindow::stepFocusedControl(int step) {
    QWidget* focused = focusWidget();
    if (focused == c_.language || focused == c_.scale) {
        auto* combo = static_cast<QComboBox*>(focused);
        const int index = std::clamp(combo->currentIndex() + step, 0, combo->count() - 1);
        // At the end of the list nothing is sent, so holding the direction does not choose the
        // same entry over and over.
        if (index != combo->currentIndex()) {
            combo->setCurrentIndex(index);
            // setCurrentIndex does not send activated, so it is sent by hand to run the same
            // handler as a choice by mouse.
            emit combo->activated(index);
        }
    } else if (focused == c_.deadZone) {
        // The slider holds the result within its range, so 88 plus 5 gives 90. Its valueChanged
        // then applies and keeps the new value.
        c_.deadZone->setValue(c_.deadZone->value() + step * c_.deadZone->singleStep());
    } else if (focused == c_.bindings) {
        c_.bindings->setCurrentCell(c_.bindings->currentRow(), std::clamp(c_.bindings->currentColumn() + step, 0, kPadColumn));
    } else if (focused == c_.fullScreen) {
        c_.fullScreen->toggle();
    }
}

void SettingsWindow::padPressed(PadButton button, bool repeated) {
    if (capture_ && capture_->pad) {
        // The south press that started the wait may still be held; its repeats must not be bound
        // as the answer.
        if (repeated) return;
        if (button == PadButton::Start) {  // leaves the binding as it was
            leaveCapture();
        } else {
            finishPadCapture(button);
        }
        return;
    }
    if (capture_) {  // waiting for a key: the pad's east or start leaves it as it was
        if (button == PadButton::East || button == PadButton::Start) {
            leaveCapture();
        }
        return;
    }
    QWidget* focused = focusWidget();
    QTableWidget* table = focused == c_.bindings ? c_.bindings : nullptr;
    switch (button) {
        case PadButton::Up:
        case PadButton::Down: {
            const int step = button == PadButton::Up ? -1 : 1;
            // Up from row 0 gives -1 and down from the last row gives kActions. Both fail the test
            // below, so the focus leaves the table; without the table in focus, -1 leads the same
            // way.
            const int row = table ? table->currentRow() + step : -1;
            if (table && row >= 0 && row < kActions)
                table->setCurrentCell(row, table->currentColumn());
            else
                focusNextPrevChild(step > 0);
            break;
        }
        case PadButton::Left: stepFocusedControl(-1); break;
        case PadButton::Right: stepFocusedControl(1); break;
        case PadButton::South:
            // A held button acts once. The directions above do repeat, so holding one walks on.
            if (repeated) break;
            if (table) startCapture(table->currentRow(), table->currentColumn());
            else if (auto* pushButton = qobject_cast<QPushButton*>(focused)) pushButton->click();
            else if (focused == c_.fullScreen) c_.fullScreen->toggle();
            break;
        case PadButton::East:
        case PadButton::Start:
            // The east or start press that ended a wait may still be held, and its repeats must
            // not close the window as well.
            if (!repeated) close();
            break;
        default: break;
    }
}

}  // namespace ui
