/*
 * Splits the filter's list at semicolons, trims each piece and drops blank ones: "*.txt; ;*.text;"
 * gives "*.txt" and "*.text".
 */
#include "platform/files/FileFilter.h"

#include <QStringList>

namespace velmora {

std::vector<std::string> FileFilter::patterns() const
{
    std::vector<std::string> result;
    for (const QString& entry : QString::fromStdString(extension).split(';')) {
        if (const QString pattern = entry.trimmed(); !pattern.isEmpty())
            result.push_back(pattern.toStdString());
    }
    return result;
}

} // namespace velmora
