#include "desktop/author00_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "desktop/keys.h"
#include "desktop/picture_widget.h"

namespace desktop {

namespace {

// A fixed border without close box, minimize or maximize button.
constexpr Qt::WindowFlags kAuthor00Window =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

Author00Window::Author00Window(program::Session& session, WindowHost& host, QWidget* owner)
    : QWidget(owner, kAuthor00Window), host_(host),
      logic_(std::make_unique<shell::Author00>(session)), view_(new WindowModelView(this, this))
{
    setObjectName(QStringLiteral("Author00"));
    shell::Author00::Form& f = logic_->form();
    bindings_.add<LabelAdapter>(f.Label1, this).widget()->setObjectName(QStringLiteral("Label1"));
    auto& logo = bindings_.add<PictureAdapter>(f.Picture1, this);
    logo.widget()->setObjectName(QStringLiteral("Picture1"));
    auto& ok = bindings_.add<CommandAdapter>(f.Command1, this);
    ok.widget()->setObjectName(QStringLiteral("Command1"));
    // Enter as well as Space presses the box's only button.
    ok.widget()->setAutoDefault(true);
    ok.onClicked([this] { forward([this] { logic_->closeAboutBox(); }); });
    ok.widget()->setFocus(Qt::OtherFocusReason);

    new KeyPreview(this, [this](int code) {
        forward([this, code] { logic_->quitOnEscape(code); });
        return false;
    });
}

Author00Window::~Author00Window() = default;

template <typename Event> void Author00Window::forward(Event&& event)
{
    ForwardEvent(*logic_, *this, host_, std::forward<Event>(event));
}

void Author00Window::load()
{
    logic_->load();
    refresh();
}

void Author00Window::unload()
{
    logic_->unload();
}

void Author00Window::refresh()
{
    const shell::Author00::Form& f = logic_->form();
    view_->show(f.window, ControlsExtent({f.Label1.rect, f.Picture1.rect, f.Command1.rect}));
    bindings_.refresh();
}

void Author00Window::closeEvent(QCloseEvent* event)
{
    event->ignore();
    forward([this] { logic_->closeBox(); });
}

} // namespace desktop
