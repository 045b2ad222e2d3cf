/*
 * Adds the object pool to the members a view gets injected.
 */
#include "framework/pool/MvcPoolView.h"

#include "inject/Injector.h"

namespace framework {

void MvcPoolView::InjectMembers(inject::Injector& injector)
{
    MVCView::InjectMembers(injector);
    injector(Pool);
}

} // namespace framework
