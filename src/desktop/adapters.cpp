/*
 * Mirrors plain form models in Qt widgets. An adapter makes its widget under a given parent, or
 * takes a ready menu action, and its refresh copies the model's state into Qt, mostly writing only
 * what differs so that a repeated refresh disturbs nothing. User input travels the other way,
 * through handlers given to the adapter, and the adapters themselves do not write to the model. A
 * change made by a handler therefore shows only after the next refresh. Small event filters, owned
 * by the widgets they watch, supply the clicks and key presses that Qt does not signal in the
 * wanted form.
 */
#include "desktop/adapters.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTimer>

#include "desktop/frame_widget.h"
#include "desktop/geometry.h"
#include "desktop/keys.h"
#include "desktop/picture_widget.h"
#include "desktop/program_look.h"
#include "desktop/routed_line_edit.h"

namespace desktop {

namespace {

// Calls a handler for left clicks (press and release inside the widget),
// which widgets such as QLineEdit do not signal. The handler runs after the
// widget's own handling of the release, as a toolkit click event does.
class ClickWatcher : public QObject {
  public:
    // The widget becomes the watcher's parent, so the watcher is deleted with it and a caller can
    // drop the pointer that new returns.
    ClickWatcher(QWidget* widget, Handler handler) : QObject(widget), handler_(std::move(handler))
    {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast holds because the filter is installed only on the widget passed to the
        // constructor.
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress) {
            // Pressing another button clears the flag, so left down, right down, left up is no
            // click. The second press of a double-click arrives as MouseButtonDblClick and does
            // not set the flag, so a double-click calls the handler once.
            pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Dragging off the widget before letting go cancels the click.
            const bool click = pressed_ && mouse->button() == Qt::LeftButton &&
                               widget->rect().contains(mouse->position().toPoint());
            pressed_ = false;
            if (click && widget->isEnabled()) {
                // A zero timer puts the handler off until control is back in the event loop, after
                // the widget has dealt with the release. With the watcher as context object, the
                // call is dropped if the widget is destroyed first.
                QTimer::singleShot(0, this, [this] { handler_(); });
            }
        }
        // The event is only observed: returning true here would stop a text box from placing its
        // cursor or selecting text.
        return false;
    }

  private:
    Handler handler_;
    bool pressed_ = false;
};

// Calls a handler for Enter, Return and Space, so a list item can be picked
// from the keyboard as a click picks it.
class PickKeyWatcher : public QObject {
  public:
    PickKeyWatcher(QWidget* widget, Handler handler) : QObject(widget), handler_(std::move(handler))
    {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (IsPressKey(*key)) {
                // A held key picks once. Its repeats are still swallowed below, so the list does
                // not act on them either. Unlike ClickWatcher, the handler runs at once, inside
                // the key event.
                if (!key->isAutoRepeat()) {
                    handler_();
                }
                return true;
            }
        }
        return false;
    }

  private:
    Handler handler_;
};

// Lets a focused push button be clicked with Enter or Return, which it does not do by itself once
// auto-default is off. Space is left to the button's own handling.
class EnterPressWatcher : public QObject {
  public:
    explicit EnterPressWatcher(QPushButton* button) : QObject(button), button_(button)
    {
        button->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the numeric keypad carries KeypadModifier, so that one is masked out before the
        // test. Enter with Shift, Ctrl or Alt is passed on untouched.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        // Repeats and presses on a disabled button do nothing, yet are consumed below, so they do
        // not travel on to the parent widget.
        if (!key->isAutoRepeat() && button_->isEnabled()) {
            button_->click();
        }
        return true;
    }

  private:
    QPushButton* button_;
};

