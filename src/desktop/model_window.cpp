/*
 * Fits a top-level window to its model and keeps it fitted. show works out the outer size and the
 * least inner size and stores both, so that fit can apply them again on later show and move events
 * without the model. The extent of the controls and the height of the menu bar go into the least
 * inner size.
 */
#include "desktop/model_window.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <algorithm>

#include "desktop/geometry.h"

namespace desktop {

namespace {

// Room left around the controls, as the designed windows leave it.
constexpr int kMarginTwips = 180;

} // namespace

const char* WindowName(forms::WindowId id)
{
    using forms::WindowId;
    static constexpr struct {
        WindowId id;
        const char* name;
    } kNames[] = {{WindowId::Disclaimer, "Disclaimer"}, {WindowId::FanPrg, "FanPrg"},
                  {WindowId::PumpPrg, "PumpPrg"},       {WindowId::FanReport, "FanReport"},
                  {WindowId::PumpReport, "PumpReport"}, {WindowId::HowWork, "HowWork"},
                  {WindowId::Author00, "Author00"}};
    for (const auto& entry : kNames) {
        if (entry.id == id) {
            return entry.name;
        }
    }
    // An id without an entry gets an empty name, not a null pointer.
    return "";
}

// Takes the farthest right and bottom edges separately, so they may come from different controls.
// Left 50 with width 100 and left 0 with width 200 reach 150 and 200, which gives a width of 200.
// The pointers must not be null.
forms::Rect ControlsExtent(const std::vector<const forms::Rect*>& controls)
{
    forms::Rect extent;
    for (const forms::Rect* control : controls) {
        extent.width = std::max(extent.width, control->left + control->width);
        extent.height = std::max(extent.height, control->top + control->height);
    }
    return extent;
}

WindowModelView::WindowModelView(QWidget* window, QWidget* canvas)
    : QObject(window), window_(window), canvas_(canvas)
{
    canvas_->setAutoFillBackground(true);
    window_->installEventFilter(this);
}

bool WindowModelView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Show)) {
        fit();
    }
    // The window still handles the event itself.
    return false;
}

void WindowModelView::show(const forms::Window& model, const std::optional<forms::Rect>& controls)
{
    outer_ = SizeToPixels(model.rect);
    // Cleared on each call, so a minimum from an earlier call does not outlast its controls.
    leastInner_ = QSize();
    if (controls) {
        int menuHeight = 0;
        if (auto* main = qobject_cast<QMainWindow*>(window_); main != nullptr && main->menuBar()) {
            menuHeight = main->menuBar()->sizeHint().height();
        }
        // The menu height is already in pixels, so it is added after the twips are converted.
        leastInner_ = QSize(TwipsToPixels(controls->width + kMarginTwips),
                            TwipsToPixels(controls->height + kMarginTwips) + menuHeight);
    }
    ShowWindowModel(window_, canvas_, model, placed_, leastInner_);
}

void WindowModelView::fit()
{
    // Until the first show call the size is invalid and these events change nothing.
    if (outer_.isValid()) {
        FitOuterSize(window_, outer_, leastInner_);
    }
}

} // namespace desktop
