#include "platform/PrinterPresence.h"

#include <QPrinterInfo>

#include <utility>

namespace {
// -1: ask the system; 0 or 1: the answer a test has set.
int& Substitute()
{
    static int answer = -1;
    return answer;
}
} // namespace

bool PrinterInstalled()
{
    if (Substitute() >= 0)
        return Substitute() == 1;
    return !QPrinterInfo::availablePrinters().isEmpty();
}

ScopedPrinterPresence::ScopedPrinterPresence(bool installed)
    : previous_(std::exchange(Substitute(), installed ? 1 : 0))
{
}

ScopedPrinterPresence::~ScopedPrinterPresence()
{
    Substitute() = previous_;
}
