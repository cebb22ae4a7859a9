/*
 * Walks a node tree and sets the keep flags on its images, raw images, sprite renderers and texts.
 */
#include "app/KeptReady.h"

#include <vector>

#include "platform/core/Node.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// Marks what is assigned at the moment of the call; a picture set later is not covered. Nothing
// here clears a flag again.
void KeptReady::keep(const engine::Node& root, bool hiddenToo) {
    std::vector<engine::Image*> images;
    root.getAllInChildren(images, hiddenToo);
    for (auto* image : images)
        if (image->sprite) image->sprite->keepDecoded = true;
    std::vector<engine::RawImage*> raw;
    root.getAllInChildren(raw, hiddenToo);
    for (auto* image : raw)
        if (image->texture) image->texture->keepDecoded = true;
    std::vector<engine::SpriteRenderer*> sprites;
    root.getAllInChildren(sprites, hiddenToo);
    for (auto* s : sprites)
        if (s->sprite) s->sprite->keepDecoded = true;
    std::vector<engine::Text*> texts;
    root.getAllInChildren(texts, hiddenToo);
    for (auto* text : texts) text->keepReady = true;
}
