/*
 * Clears both record lists at setup and searches or prints them.
 */
#include "framework/screen/ScreenModel.h"

namespace framework {

void ScreenModel::PostConstruct()
{
    currentPanels_.clear();
    history_.clear();
}

bool ScreenModel::HasScreenOpened(const std::string& key) const
{
    for (const auto& record : currentPanels_)
        if (record && record->Key == key)
            return true;
    return false;
}

std::string ScreenModel::GetHistoryData() const
{
    std::string data;
    // A null record still adds its comma: A, null, B gives "A,,B,".
    for (const auto& record : history_)
        data += (record ? record->Name : std::string()) + ",";
    return data;
}

} // namespace framework
