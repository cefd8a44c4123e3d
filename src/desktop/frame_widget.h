// A frame: an etched rectangle whose caption sits in its top edge. Its
// controls are its children, placed from its top-left corner.
#pragma once

#include <QWidget>

namespace desktop {

class FrameWidget : public QWidget {
    Q_OBJECT
  public:
    explicit FrameWidget(QWidget* parent = nullptr) : QWidget(parent) {}

    QString title() const { return title_; }
    void setTitle(const QString& title);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString title_;
};

} // namespace desktop
