// The fan screen FanPrg and the pump screen PumpPrg on Qt: one window class
// for both variants, drawing a program::ComparisonForm and forwarding its
// events to screens::ComparisonScreen.
#pragma once

#include <QMainWindow>

#include "desktop/artwork_cache.h"
#include "desktop/model_window.h"
#include "program/session.h"
#include "screens/comparison_screen.h"

namespace desktop {

class ComparisonScreenWindow : public LogicWindow<QMainWindow, screens::ComparisonScreen> {
    Q_OBJECT
  public:
    ComparisonScreenWindow(program::Session& session, engine::SystemKind kind, WindowHost& host,
                           QWidget* owner);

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

    ArtworkCache artwork_;
};

// Registers FanPrg and PumpPrg with the host.
void RegisterComparisonScreenWindows(WindowHost& host, program::Session& session);

} // namespace desktop
