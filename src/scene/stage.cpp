/*
 * Supplies the scene's builders with cameras, layers and canvases, and holds back work that has to
 * wait for other features. A pass pairs a new camera with a fresh layer, and a sheet draws on the
 * layer of its pass. Closures given to Later stay queued until RunWiring. A failed lookup and a
 * lack of layers both end in an AssetError.
 */
#include "scene/stage.h"

#include "engine/base/asset_error.h"

namespace zanto::scene {

const Sheet& Sheet::SetVisible(bool visible) const
{
    canvas.SetEnabled(visible);
    raycaster.SetEnabled(visible);
    return *this;
}

Stage::Stage(Scene& scene)
    : m_Scene(scene), m_Managers(scene.Root().AddChild("managers")), m_Cameras(scene.Root().AddChild("cameras"))
{
}

Pass Stage::NewPass(std::string name, int depth, Node* rig)
{
    const Layer layer = NewLayer();
    return {(rig ? *rig : m_Cameras).AddChild(std::move(name)).Add<Camera>(depth, MaskOf(layer)), layer};
}

Layer Stage::NewLayer()
{
    // Layers run from 63 down to 0, so the 65th request throws.
    if (m_NextLayer < 0)
        Missing("a free render layer");
    return m_NextLayer--;
}

Sheet Stage::NewSheet(const Pass& pass, std::string name, int sortOrder)
{
    Node& node = Root().AddChild(std::move(name), FillParent);
    return {node, node.Add<Canvas>(pass.layer, sortOrder), node.Add<Raycaster>()};
}

void Stage::Later(std::function<void()> wire)
{
    m_Wiring.push_back(std::move(wire));
}

void Stage::RunWiring()
{
    // Wiring may itself leave something for later still.
    while (!m_Wiring.empty()) {
        // The queue is emptied before the closures run, so one that calls Later appends to a fresh
        // vector and not to the one being walked.
        for (const auto& wire : std::exchange(m_Wiring, {}))
            wire();
    }
}

Node& Stage::At(std::string_view path) const
{
    Node* found = Root().Find(path);
    if (!found)
        Missing(path);
    return *found;
}

void Stage::Missing(std::string_view what)
{
    throw AssetError(fmt::format("the scene lacks {}", what));
}

} // namespace zanto::scene
