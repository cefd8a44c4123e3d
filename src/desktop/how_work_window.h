// The method explanation window HowWork on Qt: three texts or a curve
// picture with its dots, under a menu bar of the three pages and Back.
#pragma once

#include <QMainWindow>
#include <memory>

#include "desktop/adapters.h"
#include "desktop/model_window.h"
#include "desktop/window_host.h"
#include "program/session.h"
#include "shell/how_work.h"

namespace desktop {

class HowWorkWindow : public QMainWindow, public HostedWindow {
    Q_OBJECT
  public:
    HowWorkWindow(program::Session& session, WindowHost& host, QWidget* owner);
    ~HowWorkWindow() override;

    QWidget* widget() override { return this; }
    void load() override;
    void unload() override;
    void refresh() override;

    shell::HowWork& logic() { return *logic_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildMenus();
    template <typename Event> void forward(Event&& event);

    WindowHost& host_;
    std::unique_ptr<shell::HowWork> logic_;
    QWidget* canvas_;
    WindowModelView* view_;
    Bindings bindings_;
    bool shown_ = false;
};

} // namespace desktop
