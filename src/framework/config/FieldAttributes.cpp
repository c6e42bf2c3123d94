/*
 * Describes the brush marker to the engine as a component without fields.
 */
#include "framework/config/FieldAttributes.h"

#include "engine/templates/DescribeComponent.h"

namespace Quorix {

DESCRIBE_COMPONENT(Quorix::BrushProtoform, engine::Component) {}

}  // namespace Quorix
