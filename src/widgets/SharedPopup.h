#pragma once

#include "widgets/MoxPopupDialog.h"

// The one message window every message of the program goes to. The program's start-up
// makes it with CreateSharedPopup() once the TApplication exists (after
// RegisterStartupAllocations() and before the main window is made); the application owns it
// and frees it when it goes. Every function below does nothing while it does not exist.

void CreateSharedPopup();
// The shared popup, or null.
TMoxPopupDialog* SharedPopup();
bool PopupAvailable();

// Shows the text modally. Callers pass showPrint true and zoom -1 (keep the zoom); the title
// names the document when the text is printed.
void ShowPopupMessage(const QString& text, bool showPrint, const QString& title, int zoom);
void SetPopupFont(const QString& name, int size, FontStyles styles, TColor fontColor, TColor backColor);
void SetPopupZoom(int percent);
void SizePopupLarge();
void SizePopupHalf();
// Bold 12-point "Courier New", black on the button face, at the zoom, half or seven eighths
// of the active monitor. The main window runs SetupSharedPopup(100, true) once.
void SetupSharedPopup(int zoom, bool half);
