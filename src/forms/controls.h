// Plain models of the controls that the windows show. Window logic changes
// these; the desktop layer only draws them and forwards events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace forms {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGrey{128, 128, 128};
inline constexpr Color kLightGrey{192, 192, 192};
inline constexpr Color kScreenGrey{224, 224, 224};
inline constexpr Color kNavy{0, 0, 128};
inline constexpr Color kCyan{0, 255, 255};

// Positions and sizes in twips (15 twips are one pixel at 96 dpi).
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr int kTwipsPerPixel = 15;

enum class Align { Left, Center, Right };

struct TextBox {
    std::string text;
    bool visible = true;
    bool enabled = true;
    int maxTypedLength = 0; // 0: no limit; limits typing and pasting only
    Align align = Align::Center;
    Color foreColor = kBlack;
    bool border = true;
    Rect rect;
};

struct Label {
    std::string caption;
    bool visible = true;
    Color foreColor = kBlack;
    bool bold = false;
    bool underline = false;
    bool wordWrap = false;
    Align align = Align::Left;
    Rect rect;
};

struct ListBox {
    std::vector<std::string> items;
    int selected = -1; // -1: nothing selected
    bool visible = false;
    Color backColor = kWhite;
    Color foreColor = kBlack;
    Rect rect;

    void clear()
    {
        items.clear();
        selected = -1;
    }
    void add(std::string item) { items.push_back(std::move(item)); }
};

// Which drawing a picture control shows; the desktop layer paints it.
enum class Artwork {
    None,
    AcDrive,
    Motor,
    FanSystem,
    PumpSystem,
    ProfileGraph,
    Money,
    Clock,
    Logo,
    CurveDiagram, // the one-value dialog's pressure-against-flow chart
    ReportFan,    // the foot of the fan report: drive, motor and fan in a row
    ReportPump,   // the foot of the pump report: drive, motor and pump in a row
};

struct PictureButton {
    Artwork picture = Artwork::None;
    bool visible = true;
    bool enabled = true;
    bool handCursor = true;
    Rect rect;
};

struct OptionButton {
    std::string caption;
    bool value = false;
    bool visible = true;
    bool enabled = true;
    Rect rect;
};

struct CommandButton {
    std::string caption;
    bool visible = true;
    bool enabled = true;
    bool bold = false;
    bool italic = false;
    Rect rect;
};

struct Frame {
    std::string caption;
    bool visible = true;
    Rect rect;
};

// A line or rule drawn on a window.
struct Line {
    Color color = kBlack;
    bool visible = true;
    Rect rect;
};

struct MenuItem {
    std::string caption;
    bool visible = true;
    bool enabled = true;
};

struct Timer {
    int intervalMs = 0;
    bool enabled = false;
};

struct Panel {
    bool visible = false;
    Color backColor = kLightGrey;
    Rect rect;
};

struct Window {
    std::string caption;
    bool visible = false;
    Color backColor = kScreenGrey;
    Rect rect; // outer size and place on the screen
};

} // namespace forms
