// One adapter per control kind: binds a control model to its widget. The
// window forwards the widget's events to its logic and then calls refresh(),
// which makes the widget show the model again.
#pragma once

#include <QFont>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/controls.h"

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

namespace desktop {

class FrameWidget;
class LimitedLineEdit;
class PictureWidget;

class Binding {
  public:
    virtual ~Binding() = default;
    virtual void refresh() = 0;
};

// The bindings of one window, refreshed together.
class Bindings {
  public:
    template <typename T, typename... Args> T& add(Args&&... args)
    {
        auto binding = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *binding;
        items_.push_back(std::move(binding));
        return added;
    }
    void refresh()
    {
        for (auto& binding : items_) {
            binding->refresh();
        }
    }

  private:
    std::vector<std::unique_ptr<Binding>> items_;
};

using Handler = std::function<void()>;

class TextBoxAdapter : public Binding {
  public:
    TextBoxAdapter(const forms::TextBox& model, QWidget* parent);
    void refresh() override;
    LimitedLineEdit* widget() const { return edit_; }
    // The user changed the text: the box's whole new text.
    void onEdited(std::function<void(const std::string&)> handler);
    void onClicked(Handler handler);

  private:
    const forms::TextBox& model_;
    LimitedLineEdit* edit_;
};

// Puts a widget at its model's place and shows or hides it; a widget hidden
// while it has the focus hands the focus to its window first.
void Place(QWidget* widget, const forms::Rect& rect, bool visible);

// A label's font, from the font it has now, and its text as the label shows
// it (line ends as line feeds).
QFont LabelFont(const forms::Label& label, QFont font);
QString LabelText(const forms::Label& label);
// The size in pixels that a label's text takes in the program's font; a
// word-wrapped label's text is broken at the label's width.
QSize LabelTextPixels(const forms::Label& label);

class LabelAdapter : public Binding {
  public:
    LabelAdapter(const forms::Label& model, QWidget* parent);
    void refresh() override;
    QLabel* widget() const { return label_; }

  private:
    const forms::Label& model_;
    QLabel* label_;
};

// An item view is costly to build and most of the time no list is open, so
// the list widget is built when the list is first shown, or asked for.
class ListBoxAdapter : public Binding {
  public:
    ListBoxAdapter(const forms::ListBox& model, QWidget* parent, QString name = {});
    void refresh() override;
    QListWidget* widget();
    bool isBuilt() const { return list_ != nullptr; }
    // A click on an item, or Enter or Space on the current row: its row.
    void onPicked(std::function<void(int)> handler);
    // Runs once the widget is built, e.g. to give it its place among the tab stops.
    void onBuilt(std::function<void(QListWidget*)> handler);

  private:
    void build();

    const forms::ListBox& model_;
    QWidget* parent_;
    QString name_;
    QListWidget* list_ = nullptr;
    std::function<void(int)> picked_;
    std::function<void(QListWidget*)> built_;
    std::vector<std::string> shownItems_;
    unsigned shownOffers_ = 0;
    int shownSelected_ = -1;
};

class PictureAdapter : public Binding {
  public:
    PictureAdapter(const forms::PictureButton& model, QWidget* parent);
    void refresh() override;
    PictureWidget* widget() const { return picture_; }
    void onClicked(Handler handler);

  private:
    const forms::PictureButton& model_;
    PictureWidget* picture_;
};

class OptionAdapter : public Binding {
  public:
    OptionAdapter(const forms::OptionButton& model, QWidget* parent);
    void refresh() override;
    QRadioButton* widget() const { return button_; }
    void onClicked(Handler handler);

  private:
    const forms::OptionButton& model_;
    QRadioButton* button_;
};

// Return and keypad Enter press a command button that has the focus, as
// Space does; a button that is no dialog's default would take only Space.
void PressOnEnter(QPushButton* button);

class CommandAdapter : public Binding {
  public:
    CommandAdapter(const forms::CommandButton& model, QWidget* parent);
    void refresh() override;
    QPushButton* widget() const { return button_; }
    void onClicked(Handler handler);

  private:
    const forms::CommandButton& model_;
    QPushButton* button_;
};

class FrameAdapter : public Binding {
  public:
    FrameAdapter(const forms::Frame& model, QWidget* parent);
    void refresh() override;
    FrameWidget* widget() const { return frame_; }

  private:
    const forms::Frame& model_;
    FrameWidget* frame_;
};

class LineAdapter : public Binding {
  public:
    LineAdapter(const forms::Line& model, QWidget* parent);
    void refresh() override;
    QWidget* widget() const { return line_; }

  private:
    const forms::Line& model_;
    QWidget* line_;
};

class PanelAdapter : public Binding {
  public:
    PanelAdapter(const forms::Panel& model, QWidget* parent);
    void refresh() override;
    QWidget* widget() const { return panel_; }

  private:
    const forms::Panel& model_;
    QWidget* panel_;
};

// A filled circle over its parent, such as a dot on a chart.
class ShapeAdapter : public Binding {
  public:
    ShapeAdapter(const forms::Shape& model, QWidget* parent);
    void refresh() override;
    QWidget* widget() const { return shape_; }

  private:
    const forms::Shape& model_;
    QWidget* shape_;
};

class MenuItemAdapter : public Binding {
  public:
    // Binds an action that already sits in a menu or menu bar.
    MenuItemAdapter(const forms::MenuItem& model, QAction* action);
    void refresh() override;
    QAction* action() const { return action_; }
    void onTriggered(Handler handler);

  private:
    const forms::MenuItem& model_;
    QPointer<QAction> action_;
};

// Runs the model's timer. The tick handler is not called while `paused`
// answers true (a modal box is up), so a tick never runs inside another event.
class TimerAdapter : public Binding {
  public:
    TimerAdapter(const forms::Timer& model, QObject* parent, std::function<bool()> paused);
    void refresh() override;
    QTimer* timer() const { return timer_; }
    void onTick(Handler handler);

  private:
    const forms::Timer& model_;
    QTimer* timer_;
    std::function<bool()> paused_;
    Handler tick_;
};

} // namespace desktop
