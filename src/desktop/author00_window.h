// The about box Author00 on Qt.
#pragma once

#include <QWidget>
#include <memory>

#include "desktop/adapters.h"
#include "desktop/model_window.h"
#include "desktop/window_host.h"
#include "program/session.h"
#include "shell/author00.h"

namespace desktop {

class Author00Window : public QWidget, public HostedWindow {
    Q_OBJECT
  public:
    Author00Window(program::Session& session, WindowHost& host, QWidget* owner);
    ~Author00Window() override;

    QWidget* widget() override { return this; }
    void load() override;
    void unload() override;
    void refresh() override;

    shell::Author00& logic() { return *logic_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    template <typename Event> void forward(Event&& event);

    WindowHost& host_;
    std::unique_ptr<shell::Author00> logic_;
    WindowModelView* view_;
    Bindings bindings_;
};

} // namespace desktop
