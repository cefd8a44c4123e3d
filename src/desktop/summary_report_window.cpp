#include "desktop/summary_report_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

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
    QFont font = QApplication::font(edit);
    int pixels = QFontInfo(font).pixelSize();
    font.setPixelSize(pixels);
    const int room = edit->width() - kValueMargins;
    while (pixels > kSmallestValuePixels &&
           QFontMetrics(font).horizontalAdvance(edit->text()) > room) {
        font.setPixelSize(--pixels);
    }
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
        edit->setFocusPolicy(Qt::NoFocus);
        values_.push_back(edit);
    };
    // A numbered family, each member named "Name(i)".
    const auto family = [](auto& members, const char* name, const auto& bind) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            bind(members[i], QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
        }
    };
    const auto labels = [&](auto& members, const char* name) { family(members, name, label); };
    const auto boxes = [&](auto& members, const char* name) { family(members, name, box); };

    label(f.Label2, QStringLiteral("Label2"));
    label(f.Label7, QStringLiteral("Label7"));
    label(f.Label3, QStringLiteral("Label3"));
    labels(f.Label4, "Label4");
    labels(f.Label5, "Label5");
    labels(f.Label6, "Label6");
    labels(f.Label8, "Label8");
    labels(f.Label9, "Label9");
    boxes(f.Text1, "Text1");
    const struct {
        forms::Label* model;
        const char* name;
    } singles[] = {{&f.Label10, "Label10"}, {&f.Label11, "Label11"}, {&f.Label12, "Label12"},
                   {&f.Label13, "Label13"}, {&f.Label14, "Label14"}, {&f.Label15, "Label15"},
                   {&f.Label16, "Label16"}, {&f.Label21, "Label21"}, {&f.Label22, "Label22"},
                   {&f.Label23, "Label23"}, {&f.Label24, "Label24"}, {&f.Label25, "Label25"}};
    for (const auto& single : singles) {
        label(*single.model, QLatin1String(single.name));
    }
    labels(f.Label1, "Label1");
    labels(f.Label17, "Label17");
    labels(f.Label18, "Label18");
    labels(f.Label19, "Label19");
    labels(f.Label20, "Label20");
    labels(f.Label27, "Label27");
    const struct {
        forms::TextBox* model;
        const char* name;
    } values[] = {{&f.Text2, "Text2"},   {&f.Text3, "Text3"},   {&f.Text4, "Text4"},
                  {&f.Text6, "Text6"},   {&f.Text7, "Text7"},   {&f.Text8, "Text8"},
                  {&f.Text9, "Text9"},   {&f.Text10, "Text10"}, {&f.Text11, "Text11"},
                  {&f.Text12, "Text12"}, {&f.Text13, "Text13"}, {&f.Text14, "Text14"},
                  {&f.Text15, "Text15"}, {&f.Text16, "Text16"}, {&f.Text17, "Text17"},
                  {&f.Text19, "Text19"}, {&f.Text20, "Text20"}, {&f.Text21, "Text21"},
                  {&f.Text22, "Text22"}, {&f.Text23, "Text23"}, {&f.Text24, "Text24"}};
    for (const auto& value : values) {
        box(*value.model, QLatin1String(value.name));
    }
    boxes(f.Text25, "Text25");
    boxes(f.Text18, "Text18");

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
        adapter.onClicked(
            [this, click = button.click] { forward([this, click] { (logic().*click)(); }); });
    }
}

void SummaryReportWindow::load()
{
    LogicWindow::load();
    if (auto* exit = findChild<QPushButton*>(QStringLiteral("Command1"))) {
        exit->setFocus();
    }
}

void SummaryReportWindow::refresh()
{
    LogicWindow::refresh();
    for (QLineEdit* value : values_) {
        ShrinkToFit(value);
    }
}

void RegisterSummaryReportWindows(WindowHost& host, program::Session& session)
{
    for (const engine::SystemKind kind : {engine::SystemKind::Fan, engine::SystemKind::Pump}) {
        host.registerWindow(program::VariantOf(kind).reportWindow,
                            [&host, &session, kind](QWidget* owner) -> HostedWindow* {
                                return new SummaryReportWindow(session, kind, host, owner);
                            });
    }
}

} // namespace desktop
