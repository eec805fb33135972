#pragma once

#include <cstdint>

// The system's colour value: red in the low byte, then green, then blue, top byte 0
// (0x00BBGGRR). Every part of the system speaks this type; Qt's colour types appear
// only where a value crosses into Qt, through the conversions of platform/Color.h. This
// header needs no Qt.
using TColor = std::uint32_t;

constexpr TColor MakeColor(int red, int green, int blue)
{
    return static_cast<TColor>(red & 0xFF) | (static_cast<TColor>(green & 0xFF) << 8)
         | (static_cast<TColor>(blue & 0xFF) << 16);
}

constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

namespace StandardColor {
constexpr TColor Black = MakeColor(0, 0, 0);
constexpr TColor White = MakeColor(255, 255, 255);
constexpr TColor Silver = MakeColor(192, 192, 192);
constexpr TColor Red = MakeColor(255, 0, 0);
constexpr TColor Yellow = MakeColor(255, 255, 0);
} // namespace StandardColor

// The colour of button faces and of the window behind the controls. The actual-size image
// shows transparent pixels over it, in the editor and in the companion tool's exports. It
// is one fixed light grey rather than the desktop theme's, so that an export is the same
// on every machine.
namespace SystemColor {
constexpr TColor ButtonFace = MakeColor(240, 240, 240);
} // namespace SystemColor
