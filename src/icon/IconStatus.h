#pragma once

#include "icon/StatusReport.h"

#include <QString>

// The status report (IconStatusReport) as the editor shows it and the tool prints it.
template <class L>
QString IconStatusText(const Icon_Record<L>& icon)
{
    return QString::fromLatin1(IconStatusReport(icon));
}
