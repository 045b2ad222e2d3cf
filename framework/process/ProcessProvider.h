/*
 * Declares the pool behind the interface's typed Get and Return, which pass it a type key and a
 * function that makes the object.
 */
#pragma once
#include <deque>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/process/IProcessProvider.h"
#include "inject/Injectable.h"
#include "inject/InjectionBinder.h"

namespace framework {

// Reuses processes first in, first out; owns every process it made.
class ProcessProvider : public IProcessProvider, public inject::Injectable {
public:
    void InjectMembers(inject::Injector& injector) override;
    void ClearInactive() override;

    std::shared_ptr<inject::InjectionBinder> InjectionBinder;

protected:
    [[nodiscard]] std::shared_ptr<Process> Acquire(std::type_index type, Maker make) override;
    bool Release(std::type_index type, const Process* process) override;

private:
    void Create(std::type_index type, Maker make);

    // Strong references, so an active process lives on even if its caller drops its pointer.
    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Process>>> _activeDictionary;
    // A deque, since processes leave at the front and join at the back.
    std::unordered_map<std::type_index, std::deque<std::shared_ptr<Process>>> _inactiveDictionary;
};

} // namespace framework
