#pragma once

#include "widgets/MoxPopupDialog.h"

// The one message window every message of the program goes to. The program's start-up
// allows it with AllowSharedPopup() once the TApplication exists; it is made on its first
// use (building it costs a start several milliseconds, and most sessions show no message).
// CreateSharedPopup() makes it at once. The application owns it and frees it when it goes;
// it is made only once. Every function below does nothing while it neither exists nor can
// be made.

void CreateSharedPopup();
void AllowSharedPopup();
// The shared popup, made now if it is allowed and not made yet; or null.
TMoxPopupDialog* SharedPopup();
// True while the popup exists or can still be made.
bool PopupAvailable();

// Shows the text modally. Callers pass showPrint true and zoom -1 (keep the zoom); the title
// names the document when the text is printed.
void ShowPopupMessage(const QString& text, bool showPrint, const QString& title, int zoom);
void SetPopupFont(const QString& name, int size, FontStyles styles, TColor fontColor, TColor backColor);
void SetPopupZoom(int percent);
void SizePopupLarge();
void SizePopupHalf();
// Bold 12-point "Courier New", black on the button face, at the zoom, half or seven eighths
// of the active monitor. The main window runs SetupSharedPopup(100, true) once; before the
// popup is made the settings are kept and applied when it is.
void SetupSharedPopup(int zoom, bool half);
