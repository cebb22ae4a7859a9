/*
 * Registers the column layout; the arranging comes from its base class.
 */
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup)

}  // namespace engine
