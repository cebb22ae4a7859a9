#include "app/BackKey.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/ModalPanel.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace {

struct OpenPanel {
    engine::Weak<engine::Node> panel;
    std::function<void()> answer;
};

// In the order they opened. A panel hidden or destroyed (its scene gone) is dropped when the key is
// next pressed.
std::vector<OpenPanel>& openPanels() {
    static std::vector<OpenPanel> panels;
    return panels;
}

}  // namespace

void BackKey::opened(engine::Node* panel, std::function<void()> answer) {
    if (!panel) return;
    auto& panels = openPanels();
    std::erase_if(panels, [panel](const OpenPanel& p) { return p.panel.get() == panel; });
    panels.push_back({engine::Weak<engine::Node>(panel), std::move(answer)});
}

bool BackKey::sceneBack() {
    static uint64_t handledFrame = UINT64_MAX;
    if (!engine::input().keyDown(engine::Key::Escape)) return false;
    const uint64_t frame = engine::gameTime().frameCount;
    if (frame == handledFrame) return false;
    handledFrame = frame;

    auto& panels = openPanels();
    std::erase_if(panels, [](const OpenPanel& p) { return !p.panel || !p.panel->activeInHierarchy(); });
    if (panels.empty()) return true;
    auto top = std::find_if(panels.rbegin(), panels.rend(),
                            [](const OpenPanel& p) { return ModalPanel::showing(p.panel.get()); });
    if (top == panels.rend()) return false;  // the last one is fading out
    // Copied: the answer may open another panel, which changes the list.
    auto answer = top->answer;
    if (answer) answer();
    return false;
}

bool BackKey::panelOpen() {
    const auto& panels = openPanels();
    return std::any_of(panels.begin(), panels.end(), [](const OpenPanel& p) {
        return p.panel && p.panel->activeInHierarchy() && ModalPanel::showing(p.panel.get());
    });
}
