/*
 * Gives the program one printer to work with. ApplicationPrinter returns the device a
 * ScopedApplicationPrinter has put in place; without one it returns a TQtPrinterDevice, made on
 * first call as part of a holder parented to the application object and deleted by a post routine.
 * Scoped substitutes nest, and each puts back the pointer it found. The free helpers all work on a
 * TPrinterDevice, and the capability query turns any failure into an all-zero record.
 */
#include "platform/Printer.h"

#include "platform/QtPrinter.h"

#include <QCollator>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace {

TPrinterDevice* substitutePrinter = nullptr;

// Owns the real printer for the application object. A post routine deletes it: Qt runs those
// first thing in the application object's destructor, while printing support still works.
struct PrinterHolder : QObject
{
    using QObject::QObject;
    TQtPrinterDevice device;
};
// A guarded pointer: it goes null once the holder is deleted, so a later call makes a new holder
// rather than using a dead one.
QPointer<PrinterHolder> applicationPrinter;

void DeleteApplicationPrinter()
{
    delete applicationPrinter.data();
}

} // namespace

QString TPrinterDevice::printerName() const
{
    const int index = printerIndex();
    const QStringList names = printerNames();
    // Any index outside printerNames(), -1 included, gives an empty name.
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

bool TPrinterDevice::runSetupDialog(QWidget*)
{
    return false;
}

TPrinterDevice& ApplicationPrinter()
{
    if (substitutePrinter != nullptr)
        return *substitutePrinter;
    if (applicationPrinter.isNull()) {
        QCoreApplication* app = QCoreApplication::instance();
        if (app == nullptr)
            throw EPrinterError("The printer cannot be reached before the application has started.");
        applicationPrinter = new PrinterHolder(app);
        qAddPostRoutine(DeleteApplicationPrinter);
    }
    return applicationPrinter->device;
}

ScopedApplicationPrinter::ScopedApplicationPrinter(TPrinterDevice& printer)
    : previous_(substitutePrinter)
{
    substitutePrinter = &printer;
}

ScopedApplicationPrinter::~ScopedApplicationPrinter()
{
    substitutePrinter = previous_;
}

bool PrinterInstalled()
{
    return !ApplicationPrinter().printerNames().isEmpty();
}

QStringList SortedPrinterNames(const TPrinterDevice& printer)
{
    QStringList names = printer.printerNames();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // A stable sort, so names the collator rates equal, such as "Laser" and "laser", keep their
    // printerNames() order.
    std::stable_sort(names.begin(), names.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return names;
}

QStringList SortedPrinterNames()
{
    return SortedPrinterNames(ApplicationPrinter());
}

PrinterCaps_Record PrinterCapabilities(const TPrinterDevice& printer)
{
    try {
        if (printer.printerNames().isEmpty())
            return {};
        PrinterCaps_Record caps = printer.deviceCapabilities();
        caps.Valid = caps.PhysicalWidth > 0 && caps.PhysicalHeight > 0;
        return caps;
    } catch (const std::exception&) {
        return {};
    }
}

PrinterCaps_Record PrinterCapabilities()
{
    try {
        return PrinterCapabilities(ApplicationPrinter());
    } catch (const EPrinterError&) {
        return {};
    }
}
