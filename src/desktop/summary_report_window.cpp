/*
 * Builds the report window from the logic's form, pairing each model control with an adapter whose
 * widget carries the control's name. Button clicks are forwarded to the report logic, and a
 * refresh then fits each value's font to its box. The controls have to be built before the first
 * refresh, as building them fills the list of values it walks.
 */
#include "desktop/summary_report_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <type_traits>

#include "desktop/picture_widget.h"
#include "desktop/routed_line_edit.h"
#include "program/screen_variant.h"

namespace desktop {

namespace {

// A fixed dialog border: no maximise or minimise button.
constexpr Qt::WindowFlags kDialogBorder = Qt::Window | Qt::CustomizeWindowHint |
                                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                          Qt::WindowCloseButtonHint;

// The smallest text a value is shrunk to; a longer one is cut at the right.
constexpr int kSmallestValuePixels = 7;
// A line edit keeps this much room beside its text.
constexpr int kValueMargins = 4;

// A value too long for its box is shown smaller rather than cut.
void ShrinkToFit(QLineEdit* edit)
{
    // Starting from the application's font, not the one the edit has now, lets a value grow back
    // once its text is shorter.
    QFont font = QApplication::font(edit);
    // The resolved size is used because a font set in points has no pixel size of its own.
    int pixels = QFontInfo(font).pixelSize();
    font.setPixelSize(pixels);
    const int room = edit->width() - kValueMargins;
    // From 11 pixels it tries 11, 10, 9 and 8, then settles on 7 without measuring again, so the
    // text may still be too wide there.
    while (pixels > kSmallestValuePixels &&
           QFontMetrics(font).horizontalAdvance(edit->text()) > room) {
        font.setPixelSize(--pixels);
    }
    // An unchanged font is not set again, which spares the edit a needless update.
    if (edit->font() != font) {
        edit->setFont(font);
    }
}

} // namespace

SummaryReportWindow::SummaryReportWindow(program::Session& session, engine::SystemKind kind,
                                         WindowHost& host, QWidget* owner)
    : LogicWindow(program::VariantOf(kind).reportWindow, host, owner, kDialogBorder, session, kind)
{
    buildControls();
    previewKeys(&reports::SummaryReport::keyDown);
    refresh();
}

void SummaryReportWindow::buildControls()
{
    reports::ReportForm& f = logic().form();
    const auto label = [this](forms::Label& model, const QString& name) {
        bindings().add<LabelAdapter>(model, this).widget()->setObjectName(name);
    };
    const auto box = [this](forms::TextBox& model, const QString& name) {
        LimitedLineEdit* edit = bindings().add<TextBoxAdapter>(model, this).widget();
        edit->setObjectName(name);
        // Neither Tab nor a click puts the focus in a value, so the Tab order holds just the
        // buttons.
        edit->setFocusPolicy(Qt::NoFocus);
        values_.push_back(edit);
    };
    reports::ForEachLabelAndBox(f, [&](const std::string& name, auto& model) {
        // The lambda is instantiated for both model types; a plain if would not compile, as each
        // branch accepts only its own type.
        if constexpr (std::is_same_v<std::decay_t<decltype(model)>, forms::Label>) {
            label(model, QString::fromStdString(name));
        } else {
            box(model, QString::fromStdString(name));
        }
    });

    bindings().add<LineAdapter>(f.systemRule, this).widget()->setObjectName("systemRule");
    bindings().add<LineAdapter>(f.footRule, this).widget()->setObjectName("footRule");
    auto& picture = bindings().add<PictureAdapter>(f.Picture1, this);
    picture.widget()->setObjectName(QStringLiteral("Picture1"));

    // Tab order as they stand: Save File, Print, Exit.
    const struct {
        forms::CommandButton* model;
        const char* name;
        void (reports::SummaryReport::*click)();
    } buttons[] = {{&f.Command2, "Command2", &reports::SummaryReport::clickSaveFile},
                   {&f.Command3, "Command3", &reports::SummaryReport::clickPrint},
                   {&f.Command1, "Command1", &reports::SummaryReport::clickCommand1}};
    for (const auto& button : buttons) {
        auto& adapter = bindings().add<CommandAdapter>(*button.model, this);
        adapter.widget()->setObjectName(QLatin1String(button.name));
        // The member pointer is copied into the handler, since the table of buttons is gone by the
        // time a click arrives.
        adapter.onClicked(
            [this, click = button.click] { forward([this, click] { (logic().*click)(); }); });
    }
}

void SummaryReportWindow::load()
{
    LogicWindow::load();
    // The focus starts on Exit though it is last in Tab order, so a stray Space neither saves nor
    // prints. The lookup relies on the object name given in buildControls; with another name the
    // focus would silently stay where it was.
    if (auto* exit = findChild<QPushButton*>(QStringLiteral("Command1"))) {
        exit->setFocus();
    }
}

void SummaryReportWindow::refresh()
{
    // The base class goes first, because the fitting measures the text each edit holds at that
    // moment.
    LogicWindow::refresh();
    for (QLineEdit* value : values_) {
        ShrinkToFit(value);
    }
}

void RegisterSummaryReportWindows(WindowHost& host, program::Session& session)
{
    for (const engine::SystemKind kind : {engine::SystemKind::Fan, engine::SystemKind::Pump}) {
        // The kind is captured by value, as the loop variable ends with each pass, while host and
        // session are references that must outlast the factory.
        host.registerWindow(program::VariantOf(kind).reportWindow,
                            [&host, &session, kind](QWidget* owner) -> HostedWindow* {
                                return new SummaryReportWindow(session, kind, host, owner);
                            });
    }
}

} // namespace desktop
