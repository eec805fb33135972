#pragma once

#include "platform/KeyEvents.h"

#include <cstdint>

class QKeyEvent;

// True for a key that types a character (space, digits, letters, the keypad's digits and
// operators, the punctuation keys), pressed alone or with Shift only. The codes are the
// virtual-key codes of platform/KeyEvents.h.
bool IsTypingKey(std::uint16_t virtualKey, ShiftState shift);
bool IsTypingKey(const QKeyEvent& event);
