// The about box Author00 on Qt.
#pragma once

#include <QWidget>

#include "desktop/model_window.h"
#include "program/session.h"
#include "shell/author00.h"

namespace desktop {

class Author00Window : public LogicWindow<QWidget, shell::Author00> {
    Q_OBJECT
  public:
    Author00Window(program::Session& session, WindowHost& host, QWidget* owner);
};

} // namespace desktop
