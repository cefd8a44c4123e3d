// The start screen Disclaimer on Qt: the start picture under a menu bar.
#pragma once

#include <QMainWindow>

#include "desktop/artwork_cache.h"
#include "desktop/model_window.h"
#include "program/session.h"
#include "shell/disclaimer.h"

namespace desktop {

class DisclaimerWindow : public LogicWindow<QMainWindow, shell::Disclaimer> {
    Q_OBJECT
  public:
    DisclaimerWindow(program::Session& session, WindowHost& host, QWidget* owner);

    void refresh() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();

    ArtworkCache artwork_;
};

} // namespace desktop