// Keeps the second press of a double-click, and its release, from the view:
// the first click's pick has already replaced what lies under the mouse.
class DoubleClickGuard : public QObject {
  public:
    explicit DoubleClickGuard(QWidget* viewport) : QObject(viewport)
    {
        viewport->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            // A double-click arrives as press, release, double-click, release. The first two pass
            // and the last two are stopped; the flag ties the last release to its double-click.
            swallowRelease_ = true;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && swallowRelease_) {
            // Only one release is held back, so the next ordinary click reaches the view whole.
            swallowRelease_ = false;
            return true;
        }
        return false;
    }

  private:
    bool swallowRelease_ = false;
};

// List rows as tall as the letters (some faces add much line spacing), so the designed list heights
// show every row that they were made for.
class CompactRows : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        // QFontInfo gives the pixel size really in use, where QFont::pixelSize returns -1 for a
        // font set in points. A font of 12 pixels gives rows of 14, whatever line spacing the face
        // asks for.
        return {size.width(), QFontInfo(option.font).pixelSize() + 2};
    }
};

// A control that goes away while it has the focus hands the focus to its
// window, not to the next box, where a stray key would replace the text.
void HandFocusToWindow(QWidget* widget)
{
    QWidget* window = widget->window();
    QWidget* focus = window->focusWidget();
    // Must run before the widget is hidden or disabled, because Qt moves the focus on by itself at
    // that moment. The ancestor test covers a container whose child has the focus; a widget that
    // is its own window has nowhere to hand it.
    if (focus != nullptr && window != widget && (focus == widget || widget->isAncestorOf(focus))) {
        window->setFocus(Qt::OtherFocusReason);
    }
}

// Paints a filled circle in its foreground colour.
class CircleWidget : public QWidget {
  public:
    explicit CircleWidget(QWidget* parent) : QWidget(parent)
    {
        // Mouse events go to whatever lies beneath the circle.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::WindowText));
        painter.drawEllipse(QRectF(rect()));
    }
};

// Sets one role in all three colour groups, so the widget looks the same active, inactive or
// disabled. The palette is replaced only if a group differs, which spares a palette change and
// repaint at each refresh. With transparent set, the colour argument is ignored.
void SetColour(QWidget* widget, QPalette::ColorRole role, forms::Color colour,
               bool transparent = false)
{
    const QColor wanted = transparent ? QColor(Qt::transparent) : ToQColor(colour);
    const QPalette& shown = widget->palette();
    if (shown.color(QPalette::Active, role) != wanted ||
        shown.color(QPalette::Inactive, role) != wanted ||
        shown.color(QPalette::Disabled, role) != wanted) {
        QPalette palette = shown;
        palette.setColor(role, wanted);
        widget->setPalette(palette);
    }
}

// Changes one group alone, so a caller can colour the active and inactive states and leave the
// disabled colour as the palette has it.
void SetColour(QWidget* widget, QPalette::ColorGroup group, QPalette::ColorRole role,
               forms::Color colour)
{
    const QColor wanted = ToQColor(colour);
    if (widget->palette().color(group, role) != wanted) {
        QPalette palette = widget->palette();
        palette.setColor(group, role, wanted);
        widget->setPalette(palette);
    }
}

void SetEnabled(QWidget* widget, bool enabled)
{
    if (widget->isEnabled() != enabled) {
        if (!enabled) {
            // Comes before setEnabled, while the widget still holds the focus that has to be
            // moved.
            HandFocusToWindow(widget);
        }
        widget->setEnabled(enabled);
    }
}

} // namespace

// Sets the geometry before the visibility, so a widget that is being shown appears at its new
// place at once.
void Place(QWidget* widget, const forms::Rect& rect, bool visible)
{
    const QRect pixels = ToPixels(rect);
    if (widget->geometry() != pixels) {
        widget->setGeometry(pixels);
    }
    // Asks about visibility relative to the parent, since isVisible is false for every child of a
    // window not yet on screen and would make each refresh there look like a change.
    if (widget->isVisibleTo(widget->parentWidget()) != visible) {
        if (!visible) {
            HandFocusToWindow(widget);
        }
        widget->setVisible(visible);
    }
}

