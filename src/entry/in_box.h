// The one-value input dialog InBox: one entry box for a whole number typed
// by the user, with an OK button and no Cancel. The caller sets the captions,
// shows it and then reads its result.
#pragma once

#include <optional>
#include <string>

#include "forms/ports.h"
#include "program/session.h"

namespace entry {

class InBox final : public forms::OneValueDialog {
  public:
    static constexpr double kLowest = 100;
    static constexpr double kHighest = 150;
    static constexpr const char* kPreset = "120";

    explicit InBox(program::Session& session);

    void setCaption(const std::string& caption) { window_.caption = caption; }
    void setLabel1(const std::string& caption) { label1_.caption = caption; }
    void setLabel2(const std::string& caption) { label2_.caption = caption; }

    // The value that OK accepted; nothing when the dialog was closed otherwise.
    std::optional<double> acceptedValue() const { return accepted_; }
    // Esc was pressed: the program is ending and nothing more may be asked.
    bool programEnded() const { return programEnded_; }

    const forms::Window& window() const override { return window_; }
    const forms::Label& label1() const override { return label1_; }
    const forms::Label& label2() const override { return label2_; }
    const forms::TextBox& text1() const override { return text1_; }
    const forms::CommandButton& command1() const override { return command1_; }
    const forms::PictureButton& picture1() const override { return picture1_; }
    int selectionStart() const override { return selectionStart_; }
    int selectionLength() const override { return selectionLength_; }
    void setSelection(int start, int length) override;
    void setText1(const std::string& text) override;

    void load() override;
    void gotFocusText1() override;
    // A character the box takes is applied to text1 and the selection here;
    // the desktop then shows the model.
    bool keyPressText1(char c) override;
    void keyDown(int key) override;
    void clickCommand1() override;
    void closeBox() override;
    bool isOpen() const override { return open_; }

  private:
    bool takes(char c) const;
    void apply(char c);
    void presetEntry();

    program::Session& session_;
    forms::Window window_;
    forms::Label label1_;
    forms::Label label2_;
    forms::TextBox text1_;
    forms::CommandButton command1_;
    forms::PictureButton picture1_;
    int selectionStart_ = 0;
    int selectionLength_ = 0;
    bool open_ = true;
    bool programEnded_ = false;
    std::optional<double> accepted_;
};

} // namespace entry
