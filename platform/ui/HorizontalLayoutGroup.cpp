/*
 * Registers the row layout, whose behaviour comes from LinearLayoutGroup constructed with axis 0.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup)

}  // namespace engine
