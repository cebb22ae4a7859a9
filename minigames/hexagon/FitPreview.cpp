/*
 * Keeps the lit "Fit" nodes in step with the cells passed in as a drag moves on, holding them
 * weakly so that one destroyed meanwhile is skipped.
 */
#include "minigames/hexagon/FitPreview.h"

#include <algorithm>

using namespace engine;

void FitPreview::show(const std::vector<Node*>& cells) {
    std::vector<Weak<Node>> next;
    for (Node* cell : cells)
        if (Node* fit = cell ? cell->find("Fit") : nullptr) next.emplace_back(fit);
    // Only nodes missing from the new set go dark: going from cells A and B to B and C turns off A
    // and leaves B lit.
    for (auto& old : lit_)
        if (Node* fit = old.get(); fit && std::none_of(next.begin(), next.end(), [&](auto& w) { return w.get() == fit; }))
            fit->setActive(false);
    for (auto& w : next) w->setActive(true);
    lit_ = std::move(next);
}

void FitPreview::clear() {
    for (auto& w : lit_)
        if (Node* fit = w.get()) fit->setActive(false);
    lit_.clear();
}

std::vector<Node*> FitPreview::shown() const {
    std::vector<Node*> out;
    // The list holds the "Fit" children, so the cell is the parent.
    for (auto& w : lit_)
        if (Node* fit = w.get()) out.push_back(fit->parent());
    return out;
}

ENGINE_REGISTER_COMPONENT(FitPreview)
