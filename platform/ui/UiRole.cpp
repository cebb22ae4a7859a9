/*
 * Works out a component's UI roles with casts once per concrete type, then answers from a small
 * table indexed by type address, backed by a full list.
 */
#include "platform/ui/UiRole.h"

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace engine {

unsigned uiRoleOf(const Component& c) {
    struct Slot {
        const std::type_info* type = nullptr;
        unsigned role = 0;
    };
    static Slot recent[64];  // by type address: nearly always found in its own slot
    static std::vector<Slot> known;
    const std::type_info* type = &typeid(c);
    // The low four address bits are dropped before choosing one of 64 slots; types sharing a slot
    // overwrite each other there but stay in known.
    Slot& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) & 63];
    if (slot.type == type) return slot.role;
    for (const Slot& k : known)
        if (k.type == type) {
            slot = k;
            return k.role;
        }
    unsigned role = (dynamic_cast<const Graphic*>(&c) ? unsigned(kGraphicRole) : 0u) |
                    (dynamic_cast<const Mask*>(&c) ? unsigned(kMaskRole) : 0u) |
                    (dynamic_cast<const CanvasGroup*>(&c) ? unsigned(kCanvasGroupRole) : 0u);
    // A role of 0 is stored too, so non-UI types are not cast again.
    known.push_back({type, role});
    slot = known.back();
    return role;
}

}  // namespace engine
