// The fan screen FanPrg and the pump screen PumpPrg on Qt: one window class
// for both variants, drawing a program::ComparisonForm and forwarding its
// events to screens::ComparisonScreen.
#pragma once

#include <QMainWindow>
#include <memory>

#include "desktop/adapters.h"
#include "desktop/artwork_cache.h"
#include "desktop/window_host.h"
#include "program/session.h"
#include "screens/comparison_screen.h"

namespace desktop {

class ComparisonScreenWindow : public QMainWindow, public HostedWindow {
    Q_OBJECT
  public:
    ComparisonScreenWindow(program::Session& session, engine::SystemKind kind, WindowHost& host,
                           QWidget* owner);
    ~ComparisonScreenWindow() override;

    QWidget* widget() override { return this; }
    void load() override;
    void unload() override;
    void refresh() override;

    screens::ComparisonScreen& screen() { return *screen_; }
    // The surface the controls sit on, below the menu bar.
    QWidget* canvas() const { return canvas_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void preparePictures();
    void buildMenus();
    void buildControls();
    void orderTabStops();
    // The controls whose mouse moves the screen's logic hears.
    void watchMouseMoves();
    void reportMouseMoves(QWidget* widget, screens::HoverControl control);
    // A list is built when first shown: its place among the tab stops and its
    // mouse moves.
    void listBuilt(QListWidget* list, screens::HoverControl control);
    void pickOption(int option);
    // Runs one event of the screen's logic, then every window redraws.
    template <typename Event> void forward(Event&& event);

    WindowHost& host_;
    std::unique_ptr<screens::ComparisonScreen> screen_;
    ArtworkCache artwork_;
    QWidget* canvas_;
    Bindings bindings_;
    forms::Rect placed_{-1, -1, -1, -1};
};

// Registers FanPrg and PumpPrg with the host.
void RegisterComparisonScreenWindows(WindowHost& host, program::Session& session);

} // namespace desktop
