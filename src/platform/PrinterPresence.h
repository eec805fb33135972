#pragma once

// Whether at least one printer is installed. Tests substitute the answer with
// ScopedPrinterPresence, so that both answers can be checked on any machine.
bool PrinterInstalled();

class ScopedPrinterPresence
{
public:
    explicit ScopedPrinterPresence(bool installed);
    ~ScopedPrinterPresence();
    ScopedPrinterPresence(const ScopedPrinterPresence&) = delete;
    ScopedPrinterPresence& operator=(const ScopedPrinterPresence&) = delete;

private:
    int previous_;
};
