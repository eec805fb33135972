#pragma once

#include <functional>

// The widget kit's notify events (OnClick, OnPositionChange, OnResizeFrame, ...): one
// handler at most, assigned by the owner, empty until then. An event fires only when a
// handler is set. The handler captures whatever it needs; there is no sender argument.
using TNotifyEvent = std::function<void()>;

inline void Fire(const TNotifyEvent& event)
{
    if (event)
        event();
}
