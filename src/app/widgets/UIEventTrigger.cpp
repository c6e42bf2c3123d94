/*
 * Describes the pointer-tracking component, which lists no fields or operations.
 */
#include "app/widgets/UIEventTrigger.h"

#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UIEventTrigger, Base) {}

}  // namespace Lumo::Tarvelund
