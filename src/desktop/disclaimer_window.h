// The start screen Disclaimer on Qt: the start picture under a menu bar.
#pragma once

#include <QMainWindow>
#include <memory>

#include "desktop/adapters.h"
#include "desktop/artwork_cache.h"
#include "desktop/model_window.h"
#include "desktop/window_host.h"
#include "program/session.h"
#include "shell/disclaimer.h"

namespace desktop {

class DisclaimerWindow : public QMainWindow, public HostedWindow {
    Q_OBJECT
  public:
    DisclaimerWindow(program::Session& session, WindowHost& host, QWidget* owner);
    ~DisclaimerWindow() override;

    QWidget* widget() override { return this; }
    void load() override;
    void unload() override;
    void refresh() override;

    shell::Disclaimer& logic() { return *logic_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    template <typename Event> void forward(Event&& event);

    WindowHost& host_;
    std::unique_ptr<shell::Disclaimer> logic_;
    ArtworkCache artwork_;
    QWidget* canvas_;
    WindowModelView* view_;
    Bindings bindings_;
};

} // namespace desktop
