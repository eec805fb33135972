#include "widgets/SharedPopup.h"

#include "widgets/MoxZoomScrollBase.h"

#include "platform/Application.h"

#include <QPointer>

namespace {
// Cleared by Qt when the application frees the popup.
QPointer<TMoxPopupDialog>& Shared()
{
    static QPointer<TMoxPopupDialog> popup;
    return popup;
}
} // namespace

void CreateSharedPopup()
{
    if (!Shared())
        Shared() = new TMoxPopupDialog(ApplicationComponentOwner());
}

TMoxPopupDialog* SharedPopup()
{
    return Shared().data();
}

bool PopupAvailable()
{
    return !Shared().isNull();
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
    SetPopupFont(QStringLiteral("Courier New"), 12, FontStyle::Bold, StandardColor::Black, SystemColor::ButtonFace);
    SetPopupZoom(zoom);
    if (half)
        SizePopupHalf();
    else
        SizePopupLarge();
}