TextBoxAdapter::TextBoxAdapter(const forms::TextBox& model, QWidget* parent)
    : model_(model), edit_(new LimitedLineEdit(parent))
{
    refresh();
}

void TextBoxAdapter::refresh()
{
    const QString text = ToQString(model_.text);
    // Setting the text would move the cursor and drop the undo history. Once typed text has
    // reached the model the two are equal, and typing goes on undisturbed.
    if (edit_->text() != text) {
        edit_->setText(text);
        // setText leaves the cursor at the end, which would scroll a long text so that its
        // beginning is out of sight.
        edit_->setCursorPosition(0);
    }
    edit_->setTypedLimit(model_.maxTypedLength);
    const Qt::Alignment align = ToQtAlignment(model_.align);
    if (edit_->alignment() != align) {
        edit_->setAlignment(align);
    }
    if (edit_->hasFrame() != model_.border) {
        edit_->setFrame(model_.border);
    }
    if (model_.border) {
        // The disabled group is left out, so a bordered box that takes no input keeps the
        // palette's disabled text colour.
        SetColour(edit_, QPalette::Active, QPalette::Text, model_.foreColor);
        SetColour(edit_, QPalette::Inactive, QPalette::Text, model_.foreColor);
    } else {
        // A borderless box is a display on the window: its colour whether or
        // not it takes input, on the window's own background.
        SetColour(edit_, QPalette::Text, model_.foreColor);
        SetColour(edit_, QPalette::Base, forms::Color{}, true);
    }
    SetEnabled(edit_, model_.enabled);
    Place(edit_, model_.rect, model_.visible);
}

void TextBoxAdapter::onEdited(std::function<void(const std::string&)> handler)
{
    QObject::connect(
        edit_, &QLineEdit::textEdited, edit_,
        [handler = std::move(handler)](const QString& text) { handler(ToStdString(text)); });
}

void TextBoxAdapter::onClicked(Handler handler)
{
    new ClickWatcher(edit_, std::move(handler));
}

// Applies the label's size and style to the font passed in. A size of zero or less keeps the size
// of that font, and a tiny one is raised to one pixel because Qt rejects a pixel size of zero.
// Drawing and measuring share this function so that they agree.
QFont LabelFont(const forms::Label& label, QFont font)
{
    if (label.fontTwips > 0) {
        font.setPixelSize(std::max(1, TwipsToPixels(label.fontTwips)));
    }
    font.setBold(label.bold);
    font.setUnderline(label.underline);
    return font;
}

