// The method explanation window HowWork on Qt: three texts or a curve
// picture with its dots, under a menu bar of the three pages and Back.
#pragma once

#include <QMainWindow>

#include "desktop/model_window.h"
#include "program/session.h"
#include "shell/how_work.h"

namespace desktop {

class HowWorkWindow : public LogicWindow<QMainWindow, shell::HowWork> {
    Q_OBJECT
  public:
    HowWorkWindow(program::Session& session, WindowHost& host, QWidget* owner);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildMenus();

    bool shown_ = false;
};

} // namespace desktop
