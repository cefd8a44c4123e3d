/*
 * Wraps Fusion and answers a few of its questions differently, leaving the rest to the base style.
 * For the four message box symbols and the two toolbar extension arrows, standardIcon() returns a
 * QIcon whose engine holds a paint function instead of image data. Qt then calls the engine
 * whenever it needs the icon, at the size it needs, so the drawing happens long after
 * standardIcon() has returned.
 */
#include "desktop/program_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <functional>

#include "desktop/artwork.h"
#include "desktop/artwork_style.h"

namespace desktop {

namespace {

// An icon painted at whatever size is asked for. Icons from files would load
// the image format plugins, which the program has no other use for.
class DrawnIcon : public QIconEngine {
  public:
    using Paint = std::function<void(QPainter&, const QRectF&, QIcon::Mode)>;
    explicit DrawnIcon(Paint paint) : paint_(std::move(paint)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        paint_(*painter, rect, mode);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // A new QPixmap has undefined content, so it is made transparent before the icon is
        // painted over it.
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    // The scale is ignored: the pixmap has exactly the size asked for, and its device pixel ratio
    // stays 1.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // The copy shares no state with this engine, since the paint functions made below capture
    // their values by copy.
    QIconEngine* clone() const override { return new DrawnIcon(paint_); }

  private:
    Paint paint_;
};

QIcon BoxIconOf(BoxIcon icon)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new DrawnIcon(
        [icon](QPainter& p, const QRectF& area, QIcon::Mode) { PaintBoxIcon(p, icon, area); }));
}

QIcon ChevronIcon(bool horizontal)
{
    return QIcon(new DrawnIcon([horizontal](QPainter& p, const QRectF& area, QIcon::Mode mode) {
        // Only the disabled mode changes the colour; normal, active and selected look alike.
        PaintChevron(p, area, horizontal, mode == QIcon::Disabled ? art::kMetalDark : art::kInk);
    }));
}

} // namespace

// QProxyStyle takes ownership of the Fusion style.
ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    switch (standardIcon) {
    case SP_MessageBoxInformation:
        return BoxIconOf(BoxIcon::Information);
    case SP_MessageBoxWarning:
        return BoxIconOf(BoxIcon::Exclamation);
    case SP_MessageBoxQuestion:
        return BoxIconOf(BoxIcon::Question);
    case SP_MessageBoxCritical:
        return BoxIconOf(BoxIcon::Critical);
    case SP_ToolBarHorizontalExtensionButton:
        return ChevronIcon(true);
    case SP_ToolBarVerticalExtensionButton:
        return ChevronIcon(false);
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace desktop
