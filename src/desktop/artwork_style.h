// The shared palette and helpers of the pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "desktop/program_look.h"

namespace desktop::art {

// As inline variables the colours are one object each for the whole program, however many sources
// include this header.
inline const QColor kInk{0x2f, 0x3b, 0x48};
inline const QColor kSteel{0x4f, 0x7c, 0xac};
inline const QColor kSteelDark{0x3a, 0x5f, 0x87};
inline const QColor kSteelLight{0xa9, 0xc4, 0xe0};
inline const QColor kMetal{0xc9, 0xd1, 0xd9};
inline const QColor kMetalDark{0x8d, 0x99, 0xa6};
inline const QColor kPanel{0xe9, 0xed, 0xf1};
inline const QColor kScreen{0x2b, 0x35, 0x40};
inline const QColor kDisplay{0x9e, 0xe0, 0xc8};
inline const QColor kAccent{0xe2, 0x8a, 0x2b};
inline const QColor kGreen{0x3f, 0x9b, 0x5c};
inline const QColor kGreenLight{0xd4, 0xec, 0xd9};
inline const QColor kRed{0xc8, 0x3c, 0x32};
inline const QColor kGold{0xe8, 0xb9, 0x3e};
inline const QColor kGoldDark{0xb3, 0x86, 0x1f};
inline const QColor kPaper{0xff, 0xff, 0xff};
// A colour, unlike the kGrid in artwork_icons.cpp, which is a size. The two stay apart by their
// namespaces, so importing all of art there would make the name ambiguous.
inline const QColor kGrid{0xd5, 0xdc, 0xe3};

// The outline width in design units when a caller gives none; it scales with the picture.
inline constexpr qreal kLine = 1.5;

// Round caps lengthen a line by half the pen's width at each end, which matters where a line has
// to stop short of something.
inline QPen InkPen(qreal width = kLine)
{
    QPen pen(kInk, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

inline QPen ColourPen(const QColor& colour, qreal width)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// The pictures' type sizes, in design units. Each size and weight is one
// more font for the toolkit to load and cache, so the pictures keep to few.
inline constexpr qreal kSmallText = 8;
inline constexpr qreal kTitleText = 11;
inline constexpr qreal kLargeText = 20;

// The program's face, whatever font the painter or the thread would give.
inline QFont ArtFont(qreal pixelSize, bool bold)
{
    QFont font = ProgramFont();
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

// Fills and outlines a shape in the ink colour.
inline void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, qreal width = kLine)
{
    // The pen and brush stay set afterwards, so callers choose their own again before drawing
    // lines, text or hollow shapes.
    p.setPen(InkPen(width));
    p.setBrush(fill);
    p.drawPath(path);
}

// The outline is centred on the edge of the rectangle, so the default width reaches 0.75 beyond
// it. A radius of 0 gives square corners.
inline void Box(QPainter& p, const QRectF& rect, const QColor& fill, qreal radius = 0,
                qreal width = kLine)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    Shape(p, path, fill, width);
}

// A band with rounded top corners and a square bottom, such as a title band.
void RoundedTopBand(QPainter& p, const QRectF& band, qreal radius, const QColor& fill);

// Draws text in one line, its font scaled down to fit the width.
void FittedText(QPainter& p, const QRectF& rect, const QString& text, qreal size, bool bold,
                qreal spacing = 0, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// An arrow head at the end of a line from `from` to `to`.
void ArrowHead(QPainter& p, QPointF from, QPointF to, qreal size, const QColor& colour);

// Per picture, drawn in its own design units (see artwork.cpp for the sizes).
void PaintAcDrive(QPainter& p);
void PaintMotor(QPainter& p);
void PaintFanSystem(QPainter& p);
void PaintPumpSystem(QPainter& p);
void PaintProfileGraph(QPainter& p);
void PaintFanCurveDiagram(QPainter& p);
void PaintPumpCurveDiagram(QPainter& p);
void PaintMoney(QPainter& p);
void PaintClock(QPainter& p);
void PaintLogo(QPainter& p);
void PaintStartPicture(QPainter& p);
void PaintAboutLogo(QPainter& p);
void PaintFanCurves(QPainter& p);
void PaintPumpCurves(QPainter& p);
void PaintReportFan(QPainter& p);
void PaintReportPump(QPainter& p);

} // namespace desktop::art
