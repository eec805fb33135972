#include "widgets/SharedPopup.h"

#include "widgets/MoxZoomScrollBase.h"

#include "platform/Application.h"

#include <QPointer>

#include <optional>

namespace {

// What SetupSharedPopup asked for before the popup was made; applied when it is.
struct PendingSetup
{
    int Zoom = 100;
    bool Half = true;
};

struct SharedState
{
    // Cleared by Qt when the application frees the popup.
    QPointer<TMoxPopupDialog> Popup;
    // The program allows the popup; it is made on first use.
    bool Allowed = false;
    // Made once: a popup the application freed is not made again.
    bool Made = false;
    std::optional<PendingSetup> Setup;
};

SharedState& Shared()
{
    static SharedState state;
    return state;
}

void ApplySetup(TMoxPopupDialog& popup, const PendingSetup& setup)
{
    popup.SetFont(QStringLiteral("Courier New"), 12, FontStyle::Bold, StandardColor::Black, SystemColor::ButtonFace);
    popup.SetZoom(setup.Zoom);
    if (setup.Half)
        popup.SizeToHalf();
    else
        popup.SizeToLarge();
}

} // namespace

void CreateSharedPopup()
{
    SharedState& state = Shared();
    if (state.Popup)
        return;
    state.Popup = new TMoxPopupDialog(ApplicationComponentOwner());
    state.Made = true;
    if (state.Setup)
        ApplySetup(*state.Popup, *state.Setup);
}

void AllowSharedPopup()
{
    Shared().Allowed = true;
}

TMoxPopupDialog* SharedPopup()
{
    SharedState& state = Shared();
    if (!state.Popup && state.Allowed && !state.Made)
        CreateSharedPopup();
    return state.Popup.data();
}

bool PopupAvailable()
{
    const SharedState& state = Shared();
    return !state.Popup.isNull() || (state.Allowed && !state.Made);
}

void ShowPopupMessage(const QString& text, bool showPrint, const QString& title, int zoom)
{
    if (TMoxPopupDialog* popup = SharedPopup())
        popup->ShowText(text, showPrint, title, zoom);
}

void SetPopupFont(const QString& name, int size, FontStyles styles, TColor fontColor, TColor backColor)
{
    if (TMoxPopupDialog* popup = SharedPopup())
        popup->SetFont(name, size, styles, fontColor, backColor);
}

void SetPopupZoom(int percent)
{
    if (TMoxPopupDialog* popup = SharedPopup())
        popup->SetZoom(percent);
}

void SizePopupLarge()
{
    if (TMoxPopupDialog* popup = SharedPopup())
        popup->SizeToLarge();
}

void SizePopupHalf()
{
    if (TMoxPopupDialog* popup = SharedPopup())
        popup->SizeToHalf();
}

void SetupSharedPopup(int zoom, bool half)
{
    SharedState& state = Shared();
    if (state.Popup) {
        ApplySetup(*state.Popup, {zoom, half});
        return;
    }
    // Not made yet: the settings wait for the first use (none when the popup can never be made).
    if (state.Allowed && !state.Made)
        state.Setup = PendingSetup{zoom, half};
}