QString LabelText(const forms::Label& label)
{
    QString text = ToQString(label.caption);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// Starts from the application font, while LabelAdapter starts from its widget's own font, so the
// result matches the screen only while the label inherits the application's family and size.
QSize LabelTextPixels(const forms::Label& label)
{
    // The same measure as QLabel's own size hint for plain text.
    const QFontMetrics metrics(LabelFont(label, QApplication::font()));
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
    // Without word wrap this is merely ample room: lines break only at newlines, and the size
    // returned is that of the text.
    int width = 2000;
    if (label.wordWrap) {
        flags |= Qt::TextWordWrap;
        width = std::max(1, TwipsToPixels(label.rect.width));
    }
    return metrics.boundingRect(0, 0, width, 100000, flags, LabelText(label)).size();
}

LabelAdapter::LabelAdapter(const forms::Label& model, QWidget* parent)
    : model_(model), label_(new QLabel(parent))
{
    // Otherwise QLabel guesses the format, and a caption that looks like markup would be rendered
    // as rich text.
    label_->setTextFormat(Qt::PlainText);
    refresh();
}

void LabelAdapter::refresh()
{
    const QString caption = LabelText(model_);
    if (label_->text() != caption) {
        label_->setText(caption);
    }
    const QFont font = LabelFont(model_, label_->font());
    if (label_->font() != font) {
        label_->setFont(font);
    }
    if (label_->wordWrap() != model_.wordWrap) {
        label_->setWordWrap(model_.wordWrap);
    }
    // Only the horizontal part of the model's alignment counts. Wrapped text starts at the top of
    // its rectangle, and unwrapped text is centred in its height.
    const Qt::Alignment align = (ToQtAlignment(model_.align) & Qt::AlignHorizontal_Mask) |
                                (model_.wordWrap ? Qt::AlignTop : Qt::AlignVCenter);
    if (label_->alignment() != align) {
        label_->setAlignment(align);
    }
    SetColour(label_, QPalette::WindowText, model_.foreColor);
    Place(label_, model_.rect, model_.visible);
}

ListBoxAdapter::ListBoxAdapter(const forms::ListBox& model, QWidget* parent, QString name)
    : model_(model), parent_(parent), name_(std::move(name))
{
    refresh();
}

// Gives callers the list even while the model is hidden. The build has to come first, since
// refresh returns early for a hidden model without a widget.
QListWidget* ListBoxAdapter::widget()
{
    if (list_ == nullptr) {
        build();
        refresh();
    }
    return list_;
}

void ListBoxAdapter::build()
{
    list_ = new QListWidget(parent_);
    list_->setObjectName(name_);
    // An explicit hide keeps the list from appearing along with its parent; refresh shows it once
    // it is filled and placed.
    list_->hide();
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFrameShape(QFrame::Panel);
    list_->setFrameShadow(QFrame::Sunken);
    list_->setLineWidth(1);
    list_->setItemDelegate(new CompactRows(list_));
    // The guard sits on the viewport because a view receives its mouse events there, not on the
    // list widget itself.
    new DoubleClickGuard(list_->viewport());
    // The lists' designed heights hold whole rows of letters this size.
    QFont rows = list_->font();
    rows.setPixelSize(kProgramTextPixels);
    list_->setFont(rows);
    // picked_ is looked up at the time of the click, so the handler may be set or replaced after
    // the list is built. The callbacks hold this adapter's address, so it must outlive the list.
    QObject::connect(list_, &QListWidget::clicked, list_, [this](const QModelIndex& index) {
        if (index.isValid() && picked_) {
            picked_(index.row());
        }
    });
    new PickKeyWatcher(list_, [this] {
        if (list_->currentRow() >= 0 && picked_) {
            picked_(list_->currentRow());
        }
    });
    if (built_) {
        built_(list_);
    }
}

void ListBoxAdapter::refresh()
{
    if (list_ == nullptr) {
        if (!model_.visible) {
            return;
        }
        build();
    }
    // The offer number counts as well as the items: offering the same rows again, say number 3
    // followed by 4, still refills the list, scrolls to the top and takes the focus.
    const bool newOffer = model_.offers != shownOffers_ || shownItems_ != model_.items;
    if (newOffer) {
        const QSignalBlocker block(list_);
        list_->clear();
        for (const std::string& item : model_.items) {
            list_->addItem(ToQString(item));
        }
        shownItems_ = model_.items;
        shownOffers_ = model_.offers;
        // Clearing removed the highlight, so the record is reset too. Otherwise a new offer that
        // selects the same row number as the last would find nothing to change below.
        shownSelected_ = -1;
        list_->scrollToTop();
    }
    // The model's selection is shown when the logic changes it; between
    // picks the keyboard moves the current row on its own.
    const int selected = model_.selected < list_->count() ? model_.selected : -1;
    if (selected != shownSelected_) {
        const QSignalBlocker block(list_);
        list_->clearSelection();
        if (selected >= 0) {
            list_->setCurrentRow(selected);
        } else {
            list_->setCurrentIndex(QModelIndex());
        }
        shownSelected_ = selected;
    }
    SetColour(list_, QPalette::Base, model_.backColor);
    SetColour(list_, QPalette::Text, model_.foreColor);
    // Has to be worked out before Place, which changes the visibility it tests. The focus is taken
    // only on a new offer or when the list appears; doing so at every refresh would pull it away
    // from a box in use.
    const bool opens = model_.visible && (newOffer || !list_->isVisibleTo(parent_));
    Place(list_, model_.rect, model_.visible);
    if (opens && list_->isVisible()) {
        list_->setFocus(Qt::OtherFocusReason);
        // The keyboard starts on the first row, as when a list gains the focus.
        if (!list_->currentIndex().isValid() && list_->count() > 0) {
            // NoUpdate makes row 0 current without selecting it, so nothing looks chosen yet, but
            // Enter then picks row 0 and the arrow keys start from there.
            list_->selectionModel()->setCurrentIndex(list_->model()->index(0, 0),
                                                     QItemSelectionModel::NoUpdate);
        }
    }
}

void ListBoxAdapter::onPicked(std::function<void(int)> handler)
{
    // Replaces the previous handler, whereas the handlers that are connected to a signal, such as
    // those for buttons, add up when set more than once.
    picked_ = std::move(handler);
}

// The handler runs at the end of build, so it has to be set before the list is first shown or
// asked for. A list that already exists does not trigger it.
void ListBoxAdapter::onBuilt(std::function<void(QListWidget*)> handler)
{
    built_ = std::move(handler);
}

PictureAdapter::PictureAdapter(const forms::PictureButton& model, QWidget* parent)
    : model_(model), picture_(new PictureWidget(parent))
{
    refresh();
}

void PictureAdapter::refresh()
{
    picture_->setArtwork(model_.picture);
    picture_->setHandCursor(model_.handCursor);
    SetEnabled(picture_, model_.enabled);
    Place(picture_, model_.rect, model_.visible);
}

void PictureAdapter::onClicked(Handler handler)
{
    // A picture that does something is a button for the keyboard too.
    picture_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(picture_, &PictureWidget::clicked, picture_, std::move(handler));
}

OptionAdapter::OptionAdapter(const forms::OptionButton& model, QWidget* parent)
    : model_(model), button_(new QRadioButton(parent))
{
    // The window logic decides which option is selected.
    button_->setAutoExclusive(false);
    refresh();
}

void OptionAdapter::refresh()
{
    const QString caption = ToQString(model_.caption);
    if (button_->text() != caption) {
        button_->setText(caption);
    }
    // With auto-exclusion off, a click on the selected option unchecks the button by itself while
    // the model's value may still be true. Comparing with the button's real state lets the next
    // refresh put the mark back.
    if (button_->isChecked() != model_.value) {
        const QSignalBlocker block(button_);
        button_->setChecked(model_.value);
    }
    SetEnabled(button_, model_.enabled);
    Place(button_, model_.rect, model_.visible);
}

void OptionAdapter::onClicked(Handler handler)
{
    QObject::connect(button_, &QRadioButton::clicked, button_, std::move(handler));
}

void PressOnEnter(QPushButton* button)
{
    new EnterPressWatcher(button);
}

CommandAdapter::CommandAdapter(const forms::CommandButton& model, QWidget* parent)
    : model_(model), button_(new QPushButton(parent))
{
    // In a dialog an auto-default button can answer Enter typed in another control. With that off,
    // PressOnEnter restores the key for the button that has the focus.
    button_->setAutoDefault(false);
    PressOnEnter(button_);
    refresh();
}

void CommandAdapter::refresh()
{
    const QString caption = ToQString(model_.caption);
    if (button_->text() != caption) {
        button_->setText(caption);
    }
    // Starting from the button's current font keeps its family and size; only bold and italic come
    // from the model.
    QFont font = button_->font();
    if (font.bold() != model_.bold || font.italic() != model_.italic) {
        font.setBold(model_.bold);
        font.setItalic(model_.italic);
        button_->setFont(font);
    }
    SetEnabled(button_, model_.enabled);
    Place(button_, model_.rect, model_.visible);
}

void CommandAdapter::onClicked(Handler handler)
{
    QObject::connect(button_, &QPushButton::clicked, button_, std::move(handler));
}

FrameAdapter::FrameAdapter(const forms::Frame& model, QWidget* parent)
    : model_(model), frame_(new FrameWidget(parent))
{
    refresh();
}

void FrameAdapter::refresh()
{
    const QString caption = ToQString(model_.caption);
    if (frame_->title() != caption) {
        frame_->setTitle(caption);
    }
    Place(frame_, model_.rect, model_.visible);
}

LineAdapter::LineAdapter(const forms::Line& model, QWidget* parent)
    : model_(model), line_(new QWidget(parent))
{
    // A plain child widget shows its parent's background unless this is set, and the line's colour
    // is nothing but its background.
    line_->setAutoFillBackground(true);
    refresh();
}

void LineAdapter::refresh()
{
    SetColour(line_, QPalette::Window, model_.color);
    forms::Rect rect = model_.rect;
    // A line has no thickness in one direction, and a widget of zero width or height would not
    // show. A vertical line of width 0 and height 600 becomes one pixel wide and stays 600 twips
    // high. Only the local copy is widened.
    rect.width = std::max(rect.width, forms::kTwipsPerPixel);
    rect.height = std::max(rect.height, forms::kTwipsPerPixel);
    Place(line_, rect, model_.visible);
}

PanelAdapter::PanelAdapter(const forms::Panel& model, QWidget* parent)
    : model_(model), panel_(new QWidget(parent))
{
    panel_->setAutoFillBackground(true);
    refresh();
}

void PanelAdapter::refresh()
{
    SetColour(panel_, QPalette::Window, model_.backColor);
    Place(panel_, model_.rect, model_.visible);
}

ShapeAdapter::ShapeAdapter(const forms::Shape& model, QWidget* parent)
    : model_(model), shape_(new CircleWidget(parent))
{
    refresh();
}

void ShapeAdapter::refresh()
{
    // The fill colour goes into the WindowText role because that is the one CircleWidget paints
    // with.
    SetColour(shape_, QPalette::WindowText, model_.fillColor);
    Place(shape_, model_.rect, model_.visible);
}

// The action belongs to the caller and may be null, in which case refresh does nothing.
MenuItemAdapter::MenuItemAdapter(const forms::MenuItem& model, QAction* action)
    : model_(model), action_(action)
{
    refresh();
}

void MenuItemAdapter::refresh()
{
    if (action_ == nullptr) {
        return;
    }
    const QString caption = ToQString(model_.caption);
    if (action_->text() != caption) {
        action_->setText(caption);
    }
    if (action_->isVisible() != model_.visible) {
        action_->setVisible(model_.visible);
    }
    if (action_->isEnabled() != model_.enabled) {
        action_->setEnabled(model_.enabled);
    }
}

void MenuItemAdapter::onTriggered(Handler handler)
{
    QObject::connect(action_, &QAction::triggered, action_, std::move(handler));
}

TimerAdapter::TimerAdapter(const forms::Timer& model, QObject* parent, std::function<bool()> paused)
    : model_(model), timer_(new QTimer(parent)), paused_(std::move(paused))
{
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
        // The pause is asked about at each timeout while the timer keeps running, so ticks that
        // fall in a pause are lost, not made up later. Without a pause function every timeout
        // counts.
        if (tick_ && !(paused_ && paused_())) {
            tick_();
        }
    });
    refresh();
}

void TimerAdapter::refresh()
{
    // A QTimer with interval 0 fires on every pass of the event loop, so zero or less is treated
    // as switched off.
    if (!model_.enabled || model_.intervalMs <= 0) {
        if (timer_->isActive()) {
            timer_->stop();
        }
        return;
    }
    // Starting a running timer begins its interval afresh. With a refresh every 100 ms, an
    // unconditional start of a 500 ms timer would keep it from ever firing.
    if (!timer_->isActive() || timer_->interval() != model_.intervalMs) {
        timer_->start(model_.intervalMs);
    }
}

void TimerAdapter::onTick(Handler handler)
{
    tick_ = std::move(handler);
}

} // namespace desktop
