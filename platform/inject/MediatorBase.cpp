/*
 * Every step does nothing by default, so an override need not call the base.
 */
#include "inject/MediatorBase.h"

namespace inject {

MediatorBase::~MediatorBase() = default;
void MediatorBase::PreRegister() {}
void MediatorBase::OnRegister() {}
void MediatorBase::OnRemove() {}
void MediatorBase::OnEnabled() {}
void MediatorBase::OnDisabled() {}

} // namespace inject
