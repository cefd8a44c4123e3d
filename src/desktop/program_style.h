// The program's widget style: Fusion, with the message boxes' icons and the
// menu bar's chevron drawn by the program and no icons on dialog buttons.
#pragma once

#include <QProxyStyle>

namespace desktop {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
  public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace desktop
